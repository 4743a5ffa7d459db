#include "PresentationFixture.h"
#include "presentation/AdditionalPhotoPanel.h"
#include "presentation/InChatModButton.h"

namespace lurova::test {
namespace {

struct BottomButtonsTest : testing::Test, PresentationFixture {
    BottomButtonsTest()
    {
        QObject::connect(&loop, &FrameLoop::ticked, &owner, [this] { buttons.update(); });
    }

    InChatModButton buttons{stage,
                            loop,
                            photos,
                            {.mainContentDownloaded = [this] { return downloaded; },
                             .inboxProgress = [this] { return progress; },
                             .openInbox = [this] { ++inboxOpened; }}};
    bool downloaded = true;
    double progress = 0;
    int inboxOpened = 0;
};

TEST_F(BottomButtonsTest, TheFirstButtonIsTheInboxUnlessTheChatGivesItAMode)
{
    SharedChat chat = this->chat({"x"});
    chat->bottomButtonMod2 = "tarot";
    chat->bottomButtonText2 = "Tarot";
    buttons.UpdateUI(chat);
    EXPECT_TRUE(buttons.defualtMod());
    EXPECT_EQ(buttons.labels(), QStringList({"Gelen Kutusu", "Tarot", ""}));
    EXPECT_EQ(buttons.visibleButtons(), QList<bool>({true, true, false}));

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
    EXPECT_EQ(stage.functions, QStringList({"gunluk hak sifirla"}));
}

TEST_F(BottomButtonsTest, TapsAreLockedForASecondAndWhileBubblesAreMade)
{
    SharedChat chat = this->chat({"x"});
    chat->bottomButtonMod = "kahve falı";
    chat->bottomButtonMod2 = "tarot";
    buttons.UpdateUI(chat);
    buttons.ButtonClick();
    buttons.Button2Click();
    EXPECT_EQ(stage.virtualButtons, QStringList({"kahve falı"}));
    run(1.05);
    stage.creatingBubbles = true;
    buttons.Button2Click();
    EXPECT_EQ(stage.virtualButtons.size(), 1);
    stage.creatingBubbles = false;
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
    buttons.ButtonClick();
    run(0.5);
    EXPECT_EQ(inboxOpened, 0);
    downloaded = true;
    progress = 0.456;
    run(0.1);
    EXPECT_EQ(inboxOpened, 1);
    EXPECT_TRUE(buttons.active());
    EXPECT_EQ(buttons.percentage(), "45%");
    EXPECT_EQ(InChatModButton::percentageOf(1.2), "100%");
}

TEST_F(BottomButtonsTest, ThePhotoPagerPausesTheChatTurnsByItsSwipesAndKeepsItsZoomInBounds)
{
    AdditionalPhotoPanel pager(stage, photos);
    pager.ActivateWithBubble({"coin", "missing", "diamond"}, 1);
    EXPECT_TRUE(stage.otomatikOdak);
    EXPECT_EQ(pager.pages(), QList<QUrl>({QUrl("image://art/coin"), QUrl(), QUrl("image://art/diamond")}));
    EXPECT_EQ(pager.currentPage(), 1);
    const struct {
        int page;
        double delta;
        int after;
    } swipes[] = {{1, 6, 0}, {0, 6, 0}, {1, -6, 2}, {2, -6, 2}, {1, 4, 1}};
    for (const auto& swipe : swipes)
        EXPECT_EQ(pager.pageAfterSwipe(swipe.page, swipe.delta), swipe.after)
            << swipe.page << " " << swipe.delta;
    for (int notch = 0; notch < 40; ++notch)
        pager.wheel(1);
    EXPECT_EQ(pager.zoom(), AdditionalPhotoPanel::maxScale);
    for (int notch = 0; notch < 80; ++notch)
        pager.wheel(-1);
    EXPECT_EQ(pager.zoom(), AdditionalPhotoPanel::minScale);
    pager.ClosePanel();
    EXPECT_FALSE(stage.otomatikOdak);
}

} // namespace
} // namespace lurova::test
