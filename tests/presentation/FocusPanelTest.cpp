/*
 * Drives the two panels that open over the chat: the one that shows a whole message and the one
 * that plays a video. Bubbles come from the fixture's message(), go into OpenPanel with their
 * chat, and the panel's text, photo, clips and captions are then read back while run() or step()
 * moves the loop. Both panels pause the chat through the stage's otomatikOdak flag, so several
 * tests watch who sets it and who clears it. No player is involved: the tests themselves report
 * that a clip is ready, has ended or has failed.
 */
#include "PresentationFixture.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "presentation/VideoPanel.h"

namespace lurova::test {
namespace {

// Tests fill miniVideos and captions before they call panel(), because that is where the panel
// receives them.
struct FocusPanelTest : testing::Test, PresentationFixture {
    // An empty name stays an empty address, so a missing clip can be told from one that is set.
    static QUrl media(const QString& name) { return name.isEmpty() ? QUrl() : QUrl("file:///clips/" + name); }

    PanelShowWholeTextManager panel(QString code = {})
    {
        // The panel is built straight in the caller's variable, with no copy or move, because a
        // returned temporary is not materialised earlier.
        return PanelShowWholeTextManager(stage, loop, miniVideos, captions, std::move(code), media);
    }

    FocusPanelData miniVideos;
    ZoomPanelData captions;
};

TEST_F(FocusPanelTest, PiecesJoinAndThePanelGrowsWithItsTextUpToItsLimit)
{
    // A blank piece adds no text. In the middle it also brings no gap of its own, but at the end
    // the gap after the piece before it stays. With the flag set, a piece of spaces is kept like
    // any other.
    EXPECT_EQ(PanelShowWholeTextManager::joinPieces({"Bir", "İki", "  "}, false), "Bir\n\nİki\n\n");
    EXPECT_EQ(PanelShowWholeTextManager::joinPieces({"Bir", "", "İki"}, false), "Bir\n\nİki");
    EXPECT_EQ(PanelShowWholeTextManager::joinPieces({"Bir", "  ", "İki"}, true), "Bir\n\n  \n\nİki");

    // The height never falls below 200 here, as the texts of 10 and 60 show. The upper limit is
    // 750 without a photo and 500 with one, and scrolling goes with reaching it: a text of 300
    // fits in 420 alone but scrolls beside a photo.
    const struct {
        double text;
        bool photo;
        double height;
        bool scrolls;
    } cases[] = {
        {300, false, 420, false}, {560, false, 750, true}, {60, true, 200, false},
        {300, true, 500, true},   {10, false, 200, false},
    };
    for (const auto& scenario : cases) {
        bool scrolls = false;
        EXPECT_EQ(PanelShowWholeTextManager::panelHeightFor(scenario.text, scenario.photo, &scrolls),
                  scenario.height)
            << scenario.text;
        EXPECT_EQ(scrolls, scenario.scrolls) << scenario.text;
    }
}

TEST_F(FocusPanelTest, AMessageOpensWithItsPhotoAndMarksAReadingOpenedAndEndsOnlyItsOwnPause)
{
    // The photo sits inside a bubble, so the two pieces need two bubbles and no third for the
    // picture. The joined text starts the second paragraph with a capital.
    SharedChat chat = this->chat({"Fincanında|1|bir kuş var"});
    chat->imageID = "coin";
    chat->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeBasta;
    const auto bubbles = message(chat, 2);
    auto focus = panel();
    auto reading = std::make_shared<RenderedText::Text>();
    focus.OpenPanel(bubbles, chat, true, reading);
    EXPECT_TRUE(focus.isOpen());
    EXPECT_EQ(focus.text(), "Fincanında\n\nBir kuş var");
    EXPECT_EQ(focus.photo(), QUrl("image://art/coin"));
    EXPECT_EQ(focus.chatId(), "c1");
    EXPECT_TRUE(reading->isOpened);
    // A reading opened from the inbox holds nothing; a pause another panel keeps stays when it closes.
    EXPECT_FALSE(stage.otomatikOdak);
    // Set on the stage directly, so this pause does not belong to the panel and ClosePanel has to
    // leave it.
    stage.otomatikOdak = true;
    focus.ClosePanel();
    EXPECT_TRUE(stage.otomatikOdak);
    // The chat's own message, shown while the chat waits, lets it go on when it closes.
    focus.OpenPanel(bubbles, chat, false);
    // The flag is still true from the pause above, so the final check passes only if ClosePanel
    // clears it once the panel itself holds the chat.
    focus.holdChat();
    focus.ClosePanel();
    EXPECT_FALSE(stage.otomatikOdak);
}

TEST_F(FocusPanelTest, TarotMessagesShowOneOrThreeCardsAndOtherwiseTheMessagePhoto)
{
    auto focus = panel();
    const auto bubbles = message(chat({"Kartların"}), 1);
    const QList<QUrl> three = {QUrl("image://art/a"), QUrl("image://art/b"), QUrl("image://art/c")};
    focus.OpenPanel(bubbles, chat({"x"}), false, three);
    EXPECT_EQ(focus.cards(), three);
    EXPECT_TRUE(focus.photo().isEmpty());
    focus.OpenPanel(bubbles, chat({"x"}), false, three.mid(0, 1));
    EXPECT_EQ(focus.photo(), three[0]);
    // Two cards are neither a single picture nor a full row, so the panel turns to the message's
    // photo. This chat has no image, which leaves both empty, and the cards of the first opening
    // must be gone too.
    focus.OpenPanel(bubbles, chat({"x"}), false, three.mid(0, 2));
    EXPECT_TRUE(focus.cards().isEmpty());
    EXPECT_TRUE(focus.photo().isEmpty());
}

TEST_F(FocusPanelTest, TheModesVideoPlaysOnceAndABirthChartShowsItsWheelLargeForAWhile)
{
    miniVideos.modeVideos = {{{"kahve falı", "doğum haritası"}, "cup-steam"}};
    // The large photo stays for the sum of the two numbers, 3 + 1.5 = 4.5 seconds. Below it is
    // still shown after 0.2 + 4.2 = 4.4 seconds and gone after 4.7, while the panel stays open.
    miniVideos.wheelChart = {{"doğum haritası"}, "chat-nebula", 3, 1.5f};
    SharedChat chat = this->chat({"Fincanın"});
    chat->imageID = "coin";
    chat->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeBasta;
    const auto bubbles = message(chat, 1);

    stage.variables["mod"] = "kahve falı";
    auto focus = panel();
    focus.OpenPanel(bubbles, chat, false);
    EXPECT_EQ(focus.modeVideo(), QUrl("file:///clips/cup-steam"));
    EXPECT_FALSE(focus.zoomPhotoShown());
    focus.modeVideoEnded();
    EXPECT_TRUE(focus.modeVideo().isEmpty());
    // A tarot message plays none.
    focus.OpenPanel(bubbles, chat, false, QList<QUrl>{QUrl("image://art/a")});
    EXPECT_TRUE(focus.modeVideo().isEmpty());

    stage.variables["mod"] = "doğum haritası";
    focus.OpenPanel(bubbles, chat, false);
    EXPECT_TRUE(focus.wheelChartMode());
    // The mode video list names this mode too, yet the clip is not played as a mode video: the
    // wheel takes its place.
    EXPECT_TRUE(focus.modeVideo().isEmpty());
    EXPECT_TRUE(focus.zoomPhotoShown());
    // The wheel's clip is not set at opening; it follows a moment later, within 0.2 seconds.
    EXPECT_TRUE(focus.wheelChartVideo().isEmpty());
    run(0.2);
    EXPECT_EQ(focus.wheelChartVideo(), QUrl("file:///clips/chat-nebula"));
    run(4.2);
    EXPECT_TRUE(focus.zoomPhotoShown());
    run(0.3);
    EXPECT_FALSE(focus.zoomPhotoShown());
    EXPECT_TRUE(focus.isOpen());

    // Without a video of its own the birth chart does not open large.
    miniVideos.modeVideos.clear();
    auto plain = panel();
    plain.OpenPanel(bubbles, chat, false);
    EXPECT_FALSE(plain.zoomPhotoShown());
}

TEST_F(FocusPanelTest, TheSimplePanelSizesStepWithinTheirRange)
{
    auto focus = panel();
    EXPECT_EQ(focus.simpleTextSize(), 21);
    focus.DecreaseSimplePanelTextSize();
    focus.DecreaseSimplePanelTextSize();
    EXPECT_EQ(focus.simpleTextSize(), 18);
    // Four steps up from 18 end at 26, the size right above 21, so steps past the top are dropped
    // and do not add up.
    for (int step = 0; step < 4; ++step)
        focus.IncreaseSimplePanelTextSize();
    EXPECT_EQ(focus.simpleTextSize(), 26);
    // Each opening shows the middle size again and keeps the step: one step down from there is 21.
    focus.OpenPanel(message(chat({"Uzun bir yorum"}), 1), chat({"x"}), false);
    EXPECT_EQ(focus.simpleTextSize(), 21);
    // The shown size and the kept step are separate. The step still stands at 26, so going down
    // leads to 21, which is already on screen.
    focus.DecreaseSimplePanelTextSize();
    EXPECT_EQ(focus.simpleTextSize(), 21);
}

TEST_F(FocusPanelTest, OnlyTheConfiguredCodeOpensTheDeveloperInfo)
{
    SharedChat chat = this->chat({"x"});
    chat->gerekliDegiskenler.push_back({});
    chat->gerekliDegiskenler.back().degiskenAdi = "burc";
    chat->gerekliDegiskenler.back().degiskenDegeri = "aslan";
    auto focus = panel("12345678901");
    focus.OpenPanel(message(chat, 1), chat, false);
    // The info text is put together when the panel opens, whether or not it is shown; the code
    // only decides about showing it.
    EXPECT_TRUE(
        focus.infoText().startsWith("Sohbet Id: c1\n\nGereken değişken adı: burc, değeri: aslan\n\n"));
    EXPECT_TRUE(focus.infoText().endsWith("Sohbet bitimi anamenüye dön: True\n\n"));
    focus.SetInfoTextActive(true, "00000000000");
    EXPECT_FALSE(focus.infoShown());
    focus.SetInfoTextActive(true, "12345678901");
    EXPECT_TRUE(focus.infoShown());

    auto closed = panel("");
    closed.SetInfoTextActive(true, "");
    EXPECT_FALSE(closed.infoShown());
    EXPECT_FALSE(closed.infoAvailable());
}

TEST_F(FocusPanelTest, MiniVideosNeedTheirExactVariablesAndTheirCaptionsRunInTurn)
{
    stage.variables = {{"mod", "kahve falı"}, {"burc", "Aslan"}};
    // The required value is written "aslan" and the chat holds "Aslan". The comparison minds the
    // case, so this entry is passed over and the next one, which asks for no variables, is taken.
    FocusPanelData::VideoData strict{"cup-strict", "kahve falı", {}};
    strict.degiskenler.push_back({});
    strict.degiskenler.back().degiskenAdi = "burc";
    strict.degiskenler.back().degiskenDegeri = "aslan";
    miniVideos.videoDatas = {strict, {"cup-steam", "kahve falı", {}}};
    captions.videoTexts = {
        {{{"Buhar", "Steam", 1}, {"Telve", "Grounds", 2}, {"Yol", "Road", 1}}, "kahve falı"}};
    SharedChat chat = this->chat({"Fincan"});
    chat->imageID = "coin";
    chat->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeSonda;
    auto focus = panel();
    focus.OpenPanel(message(chat, 1), chat, false);
    EXPECT_EQ(focus.miniVideo(), QUrl("file:///clips/cup-steam"));

    QStringList seen;
    double visible = 0;
    for (double at = 0; at < 7; at += kFrame) {
        step();
        // A caption counts once it has fully faded in, and the frames that follow with the same
        // text add nothing. One that came back later would be listed twice.
        if (focus.captionOpacity() > 0.99 && (seen.isEmpty() || seen.last() != focus.caption()))
            seen << focus.caption();
        // Keeps the last moment at which anything was visible. The loop runs to 7 seconds, so a
        // caption that failed to fade by 6.5 would push this value up and be noticed.
        if (focus.captionOpacity() > 0)
            visible = at;
    }
    EXPECT_EQ(seen, QStringList({"Buhar", "Telve", "Yol"}));
    EXPECT_NEAR(visible, 6.5, 0.05);
}

// The bases are built before this member, so stage and loop exist when the video panel takes them.
struct VideoPanelTest : FocusPanelTest {
    VideoPanel video{stage, loop, VideoPanelData{{{"tarot-intro", "cards-shuffle"}}}, media};
};

TEST_F(VideoPanelTest, AVideoPausesTheChatPlaysAndFadesOut)
{
    EXPECT_FALSE(video.StartVideo("unknown"));
    ASSERT_TRUE(video.StartVideo("tarot-intro"));
    EXPECT_TRUE(stage.otomatikOdak);
    EXPECT_EQ(video.source(), QUrl("file:///clips/cards-shuffle"));
    // The fade-in does not wait for the clip: the panel is fully opaque before the clip is
    // reported ready.
    run(0.6);
    EXPECT_EQ(video.opacity(), 1);
    video.reportPrepared();
    run(0.1);
    EXPECT_TRUE(video.playing());
    // Playing time alone does not release the chat; that comes after the reported end and the
    // fade.
    run(3);
    EXPECT_TRUE(stage.otomatikOdak);
    video.reportEnded();
    run(0.7);
    EXPECT_FALSE(video.shown());
    EXPECT_EQ(video.opacity(), 0);
    EXPECT_FALSE(stage.otomatikOdak);
}

TEST_F(VideoPanelTest, AClipThatIsNeverReadyOrBreaksLetsTheChatGoOn)
{
    ASSERT_TRUE(video.StartVideo("tarot-intro"));
    // Checks both sides of the limit: one second before it the chat is still held, one second
    // after it the chat is free.
    run(VideoPanel::kPrepareLimit - 1);
    EXPECT_TRUE(stage.otomatikOdak);
    run(2);
    EXPECT_FALSE(stage.otomatikOdak);
    EXPECT_FALSE(video.running());

    // The same panel must start again after giving up, so this also shows that nothing of the
    // first attempt blocks the second.
    ASSERT_TRUE(video.StartVideo("tarot-intro"));
    run(0.2);
    video.reportFailed("no decoder");
    run(1);
    EXPECT_FALSE(stage.otomatikOdak);
    EXPECT_FALSE(video.shown());
}

} // namespace
} // namespace lurova::test
