/*
 * Tests the bar panel alone, with a hand-stepped loop and counters in place of the chat and the
 * inbox. A text is cut at its markers and each piece is read as a document; the bars of all
 * readable pieces gather in one panel under the first header. The panel then waits for the mode's
 * intro clip, if it has one, and fills the bars while the loop runs. Closing lets the chat go on
 * and forgets the inbox entry, but keeps the bars for showing again.
 */
#include "readings/bars/PercentileManager.h"

#include "platform/FrameLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// The first bar is a plain case, 72 of 100. The second gathers the odd ones: an unlisted colour, a
// share of 0 and an explanation that is present but empty.
const QString kLove = R"({"header":"Aşk Enerjin","bars":[
  {"color":"pink","style":0,"animation":{"startValue":72,"targetValue":100},"header":{"content":"Aşk"},
   "explanations":[{"content":"Kalbin açık."},{"content":"Bir mesaj yolda."}]},
  {"color":"purple","style":3,"animation":{"startValue":0,"targetValue":100},"header":{"content":"Kıskançlık"},
   "explanations":[{"content":""}]}]})";
// The target is 50 and not 100, so the share has to be worked out: 45 / 50 is 90 percent. The
// empty header makes the bar fall back on its default title.
const QString kCareer = R"({"header":"Kariyer","bars":[
  {"color":"cyan","style":2,"animation":{"startValue":45,"targetValue":50},"header":{}}]})";

class Bars : public ::testing::Test {
protected:
    // The links read the fixture's fields when they are called, so a test can change the mode
    // after the panel has been built. The one intro entry names a mode, its clip and a length of
    // six seconds.
    Bars()
        : bars(loop,
               PercentileManager::Links{
                   .mod = [this] { return mod; },
                   .clearPause = [this] { ++pauseCleared; },
                   .entryShown = [this](const RenderedText::Entry&) { ++inboxRefreshed; }},
               {{{"Enerji Yüzdeleri"}, "chat-nebula", 6}})
    {}

    void run(double seconds)
    {
        // Time is summed in fractions, so rounding can add one step at the end; the tests keep a
        // margin around the moments they check.
        for (double t = 0; t < seconds; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }
    QVariantMap bar(int i) const { return bars.barsForView().at(i).toMap(); }

    FrameLoop loop;
    QString mod = "aşk yüzdesi";
    int pauseCleared = 0;
    int inboxRefreshed = 0;
    // Declared last, so the loop and the fields its links use exist before it and are destroyed
    // after it.
    PercentileManager bars;
};

TEST_F(Bars, PiecesOfOneTextGatherInOnePanelAndPlainWordsAreLoggedAndSkipped)
{
    LogCapture log;
    EXPECT_TRUE(bars.openText("Sonuçların hazır. {{barmenu}}" + kLove + "{{barmenu}}" + kCareer, {}));
    EXPECT_TRUE(log.contains("Bar icin json datasi bulunamadi: Sonuçların hazır. "));
    EXPECT_TRUE(bars.isOpen());
    // The second document has a header of its own, "Kariyer", but the panel keeps the first one.
    EXPECT_EQ(bars.header(), "Aşk Enerjin");
    ASSERT_EQ(bars.percentileBars().size(), 3u);
    EXPECT_EQ(bar(0)["header"].toString(), "Aşk %72");
    // The number in the label is the share of the target, not the start value: 45 of 50 reads as
    // 90.
    EXPECT_EQ(bar(2)["header"].toString(), "Bar başlığı %90");

    // The close button lets the paused chat go on.
    bars.SetActive(false);
    EXPECT_FALSE(bars.isOpen());
    // Counted once for the close, however many pieces the panel was filled from.
    EXPECT_EQ(pauseCleared, 1);
    EXPECT_TRUE(bars.infoLogoShown());

    // Shown again, the same bars are there.
    bars.SetActive(true);
    EXPECT_TRUE(bars.isOpen());
    EXPECT_FALSE(bars.infoLogoShown());
    EXPECT_EQ(bars.percentileBars().size(), 3u);
}

TEST_F(Bars, EachBarIsLabelledColouredAndStyledAsItsDocumentSays)
{
    // Given piece by piece, the second call adds to the open panel, so the career bar comes third.
    ASSERT_TRUE(bars.SetActive(true, kLove, {}));
    ASSERT_TRUE(bars.SetActive(true, kCareer, {}));
    const QVariantMap love = bar(0), jealousy = bar(1), career = bar(2);
    EXPECT_EQ(love["color"].toString(), PercentileManager::colorOf("pink"));
    EXPECT_NEAR(love["value"].toDouble(), 0.72, 1e-6);
    EXPECT_TRUE(love["explained"].toBool());
    EXPECT_EQ(love["explanations"].toStringList(), QStringList({"Kalbin açık.", "Bir mesaj yolda."}));
    // An unknown colour is red; a share of 0 has no background, and with an empty first line it is a
    // centred label alone.
    EXPECT_EQ(jealousy["color"].toString(), PercentileManager::colorOf("red"));
    EXPECT_EQ(jealousy["header"].toString(), "Kıskançlık");
    EXPECT_FALSE(jealousy["background"].toBool());
    EXPECT_TRUE(jealousy["centred"].toBool());
    EXPECT_FALSE(jealousy["explained"].toBool());
    EXPECT_EQ(jealousy["style"].toInt(), 3);
    EXPECT_EQ(jealousy["spacing"].toInt(), 25);
    EXPECT_EQ(career["style"].toInt(), 2);
    EXPECT_EQ(career["spacing"].toInt(), 15);
    EXPECT_FALSE(career["explained"].toBool());
}

TEST_F(Bars, APieceThatIsNoDocumentLeavesAClosedPanelClosedAndAnOpenOneAsItWas)
{
    // Three ways to fail: words that are no document, a document whose bars are not a list, and a
    // list where an object is expected.
    for (const QString& piece : {QString("Sonuçların"), QString(R"({"bars":"çok"})"), QString("[1,2]")}) {
        EXPECT_FALSE(bars.SetActive(true, piece, {})) << piece.toStdString();
        EXPECT_FALSE(bars.isOpen());
    }
    ASSERT_TRUE(bars.SetActive(true, kLove, {}));
    EXPECT_FALSE(bars.SetActive(true, "{bozuk", {}));
    EXPECT_TRUE(bars.isOpen());
    // The bad piece is refused without touching the two bars that are already there.
    EXPECT_EQ(bars.percentileBars().size(), 2u);
}

TEST_F(Bars, BarsFillOnceTheIntroClipOfTheModeIsOver)
{
    // Without a clip the bars fill at once.
    ASSERT_TRUE(bars.SetActive(true, kLove, {}));
    run(0.1);
    // The value 2 stands for a mode without a clip; further down, 0 is a clip still playing and 1
    // a clip that has ended.
    EXPECT_EQ(bars.introExit(), 2);
    run(PercentileManager::kFillSeconds);
    EXPECT_DOUBLE_EQ(bars.percentileBars()[0].fill, 1);
    bars.SetActive(false);

    // Written in small letters here and with capitals in the intro table, so the mode is matched
    // without regard to case.
    mod = "enerji yüzdeleri";
    ASSERT_TRUE(bars.SetActive(true, kCareer, {}));
    EXPECT_EQ(bars.introClip(), "chat-nebula");
    // Just short of the clip's six seconds the bars are still empty; 0.2 s more passes the end and
    // the filling begins.
    run(5.9);
    EXPECT_EQ(bars.introExit(), 0);
    EXPECT_DOUBLE_EQ(bars.percentileBars()[0].fill, 0);
    run(0.2);
    EXPECT_EQ(bars.introExit(), 1);
    run(PercentileManager::kFillSeconds);
    EXPECT_DOUBLE_EQ(bars.percentileBars()[0].fill, 1);
}

TEST_F(Bars, AnInboxEntryIsMarkedOpenedAtItsFirstPieceAndForgottenOnClose)
{
    auto entry = std::make_shared<RenderedText::Text>();
    entry->text = "{{barmenu}}" + kLove;
    EXPECT_TRUE(bars.openText(entry->text, {}, entry));
    EXPECT_TRUE(entry->isOpened);
    // The inbox is told as the entry is marked, so its list can show it as read while the panel is
    // still open.
    EXPECT_EQ(inboxRefreshed, 1);
    EXPECT_EQ(bars.renderedText(), entry);
    bars.SetActive(false, {}, {});
    // The entry is let go on close, so a later text opened without one cannot be taken for this
    // reading.
    EXPECT_FALSE(bars.renderedText());
}

} // namespace
} // namespace lurova::test
