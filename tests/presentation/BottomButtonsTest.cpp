/*
 * Checks the button row under a chat and two photo views, a pager and a view of a single photo.
 * The row's tests change the fields of a chat, hand it to UpdateUI and read the labels, the
 * animations and the calls that reach the stage or the hooks. Time passes only through run(),
 * whose ticks reach the row's update(). The photo views are driven directly with wheel, pinch and
 * release values.
 */
#include "PresentationFixture.h"
#include "presentation/AdditionalPhotoPanel.h"
#include "presentation/InChatModButton.h"
#include "presentation/PinchToZoomPanel.h"

namespace lurova::test {
namespace {

struct BottomButtonsTest : testing::Test, PresentationFixture {
    BottomButtonsTest()
    {
        // Without this link the tap lock would not run out and a waiting inbox would not open,
        // since both need update().
        QObject::connect(&loop, &FrameLoop::ticked, &owner, [this] { buttons.update(); });
    }

    // The hooks read the members below at the time of the call, so a test can change them later.
    // Those members are initialised after buttons, so its constructor must not call the hooks.
    InChatModButton buttons{stage,
                            loop,
                            photos,
                            {.mainContentDownloaded = [this] { return downloaded; },
                             .inboxProgress = [this] { return progress; },
                             .openInbox = [this] { ++inboxOpened; },
                             .inboxStripAlpha = [this](double alpha) { stripAlpha = alpha; }}};
    bool downloaded = true;
    // Starts outside the values 0 and 1 that the tests expect, so a strip that was never set can't
    // pass for a set one.
    double stripAlpha = -1;
    double progress = 0;
    int inboxOpened = 0;
};

TEST_F(BottomButtonsTest, TheFirstButtonIsTheInboxUnlessTheChatGivesItAMode)
{
    SharedChat chat = this->chat({"x"});
    chat->bottomButtonMod2 = "tarot";
    chat->bottomButtonText2 = "Tarot";
    buttons.UpdateUI(chat);
    // The chat names no mode for the first button, so it keeps the inbox and its default label.
    EXPECT_TRUE(buttons.defualtMod());
    EXPECT_EQ(buttons.labels(), QStringList({"Gelen Kutusu", "Tarot", ""}));
    EXPECT_EQ(buttons.visibleButtons(), QList<bool>({true, true, false}));

    // A function that leads to the inbox still counts as the inbox, but the chat's own label
    // replaces the default one.
    chat->bottomButtonMod = "fonksiyon:gelen kutusuna git";
    chat->bottomButtonText = "Okumalarım";
    chat->bottomButtonMod3 = "ana menu";
    buttons.UpdateUI(chat);
    EXPECT_TRUE(buttons.defualtMod());
    EXPECT_EQ(buttons.labels()[0], "Okumalarım");

    chat->bottomButtonMod = "fonksiyon:gunluk hak sifirla";
    chat->bottomButtonMod3.clear();
    buttons.UpdateUI(chat);
    EXPECT_FALSE(buttons.defualtMod());
    buttons.ButtonClick();
    // The prefix "fonksiyon:" picks the function route and is cut off before the name reaches the
    // stage.
    EXPECT_EQ(stage.functions, QStringList({"gunluk hak sifirla"}));
}

TEST_F(BottomButtonsTest, TapsAreLockedForASecondAndWhileBubblesAreMade)
{
    SharedChat chat = this->chat({"x"});
    chat->bottomButtonMod = "kahve falı";
    chat->bottomButtonMod2 = "tarot";
    buttons.UpdateUI(chat);
    buttons.ButtonClick();
    // The lock is shared by the row: a tap on the first button also blocks the second.
    buttons.Button2Click();
    EXPECT_EQ(stage.virtualButtons, QStringList({"kahve falı"}));
    // Just over the one second of the lock, so only the making of bubbles can stop the next tap.
    run(1.05);
    stage.creatingBubbles = true;
    buttons.Button2Click();
    EXPECT_EQ(stage.virtualButtons.size(), 1);
    stage.creatingBubbles = false;
    // No time passes after the refused tap, so a refused tap must not start a lock of its own.
    buttons.Button2Click();
    EXPECT_EQ(stage.virtualButtons, QStringList({"kahve falı", "tarot"}));
}

TEST_F(BottomButtonsTest, TheInboxWaitsForTheMainContentAndShowsItsProgress)
{
    downloaded = false;
    stage.turkish = false;
    buttons.UpdateUI(chat({"x"}));
    EXPECT_EQ(buttons.labels()[0], "Please Wait...");
    run(0.1);
    EXPECT_FALSE(buttons.active());
    // This tap comes too early but is remembered: the inbox opens by itself on a later tick, once
    // the content is there.
    buttons.ButtonClick();
    run(0.5);
    EXPECT_EQ(inboxOpened, 0);
    downloaded = true;
    progress = 0.456;
    run(0.1);
    EXPECT_EQ(inboxOpened, 1);
    EXPECT_TRUE(buttons.active());
    // The percentage is cut, not rounded: 0.456 gives 45.6 and shows "45%". Progress above 1 stops
    // at "100%".
    EXPECT_EQ(buttons.percentage(), "45%");
    EXPECT_EQ(InChatModButton::percentageOf(1.2), "100%");
}

TEST_F(BottomButtonsTest, TheFirstButtonGrowsInWithTheSideButtonsOrPunchesAndTheStripFollowsTheInbox)
{
    // The side buttons' modes of the chat before and of the chat now, and what the first button does.
    const auto chatWith = [this](bool shown, QString second, QString third, QString first = {}) {
        SharedChat made = chat({"x"});
        made->bottomButtonActive = shown;
        made->bottomButtonMod = std::move(first);
        made->bottomButtonMod2 = std::move(second);
        made->bottomButtonMod3 = std::move(third);
        return made;
    };
    // A null chat before means that the row has shown nothing yet. Gaining a side button gives
    // "appear", losing one or first showing the row without any gives "punch", and an unchanged
    // row gives nothing. The strip is 0 when the row is hidden or the first button has a mode of
    // its own.
    const struct {
        SharedChat before, now;
        QString animation;
        double strip;
    } cases[] = {
        {nullptr, chatWith(true, "", ""), "punch", 1},
        {chatWith(true, "", ""), chatWith(true, "tarot", ""), "appear", 1},
        {chatWith(true, "tarot", ""), chatWith(true, "tarot", "ana menu"), "appear", 1},
        {chatWith(true, "tarot", ""), chatWith(true, "tarot", ""), "", 1},
        {chatWith(true, "tarot", ""), chatWith(true, "", ""), "punch", 1},
        {chatWith(true, "", ""), chatWith(true, "", ""), "", 1},
        {chatWith(false, "", ""), chatWith(true, "", ""), "punch", 1},
        {chatWith(true, "", ""), chatWith(false, "tarot", ""), "", 0},
        {chatWith(true, "", ""), chatWith(true, "", "", "kahve falı"), "", 0},
    };
    for (const auto& scenario : cases) {
        // A new row for each case, so that the chats of the case before can't affect the
        // animation.
        InChatModButton fresh{stage,
                              loop,
                              photos,
                              {.mainContentDownloaded = [] { return true; },
                               .inboxStripAlpha = [this](double a) { stripAlpha = a; }}};
        // Applied before the signal is connected, so only the change to the second chat is
        // recorded.
        if (scenario.before)
            fresh.UpdateUI(scenario.before);
        QStringList animations;
        QObject::connect(&fresh, &InChatModButton::firstButtonAnimated,
                         [&animations](const QString& kind) { animations << kind; });
        fresh.UpdateUI(scenario.now);
        // Joining the list also catches surplus animations: two of them would read "punch,appear"
        // and fail.
        EXPECT_EQ(animations.join(","), scenario.animation) << scenario.now->bottomButtonMod2.toStdString();
        EXPECT_EQ(stripAlpha, scenario.strip);
    }
}

TEST_F(BottomButtonsTest, ThePhotoPagerPausesTheChatTurnsByItsSwipesAndKeepsItsZoomInBounds)
{
    AdditionalPhotoPanel pager(stage, photos);
    pager.ActivateWithBubble({"coin", "missing", "diamond"}, 1);
    EXPECT_TRUE(stage.otomatikOdak);
    // A photo without art keeps its place as an empty URL, so the page numbers still match the
    // list given.
    EXPECT_EQ(pager.pages(), QList<QUrl>({QUrl("image://art/coin"), QUrl(), QUrl("image://art/diamond")}));
    EXPECT_EQ(pager.currentPage(), 1);
    // A release turns by the row's last step unless the finger carried another page to the centre.
    const struct {
        int pressed;
        int centred;
        double delta;
        int after;
    } swipes[] = {{1, 1, 6, 0}, {0, 0, 6, 0}, {1, 1, -6, 2}, {2, 2, -6, 2}, {1, 1, 4, 1}, {1, 2, 6, 2}};
    // A step of 6 turns the page and one of 4 doesn't; a positive step goes back. The ends hold:
    // page 0 stays 0 and page 2 stays 2. In the last case page 2 is already centred, so the step
    // of 6 is ignored.
    for (const auto& swipe : swipes)
        EXPECT_EQ(pager.pageAfterRelease(swipe.pressed, swipe.centred, swipe.delta), swipe.after)
            << swipe.pressed << " " << swipe.centred << " " << swipe.delta;
    for (int notch = 0; notch < 40; ++notch)
        pager.wheel(1);
    EXPECT_EQ(pager.zoom(), AdditionalPhotoPanel::maxScale);
    // Twice as many notches as on the way in, to cross the whole range down to the lower bound.
    for (int notch = 0; notch < 80; ++notch)
        pager.wheel(-1);
    EXPECT_EQ(pager.zoom(), AdditionalPhotoPanel::minScale);
    pager.ClosePanel();
    EXPECT_FALSE(stage.otomatikOdak);
}

TEST_F(BottomButtonsTest, TheLonePhotoZoomsInBoundsAndClosesOnAReleaseNearItsStart)
{
    PinchToZoomPanel view;
    view.SetActive(QUrl("image://art/coin"));
    ASSERT_TRUE(view.isOpen());
    view.pinch(120, 100);
    // The zoom is not the plain ratio of the two pinch values, which would be 1.2.
    EXPECT_DOUBLE_EQ(view.zoom(), 2);
    for (int notch = 0; notch < 20; ++notch)
        view.wheel(1);
    EXPECT_EQ(view.zoom(), PinchToZoomPanel::maxScale);
    // Zoomed threefold, a release 30 units from where the finger went down is a drag; 29 is a tap.
    view.release(30);
    EXPECT_TRUE(view.isOpen());
    view.release(29);
    EXPECT_FALSE(view.isOpen());
}

} // namespace
} // namespace lurova::test
