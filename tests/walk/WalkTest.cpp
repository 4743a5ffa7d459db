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

// The chat's activities are played to an end through their own input, not left: the cleansing is held and
// followed, the wheels are turned, the cards are scratched. Each walk begins on the road into some of them;
// the user may wander off before she gets there, so a few walks are taken until each of them is played.
TEST(WalkTest, PlaysTheChatsActivitiesToAnEnd)
{
    constexpr quint32 kMostWalks = 8;
    struct Road {
        const char* firstMode;
        QStringList activities;
        // A mode that only playing them leads to, when there is one.
        const char* playedInto;
    };
    const Road roads[] = {
        {"arınma giriş", {"the cleansing"}, "arınma sonuç"},
        {"şans çarkı", {"the spin wheel"}, nullptr},
        {"niyet çarkı", {"the mode picker"}, "niyet seçildi"},
        {"kristal seçimi", {"the mode picker"}, "kristal seçildi"},
        {"kazı kazan", {"the message card", "the picture quiz"}, nullptr},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.firstMode);
        QSet<QString> played;
        for (quint32 seed = 1; seed <= kMostWalks && played.size() < road.activities.size(); ++seed) {
            Walker::Options options;
            options.seed = seed;
            options.exchanges = 6;
            options.days = 1;
            options.firstMode = QString::fromUtf8(road.firstMode);
            Walker walker(options);
            const Walker::Report report = walker.walk();

            EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
            EXPECT_FALSE(report.activitiesLeft.contains(options.firstMode));
            EXPECT_FALSE(report.activitiesLeft.contains(QStringLiteral("arınma")));
            bool playedHere = false;
            for (const QString& activity : road.activities)
                if (report.activitiesPlayed.contains(activity)) {
                    played.insert(activity);
                    playedHere = true;
                }
            if (playedHere && road.playedInto) {
                const QString mode = QString::fromUtf8(road.playedInto);
                EXPECT_FALSE(report.modesNeverReached.contains(mode) ||
                             report.modesBehindActivities.contains(mode));
            }
        }
        EXPECT_EQ(played.size(), road.activities.size())
            << "played: " << QStringList(played.begin(), played.end()).join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Walk, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Turkish"; });

} // namespace
} // namespace lurova::test
