// lurova-bench [NAME...]: measures the ratios that the design promises, and exits 1 on a miss.
#include "Bench.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace lurova;

    // Some of the figures need a real window.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QByteArray wrapper = QByteArray(argv[0]).append("-display");
        std::vector<char*> arguments{wrapper.data()};
        arguments.insert(arguments.end(), argv, argv + argc + 1);
        execvp(wrapper.data(), arguments.data());
    }

    test::prepareEnvironment(true);
    const QGuiApplication application(argc, argv);
    const test::LogCapture quiet;
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.value(0) == QLatin1String("--probe"))
        return bench::runProbe(wanted.value(1));

    bench::Report report;
    for (const bench::Benchmark* benchmark : bench::Benchmark::all()) {
        if (wanted.isEmpty() || wanted.contains(benchmark->name))
            benchmark->run(report);
    }
    return report.allMet() ? 0 : 1;
}
