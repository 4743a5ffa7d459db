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
    // LUROVA_WALK_FIRST_MODE starts the walk in one of the home screen's modes, to follow one road.
    options.firstMode = qEnvironmentVariable("LUROVA_WALK_FIRST_MODE");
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

// A user who opens the chat every morning for two weeks finds what she left: the chats she has seen, one day
// since the last visit, and each morning a greeting she has not read in that time.
TEST_P(Walk, GreetsADailyUserAfreshForTwoWeeks)
{
    Walker::Options options;
    options.english = GetParam();
    options.seed = 11;
    options.days = 15;
    options.exchanges = options.days * 6;
    options.alwaysGreeted = true;
    Walker walker(options);
    const Walker::Report report = walker.walk();

    EXPECT_GE(report.visits, options.days);
    EXPECT_EQ(report.dayGaps, QList<int>(report.visits - 1, 1));
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
}

// The games are played through their own input, each to the ends it still has: the stacking game, which
// covers the chat and holds it, to its win and to its fall, and the games under the chat to each level and to
// the end that brings none, one game after another, however the walk leaves them between.
struct GameEnds {
    const char* name;
    const char* firstMode;
    std::vector<const char*> ends;
};

class WalkPlays : public testing::TestWithParam<GameEnds> {};

TEST_P(WalkPlays, EveryEndOfAGame)
{
    Walker::Options options;
    options.seed = 3;
    options.exchanges = 150;
    options.days = 1;
    options.firstMode = QString::fromUtf8(GetParam().firstMode);
    Walker walker(options);
    const Walker::Report report = walker.walk();

    for (const char* end : GetParam().ends)
        EXPECT_FALSE(report.modesNeverReached.contains(QString::fromUtf8(end))) << end;
    EXPECT_FALSE(report.activitiesLeft.contains(QStringLiteral("kule")));
    EXPECT_EQ(report.exchanges, options.exchanges);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
}

const GameEnds kGames[] = {
    {"Stacking", "yıldız kulesi", {"kule tamam", "kule yıkıldı"}},
    {"Dots", "tivradots", {"noktalar seviye 1", "noktalar seviye 2", "noktalar seviye 3", "noktalar bitti"}},
    {"Runner", "tivraflow", {"koşu seviye 1", "koşu seviye 2", "koşu seviye 3", "koşu bitti"}},
    {"NumberBricks",
     "sayı tuğlası",
     {"sayı tuğlası seviye 1", "sayı tuğlası seviye 2", "sayı tuğlası seviye 3", "sayı tuğlası bitti"}},
    {"BlockPuzzle",
     "blok bulmaca menü",
     {"blok bulmaca seviye 1", "blok bulmaca seviye 2", "blok bulmaca seviye 3", "blok bulmaca bitti"}},
};

INSTANTIATE_TEST_SUITE_P(Games, WalkPlays, testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(BothLanguages, Walk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Turkish"; });

} // namespace
} // namespace lurova::test
