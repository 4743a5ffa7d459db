/*
 * Plays whole conversations through the app tree on a stepped clock, from loading chat packages to
 * bubbles, answers, timers, costs, sounds and panels. Most tests build chats by hand, hand them to
 * open(), which marks the main package as in and starts a mode, then alternate waitForChat() or
 * waitForAnswers() with answer(). An answer or a finished chat writes the next mode, the engine
 * picks a chat for it, and the checks read the shown id, the store's mode, balances or the log.
 * Nothing moves unless time is stepped, so state set between two waits takes effect at a known
 * moment. Tests with several scenarios call dropTree() between them and fetch their references
 * again from the new tree.
 */
#include "ConversationFixture.h"

#include "chat/AnswerRoutine.h"

#include "home/welcome/WelcomeScreen.h"

#include "app/InboxWiring.h"
#include "core/SaveData.h"
#include "core/scroller/ScrollRect.h"

#include <QFile>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

using SayacTipi = Sohbet::sayacTipiEnum;

TEST_F(Conversation, TheShippedFirstVisitOpensFromTheHomeScreenAndTakesAnAnswer)
{
    startAtHome();
    // The welcome button is pressed only after a package has filled the cache, so that the first
    // pick has chats to choose from.
    ASSERT_TRUE(runUntil([&] { return !chat().modSohbetManager().onlineSohbetCache().empty(); }));
    tree().home->welcome()->ButtonSohbeteGec();
    // The limit is twice the usual 30 seconds, since the opening chat types three bubbles before
    // its answers come.
    ASSERT_TRUE(waitForAnswers(60)) << shownTexts().join(" / ").toStdString();
    EXPECT_EQ(store().Mod(), "ilk geliş");
    EXPECT_EQ(shownTexts().size(), 3) << shownTexts().join(" / ").toStdString();
    // The first visit ends with the chat that completes it, one turn after a glad hello is answered.
    answer(1);
    ASSERT_TRUE(waitForChat("ilk-gelis-sevindim"));
    ASSERT_TRUE(waitForAnswers());
    answer(1);
    ASSERT_TRUE(waitForChat("ilk-gelis-nasil"));
    ASSERT_TRUE(waitForAnswers());
    // The first visit counts as done only here, after two answers, once the chat that completes it
    // has put its own answers out.
    EXPECT_TRUE(store().datas().dahaOnceGeldi);
    EXPECT_TRUE(shownTexts().contains("Tanıştığımıza sevindim"));
}

TEST_F(Conversation, PiecesFollowTheTypingFormulaAndMarkerPauses)
{
    // Fifteen units type in one second; the marker's number waits that many seconds more.
    auto talk = withAnswers(chatOf("c", "m"), {answerOf("Tamam")});
    // The |2| splits the text into two bubbles of fifteen units each. The second should follow the
    // first by 15 / 15 = 1 second of typing plus the 2 seconds of the marker, 3 in all.
    talk->aciklamalar = {"Onbeş harfli ss |2| Onbeş harfli tt"};
    preferences().yazmaSuresiCarpani = 1;
    open({talk}, "m");
    // Draws of zero leave the bare formula, so the measured gap can be compared with a fixed
    // number.
    random.script = QList<double>(20, 0.0);
    ASSERT_TRUE(runUntil([&] { return shownTexts().size() == 1; }));
    const double first = clock.now().toMSecsSinceEpoch() / 1000.0;
    ASSERT_TRUE(runUntil([&] { return shownTexts().size() == 2; }));
    const double second = clock.now().toMSecsSinceEpoch() / 1000.0;
    EXPECT_NEAR(second - first, 1.0 + 2.0, 0.1);

    struct Case {
        const char* name;
        int units;
        double delay;
    };
    // With a factor of 1 the delay is units / 15, held between 0.1 and 1.5 seconds: 1 unit gives
    // 0.067 and is raised to 0.1, 300 units give 20 and are cut to 1.5, and 15 units give exactly
    // 1.
    for (const Case& c : {Case{"one unit is the floor", 1, 0.1}, Case{"300 units are the cap", 300, 1.5},
                          Case{"fifteen units a second", 15, 1.0}}) {
        SCOPED_TRACE(c.name);
        // The script is filled again for each case, so that every delay is computed with a zero
        // draw of its own.
        random.script = {0.0};
        EXPECT_NEAR(chat().AddMessageDelay(QString(c.units, 'a'), 0), c.delay, 1e-4);
    }
}

// A change of the indicator shows only after a hold of between 0.5 and 0.7 seconds, and the hold
// is the same for switching on and off. The state reads 0 when idle and 2 while typing.
TEST_F(Conversation, TheTypingIndicatorHoldsBeforeItFollows)
{
    step();
    chat().SetWritingTimer(true);
    run(0.5);
    EXPECT_EQ(chat().typingState(), 0);
    run(0.2);
    EXPECT_EQ(chat().typingState(), 2);
    chat().SetWritingTimer(false);
    run(0.5);
    EXPECT_EQ(chat().typingState(), 2);
    run(0.2);
    EXPECT_EQ(chat().typingState(), 0);
}

// A price is paid in full or not at all. Gold is looked at before diamonds, so when both are short
// the gold chat is shown, and a refused answer leaves both balances as they were, even the one
// that would have sufficed.
TEST_F(Conversation, CostsChargeOnceOrShowWhatRanOut)
{
    struct Case {
        const char* name;
        float gold, diamonds, goldCost, diamondCost;
        const char* shown;
        float goldAfter, diamondsAfter;
    };
    // The gold that is missing decides between the two gold chats: 2 - 1.5 = 0.5 and 2 - 1 = 1
    // both lead to enerji-kalmadi-bir, while 2 - 0.5 = 1.5 is more than one and leads to
    // enerji-kalmadi.
    const Case cases[] = {
        {"affordable is charged", 5, 2, 2, 1, "sonra", 3, 1},
        {"diamonds alone are charged", 5, 3, 0, 2, "sonra", 5, 1},
        {"half a gold short", 1.5f, 0, 2, 0, "enerji-kalmadi-bir", 1.5f, 0},
        {"exactly one short", 1, 0, 2, 0, "enerji-kalmadi-bir", 1, 0},
        {"more than one short", 0.5f, 0, 2, 0, "enerji-kalmadi", 0.5f, 0},
        {"diamonds short", 5, 0, 1, 1, "elmas-kalmadi", 5, 0},
        {"diamonds short keep the gold and the diamonds", 5, 1, 1, 2, "elmas-kalmadi", 5, 1},
        {"both short shows gold", 0, 0, 1, 1, "enerji-kalmadi-bir", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The economy belongs to the tree, so the balances are set after the old tree is gone; set
        // before, they would go to the tree that is dropped.
        dropTree();
        setBalances(c.gold, c.diamonds);
        auto start = withAnswers(chatOf("start", "m"),
                                 {answerOf("Öde", {{"mod", "sonra"}}, c.goldCost, c.diamondCost)});
        auto after = withAnswers(chatOf("sonra", "sonra"), {answerOf("Tamam")});
        open({start, after}, "m");
        answer(1);
        ASSERT_TRUE(waitForChat(c.shown)) << shownId().toStdString() << " mod " << store().Mod().toStdString()
                                          << shownTexts().join("/").toStdString();
        EXPECT_FLOAT_EQ(tree().services->economy().balance(Currency::Gold), c.goldAfter);
        EXPECT_FLOAT_EQ(tree().services->economy().balance(Currency::Diamonds), c.diamondsAfter);
    }
}

// A quota counts the visits to a mode. Once they are used up, the same answer leads to the mode's
// name with bugungeldi appended, and its price is not taken.
TEST_F(Conversation, DailyQuotasCountAndThenSendToTheirTodayMode)
{
    PreferencesObject::BugunGelenMod quota("kahve falı");
    // Two visits are allowed, so the third tap on the same answer is the first one to be turned
    // away.
    quota.countPlus = 2;
    quota.exceptedMods = {"kahve iptal"};
    preferences().gunlukModlarNew = {quota};
    setBalances(10, 0);
    auto start = withAnswers(chatOf("start", "m"), {answerOf("Kahve", {{"mod", "kahve falı"}}, 1)});
    auto coffee = withAnswers(chatOf("kahve", "kahve falı"), {answerOf("Geri", {{"mod", "m"}})});
    auto full = withAnswers(chatOf("dolu", "kahve falıbugungeldi"), {answerOf("Geri", {{"mod", "m"}})});
    open({start, coffee, full}, "m");
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        answer(1);
        ASSERT_TRUE(waitForChat("kahve"));
        answer(1);
        ASSERT_TRUE(waitForChat("start"));
    }
    // Two paid visits at 1 gold each: 10 - 2 = 8. The turned away visit below leaves the balance
    // at 8.
    EXPECT_FLOAT_EQ(tree().services->economy().balance(Currency::Gold), 8);
    answer(1);
    ASSERT_TRUE(waitForChat("dolu"));
    EXPECT_FLOAT_EQ(tree().services->economy().balance(Currency::Gold), 8);

    // Entering an excepted mode gives a use back, even below nothing.
    store().AddElementToChatVariableList("mod", "kahve iptal");
    const auto& uses = store().datas().bugunGelenMods;
    const auto used =
        std::find_if(uses.begin(), uses.end(), [](const auto& use) { return use.mod == "kahve falı"; });
    ASSERT_NE(used, uses.end());
    // The count was 2 before the excepted mode took one off. A turned away visit is therefore not
    // counted, or this would read 3 - 1 = 2.
    EXPECT_EQ(used->count, 1);

    // Out of gold while the quota is used up still goes to the today mode, charging nothing.
    setBalances(0, 0);
    // The count goes back to its limit of 2 by hand. The first answer returns to the start chat,
    // and the second asks for the coffee mode with no gold: the quota has to be checked before the
    // price, or the chat about missing gold would come instead.
    store().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 2)};
    answer(1);
    ASSERT_TRUE(waitForChat("start"));
    answer(1);
    ASSERT_TRUE(waitForChat("dolu"));
}

// A countdown of 3 seconds is given 5 to run out. In these cases leaving the screen stops only the
// invisible kind, while the hold set by setOtomatikOdak stops a visible one even on screen.
TEST_F(Conversation, TimerKindsStandStillWhileTheyShould)
{
    struct Case {
        const char* name;
        SayacTipi kind;
        bool screenActive;
        bool paused;
        bool runsOut;
    };
    const Case cases[] = {
        {"invisible on screen", SayacTipi::gorunmez, true, false, true},
        {"invisible off screen", SayacTipi::gorunmez, false, false, false},
        {"text off screen", SayacTipi::textEkranda, false, false, true},
        {"bar", SayacTipi::bar, false, false, true},
        {"shadow", SayacTipi::balonIciGolge, false, false, true},
        {"bar and text", SayacTipi::barVeEkrandaText, false, false, true},
        {"paused", SayacTipi::textEkranda, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropTree();
        auto timed = withAnswers(chatOf("zamanli", "m"), {answerOf("Bekle")});
        timed->sayac = 3;
        timed->sayacTipi = c.kind;
        timed->sayacModu = "sure bitti";
        auto after = withAnswers(chatOf("bitti", "sure bitti"), {answerOf("Tamam")});
        open({timed, after}, "m");
        if (!c.screenActive)
            chat().SetDeactive();
        // The answers come even when the screen was deactivated above, so every case reaches the
        // same point before the hold and the wait.
        ASSERT_TRUE(waitForAnswers());
        if (c.paused)
            chat().setOtomatikOdak(true);
        // Both directions are checked by one comparison: the follow-up chat must be shown when the
        // timer should run out and must not be shown when it should stand still.
        run(5);
        EXPECT_EQ(shownId() == "bitti", c.runsOut);
        // A timer that ran out takes its display with it.
        if (c.runsOut) {
            EXPECT_FALSE(chat().timerShown());
        }
    }
    // Waiting for an AI answer holds the countdown too.
    dropTree();
    auto timed = withAnswers(chatOf("zamanli", "m"), {answerOf("Bekle")});
    timed->sayac = 2;
    // This timer names no mode of its own, so running out would lead to the ana menu chat. Staying
    // on zamanli shows that the countdown was held.
    open({timed, chatOf("bitti", "ana menu")}, "m");
    ASSERT_TRUE(waitForAnswers());
    flow().isWaitingForGptResponse = true;
    run(5);
    EXPECT_EQ(shownId(), "zamanli");
}

// A package read again while a timed chat is shown drops every other reference to it; its timer still runs
// out safely (the sanitizer build reads freed memory here otherwise).
TEST_F(Conversation, ATimedChatOutlivesAPackageReloadUntilItsTimerEnds)
{
    auto timed = chatOf("zamanli", "m");
    timed->sayac = 1;
    timed->sayacTipi = SayacTipi::textEkranda;
    open({timed}, "m");
    // The test's own pointer has to go as well, since it would keep the chat alive and hide a use
    // of freed memory.
    timed.reset();
    ASSERT_TRUE(runUntil([&] { return shownId() == "zamanli" && !flow().isCreatingBubbles; }));
    // The new package holds only a chat for ana menu, where a timer without a mode of its own
    // leads. Reaching it proves that the timer ended after the lists had let go of the timed chat.
    chat().modSohbetManager().replaceMods({withAnswers(chatOf("yeni", "ana menu"), {answerOf("Tamam")})});
    flow().tumSohbetler.clear();
    EXPECT_TRUE(runUntil([&] { return shownId() == "yeni"; }));
}

// The start-up may read the packages a second time before the first main package is in: the small
// package's chats are placed once all the same.
TEST_F(Conversation, ASecondReadOfTheSmallPackageDoesNotPlaceItsChatsTwice)
{
    ASSERT_TRUE(tree().state->saves().SaveSmallOnlineSohbets({chatOf("kucuk", "ilk geliş")}));
    ModSohbetManager& lists = chat().modSohbetManager();
    lists.OnlineFallariYukle(true, false, true);
    lists.OnlineFallariYukle(true, false, true);
    // Both reads must have reported their end before anything is counted; after the first one
    // alone, the list would hold one chat whether or not the second read adds a copy.
    ASSERT_TRUE(runUntil([&] { return log.lines().filter("olusturma islemi tamamlandi").size() >= 2; }));
    run(1);
    store().AddElementToChatVariableList("mod", "ilk geliş");
    // A single kucuk must be offered for the mode. If the second read had placed it again, the
    // list would hold two.
    EXPECT_EQ(lists.ChooseSohbetList().size(), 1u);
    EXPECT_EQ(lists.TotalSohbetElementCount(), 2);
}

TEST_F(Conversation, TheColumnHoldsStillWhileItsBubblesComeAndTheAnswersSendTheTopBarAway)
{
    // A countdown fades the strip of waiting readings until it runs out.
    auto timed = withAnswers(chatOf("zamanli", "m"), {answerOf("Bekle")});
    timed->aciklamalar = {"Biraz uzunca bir cümle, yazması zaman alır."};
    timed->sayac = 2;
    timed->sayacTipi = SayacTipi::bar;
    open({timed, chatOf("bitti", "ana menu")}, "m");
    ScrollRect& scroller = *tree().services->scroller();
    InboxChatShortcut& strip = *tree().inbox->strip();
    ASSERT_TRUE(runUntil([&] { return flow().isCreatingBubbles; }));
    // Scrolling is switched off some steps after the bubbles begin, so it is waited for and not
    // checked at once. It is back on when the answers are out.
    ASSERT_TRUE(runUntil([&] { return !scroller.enabled(); }));
    // The top bar left when the chat screen opened.
    EXPECT_FALSE(screen().topBarShown());
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(scroller.enabled());
    EXPECT_FALSE(screen().topBarShown());
    // The strip is hidden while the countdown runs and must return when the countdown ends. The
    // timer names no mode, so its end shows the ana menu chat.
    EXPECT_EQ(strip.alpha(), 0);
    ASSERT_TRUE(runUntil([&] { return shownId() == "bitti"; }));
    EXPECT_EQ(strip.alpha(), 1);
}

TEST_F(Conversation, AChatThatNamesAVideoPlaysItOnceItsBubblesAreOut)
{
    // The video is named in the chat itself. It starts only after the bubbles, which is why the
    // answers are already there when running() first turns true.
    auto shown = withAnswers(chatOf("videolu", "m"), {answerOf("Tamam")});
    shown->videoDataName = "gece yolculugu";
    open({shown}, "m");
    ASSERT_TRUE(runUntil([&] { return screen().video()->running(); }));
    EXPECT_FALSE(answers().isEmpty());
    // The video holds the chat while it plays.
    EXPECT_TRUE(chat().otomatikOdak());
    // running() and playing() are two stages: the video is started first and plays only after the
    // player has reported that it is prepared. The test makes that report itself.
    screen().video()->reportPrepared();
    EXPECT_TRUE(runUntil([&] { return screen().video()->playing(); }));
}

TEST_F(Conversation, ABubbleThatWaitsForTheAiRisesFurtherIntoItsPlace)
{
    // The slow reply keeps the second bubble waiting for its AI text, which is what gives it the
    // larger rise. The plain first bubble keeps a rise of 0.
    http.latency = 2;
    auto asked = withAnswers(chatOf("soru", "m"), {answerOf("Tamam")});
    asked->aciklamalar = {"Bakalım|1|{{gpt4o, rüyamı yorumla}}"};
    open({asked}, "m");
    ASSERT_TRUE(waitForAnswers());
    ShownBubbles& shown = *screen().column();
    ASSERT_EQ(shown.rowCount(), 2);
    EXPECT_EQ(shown.data(shown.index(0), ShownBubbles::RiseRole).toDouble(), 0);
    EXPECT_EQ(shown.data(shown.index(1), ShownBubbles::RiseRole).toDouble(), BubbleColumn::kAiBubbleRise);
}

// A chat whose yokSayDegiskeni is set in the store is passed over when it is picked. If it names
// another chat by id, that one is shown in its place; otherwise the mode is picked again.
TEST_F(Conversation, IgnoreVariablesGiveWayToTheSubstituteOrPickAgain)
{
    auto ignored = withAnswers(chatOf("yok say", "m", Priority::ilk_1), {answerOf("A")});
    ignored->yokSayDegiskeni = "burc biliniyor";
    ignored->yoksayilmaSohbetiID = "yerine";
    auto substitute = withAnswers(chatOf("yerine", "m", Priority::ilk_1), {answerOf("B")});
    substitute->tekrarlama = Sohbet::sohbetTekrarlama::tekSefer;
    // The variable is written before the mode starts, because the first pick already depends on
    // it.
    store().AddElementToChatVariableList("burc biliniyor", "evet");
    open({ignored, substitute}, "m");
    ASSERT_TRUE(waitForChat("yerine"));

    // Without a substitute, the same mode is picked again until another chat comes.
    dropTree();
    // The lonely chat has the higher priority and would be chosen before diger. Without a
    // substitute it must drop out of the next pick, or the picking would come back to it and diger
    // would not be reached.
    auto lonely = withAnswers(chatOf("yalniz", "m", Priority::ilk_1), {answerOf("A")});
    lonely->yokSayDegiskeni = "burc biliniyor";
    store().AddElementToChatVariableList("burc biliniyor", "evet");
    open({lonely, withAnswers(chatOf("diger", "m"), {answerOf("B")})}, "m");
    ASSERT_TRUE(waitForChat("diger"));
}

TEST_F(Conversation, CombinedModesShowTheirChatsThenTheMainModeComesBack)
{
    auto main = withAnswers(chatOf("ana", "m"), {answerOf("A")});
    // The extra mode is written first and the chat's own mode last, so the conversation ends in m
    // with ana as the shown chat.
    main->birlestirilecekModlar = {"ek"};
    open({main, withAnswers(chatOf("ek sohbet", "ek"), {answerOf("B")})}, "m");
    ASSERT_TRUE(waitForChat("ana"));
    EXPECT_EQ(store().Mod(), "m");
    // Two choices are recorded, matching the two modes that were written: ek and then m.
    ASSERT_EQ(flow().secimYapildi.size(), 2u);
}

TEST_F(Conversation, AHandBackDuringAPickArmsItAgain)
{
    // None of the 600 chats can be chosen, since no one sets the variable their condition asks
    // for. The long list keeps the pick at work while the click below arrives.
    ChatCollection many;
    for (int i = 0; i < 600; ++i)
        many.push_back(chatOf(QString::number(i), "m", Priority::normal, {condition("hic", "olmaz")}));
    many.push_back(withAnswers(chatOf("baska", "baska"), {answerOf("Tamam")}));
    open(many, "m");
    // The step into the mode takes the answers' slide before the pick begins.
    ASSERT_TRUE(runUntil([&] { return !flow().spawned; }));
    // The click changes the mode while the pick for m is under way. The pick has to start over for
    // baska; if it only finished its old round, the wait would end without that chat.
    chat().ClickVirtualButton("baska");
    ASSERT_TRUE(waitForChat("baska"));
}

// A hand-back written while the next chat waits to be typed is a mode of its own: that chat does not send
// the user to the main menu over it when the hand-back's pick ends it.
TEST_F(Conversation, AHandBackWhileAChatWaitsToBeTypedKeepsItsMode)
{
    open({withAnswers(chatOf("ilk", "m"), {answerOf("Devam", {{"mod", "m2"}})}),
          withAnswers(chatOf("ikinci", "m2"), {answerOf("Tamam")}),
          withAnswers(chatOf("baska", "baska"), {answerOf("Tamam")})},
         "m");
    answer(1);
    ASSERT_TRUE(runUntil([&] { return shownId() == "ikinci" && flow().isCreatingBubbles; }));
    // The hand-back comes just before the reply's delay runs out and the chat's bubbles begin.
    ASSERT_GT(flow().AiMessageDelay, AnswerRoutine::kSlideOutSeconds);
    // Less than one slide of the answers is left on the delay. The hand-back's own pick waits for
    // that slide, so the chat starts typing before the pick can end it, which is the overlap the
    // test needs.
    ASSERT_TRUE(runUntil([&] { return flow().AiMessageDelay < AnswerRoutine::kSlideOutSeconds / 2; }));
    chat().ClickVirtualButton("baska");
    ASSERT_TRUE(waitForChat("baska")) << store().Mod().toStdString();
    // The chat that was cut short must not write the main menu's mode over the one the click has
    // set, even after baska is on screen.
    EXPECT_EQ(store().Mod(), "baska");
}

TEST_F(Conversation, ChatsWithoutAnswersGoOnByThemselves)
{
    auto first = chatOf("ilk", "m");
    // With the return to the main menu switched off, the end of the chat leads to the mode in
    // sohbetBitimModu.
    first->sohbetBititmindeAnamenuyeDon = false;
    first->sohbetBitimModu = "ikinci";
    // The only answer leads to a mode that is closed below. It is filtered out, which leaves the
    // chat without answers, and it moves on to son like a chat that had none.
    auto filtered = withAnswers(chatOf("filtre", "ikinci"), {answerOf("Kapali", {{"mod", "kapali mod"}})});
    filtered->sohbetBitimModu = "son";
    open({first, filtered, withAnswers(chatOf("son", "son"), {answerOf("Tamam")})}, "m");
    // The mode is closed right after the start, before more time is stepped, so the filter is in
    // place when the second chat lays out its answers.
    store().localPlayerDatas().closedMods = std::vector<QString>{"kapali mod"};
    ASSERT_TRUE(waitForChat("son", 60));
}

class Dispatch : public Conversation {
protected:
    struct Panel : Activity {
        QStringList modes;
        int opened = 0;
        QString firstText;
        // The list is read at each question, so a test can change what a panel claims after
        // registering it.
        bool claims(const QString& mod) const override { return modes.contains(mod); }
        void open(const OnlineSohbetData& chat) override
        {
            // The count tells a panel that stayed open from one that was opened again. The text is
            // copied at this moment, so later changes to the chat do not show in it.
            ++opened;
            firstText = chat.aciklamalar.empty() ? QString() : chat.aciklamalar.front();
        }
    };
};

TEST_F(Dispatch, PanelsUnderTheChatOpenOnceAndShiftTheColumn)
{
    Panel tarot;
    tarot.modes = {"tarot", "tarot 2"};
    Panel dice;
    dice.modes = {"tarot", "zar"};
    chat().endOfChat().registerActivity(EndOfChatStep::Row::tarot, &tarot);
    chat().endOfChat().registerActivity(EndOfChatStep::Row::dice, &dice);
    auto t1 = withAnswers(chatOf("t1", "tarot 2"), {answerOf("İleri", {{"mod", "tarot"}})});
    auto t2 = withAnswers(chatOf("t2", "tarot"), {answerOf("Bitir", {{"mod", "son"}})});
    // Dice gives up the tarot mode before the first chat is opened, leaving tarot as the only
    // panel that claims the modes of t1 and t2.
    dice.modes = {"zar"};
    auto end = withAnswers(chatOf("son", "son"), {answerOf("Tamam")});
    open({t1, t2, end}, "tarot 2");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(tarot.opened, 1);
    // The column moves up to make room for the panel and stays shifted only while the conversation
    // remains in a mode with one.
    EXPECT_EQ(column().scrollOfftet(), 620);
    answer(1);
    ASSERT_TRUE(waitForChat("t2"));
    ASSERT_TRUE(waitForAnswers());
    // The next chat has another mode, but the same panel claims it. The panel stays as it is, so
    // the count is still 1.
    EXPECT_EQ(tarot.opened, 1);
    EXPECT_EQ(dice.opened, 0);
    answer(1);
    ASSERT_TRUE(waitForChat("son"));
    ASSERT_TRUE(waitForAnswers());
    // The last mode has no panel, so the shift is taken back completely: the column, the offset in
    // the flow and the remembered mode are all reset. A remembered mode left behind could pass for
    // a panel that is still open.
    EXPECT_FALSE(column().screenShifted());
    EXPECT_EQ(flow().scrollOfftet, 0);
    EXPECT_EQ(flow().lastScreenShiftedMod, "");
}

// The affirmation's AI text is asked for before the step waits, as written; the chat's own variables and the
// panel follow the answer, which the panel receives in the chat's text.
TEST_F(Dispatch, AnAffirmationIsAskedForBeforeTheStepWaitsAndThePanelGetsTheAnswer)
{
    Panel affirmation;
    affirmation.modes = {"olumlama"};
    chat().endOfChat().registerActivity(EndOfChatStep::Row::affirmation, &affirmation);
    QStringList asked;
    SharedChat askedFor;
    chat().endOfChat().setAffirmationRequest([&](const SharedChat& shown) {
        asked << shown->aciklamalar.front();
        askedFor = shown;
        // This flag is what makes the step wait. Without it the chat's variables would be set and
        // the panel opened with the text of the request.
        flow().isWaitingForGptResponse = true;
    });
    auto talk = withAnswers(chatOf("olumla", "olumlama"), {answerOf("Tamam")});
    talk->aciklamalar = {"{{isim}}: {{gpt4, bana bir olumlama yaz}}"};
    Sohbet::AyarlanacakDegisken own;
    own.degiskenAdi = "olumlandi";
    own.degiskenDegeri = "evet";
    talk->ayarlananDegiskenler = {own};
    talk->aciklamaBalonuYok = true;
    open({talk}, "olumlama");
    ASSERT_TRUE(runUntil([&] { return !asked.isEmpty(); }));
    // The request sees the text with its markers untouched; even the name marker has not been
    // filled in.
    EXPECT_EQ(asked, QStringList{"{{isim}}: {{gpt4, bana bir olumlama yaz}}"});
    // The request gets the loaded chat itself and not a copy, so an answer written into its text
    // reaches the panel.
    EXPECT_EQ(askedFor, talk);
    run(5);
    // Five seconds pass without an answer, and neither the variable nor the panel may come before
    // it.
    EXPECT_EQ(store().GetChatVariableValue("olumlandi"), "");
    EXPECT_EQ(affirmation.opened, 0);

    // The test plays the reply: the text goes in first and the flag is cleared after it, because
    // the step goes on from the flag and hands the panel whatever the chat holds then.
    talk->aciklamalar.front() = "{{isim}}: Kalbim huzurla dolu.";
    flow().isWaitingForGptResponse = false;
    ASSERT_TRUE(runUntil([&] { return affirmation.opened == 1; }, 5));
    EXPECT_EQ(store().GetChatVariableValue("olumlandi"), "evet");
    EXPECT_EQ(affirmation.firstText, "{{isim}}: Kalbim huzurla dolu.");
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(Dispatch, TheFirstRowThatClaimsTheModeActs)
{
    // The rows in their order: an earlier row wins a mode that a later one also claims.
    Panel calendar, dice, wheel;
    calendar.modes = dice.modes = wheel.modes = {"hepsi"};
    // The panels are registered in the reverse of their rows, so the result cannot come from the
    // order of registration.
    chat().endOfChat().registerActivity(EndOfChatStep::Row::spinWheel, &wheel);
    chat().endOfChat().registerActivity(EndOfChatStep::Row::dice, &dice);
    chat().endOfChat().registerActivity(EndOfChatStep::Row::fortuneCalendar, &calendar);
    open({withAnswers(chatOf("c", "hepsi"), {answerOf("A")})}, "hepsi");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(calendar.opened, 1);
    EXPECT_EQ(dice.opened + wheel.opened, 0);
    EXPECT_EQ(chat().endOfChat().lastDispatched(), EndOfChatStep::Row::fortuneCalendar);
    // Pins the size of the rule table; adding or removing a row means changing this number too.
    EXPECT_EQ(EndOfChatStep::rules().size(), 20u);
}

TEST_F(Conversation, PackagesLoadTheSmallOneFirstAndFallBackToTheShippedOneWhenTheMainIsUnreadable)
{
    SaveData& saves = tree().state->saves();
    ASSERT_TRUE(saves.SaveSmallOnlineSohbets({chatOf("kucuk", "ilk geliş")}));
    ASSERT_TRUE(saves.SaveOnlineSohbets({chatOf("buyuk", "ilk geliş")}));
    ModSohbetManager& lists = chat().modSohbetManager();
    lists.OnlineFallariYukle(true, false, false);
    ASSERT_TRUE(runUntil([&] { return store().isMainOnlineDataDownloaded; }));
    // The main package replaces the small one and does not join it: both hold a chat for the same
    // mode, yet only buyuk is left.
    ASSERT_EQ(lists.onlineSohbetCache().size(), 1u);
    EXPECT_EQ(lists.onlineSohbetCache().front()->ID, "buyuk");

    dropTree();
    const QString mainFile = tree().state->saves().path(SaveData::kOnlineFile);
    QFile broken(mainFile);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // These few bytes cannot be read as a package, which stands for a damaged download.
    broken.write("bozuk");
    broken.close();
    chat().modSohbetManager().OnlineFallariYukle(true, false, false);
    // The damaged download goes, to be fetched again; the package that ships with the app stands in.
    ASSERT_TRUE(runUntil([&] { return store().isMainOnlineDataDownloaded; }));
    // The saved small package holds just one chat, so more than one means that the shipped package
    // was read.
    EXPECT_GT(chat().modSohbetManager().onlineSohbetCache().size(), 1u);
    EXPECT_FALSE(QFile::exists(mainFile));
    EXPECT_TRUE(QFile::exists(shipped.package("online.lurova")));
    EXPECT_TRUE(log.contains("okunamadi"));
}

// With no download yet the shipped package is the one read: unreadable, it is left where it is, and the
// small package's chats stay.
TEST_F(Conversation, AnUnreadableShippedPackageIsNeverDeleted)
{
    QTemporaryDir folder;
    const auto inFolder = [&](const QString& name) { return folder.filePath(name); };
    QFile broken(inFolder("online.lurova"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("bozuk");
    broken.close();
    ASSERT_TRUE(tree().state->saves().SaveSmallOnlineSohbets({chatOf("kucuk", "ilk geliş")}));
    const QString small = tree().state->saves().path(SaveData::kSmallOnlineFile);
    // This manager has its own paths. The main package resolves to the same file in the folder
    // whether it is asked for as a download or as the shipped one, so deleting a bad download here
    // would remove the shipped file.
    ModSohbetManager lists(
        store(), flow(),
        {.path = [&](const QString& name) { return name.startsWith("small") ? small : inFolder(name); },
         .shippedPath = inFolder,
         .mainName = [] { return QStringLiteral("online.lurova"); },
         .smallName = [] { return QStringLiteral("smallOnline.lurova"); }});
    lists.OnlineFallariYukle(true, false, false);
    ASSERT_TRUE(runUntil([&] { return log.contains("okunamadi"); }));
    // More time passes after the log line, so that a late deletion or a late change of the cache
    // would still be seen.
    run(1);
    EXPECT_TRUE(QFile::exists(inFolder("online.lurova")));
    // The main package does not count as in when it could not be read, although the small
    // package's chat can be used.
    EXPECT_FALSE(store().isMainOnlineDataDownloaded);
    ASSERT_EQ(lists.onlineSohbetCache().size(), 1u);
    EXPECT_EQ(lists.onlineSohbetCache().front()->ID, "kucuk");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(Conversation, AChatSoundIsFetchedByPlainNameAndPlaysWithTheFirstBubble)
{
    // The plain id is placed between Sounds/ and .mp3 to form the address. The body is three bytes
    // long, which is where the 3 of 3 in the log comes from.
    http.route("Sounds/kristal.mp3", QByteArray("ses"));
    auto talk = withAnswers(chatOf("sesli", "m"), {answerOf("A")});
    talk->soundData.id = "kristal";
    auto sneaky = withAnswers(chatOf("sinsi", "sinsi"), {answerOf("B")});
    sneaky->soundData.id = "../../save";
    auto held = withAnswers(chatOf("tutulan", "tutulan"), {answerOf("C")});
    held->soundData.id = "kristal";
    open({talk, sneaky, held}, "m");
    ASSERT_TRUE(waitForAnswers());
    ASSERT_EQ(audio.tracks.size(), 1);
    EXPECT_TRUE(audio.tracks.front()->playing);
    // The player reads the download as it loads; it goes a while later.
    const QString download = audio.tracks.front()->path;
    EXPECT_TRUE(QFile::exists(download));
    EXPECT_TRUE(log.contains("Progress: 3 of 3 bytes transferred."));
    // The file is still there when the answers come and must be gone 10.5 seconds later.
    run(10.5);
    EXPECT_FALSE(QFile::exists(download));

    // A sound id that names a path fetches nothing, and the chat goes on silently.
    const qsizetype requests = http.requests.size();
    chat().ClickVirtualButton("sinsi");
    ASSERT_TRUE(waitForChat("sinsi"));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(http.requests.size(), requests);
    EXPECT_EQ(audio.tracks.size(), 1);

    // A held chat fetches its sound but loads it only once the hold ends, or while the pointer board is open.
    bool boardOpen = false;
    // The hook reads the local variable by reference at each call, so changing boardOpen later is
    // enough to open the board.
    chat().readingHooks.tamuaOpen = [&] { return boardOpen; };
    chat().ClickVirtualButton("tutulan");
    ASSERT_TRUE(runUntil([&] { return flow().waitingForOnlineSoundDownload; }));
    // The hold is set while the sound is still awaited. Three seconds later the chat still waits,
    // and only the open board lets the sound load, with the hold still in place.
    chat().setOtomatikOdak(true);
    run(3);
    EXPECT_TRUE(flow().waitingForOnlineSoundDownload);
    boardOpen = true;
    EXPECT_TRUE(runUntil([&] { return !flow().waitingForOnlineSoundDownload; }));
    EXPECT_EQ(audio.tracks.size(), 2);
}

// A sound that cannot be played: the reason is logged, the chat goes on silently and the file stays for the
// next fetch to write over.
TEST_F(Conversation, AChatSoundThatCannotBeLoadedLogsWhyAndTheChatGoesOnSilently)
{
    http.route("Sounds/bozuk.mp3", QByteArray("ses degil"));
    // The download itself succeeds and only the loading fails, so the test covers the player's
    // error and not one of the network.
    audio.loadError = "Unsupported media format";
    auto talk = withAnswers(chatOf("sessiz", "m"), {answerOf("A")});
    talk->soundData.id = "bozuk";
    open({talk}, "m");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(log.contains("Ses dosyası çalınamadı: Unsupported media format"));
    ASSERT_EQ(audio.tracks.size(), 1);
    // The message has to carry the player's reason; the file's path in its place would not tell
    // why the sound failed.
    EXPECT_FALSE(log.contains("Ses dosyası çalınamadı: " + audio.tracks.front()->path));
    EXPECT_EQ(audio.tracks.front()->plays, 0);
    // The same wait after which a sound that plays has its file removed; here the file must still
    // exist.
    run(10.5);
    EXPECT_TRUE(QFile::exists(audio.tracks.front()->path));
}

TEST_F(Conversation, ASmallPackageThatArrivesAfterTheMainOneIsDiscarded)
{
    SaveData& saves = tree().state->saves();
    ASSERT_TRUE(saves.SaveSmallOnlineSohbets({chatOf("kucuk", "ilk geliş")}));
    ASSERT_TRUE(saves.SaveOnlineSohbets({chatOf("buyuk", "ilk geliş")}));
    ModSohbetManager& lists = chat().modSohbetManager();
    lists.OnlineFallariYukle(false, true, false);
    ASSERT_TRUE(runUntil([&] { return store().isMainOnlineDataDownloaded; }));
    // This read brings the small package when the main one is already in. Its chat must neither
    // replace buyuk nor be added next to it.
    lists.OnlineFallariYukle(true, false, true);
    run(1);
    ASSERT_EQ(lists.onlineSohbetCache().size(), 1u);
    EXPECT_EQ(lists.onlineSohbetCache().front()->ID, "buyuk");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(Conversation, TheBackgroundFollowsTheChatsOwnSettings)
{
    const auto withBackground = [](QString id, QString mode, QString background, QString next) {
        auto talk = withAnswers(chatOf(id, mode), {answerOf("İleri", {{"mod", next}})});
        Sohbet::AyarlanacakDegisken setting;
        setting.degiskenAdi = "background id";
        setting.degiskenDegeri = background;
        talk->ayarlananDegiskenler = {setting};
        return talk;
    };
    // The second chat names a background that does not exist. That has to clear the picture, and
    // the first chat's night-sky must not stay behind it.
    open({withBackground("gece", "m", "night-sky", "b"), withBackground("yok", "b", "olmayan-resim", "m")},
         "m");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(chat().chatBackground(), "night-sky");
    answer(1);
    ASSERT_TRUE(waitForChat("yok"));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(chat().chatBackground(), "");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(Conversation, BeforeTheMainPackageOnlySmallPackageModesGoOn)
{
    // Only ana menu may be entered before the main package is in. The kahve chat is loaded as
    // well, but its mode is not listed, so it has to wait.
    preferences().smallPackageMods = {"ana menu"};
    open({withAnswers(chatOf("menu", "ana menu"), {answerOf("Kahve", {{"mod", "kahve"}})}),
          withAnswers(chatOf("kahve", "kahve"), {answerOf("Geri", {{"mod", "ana menu"}})})},
         "ana menu");
    ASSERT_TRUE(waitForChat("menu"));
    // open() marks the main package as in, so the mark is taken back only after the first chat is
    // shown.
    store().isMainOnlineDataDownloaded = false;
    answer(1);
    run(2);
    // The answer is taken but its mode is held: the loading overlay is up and the old chat stays
    // on screen.
    EXPECT_TRUE(tree().services->loading()->active());
    EXPECT_EQ(shownId(), "menu");
    // The overlay clicks the held mode once the package is in.
    store().isMainOnlineDataDownloaded = true;
    ASSERT_TRUE(waitForChat("kahve"));
    EXPECT_FALSE(tree().services->loading()->active());

    // The same state again, but with a listed mode: the chat changes at once and the overlay stays
    // away.
    store().isMainOnlineDataDownloaded = false;
    chat().ClickVirtualButton("ana menu");
    ASSERT_TRUE(waitForChat("menu"));
    EXPECT_FALSE(tree().services->loading()->active());
}

} // namespace
} // namespace lurova::test
