// The shipped readings over a day: what a user who reads three cups in one day is told.
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "presentation/SpeechBubbleLeft.h"
#include "support/AppHarness.h"
#include "support/PersonaBubbles.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace lurova::test {
namespace {

class DailyReadings : public testing::TestWithParam<bool> {};

// A returning user called Deniz, in the chat's main menu once its content is in.
ChatManager& openMainMenuAsAReturningUser(AppHarness& app)
{
    app.startAtHome([&] {
        CurrentPlayerData& player = *app.tree().state->playerData();
        player.datas().dahaOnceGeldi = true;
        player.AddElementToChatVariableList(QStringLiteral("isim"), QStringLiteral("Deniz"));
    });
    ChatManager& chat = *app.tree().chat->manager();
    EXPECT_TRUE(app.runUntil([&] { return !chat.modSohbetManager().onlineSohbetCache().empty(); }));
    app.tree().home->welcome()->ButtonSohbeteGec(QStringLiteral("ana menu"));
    app.run(30);
    return chat;
}

// The photo reading hands the chat the mode it found; three cups on one day are each read from passages
// that the day has not used yet, whichever chats the picker takes.
TEST_P(DailyReadings, ThreeCupsOfADayShareNoPassage)
{
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        AppHarness app;
        app.desktop.language = GetParam() ? Language::English : Language::Turkish;
        // A different start of the random draws for each round.
        for (quint32 draw = 0; draw < seed * 7; ++draw)
            app.random.script.append(std::fmod(0.618 * draw, 1.0));
        ChatManager& chat = openMainMenuAsAReturningUser(app);
        ASSERT_FALSE(HasFatalFailure());
        QSet<QString> readToday;
        for (int cup = 1; cup <= 3; ++cup) {
            SCOPED_TRACE(cup);
            const qsizetype before = personaBubbles(chat).size();
            chat.ClickVirtualButton(QStringLiteral("kahve falı fincan değerlendirme"));
            ASSERT_TRUE(app.runUntil(
                [&] { return personaBubbles(chat).size() >= before + 8 && !chat.isCreatingBubbles(); }, 600));
            // The opening and the closing frame the reading; the six passages between are what it says.
            const QStringList reading = personaBubbles(chat).mid(before, 8).mid(1, 6);
            for (const QString& passage : reading) {
                EXPECT_FALSE(readToday.contains(passage)) << passage.toStdString();
                readToday.insert(passage);
            }
        }
    }
}

// The roads a daily user takes each morning open with a different word each time, until she has read them
// all.
TEST_P(DailyReadings, EachDailyOpeningSaysSomethingNewUntilAllAreRead)
{
    struct Opening {
        const char* mode;
        int fresh;
    };
    const Opening openings[] = {{"ana menu", 12},
                                {"kahve falı", 8},
                                {"tarot falı", 8},
                                {"günün sözü", 8},
                                {"tarot günün kartı seç", 8},
                                {"kazı kazan", 8}};
    AppHarness app;
    app.desktop.language = GetParam() ? Language::English : Language::Turkish;
    ChatManager& chat = openMainMenuAsAReturningUser(app);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(personaBubbles(chat).isEmpty());
    // The main menu's first word was read on coming into the chat.
    const QString arrival = personaBubbles(chat).first();
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.mode);
        QStringList firstWords;
        if (QString::fromUtf8(opening.mode) == QStringLiteral("ana menu"))
            firstWords.append(arrival);
        while (firstWords.size() < opening.fresh) {
            const qsizetype before = personaBubbles(chat).size();
            chat.ClickVirtualButton(QString::fromUtf8(opening.mode));
            ASSERT_TRUE(app.runUntil(
                [&] { return personaBubbles(chat).size() > before && !chat.isCreatingBubbles(); }, 300));
            firstWords.append(personaBubbles(chat).at(before));
        }
        firstWords.removeDuplicates();
        EXPECT_EQ(firstWords.size(), opening.fresh) << firstWords.join(QStringLiteral(" / ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DailyReadings, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Turkish"; });

} // namespace
} // namespace lurova::test
