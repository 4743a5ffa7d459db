/*
 * Checks the scratch surface alone, then the text card and the quiz card built on it. Strokes
 * uncover area on the surface, the cards read its progress as frames pass, and past a set share
 * they reveal the rest and start their timed steps. Simulated frames stand in for real time, so a
 * stroke shows in a card's state only after run(). The quiz reaches the chat, pictures and
 * downloads through callbacks that the fixture records or holds back.
 */
#include "readings/scratch/LurovaScratch.h"
#include "readings/scratch/ScratchQuiz.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

void run(FrameLoop& loop, double seconds)
{
    for (double t = 0; t < seconds; t += 1.0 / 60)
        loop.step(1.0 / 60);
}

// Strokes across the whole width, from the top down, until about `share` of the card's height is scratched.
void scratchRows(ScratchSurface& surface, double share, double brush)
{
    // A row at y uncovers the band from y - brush to y + brush, and rows stop before that band
    // passes the share. On a surface 200 high with share 0.5 and brush 20, the rows are 20, 40, 60
    // and 80, which uncovers down to 100.
    for (double y = brush; y + brush <= surface.height() * share; y += brush) {
        surface.press(0, y);
        surface.move(surface.width(), y);
        // Without the release, the next press would not begin a separate stroke.
        surface.release();
    }
}

TEST(ScratchSurface, CountsTheAreaReallyScratchedNotTheDistanceTravelled)
{
    ScratchSurface surface(QSizeF(400, 200), 20);
    EXPECT_DOUBLE_EQ(surface.progress(), 0);
    // A stroke of 400 units and a brush 40 wide uncovers a fifth of the card ...
    surface.press(0, 100);
    surface.move(400, 100);
    surface.release();
    const double once = surface.progress();
    // 400 × 40 of 400 × 200 is 0.2. The tolerance leaves room for the way the surface approximates
    // the stroke's area.
    EXPECT_NEAR(once, 0.2, 0.03);
    // ... and going over it again uncovers nothing more.
    for (int i = 0; i < 5; ++i) {
        surface.press(400, 100);
        surface.move(0, 100);
        surface.release();
    }
    EXPECT_DOUBLE_EQ(surface.progress(), once);
    surface.RevealAll();
    // The progress is worked out anew from the uncovered area before it is read.
    surface.CalcProgress();
    EXPECT_DOUBLE_EQ(surface.progress(), 1);
    surface.ResetCard();
    EXPECT_DOUBLE_EQ(surface.progress(), 0);
}

class TextCard : public ::testing::Test {
protected:
    FrameLoop loop;
    FakeRandom random;
    // Counts the calls that let the chat go on; a card must make exactly one, and only when its
    // exit is over.
    int pauseCleared = 0;
    LurovaScratch card{loop, random, [this] { ++pauseCleared; }};
};

TEST_F(TextCard, JoinsTheTextsOfTheMessageLeavingOutPictureBubbles)
{
    card.OpenPanel({"Kartın altında", " ", "", "bir sır var."});
    // Blank and empty texts are skipped before joining; otherwise each would leave an extra gap
    // between the two real ones.
    EXPECT_EQ(card.text(), "Kartın altında\n\nbir sır var.");
    EXPECT_TRUE(card.isOpen());
    EXPECT_FALSE(card.backButton());
    EXPECT_FALSE(card.frontButton());
}

TEST_F(TextCard, RevealsOnlyPastItsShareThenOffersTheCloseButtonsAndLetsTheChatGoOn)
{
    card.succesPercentage = 50;
    card.OpenPanel({"Sır"});
    // Just half is not enough.
    scratchRows(*card.surface(), 0.45, LurovaScratch::kBrushRadius);
    run(loop, 0.1);
    ASSERT_LT(card.surface()->progress(), 0.5);
    EXPECT_FALSE(card.isCardDone());
    // The red glow is the progress relative to the required share, not to the whole card: at 0.4
    // scratched of 0.5 needed it stands at 0.8.
    EXPECT_NEAR(card.redGlow(), card.surface()->progress() / 0.5, 1e-9);

    // These strokes begin at the top again and cross rows already uncovered, which count once.
    scratchRows(*card.surface(), 0.7, LurovaScratch::kBrushRadius);
    run(loop, 0.1);
    EXPECT_TRUE(card.isCardDone());
    // The strokes reached about 0.7; the full 1 shows that the card uncovered the rest itself.
    EXPECT_DOUBLE_EQ(card.surface()->progress(), 1);
    EXPECT_TRUE(card.backButton());
    EXPECT_FALSE(card.frontButton());
    EXPECT_DOUBLE_EQ(card.blueGlow(), 1);
    // The two buttons take turns: the back one shows as soon as the card is done, the front one
    // replaces it after the delay.
    run(loop, LurovaScratch::CardClickableDelayDefault + 0.1);
    EXPECT_FALSE(card.backButton());
    EXPECT_TRUE(card.frontButton());

    card.ClosePanel();
    EXPECT_TRUE(card.exiting());
    // Closing starts the exit but does not yet release the chat, which would otherwise go on
    // behind a card still on screen.
    EXPECT_EQ(pauseCleared, 0);
    run(loop, LurovaScratch::kExitSeconds + 0.05);
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(pauseCleared, 1);
    // A new card starts covered.
    card.OpenPanel({"Yeni"});
    EXPECT_DOUBLE_EQ(card.surface()->progress(), 0);
    EXPECT_FALSE(card.isCardDone());
}

class Quiz : public ::testing::Test {
protected:
    Quiz()
    {
        chat.kazima.kazimaTipi = Sohbet::Scratch::KazimaModuEnum::quiz;
        chat.kazima.imageId = "telve";
        // The share is a percentage, 50 becoming 0.5, and the wait below is in seconds.
        chat.kazima.kazimaOrani = 50;
        chat.kazima.kazimaSonuBekleme = 2;
        chat.kazima.kazimaModu = "kazı sonuç";
        chat.kazima.kazimaSohbeti = "kazi-devam";
    }

    ScratchQuiz& quiz()
    {
        // Built on first use and then kept, so opening again within a test reuses the same card
        // and shows whether state from the previous opening leaks through.
        if (!m_quiz)
            m_quiz = std::make_unique<ScratchQuiz>(
                loop, ScratchQuiz::Links{
                          .setVariable = [this](const QString& name,
                                                const QString& value) { variables[name] = value; },
                          .ClickAnswerBubble = [this](SharedChat next) { continued << next; },
                          .disableAnswers = [this] { answersDisabled = true; },
                          .scratchChat = [this](const OnlineSohbetData&) { return target; },
                          .picture =
                              [](const QString& name) {
                                  // An empty address means that the picture does not ship. In
                                  // these tests that is so for names starting with "uzak".
                                  return name.startsWith("uzak") ? QUrl() : QUrl("image://art/" + name);
                              },
                          .downloaded =
                              [](const QString& name) {
                                  return name == "uzak-eski" ? QUrl("data:image/png;base64,eski") : QUrl();
                              },
                          .fetch =
                              [this](const QString& name, QObject*, std::function<void(const QUrl&)> done) {
                                  fetched << name;
                                  // The callback is kept instead of called, so the test decides
                                  // when the download arrives, even after another quiz has opened.
                                  pendingFetches.push_back(std::move(done));
                              },
                          .wheelChartId = "harita",
                          .profilePhotoId = "profil",
                          .loadingPicture = "picture-loading",
                          .gifAddress = "https://gif.example",
                      });
        return *m_quiz;
    }

    FrameLoop loop;
    OnlineSohbetData chat;
    SharedChat target = std::make_shared<OnlineSohbetData>();
    QHash<QString, QString> variables;
    QList<SharedChat> continued;
    bool answersDisabled = false;
    QStringList fetched;
    std::vector<std::function<void(const QUrl&)>> pendingFetches;
    std::unique_ptr<ScratchQuiz> m_quiz;
};

TEST_F(Quiz, TheRecordDecidesWhatLiesUnderTheFoil)
{
    struct Case {
        const char* gifId;
        const char* imageId;
        int content;
        const char* picture;
        const char* gif;
    };
    // gifId is looked at first: the chart's and the profile photo's ids select those, and any
    // other text selects an animated picture. imageId then gives the still one, with the loading
    // picture when it is empty.
    const Case cases[] = {
        {"", "telve", ScratchQuiz::StoredPicture, "image://art/telve", ""},
        {"", "", ScratchQuiz::StoredPicture, "image://art/picture-loading", ""},
        {"harita", "", ScratchQuiz::WheelChart, "", ""},
        {"profil", "", ScratchQuiz::ProfilePhoto, "", ""},
        {"x1y2", "", ScratchQuiz::Gif, "image://art/picture-loading",
         "https://gif.example/media/x1y2/giphy.gif"},
        // An id that would reach outside the service's media path is not fetched.
        {"../admin?x=1", "telve", ScratchQuiz::Gif, "image://art/telve", ""},
    };
    for (const Case& c : cases) {
        chat.kazima.gifId = c.gifId;
        chat.kazima.imageId = c.imageId;
        quiz().OpenPanel(chat);
        EXPECT_EQ(quiz().content(), c.content) << c.gifId;
        EXPECT_EQ(quiz().picture().toString(), c.picture) << c.gifId;
        EXPECT_EQ(quiz().gif().toString(), c.gif) << c.gifId;
    }
}

// A picture that does not ship is downloaded once; one downloaded earlier in the run is taken as it is, and
// a download that comes after the next quiz opened is dropped.
TEST_F(Quiz, AStoredPictureThatDoesNotShipIsDownloaded)
{
    chat.kazima.imageId = "uzak";
    quiz().OpenPanel(chat);
    EXPECT_EQ(quiz().picture().toString(), "image://art/picture-loading");
    ASSERT_EQ(fetched, QStringList{"uzak"});
    // The finished download replaces the loading picture in the quiz that is still open.
    pendingFetches.back()(QUrl("data:image/png;base64,yeni"));
    EXPECT_EQ(quiz().picture().toString(), "data:image/png;base64,yeni");

    chat.kazima.imageId = "uzak-eski";
    quiz().OpenPanel(chat);
    EXPECT_EQ(quiz().picture().toString(), "data:image/png;base64,eski");
    // The count stays at 1: a picture already downloaded starts no second request.
    EXPECT_EQ(fetched.size(), 1);

    chat.kazima.imageId = "uzak";
    quiz().OpenPanel(chat);
    chat.kazima.imageId = "telve";
    quiz().OpenPanel(chat);
    // By now "telve" is open, so the late result must not overwrite its picture.
    pendingFetches.back()(QUrl("data:image/png;base64,gec"));
    EXPECT_EQ(quiz().picture().toString(), "image://art/telve");
}

TEST_F(Quiz, AnAnimatedPictureIsFittedOnceAtItsOwnProportionsAndAStillOneNever)
{
    chat.kazima.gifId = "ay-evreleri";
    quiz().OpenPanel(chat);
    // 1 means that the size is still awaited and 2 that it is settled. An opening without an
    // animated picture starts at 2, so a reported size is ignored.
    EXPECT_EQ(quiz().gifSizeSet(), 1);
    // 360 × 240 into the card's 240 of height; a later report changes nothing.
    quiz().SetGifPhotoSize(360, 240);
    EXPECT_DOUBLE_EQ(quiz().gifWidth(), 360);
    EXPECT_EQ(quiz().gifSizeSet(), 2);
    quiz().SetGifPhotoSize(100, 100);
    EXPECT_DOUBLE_EQ(quiz().gifWidth(), 360);

    // A wide one is held to the card's width; each opening fits its own picture again.
    quiz().OpenPanel(chat);
    // Fitted to a height of 240, 1000 × 200 would be 1200 wide, which is more than the card.
    quiz().SetGifPhotoSize(1000, 200);
    EXPECT_DOUBLE_EQ(quiz().gifWidth(), ScratchQuiz::kWidth);

    chat.kazima.gifId = "harita";
    quiz().OpenPanel(chat);
    EXPECT_EQ(quiz().gifSizeSet(), 2);
    quiz().SetGifPhotoSize(360, 240);
    EXPECT_DOUBLE_EQ(quiz().gifWidth(), ScratchQuiz::kWidth);
}

TEST_F(Quiz, ScratchedFarEnoughItWithdrawsTheAnswersAndGoesOnWithItsChatThenClosesAfterTheAnswerStep)
{
    quiz().OpenPanel(chat);
    EXPECT_DOUBLE_EQ(quiz().successShare(), 0.5);
    scratchRows(*quiz().surface(), 0.7, ScratchQuiz::kBrushRadius);
    run(loop, 0.05);
    EXPECT_EQ(quiz().cardState(), ScratchQuiz::Scratched);
    EXPECT_TRUE(answersDisabled);
    EXPECT_DOUBLE_EQ(quiz().progressBar(), quiz().surface()->progress());
    // Together with the run before, this stays just short of the 2 seconds of kazimaSonuBekleme;
    // the next 0.2 crosses them.
    run(loop, 1.9);
    EXPECT_TRUE(continued.isEmpty());
    run(loop, 0.2);
    ASSERT_EQ(continued.size(), 1);
    EXPECT_EQ(continued.front(), target);
    // The chat itself was found, so no mode is written. The mode is the fallback for when there is
    // none.
    EXPECT_FALSE(variables.contains("mod"));

    // The answer step that follows ends by cancelling the card, which closes after the same wait.
    quiz().CancelCard();
    EXPECT_EQ(quiz().cardState(), ScratchQuiz::Cancelled);
    // Cancelling starts the wait of 2 seconds, and the exit follows it, so both must pass before
    // the card counts as closed.
    run(loop, 2 + ScratchQuiz::kExitSeconds + 0.1);
    EXPECT_FALSE(quiz().isOpen());
}

TEST_F(Quiz, WithoutItsChatInThePackageItGoesOnWithItsMode)
{
    target = nullptr;
    quiz().OpenPanel(chat);
    // Uncovering the surface directly stands in for the strokes; the card reacts in the next
    // frames just as it does to scratching.
    quiz().surface()->RevealAll();
    quiz().surface()->CalcProgress();
    run(loop, 2.2);
    EXPECT_EQ(variables.value("mod"), "kazı sonuç");
    ASSERT_EQ(continued.size(), 1);
    // The chat is still told to go on, with a null chat, so the receiver has to rely on the mode
    // written before.
    EXPECT_EQ(continued.front(), nullptr);
}

TEST_F(Quiz, AnAnswerChosenFirstRevealsItAndTheCancelLeavesAFollowingQuizOpen)
{
    quiz().OpenPanel(chat);
    // Cancelled without a single stroke, as when the user answers before scratching.
    quiz().CancelCard();
    EXPECT_EQ(quiz().cardState(), ScratchQuiz::Cancelled);
    run(loop, 1);
    // The next chat is a quiz too: it opens before the first one's wait is over.
    quiz().OpenPanel(chat);
    // The first quiz would have closed 2 seconds after its cancel, that is, 1 second into this
    // run. That close must not reach the quiz opened since.
    run(loop, 3);
    EXPECT_TRUE(quiz().isOpen());
    EXPECT_EQ(quiz().cardState(), ScratchQuiz::Scratching);
    EXPECT_TRUE(continued.isEmpty());
    // Its wait is added once to the end of the next chat that is no quiz.
    EXPECT_EQ(quiz().takeKazimaSonuBekleme(), 2);
    // Taking the wait also clears it, so a second caller gets 0 and the delay is not added twice.
    EXPECT_EQ(quiz().takeKazimaSonuBekleme(), 0);
}

} // namespace
} // namespace lurova::test
