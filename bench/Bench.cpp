#include "Bench.h"

#include <QElapsedTimer>

#include <cstdio>
#include <limits>

namespace lurova::bench {

void Report::atMost(const QString& what, double figure, double target)
{
    print(what, figure, "at most", target, figure <= target);
}

void Report::atLeast(const QString& what, double figure, double target)
{
    print(what, figure, "at least", target, figure >= target);
}

void Report::print(const QString& what, double figure, const char* relation, double target, bool met)
{
    std::printf("%-4s %-72s %8.2f  (%s %g)\n", met ? "ok" : "MISS", qUtf8Printable(what), figure, relation,
                target);
    std::fflush(stdout);
    m_allMet = m_allMet && met;
}

Benchmark::Benchmark(const char* name, void (*run)(Report&)) : name(name), run(run)
{
    all().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::all()
{
    static std::vector<const Benchmark*> registered;
    return registered;
}

double fastestSeconds(int runs, const std::function<void()>& work)
{
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return fastest;
}

} // namespace lurova::bench
