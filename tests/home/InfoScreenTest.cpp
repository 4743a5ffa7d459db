// The info screen's page messages, its inbox dot, and the online texts and ticker that feed the home screen.
#include "model/Inbox.h"
#include "platform/FrameLoop.h"
#include "support/Printers.h"

#include "HomeFixture.h"

#include <set>

namespace lurova::test {
namespace {

using InfoScreenTest = HomeFixture;

// The greetings are drawn from a stored bag of indices: each draw takes one out, and an empty bag
// is filled again.
TEST_F(InfoScreenTest, GreetingsAreEachShownOnceBeforeAnyRepeats)
{
    auto& texts = home().onlineTexts();
    texts.karsilamaTexts = {"Bir", "İki", "Üç"};
    BilgiEkraniManager& info = *home().info();
    std::set<QString> seen;
    for (int i = 0; i < 3; ++i) {
        info.KarsilamaMetniAyarla(false);
        seen.insert(info.karsilamaMetni());
    }
    EXPECT_EQ(seen.size(), 3u);
    info.KarsilamaMetniAyarla(false);
    // The fourth draw found the bag empty, refilled it with three and took one, which leaves two.
    EXPECT_EQ(player().localPlayerDatas().karsilamaMetniData->karsilama.size(), 2u);
}

TEST_F(InfoScreenTest, ABagOfAnOldLongerListIsRefilledAndNothingOutOfRangeIsShown)
{
    auto& texts = home().onlineTexts();
    texts.karsilamaTexts = {"Bir", "İki"};
    // Index 4 comes from a list of at least five texts, while only two exist now.
    player().localPlayerDatas().karsilamaMetniData->karsilama = {4};
    home().info()->KarsilamaMetniAyarla(true);
    const QString shown = home().info()->karsilamaMesaji;
    EXPECT_TRUE(shown == "Bir" || shown == "İki") << shown;
    // One index left shows that the bag was refilled with two before the draw; taking the stale 4
    // alone would have left none.
    EXPECT_EQ(player().localPlayerDatas().karsilamaMetniData->karsilama.size(), 1u);
}

TEST_F(InfoScreenTest, ALanguageChangeStartsTheGreetingsAfresh)
{
    home().onlineTexts().karsilamaTexts = {"One", "Two"};
    // The bag still holds a valid index, so only the language flag can cause a refill.
    player().localPlayerDatas().karsilamaMetniData->karsilama = {1};
    set("isLanguageChanged", "true");
    home().info()->KarsilamaMetniAyarla(true);
    // The flag is cleared once it has been handled, so the next greeting does not start afresh
    // again. Two new indices less the one drawn leave one.
    EXPECT_EQ(variable("isLanguageChanged"), "false");
    EXPECT_EQ(player().localPlayerDatas().karsilamaMetniData->karsilama.size(), 1u);
}

TEST_F(InfoScreenTest, PagesShowTheirOwnMessageAndOnlyTheSummaryRenewsIt)
{
    auto& texts = home().onlineTexts();
    texts.karsilamaTexts = {"Merhaba"};
    texts.duzenlemeTexts = {"Düzenle"};
    texts.gelenKutusuTexts = {"Kutu"};
    texts.falHaklariTexts = {"Haklar"};
    BilgiEkraniManager& info = *home().info();
    info.KarsilamaMetniAyarla(false);
    EXPECT_EQ(info.karsilamaMetni(), "Merhaba");
    // The last key belongs to no page and falls back to the greeting. With a single greeting in
    // the list, the expected text does not depend on the draw.
    for (const auto& [key, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"duzenleme", "Düzenle"},
                                                                    {"gelenKutusu", "Kutu"},
                                                                    {"falHaklari", "Haklar"},
                                                                    {"başka", "Merhaba"}}) {
        info.KarsilamaMetniAyarla(QString::fromUtf8(key));
        EXPECT_EQ(info.karsilamaMetni(), QString::fromUtf8(text)) << key;
    }
    info.KarsilamaMetniAyarla(QStringLiteral("gelenKutusu"));
    // The greeting changes while the inbox page is showing, so a refresh that wrongly drew a
    // greeting would show "Yeni" there.
    texts.karsilamaTexts = {"Yeni"};
    info.KarsilamaMetniGuncelle();
    EXPECT_EQ(info.karsilamaMetni(), "Kutu");
}

TEST_F(InfoScreenTest, TheInboxDotLightsForUnreadAndNewlyReadyEntries)
{
    const qint64 now = clock.now().toSecsSinceEpoch();
    // An unread entry lights the dot whatever its time. A read one lights it only if it had a
    // ready time and that time has passed; 0 means that it had none to wait for.
    const struct {
        const char* name;
        bool opened;
        qint64 ready;
        bool lit;
    } cases[] = {
        {"unread, ready later", false, now + 600, true},
        {"read, ready at once", true, 0, false},
        {"read, ready since", true, now - 60, true},
        {"read, ready later", true, now + 60, false},
    };
    for (const auto& test : cases) {
        // Emptied for each case, as an entry left from the case before could light the dot by
        // itself.
        player().datas().renderedTexts.clear();
        RenderedText::Text entry(Moment{});
        entry.isOpened = test.opened;
        entry.uIInformation.showTimeStamp = test.ready;
        appendToInbox(player().datas(), entry);
        // The check returns the state and also keeps it for inboxNotification(), so both are
        // compared.
        EXPECT_EQ(home().info()->CheckInboxNotificationState(), test.lit) << test.name;
        EXPECT_EQ(home().info()->inboxNotification(), test.lit) << test.name;
    }
    player().datas().renderedTexts.clear();
    EXPECT_FALSE(home().info()->CheckInboxNotificationState());
}

TEST_F(InfoScreenTest, OnlineTextsAreReadInTheInterfaceLanguageAndPrepareTheScreenOnce)
{
    // Two of the five lists get an answer here. The other reads count as well, so the counter
    // still reaches five.
    http.route("/db/OnlineTexts/karsilamaMesajlariEn", R"(["Hello there."])");
    http.route("/db/OnlineTexts/kayanYaziEn", R"(["Look up.", 3])");
    tree().state->language()->SetLanguage(1);
    auto& texts = home().onlineTexts();
    // An old value makes it visible that the mixed list below, with its 3, is refused as a whole.
    texts.kayanYaziTexts = {"eski"};
    texts.GetDatas();
    ASSERT_TRUE(runUntil([&] { return texts.reachedTextCount == 5; }, 5));
    EXPECT_TRUE(texts.isTextsSet);
    EXPECT_EQ(texts.karsilamaTexts, std::vector<QString>{"Hello there."});
    // A list that is not all texts leaves the one before.
    EXPECT_EQ(texts.kayanYaziTexts, std::vector<QString>{"eski"});
    EXPECT_EQ(home().info()->karsilamaMetni(), "Hello there.");

    // A second round of failures replaces nothing and prepares nothing again.
    home().info()->KarsilamaMetniAyarla(QStringLiteral("falHaklari"));
    http.route("/db/OnlineTexts/karsilamaMesajlariEn", "", 500);
    texts.GetDatas();
    // The counter runs on over both rounds, so the second one ends at 10.
    ASSERT_TRUE(runUntil([&] { return texts.reachedTextCount == 10; }, 5));
    EXPECT_EQ(texts.karsilamaTexts, std::vector<QString>{"Hello there."});
    EXPECT_EQ(home().info()->currentKarsilamaMetniType(), "falHaklari");
}

// No route is set up, so every read fails, yet the screen must not wait for texts that never come.
TEST_F(InfoScreenTest, FiveFailedReadsStillPrepareTheScreen)
{
    auto& texts = home().onlineTexts();
    texts.GetDatas();
    ASSERT_TRUE(runUntil([&] { return texts.reachedTextCount == 5; }, 5));
    EXPECT_TRUE(texts.isTextsSet);
    EXPECT_EQ(home().info()->currentKarsilamaMetniType(), "karsilama");
}

TEST_F(InfoScreenTest, TheTickerShowsEveryTextOnceAndScrollsWideOnesLonger)
{
    auto& texts = home().onlineTexts();
    texts.kayanYaziTexts = {"A", "B", "C"};
    TopBarSlideText& ticker = *home().ticker();
    ticker.canvasWidth = 500;
    // The doubled width is set before the ticker starts, as the time and the distance of the first
    // crossing depend on it.
    ticker.textWidth = 2 * TopBarSlideText::kDefaultWidth;
    ticker.setActive(true);
    std::set<QString> cycle;
    cycle.insert(ticker.text());
    // Twice as wide: twice the time, and it travels 100 past its own width and the canvas.
    run(TopBarSlideText::kDuration);
    // Half of the doubled time has passed, so the text is half way along its 1100: about -550,
    // give or take 20.
    EXPECT_NEAR(ticker.x(), -(500 + 100 + 500) / 2.0, 20);
    // The second half ends the first crossing, and the extra 0.1 carries the ticker safely into
    // the next text.
    run(TopBarSlideText::kDuration + 0.1);
    cycle.insert(ticker.text());
    // Each crossing takes two durations at this width, so one more full crossing brings the third
    // text.
    run(2 * TopBarSlideText::kDuration);
    cycle.insert(ticker.text());
    EXPECT_EQ(cycle, (std::set<QString>{"A", "B", "C"}));
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(InfoScreenTest, ReadingTheSameTickerTextsAgainKeepsTheRound)
{
    http.route("/db/OnlineTexts/kayanYazi", R"(["A","B","C"])");
    OnlineTextsManager& texts = home().onlineTexts();
    texts.GetDatas();
    // Waits for the list itself, because the ticker needs its texts before it starts.
    ASSERT_TRUE(runUntil([&] { return texts.kayanYaziTexts.size() == 3; }, 5));
    TopBarSlideText& ticker = *home().ticker();
    ticker.canvasWidth = 500;
    ticker.textWidth = TopBarSlideText::kDefaultWidth;
    // Every draw takes the first text left in the round.
    random.script = QList<double>(10, 0.0);
    QStringList shown;
    // Connected before the ticker starts, so that the first text is recorded too.
    QObject::connect(&ticker, &TopBarSlideText::textChanged, [&] { shown << ticker.text(); });
    ticker.setActive(true);
    // The next start reads the same texts while the first one crosses the bar.
    texts.GetDatas();
    // Stops half a second before the third crossing ends, so exactly three texts have been shown.
    // With each draw taking the first one left, a round begun anew by the second read would show
    // "A" again.
    run(3 * TopBarSlideText::kDuration - 0.5);
    EXPECT_EQ(shown, (QStringList{"A", "B", "C"}));
}

TEST_F(InfoScreenTest, TheChartsSharesAreShownAndKeptAsWholeNumbers)
{
    AstrologyLookups::AstrologyGraphs graphs;
    graphs.positive = 60;
    graphs.negative = 40;
    // Fractions are chosen on purpose: the graphs keep them, while the stored variables lose them.
    graphs.modes[0] = 33.3;
    graphs.modes[1] = 33.3;
    graphs.modes[2] = 33.4;
    graphs.elements[0] = 25.9;
    graphs.elements[3] = 74.1;
    home().info()->applyAstrologyGraphs(graphs);
    const auto& polarity = home().info()->polarityGraph()->elements;
    // The graphs take shares of one, so 60 becomes 0.6 and 33.4 becomes 0.334.
    EXPECT_DOUBLE_EQ(polarity[0].value, 0.6);
    EXPECT_DOUBLE_EQ(polarity[1].value, 0.4);
    EXPECT_DOUBLE_EQ(home().info()->modalityGraph()->elements[2].value, 0.334);
    // The stored text is cut, not rounded: 25.9 is kept as "25", where rounding would give "26".
    const struct {
        const char* name;
        const char* value;
    } stored[] = {{"polarite feminen", "60"}, {"polarite maskulen", "40"}, {"modalite kardinal", "33"},
                  {"modalite sabit", "33"},   {"element ates", "25"},      {"element su", "74"}};
    for (const auto& test : stored)
        EXPECT_EQ(variable(test.name), test.value) << test.name;
}

} // namespace
} // namespace lurova::test
