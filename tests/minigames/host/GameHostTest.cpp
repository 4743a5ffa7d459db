/*
 * Tests how a minigame ends in the chat, with a fake chat that keeps its variables in a map. The
 * report test calls reportEnd directly with a score and a level table. The host tests take a
 * GameHost through open, end and the frame loop: a game whose mode leaves the allowed set goes
 * silently, while one that has already begun to end still reports. Both judge the outcome by what
 * FakeChat has recorded.
 */
#include "minigames/host/GameHost.h"

#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <QMap>

namespace lurova::test {
namespace {

using minigames::GameHost;

// The chat as the host sees it: a store of variables and a record of what was handed back and paid.
struct FakeChat {
    QMap<QString, QString> variables;
    QStringList handedBack;
    QList<std::pair<int, int>> grants;

    minigames::ChatLink link()
    {
        // The functions hold a pointer to this FakeChat, so it must stay in place for as long as
        // the link is used. Both variable setters write to the same map and both mode functions to
        // the same list, so a test cannot tell which of the two was called.
        return {[this](const QString& name) { return variables.value(name); },
                [this](const QString& name, const QString& value) { variables[name] = value; },
                [this](const QString& name, const QString& value) { variables[name] = value; },
                [this](const QString& mode) {
                    variables["mod"] = mode;
                    handedBack << mode;
                },
                [this](const QString& mode) {
                    variables["mod"] = mode;
                    handedBack << mode;
                },
                [this](int gold, int diamonds) {
                    grants.append({gold, diamonds});
                }};
    }
};

// Row n gets the mode "seviye n", n × 10 gold and n diamonds. Braces are evaluated left to right,
// so ++row has taken effect before the payment is worked out. A score of 0 gets an empty mode and
// does not advance the row.
std::vector<LevelData> levels(std::initializer_list<int> scores)
{
    std::vector<LevelData> table;
    int row = 0;
    for (int score : scores)
        table.push_back({score, score == 0 ? QString() : "seviye " + QString::number(++row), row * 10, row});
    return table;
}

TEST(GameReport, PaysOnlyTheLevelNewlyReached)
{
    struct Case {
        const char* name;
        std::vector<LevelData> table;
        QString best;
        int score;
        QString bestAfter;
        QString mode;
        QList<std::pair<int, int>> grants;
    };
    const auto ascending = levels({100, 500, 1000});
    // A score of 600 reaches both 500 and 100 here, and the later row wins: "seviye 3" with 30
    // gold and 3 diamonds, not "seviye 2".
    const auto descending = levels({1000, 500, 100});
    const Case cases[] = {
        {"a score on a threshold reaches it", ascending, "", 100, "100", "seviye 1", {{10, 1}}},
        {"a jump over levels pays the last alone", ascending, "0", 1200, "1200", "seviye 3", {{30, 3}}},
        {"a lower score keeps the best", ascending, "1200", 800, "1200", "bitti", {}},
        {"the same level pays nothing", ascending, "600", 900, "900", "bitti", {}},
        {"rows are searched in their order", descending, "0", 600, "600", "seviye 3", {{30, 3}}},
        {"a best that is not a number counts as 0", ascending, "çok", 150, "150", "seviye 1", {{10, 1}}},
        {"an empty table hands back the end mode", {}, "", 5000, "5000", "bitti", {}},
        {"a level without a mode still pays", {{50, "", 4, 2}}, "", 60, "60", "bitti", {{4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeChat chat;
        // An empty best leaves the variable unset, which stands for a first game.
        if (!c.best.isEmpty())
            chat.variables["tivratris en yuksek skor"] = c.best;
        minigames::reportEnd(chat.link(), "tivratris", c.table, "bitti", c.score);
        EXPECT_EQ(chat.variables["tivratris son skor"], QString::number(c.score));
        EXPECT_EQ(chat.variables.value("tivratris en yuksek skor"), c.bestAfter);
        EXPECT_EQ(chat.handedBack, QStringList{c.mode});
        EXPECT_EQ(chat.grants, c.grants);
    }
}

class Host : public testing::Test {
protected:
    Host()
    {
        chat.variables["mod"] = "oyun";
        // Built in the constructor body because the rules and the link refer to the other members.
        // host is declared last, so it is destroyed before the loop, chat and table it uses.
        host.emplace(loop, chat.link(),
                     GameHost::Rules{"tivradots", [](const QString& mode) { return mode.startsWith("oyun"); },
                                     [this]() -> const std::vector<LevelData>& { return table; },
                                     [] { return QString("bitti"); }, 1.3, 1, 0.5});
    }
    void run(double seconds)
    {
        // Rounding in t can add one frame to the time asked for, so the checks keep clear of the
        // exact delays.
        for (double t = 0; t < seconds; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    FakeChat chat;
    std::vector<LevelData> table = levels({10});
    std::optional<GameHost> host;
};

TEST_F(Host, LeavesWithoutAReportOnceTheModeLeavesTheSet)
{
    host->open({});
    host->handBack("oyun yorum");
    chat.variables["mod"] = "ana menu";
    run(0.1);
    EXPECT_FALSE(host->playing());
    // The game is already leaving, so neither this mode nor the score of 50 may reach the chat.
    host->handBack("oyun yorum 2");
    host->end(50);
    // Back in the set before the delay is up: the removal goes on all the same.
    chat.variables["mod"] = "oyun";
    // The game is still there 1.1 s after leaving began and gone by 1.5 s, on either side of the
    // 1.3 in the rules.
    run(1.0);
    EXPECT_TRUE(host->isOpen());
    run(0.4);
    EXPECT_FALSE(host->isOpen());
    EXPECT_EQ(chat.handedBack, QStringList{"oyun yorum"}) << "nothing is sent once the game is leaving";
    EXPECT_FALSE(chat.variables.contains("tivradots son skor"));
    EXPECT_FALSE(host->holdsLaunchGuard()) << "the guard holds only while the game is there";
}

TEST_F(Host, AnEndThatHasBegunReportsOnceEvenWhenTheModeLeaves)
{
    host->open({});
    host->end(50);
    // The first end counts: 50 is the score stored, and the level is paid once.
    host->end(70);
    chat.variables["mod"] = "ana menu";
    run(0.5);
    EXPECT_TRUE(host->isOpen()) << "the report comes first";
    host->handEvent("oyun yorum");
    // This reaches 1.1 s after the end began, past the report; the event handed over in between
    // must not appear beside "seviye 1".
    run(0.6);
    EXPECT_EQ(chat.handedBack, QStringList{"seviye 1"});
    EXPECT_EQ(chat.variables["tivradots son skor"], "50");
    EXPECT_EQ(chat.grants.size(), 1);
    run(0.6);
    EXPECT_FALSE(host->isOpen());
    // A new game of the same kind opens after the old one has gone.
    chat.variables["mod"] = "oyun";
    host->open({});
    EXPECT_TRUE(host->playing());
}

} // namespace
} // namespace lurova::test
