// The main() of every test program. --file=NAME runs the tests of one source file.
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <gmock/gmock.h>

namespace {

// Builds a GoogleTest filter such as "CalendarTest.A:CalendarTest.B" from the source path recorded
// with each test.
std::string filterForFile(const QString& file)
{
    QStringList names;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const auto& suite = *all.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            // The slash in front makes the whole file name match, so "Test.cpp" doesn't pick
            // "CalendarTest.cpp".
            if (QString(suite.GetTestInfo(index)->file()).endsWith(u'/' + file))
                names << QString(suite.name()) + u'.' + suite.GetTestInfo(index)->name();
        }
    }
    if (names.isEmpty())
        qFatal("No test is in %s", qPrintable(file));
    return names.join(u':').toStdString();
}

} // namespace

// GoogleTest takes its own flags out of argv first, and the environment is set before
// QGuiApplication reads it. Only a program whose name ends in "journeys" gets a real display.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    lurova::test::prepareEnvironment(QByteArray(argv[0]).endsWith("journeys"));
    const QGuiApplication application(argc, argv);
    const lurova::test::LogCapture quiet;

    for (const QString& argument : QCoreApplication::arguments()) {
        // A later --file replaces the filter of an earlier one.
        if (argument.startsWith("--file="))
            GTEST_FLAG_SET(filter, filterForFile(argument.section(u'=', 1)));
    }
    const int result = RUN_ALL_TESTS();
    // Tasks still in the pool finish while the application and the log capture exist.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
