// The bar panel, the scratch cards and the calendar as the chat engine drives them, on the whole tree.
#include "app/PanelWiring.h"
#include "app/ReadingWiring.h"
#include "chat/ConversationFixture.h"
#include "presentation/PanelShowWholeTextManager.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

// Long enough that a bubble would show only its first part.
const QString kBars =
    R"({"header":"Bugün","bars":[{"color":"green","style":4,)"
    R"("animation":{"startValue":80,"targetValue":100},"header":{"content":"Sağlık"},)"
    R"("explanations":[{"content":"Bedenin bugün hafiflik istiyor; ağır yemeklerden uzak dur, )"
    R"(akşamüstü kısa bir yürüyüş yap, erken yat ve bol su iç. Omuzlarındaki yükü bırak, )"
    R"(derin nefesler al ve kendine biraz zaman ayır."}]}]})";

class PanelsInTheChat : public Conversation {
protected:
    // Looked up on each call, so it follows the current tree after a test has dropped the earlier
    // one.
    ReadingWiring& readings() { return *tree().readings; }
};

TEST_F(PanelsInTheChat, BarDocumentsOpenTheirPanelInPlaceOfTheFocusPanelAndHoldTheChatUntilClosed)
{
    auto chat = withAnswers(chatOf("olcum", "yuzde"), {answerOf("Tamam")});
    // The words before the marker stay a chat bubble, and the document after it goes to the bar
    // panel.
    chat->aciklamalar = {"Ölçtüm. {{barmenu}}" + kBars};
    // On its own this setting would open the focus panel, so the spy's count of 0 at the end shows
    // that the bar panel took its place.
    chat->otomatikOdak = true;
    QSignalSpy wanted(&this->chat(), &ChatManager::focusPanelWanted);
    open({chat}, "yuzde");
    ASSERT_TRUE(runUntil([&] { return readings().bars()->isOpen(); }));
    EXPECT_EQ(readings().bars()->header(), "Bugün");
    // Five seconds pass with the panel open, so the empty answer list means that the chat is held
    // and not merely slow.
    run(5);
    EXPECT_TRUE(flow().otomatikOdak);
    EXPECT_TRUE(answers().isEmpty());

    // Closing the panel is what releases the chat; nothing else happens between the empty answer
    // list and the answers.
    readings().bars()->SetActive(false);
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(shownTexts(), QStringList{"Ölçtüm."});
    EXPECT_EQ(wanted.count(), 0);
}

TEST_F(PanelsInTheChat, BarDocumentsThatCannotBeReadLeaveTheChatGoingWithTheirWords)
{
    auto chat = withAnswers(chatOf("bozuk", "yuzde"), {answerOf("Tamam")});
    // The piece after the marker starts like a document but cannot be parsed. The chat must
    // neither open an empty panel nor wait for the close of one that never opened.
    chat->aciklamalar = {"Ölçemedim. {{barmenu}}{bozuk"};
    chat->otomatikOdak = true;
    open({chat}, "yuzde");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(readings().bars()->isOpen());
    EXPECT_EQ(shownTexts(), QStringList{"Ölçemedim."});
}

TEST_F(PanelsInTheChat, TheTextCardCoversTheMessageAndItsCloseLetsTheChatGoOn)
{
    auto chat = withAnswers(chatOf("kart", "kazi"), {answerOf("Tamam")});
    // The double bar splits the message into two bubbles. The card shows both at once, joined by a
    // blank line, with the second piece starting in a capital.
    chat->aciklamalar = {"Bir kapı||aralanıyor."};
    chat->kazima.kazimaTipi = Sohbet::Scratch::KazimaModuEnum::panel;
    open({chat}, "kazi");
    ASSERT_TRUE(runUntil([&] { return readings().scratch()->isOpen(); }));
    EXPECT_EQ(readings().scratch()->text(), "Bir kapı\n\nAralanıyor.");
    run(3);
    EXPECT_TRUE(answers().isEmpty());
    // The cover is cleared and its progress measured, then a few frames run before the card is
    // closed, in the order a finished scratch would take.
    readings().scratch()->surface()->RevealAll();
    readings().scratch()->surface()->CalcProgress();
    run(0.2);
    readings().scratch()->ClosePanel();
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(readings().scratch()->isOpen());
}

// The card, and the book in its own mode, open over the message before its last bubble shows; that bubble and
// the answers come once the card or the book is closed.
TEST_F(PanelsInTheChat, TheCardAndTheBookOpenBeforeTheLastBubbleWhichShowsOnceTheyClose)
{
    // The functions ask for the tree each time they are called and keep no pointer to a panel,
    // because every case drops the tree that the one before it used.
    const struct {
        const char* mode;
        Sohbet::Scratch::KazimaModuEnum scratch;
        bool wholeMessage;
        std::function<bool()> isOpen;
        std::function<void()> close;
    } cases[] = {
        {"kazi", Sohbet::Scratch::KazimaModuEnum::panel, false,
         [&] { return readings().scratch()->isOpen(); },
         [&] {
             readings().scratch()->surface()->RevealAll();
             readings().scratch()->surface()->CalcProgress();
             run(0.2);
             readings().scratch()->ClosePanel();
         }},
        {"tefeul", Sohbet::Scratch::KazimaModuEnum::kapali, true,
         [&] { return tree().panels->book()->shown(); }, [&] { tree().panels->book()->ClosePanel(); }},
    };
    for (const auto& [mode, scratch, wholeMessage, isOpen, close] : cases) {
        SCOPED_TRACE(mode);
        // Each case starts without the panels and bubbles of the last one; otherwise the second
        // could pass or fail on what the first left on screen.
        dropTree();
        auto chat = withAnswers(chatOf("ortu", mode), {answerOf("Tamam")});
        chat->aciklamalar = {"Bir kapı||aralanıyor."};
        chat->kazima.kazimaTipi = scratch;
        // Set for the book's case alone; the card opens without it.
        chat->otomatikOdak = wholeMessage;
        open({chat}, mode);
        ASSERT_TRUE(runUntil(isOpen));
        // The message has two pieces, so one bubble on screen means that the last is the one being
        // held.
        EXPECT_EQ(shownTexts(), QStringList{"Bir kapı"});
        // Checked again after three seconds, so a bubble that was only late would be caught.
        run(3);
        EXPECT_EQ(shownTexts(), QStringList{"Bir kapı"});
        EXPECT_TRUE(answers().isEmpty());
        close();
        ASSERT_TRUE(waitForAnswers());
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(shownTexts(), (QStringList{"Bir kapı", "Aralanıyor."}));
    }
}

// A card over a message that also opens whole: the card comes first, the whole message once it is closed.
TEST_F(PanelsInTheChat, AClosedCardOfAWholeMessageChatOpensTheFocusPanel)
{
    auto chat = withAnswers(chatOf("kart", "kazi"), {answerOf("Tamam")});
    chat->aciklamalar = {"Bir kapı aralanıyor."};
    chat->kazima.kazimaTipi = Sohbet::Scratch::KazimaModuEnum::panel;
    chat->otomatikOdak = true;
    open({chat}, "kazi");
    ASSERT_TRUE(runUntil([&] { return readings().scratch()->isOpen(); }));
    PanelShowWholeTextManager& focus = *screen().focus();
    // Time for the focus panel to open too early, over the card, if the two were not kept in
    // order.
    run(1);
    EXPECT_FALSE(focus.isOpen());
    readings().scratch()->surface()->RevealAll();
    readings().scratch()->surface()->CalcProgress();
    run(0.2);
    readings().scratch()->ClosePanel();
    // The focus panel is given up to five seconds, since it need not open in the same frame as the
    // card closes.
    ASSERT_TRUE(runUntil([&] { return focus.isOpen(); }, 5));
}

// In the book's own mode the text card stays shut: the book is what opens over the message there.
TEST_F(PanelsInTheChat, TheTextCardStaysShutInTheBooksMode)
{
    auto chat = withAnswers(chatOf("kitap kart", "tefeul"), {answerOf("Tamam")});
    chat->aciklamalar = {"Bir sayfa||açılıyor."};
    // The chat does ask for the card here, so it is the mode that keeps it shut and not a missing
    // setting.
    chat->kazima.kazimaTipi = Sohbet::Scratch::KazimaModuEnum::panel;
    open({chat}, "tefeul");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(readings().scratch()->isOpen());
}

TEST_F(PanelsInTheChat, AQuizMakesRoomAndAnAnswerChosenFirstClosesIt)
{
    // The answer sets the mod to "son", which is the mode of the second chat below, so choosing it
    // moves the conversation on.
    auto quiz = withAnswers(chatOf("bilmece", "kazi"), {answerOf("Anahtar", {{"mod", "son"}})});
    quiz->kazima.kazimaTipi = Sohbet::Scratch::KazimaModuEnum::quiz;
    quiz->kazima.kazimaSonuBekleme = 2;
    open({quiz, withAnswers(chatOf("son", "son"), {answerOf("Tamam")})}, "kazi");
    // Unlike the text card, the quiz does not hold the chat: its answers come while the card is
    // still open, which is what lets one be chosen first.
    ASSERT_TRUE(waitForAnswers());
    ScratchQuiz& card = *readings().scratchQuiz();
    EXPECT_TRUE(card.isOpen());
    // The column is scrolled by 320 to make room for the card; the last line of the test checks
    // that this shift is undone.
    EXPECT_EQ(column().scrollOfftet(), 320);
    answer(1);
    // Nothing has been scratched yet, so choosing an answer cancels the quiz and does not finish
    // it.
    ASSERT_TRUE(runUntil([&] { return card.cardState() == ScratchQuiz::Cancelled; }));
    ASSERT_TRUE(waitForChat("son"));
    // Cancelling and closing are separate steps: the card may stay open for a while after its
    // state has changed.
    ASSERT_TRUE(runUntil([&] { return !card.isOpen(); }, 5));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(column().screenShifted());
}

TEST_F(PanelsInTheChat, TheCalendarAsksTheChatForTodayAndKeepsItsAnswer)
{
    const FortuneClenderData data{"fal takvimi", "fal takvimi gün", "ana menu"};
    // Both chats share one mode. The opening one has no condition and the higher priority, so it
    // is picked before any day has been asked for.
    auto opening =
        withAnswers(chatOf("acilis", data.mod, Priority::ilk_1), {answerOf("Kapat", {{"mod", "son"}})});
    opening->aciklamalar = {"Bir gün seç."};
    // Days count from zero: on the 14th this is 13, which serves both as the chat variable's value
    // and as the index into the saved days.
    const int today = clock.now().date().day() - 1;
    auto day = withAnswers(
        chatOf("gun", data.mod, Priority::normal, {condition("takvimGun", QString::number(today))}),
        {answerOf("Kapat", {{"mod", "son"}})});
    day->aciklamalar = {"Bugün parlak."};
    open({opening, day}, data.mod);
    FortuneClender& calendar = *readings().calendar();
    ASSERT_TRUE(runUntil([&] { return calendar.isOpen(); }));
    // The test never sets this variable; the calendar writes it on opening, and that is what meets
    // the condition of the day's chat.
    EXPECT_EQ(store().GetChatVariableValue("takvimGun"), QString::number(today));
    ASSERT_TRUE(runUntil([&] { return calendar.fortuneText() == "Bugün parlak."; }));
    // The text is also kept in the saved data under its day, not just shown.
    EXPECT_EQ(store().datas().clenderSave->transitData[size_t(today)], "Bugün parlak.");

    // Leaving the calendar's mode closes it and hands back its exit mode.
    store().AddElementToChatVariableList("mod", "son");
    // The calendar notices the changed mod while frames run, so a few must pass before it is
    // checked.
    run(0.1);
    EXPECT_FALSE(calendar.isOpen());
    // The exit mode replaces the "son" written just above, so the hand-back has the last word on
    // the mod.
    EXPECT_EQ(store().Mod(), data.exitMod);
}

} // namespace
} // namespace lurova::test
