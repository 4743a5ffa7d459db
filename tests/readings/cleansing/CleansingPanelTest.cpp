/*
 * Plays through the cleansing panel: a hold of 2.5 s scans the player, the shares are stored and
 * counted up, the chat's reading follows, and a share above half opens the way to a sound or a
 * shake cleansing. The panel and the chat take turns: the panel hands a mode back, and a test then
 * picks a chat, whose text the panel shows once its own animation or sound allows. Random draws
 * come from a script and time from the stepped loop, so the shares and the moments are exact. Each
 * way out hands back its own exit mode.
 */
#include "readings/cleansing/ArinmaPanel.h"

#include "readings/FakePanelChat.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

class CleansingPanel : public ::testing::Test, protected FakePanelChat {
protected:
    CleansingPanel()
    {
        data.mod = "arınma";
        data.cevapMod = "arınma sonuç";
        data.sifaliSesMod = "arınma ses";
        data.gyroModMod = "arınma salla";
        data.cikisMod = "arınma çıkış";
        data.cikisModSifaliSes = "arınma ses çıkış";
        data.cikisModGyro = "arınma salla çıkış";
        data._sifaliSesAudio = "healing-bowl";
        data.variables = {{"nazar", "Nazar", "Evil eye"}, {"kiskanclik", "Kıskançlık", "Envy"}};
        panel = std::make_unique<ArinmaPanel>(
            loop, random, data, chat(),
            ArinmaPanel::Links{.shownChat = [this] { return shown; },
                               .picks = [this] { return picks; },
                               .isSearching = [this] { return searching; },
                               .templates = [](const QString& text) { return "«" + text + "»"; },
                               .isTurkish = [this] { return turkish; },
                               .openSound = [this](const QString& name) { return audio.open(name); }});
    }

    void openWith(QList<double> shares)
    {
        variables["mod"] = data.mod;
        // The chat waits while the panel is open, so a test can tell when the panel lets it go.
        paused = true;
        // The eyes' first look and a rest of nearly 5 s, then the shares.
        random.script = {0.9, 0.9, 0.99};
        // The draws are used in order, so the shares must come after the three for the eyes. The
        // long rest keeps the eyes from drawing again during the 2.5 s hold and taking a share.
        random.script << shares;
        panel->open(OnlineSohbetData{});
    }

    void hold(double seconds, QPointF at = {250, 700})
    {
        // The pointer stays down when this returns; a test that wants a lift calls pointerUp
        // itself.
        panel->pointerDown(at.x(), at.y());
        run(seconds);
    }

    // The chat picks a chat after a hand-back.
    void chatPicks(const QString& text)
    {
        auto chat = std::make_shared<OnlineSohbetData>();
        chat->aciklamalar = {text};
        shown = chat;
        // The count tells a newly picked chat from the one that was already there, even if their
        // texts were the same.
        ++picks;
    }

    ArinmaPanelData data;
    FakeRandom random;
    FakeAudio audio;
    std::unique_ptr<ArinmaPanel> panel;
    SharedChat shown;
    int picks = 0;
    bool searching = false;
    bool turkish = true;
};

TEST_F(CleansingPanel, RingsGrowWhileHeldAndALiftBeforeTwoAndAHalfSecondsStoresNothing)
{
    openWith({0.3, 0.2});
    hold(0.25);
    // Half a ring unit: the first ring at 0.25 + 0.75 × 0.5.
    EXPECT_NEAR(panel->ringStates()[0].scale, 0.25 + 0.75 * 0.5, 0.03);
    EXPECT_EQ(panel->ringStates()[1].scale, 0);
    run(1);
    // After 1.25 s, at half a second a ring, two rings are full and the third is halfway.
    EXPECT_NEAR(panel->ringStates()[0].scale, 1, 1e-9);
    EXPECT_NEAR(panel->ringStates()[1].scale, 1.75, 1e-9);
    EXPECT_GT(panel->ringStates()[2].scale, 1.75);
    panel->pointerUp(250, 700);
    // The rings shrink back within 0.3 s of the lift.
    run(0.3);
    for (const auto& ring : panel->ringStates())
        EXPECT_NEAR(ring.scale, 0, 1e-9);
    EXPECT_TRUE(handBacks.isEmpty());
    EXPECT_FALSE(variables.contains("nazar"));
    EXPECT_TRUE(paused);

    // The next hold starts again from nothing and takes the whole 2.5 s.
    hold(2.4);
    // Had the 1.25 s of the first hold been kept, these 2.4 s would have passed the limit already.
    EXPECT_TRUE(handBacks.isEmpty());
    run(0.2);
    EXPECT_EQ(handBacks, QStringList{"arınma sonuç"});
}

TEST_F(CleansingPanel, TheScanStoresWholePercentagesBeforeItHandsTheReadingBack)
{
    openWith({0.625, 0.005});
    hold(2.6);
    // A little past 2.5 s, so the scan has just ended.
    ASSERT_EQ(handBacks, QStringList{"arınma sonuç"});
    // Halves go to the even number: 62.5 to 62 and 0.5 to 0.
    EXPECT_EQ(events.mid(events.indexOf("nazar=62"), 4),
              (QStringList{"nazar=62", "kiskanclik=0", "go on", "hand back arınma sonuç"}));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(panel->descriptionShown());
}

TEST_F(CleansingPanel, TheSharesCountUpAndTheReadingIsTheChatThatFollowsTheHandBack)
{
    openWith({0.5, 0.25});
    // A chat picked before the hand-back, which must not be taken for the reading.
    chatPicks("eski sohbet");
    hold(2.6);
    run(1.2);
    // One share is counted after the other, so the second line is not there yet.
    EXPECT_EQ(panel->first().text, "Nazar: %50\n");
    run(1);
    EXPECT_EQ(panel->first().text, "Nazar: %50\nKıskançlık: %25\n");
    run(1.5);
    EXPECT_FALSE(panel->first().shown);
    // The count is over and its bubble gone, but the old chat does not pass for the reading, so
    // the panel waits.
    EXPECT_FALSE(panel->fal().shown) << "the chat has not picked the reading yet";
    chatPicks("Üzerinde hafif bir gölge var.");
    run(0.5);
    EXPECT_TRUE(panel->fal().shown);
    EXPECT_EQ(panel->fal().text, "«Üzerinde hafif bir gölge var.»");
}

TEST_F(CleansingPanel, NoShareAboveHalfClosesOnTheNextTapEvenDuringTheCount)
{
    // Exactly a half is not above it: 50 does not open the way to a cleansing, so the tap has only
    // the exit to lead to.
    openWith({0.5, 0.1});
    hold(2.6);
    run(0.5);
    EXPECT_TRUE(panel->first().shown);
    panel->pointerDown(100, 100);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(handBacks, (QStringList{"arınma sonuç", "arınma çıkış"}));
}

TEST_F(CleansingPanel, TheHealingSoundHandsItsModeBackAndShowsTheChatsNextTextOnceItEnds)
{
    turkish = false;
    openWith({0.9, 0.1});
    hold(2.6);
    // The bigger shares take longer to count than the 50 and 25 above, hence the longer run.
    run(7);
    EXPECT_EQ(panel->first().text, "Evil eye: %90\nEnvy: %10\n");
    chatPicks("reading");
    run(1);
    ASSERT_TRUE(panel->fal().shown);
    panel->pointerDown(100, 100);
    // With 90 above half, the tap on the reading leads to the offer instead of closing the panel.
    EXPECT_TRUE(panel->ask().shown);
    EXPECT_FALSE(panel->fal().shown);
    panel->pointerDown(100, 100);
    EXPECT_TRUE(panel->ask().shown) << "the offer is made once";
    panel->OpenArinmaChoicePanel();
    panel->OpenPhotoPanel("ses");
    ASSERT_EQ(audio.tracks.size(), 1);
    EXPECT_TRUE(audio.tracks[0]->playing);
    run(0.6);
    // The mode is handed back while the sound plays, which gives the chat time to pick its text.
    EXPECT_EQ(handBacks.last(), "arınma ses");
    chatPicks("The bowl sings for you.");
    run(3);
    EXPECT_FALSE(panel->last().shown) << "the sound lasts four seconds";
    // 3.6 s into a sound of four seconds; the text is there but held back. The next 1.6 s pass the
    // end.
    run(1.6);
    EXPECT_TRUE(panel->last().shown);
    EXPECT_EQ(panel->last().text, "«The bowl sings for you.»");
    panel->pointerDown(100, 100);
    // The sound has its own exit mode, different from the one used when no cleansing was offered.
    EXPECT_EQ(handBacks.last(), "arınma ses çıkış");
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(CleansingPanel, OnlyABriskShakeEndsTheShakeCleansing)
{
    openWith({0.9, 0.9});
    hold(2.6);
    run(9);
    chatPicks("reading");
    run(1);
    // Opens the offer directly; the tap that leads to it is covered by the sound test.
    panel->OpenArinmaAskPanel();
    panel->OpenArinmaChoicePanel();
    panel->OpenPhotoPanel("gyro");
    run(0.6);
    ASSERT_TRUE(panel->gyro().shown);
    EXPECT_EQ(handBacks.last(), "arınma salla");
    chatPicks("Salla bakalım.");
    // A slow drag reads below 1.5 g.
    for (int i = 0; i < 60; ++i) {
        // 4 units a frame, one way, is a gentle drag. The loop below jumps 200 units a frame and
        // turns round each time, which reads as a shake.
        panel->pointerMoved(100 + i * 4, 500);
        run(1.0 / 60);
    }
    EXPECT_TRUE(panel->gyro().shown);
    // Back and forth, fast.
    for (int i = 0; i < 30; ++i) {
        panel->pointerMoved(i % 2 ? 150 : 350, 500);
        run(1.0 / 60);
    }
    // Time for the shake panel to give way to the closing text.
    run(0.6);
    EXPECT_FALSE(panel->gyro().shown);
    EXPECT_TRUE(panel->last().shown);
    panel->pointerDown(1, 1);
    EXPECT_EQ(handBacks.last(), "arınma salla çıkış");
}

TEST_F(CleansingPanel, ThePercentageBubbleStaysInsideTheCanvas)
{
    struct Case {
        double pointerX;
        double panelX;
    };
    // On a canvas 500 wide with a margin of 25, a pointer at 3 is moved in to 25, one at 490 is
    // held back by the bubble's own width, and one at 120 is left as it is.
    for (const Case& c : {Case{3, 25}, Case{490, 500 - 25 - ArinmaPanel::kFirstPanelWidth}, Case{120, 120}}) {
        openWith({0.1, 0.1});
        hold(2.6, {c.pointerX, 600});
        EXPECT_EQ(panel->firstPanelPosition().x(), c.panelX) << c.pointerX;
        // Closed so that the next case can open the same panel afresh.
        panel->ClosePanel();
    }
}

TEST_F(CleansingPanel, EyesThatDrawTheirOwnPlaceAgainDoNotHoldTheFrame)
{
    variables["mod"] = data.mod;
    // Every draw lands on the middle, where the eyes already are.
    random.script = QList<double>(600, 0.5);
    panel->open(OnlineSohbetData{});
    // A move of no length ends as soon as it begins. If the eyes kept drawing within one frame
    // until they moved, this run would not get past it.
    run(1);
    EXPECT_EQ(panel->eyeLook(), QPointF());
    random.script = {0.0, 0.0, 0.5};
    run(0.5);
    // A draw of 0 is the far negative end of the range and 0.5 its middle, so the eyes do move
    // again once a draw differs.
    EXPECT_NEAR(panel->eyeLook().x(), -data.eyeOffset.x, 1e-6);
}

} // namespace
} // namespace lurova::test
