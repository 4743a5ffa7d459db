// The shipped coffee readings and what the interview learnt: a married reader who is happy at work, hopes to
// move up and is comfortable with money hears about each in the love and work passages, in other words in
// each of the day's three cups.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "presentation/SpeechBubbleLeft.h"
#include "support/AppHarness.h"
#include "support/PersonaBubbles.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace lurova::test {
namespace {

// The last sentence of a passage: where the interview's line stands.
QString lastSentence(const QString& passage)
{
    const QStringList sentences = passage.split(QRegularExpression(QStringLiteral("(?<=[.!?]) ")));
    return sentences.value(sentences.size() - 1);
}

class CoffeeAnswers : public testing::TestWithParam<bool> {};

TEST_P(CoffeeAnswers, TheDaysThreeCupsAnswerTheInterviewEachInItsOwnWords)
{
    const bool english = GetParam();
    // What every wording of the interview's lines names, in either language.
    const QRegularExpression love(english ? "spouse|marriage" : "[Ee]şin|[Ee]vlilik");
    const QRegularExpression work(english ? "happy at work|move up|purse|comfortable"
                                          : "memnunsun|Yükselmek|Kesen rahat");
    for (const quint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        AppHarness app;
        app.desktop.language = english ? Language::English : Language::Turkish;
        for (quint32 draw = 0; draw < seed * 7; ++draw)
            app.random.script.append(std::fmod(0.618 * draw, 1.0));
        app.startAtHome([&] {
            CurrentPlayerData& player = *app.tree().state->playerData();
            player.datas().dahaOnceGeldi = true;
            player.AddElementToChatVariableList("isim", "Deniz");
            player.AddElementToChatVariableList("aşkhayatı", "evli");
            player.AddElementToChatVariableList("meslektenmemnun", "memnun");
            player.AddElementToChatVariableList("kariyer", "yükselmek");
            player.AddElementToChatVariableList("maddidurum", "rahat");
        });
        ChatManager& chat = *app.tree().chat->manager();
        ASSERT_TRUE(app.runUntil([&] { return !chat.modSohbetManager().onlineSohbetCache().empty(); }));
        app.tree().home->welcome()->ButtonSohbeteGec("ana menu");
        app.run(30);
        QSet<QString> loveLines;
        QSet<QString> workLines;
        for (int cup = 1; cup <= 3; ++cup) {
            SCOPED_TRACE(cup);
            const qsizetype before = personaBubbles(chat).size();
            // The photo reading hands the chat the mode it found.
            chat.ClickVirtualButton("kahve falı fincan değerlendirme");
            ASSERT_TRUE(app.runUntil(
                [&] { return personaBubbles(chat).size() >= before + 8 && !chat.isCreatingBubbles(); }, 600));
            const QStringList reading = personaBubbles(chat).mid(before, 8);
            const QString loveLine = lastSentence(reading[4]);
            const QString workLine = lastSentence(reading[5]);
            EXPECT_TRUE(love.match(loveLine).hasMatch()) << loveLine.toStdString();
            EXPECT_TRUE(work.match(workLine).hasMatch()) << workLine.toStdString();
            loveLines.insert(loveLine);
            workLines.insert(workLine);
        }
        EXPECT_EQ(loveLines.size(), 3);
        EXPECT_EQ(workLines.size(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CoffeeAnswers, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Turkish"; });

} // namespace
} // namespace lurova::test
