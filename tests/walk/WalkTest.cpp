// The walk through the content in both languages. A short one runs with the tests; the long one is asked for
// with LUROVA_WALK_EXCHANGES and LUROVA_WALK_DAYS (10000 and 30, say).
#include "walk/Walker.h"

#include <gtest/gtest.h>

#include <iostream>

namespace lurova::test {
namespace {

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

class Walk : public testing::TestWithParam<bool> {};

TEST_P(Walk, MeetsNothingAUserShouldNeverSee)
{
    Walker::Options options;
    options.english = GetParam();
    options.seed = static_cast<quint32>(fromEnvironment("LUROVA_WALK_SEED", 7));
    options.exchanges = fromEnvironment("LUROVA_WALK_EXCHANGES", 400);
    options.days = fromEnvironment("LUROVA_WALK_DAYS", 3);
    // LUROVA_WALK_TRANSCRIPT=walk writes walk-turkish.txt and walk-english.txt: what the user read and
    // tapped.
    if (const QString transcript = qEnvironmentVariable("LUROVA_WALK_TRANSCRIPT"); !transcript.isEmpty())
        options.transcript = transcript + (options.english ? "-english.txt" : "-turkish.txt");
    Walker walker(options);
    const Walker::Report report = walker.walk();

    EXPECT_EQ(report.exchanges, options.exchanges);
    EXPECT_GT(report.bubblesRead, report.exchanges);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
    // Not a fault of the walk, but something for the authors to connect or explain.
    std::cout << (options.english ? "English" : "Turkish") << ": " << report.exchanges << " exchanges in "
              << report.visits << " visits, " << report.bubblesRead << " bubbles read\n";
    if (!report.modesNeverReached.isEmpty())
        std::cout << "  modes never reached: " << report.modesNeverReached.join(", ").toStdString() << '\n';
    if (!report.modesBehindActivities.isEmpty())
        std::cout << "  modes behind activities, not played: " << report.modesBehindActivities.size() << '\n';
    if (!report.activitiesLeft.isEmpty())
        std::cout << "  activities left unplayed: "
                  << QStringList(report.activitiesLeft.begin(), report.activitiesLeft.end())
                         .join(", ")
                         .toStdString()
                  << '\n';
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Walk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Turkish"; });

} // namespace
} // namespace lurova::test
