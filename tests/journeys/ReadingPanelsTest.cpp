// The calendar, the scratch cards and the bars as the user meets them: the calendar is opened from the home
// screen's quick menu, a day and a category are read, and then, from the main menu, the message card and the
// picture riddle are scratched free and the day's energies are measured into bars.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "model/Inbox.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"

#include "support/WindowHarness.h"

#include "Profile.h"
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

// Gives the scenarios below a shared way to reach home and to scratch. Each scenario builds its
// own instance, so saved variables, gold and open panels do not carry over from one language's run
// to the other's.
struct PanelsJourney : WindowHarness {
    // Starts at home as İpek, who chose the language given, with the gold given.
    void arriveAtHome(bool english, std::optional<float> gold = {})
    {
        // The profile goes in first and the language after it, as one more saved chat variable:
        // "1" for English, "0" for Turkish. Gold is stored in `energy`, the field the lock
        // scenario later reads as the balance; without a value the field keeps whatever it held.
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            if (gold)
                player.datas().energy = *gold;
        });
    }

    ReadingWiring& readings() { return *tree().readings; }
    QString mode() { return tree().state->playerData()->Mod(); }

    // Strokes to and fro over an item, from the top down, over about `share` of its height.
    void scratch(const QString& objectName, double share)
    {
        // ASSERT returns from this method only: a missing item marks the test as failed, but the
        // caller goes on with its next step.
        QQuickItem* area = find(objectName);
        ASSERT_TRUE(area);
        const QSizeF size(area->width(), area->height());
        // The box is rebuilt from the item's centre and its own width and height, so it matches
        // what is on screen as long as the item is drawn unscaled.
        const QRectF box(centreOf(area) - QPointF(size.width() / 2, size.height() / 2), size);
        constexpr int kRows = 14;
        // The height is cut into 14 rows and each stroke runs along the middle of one. A share of
        // 0.3 gives the limit 4.2, so rows 0 to 4 are stroked, the last at 4.5/14, about a third
        // of the way down; a share of 1 strokes all 14.
        for (int row = 0; row < kRows * share; ++row) {
            const double y = box.top() + (row + 0.5) * box.height() / kRows;
            // Even rows run left to right and odd rows back again. The 4 pixel inset keeps both
            // the press and the release inside the item.
            const bool right = row % 2 == 0;
            const QPointF from(right ? box.left() + 4 : box.right() - 4, y);
            const QPointF to(right ? box.right() - 4 : box.left() + 4, y);
            press(from);
            // Ten moves along the row, so the foil sees a drag rather than one jump. Adding 0.1
            // ten times ends a hair under 1.0, so the tenth move still runs and stops practically
            // at `to`.
            for (double t = 0.1; t <= 1.0; t += 0.1)
                moveTo(from + (to - from) * t);
            release(to);
        }
    }
};

// One long session in which each part starts from the menu or chat state the part before it left,
// so the parts cannot be reordered or run alone. A failed ASSERT leaves the function and skips
// everything after it.
void openEverything(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PanelsJourney app;
    app.arriveAtHome(english, 12);
    // The packages of the chosen language.
    app.tree().chat->manager()->modSohbetManager().OnlineFallariYukle(false, false, false);
    app.run(2);

    // The calendar, from the quick menu's astrology tab.
    app.tap("openQuickMenu");
    app.run(1);
    app.tap("quickTabs3");
    app.run(1);
    app.screenshot("calendar-quick-menu" + suffix);
    QQuickItem* cell = app.findText(english ? "Fortune Calendar" : "Fal Takvimi");
    ASSERT_TRUE(cell);
    app.tap(cell);
    app.run(4);
    // Modes are compared by their Turkish names in the English run too; only the words on screen
    // change with the language.
    EXPECT_EQ(app.mode(), "fal takvimi");
    app.tap("answer1");
    ASSERT_TRUE(app.waitFor("calendarPanel", 30));
    // Opening the panel also starts loading a text. The wait has to outlast that, since the next
    // checks want both the loading flag down and the placeholder text replaced.
    app.run(8);
    FortuneClender& calendar = *app.readings().calendar();
    EXPECT_FALSE(calendar.IsLoading());
    EXPECT_NE(calendar.fortuneText(), FortuneClender::loadingStr);
    app.screenshot("calendar-today" + suffix);

    app.tap("calendarCategory2");
    app.run(8);
    EXPECT_EQ(calendar.currentMenu(), 2);
    EXPECT_FALSE(calendar.IsLoading());
    app.screenshot("calendar-beauty" + suffix);
    // The grid can begin with cells outside the month, so the first day is searched for. If the
    // month starts in the fourth cell, cells 0 to 2 are skipped and the tap goes to
    // "calendarDay3"; if no cell is in the month, index 0 is used.
    const int first = [&] {
        for (int i = 0; i < int(calendar.cells().size()); ++i)
            if (calendar.cells()[size_t(i)].inMonth)
                return i;
        return 0;
    }();
    app.tap("calendarDay" + QString::number(first));
    app.run(8);
    // The saved day counts from zero within the month, while the tapped object is named by its
    // cell in the grid. The first of the month is therefore "0" whatever cell it stands in.
    EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("takvimGun"), "0");
    app.screenshot("calendar-first-day" + suffix);
    app.tap("calendarExit");
    app.run(4);
    EXPECT_FALSE(calendar.isOpen());
    // The next part taps the main menu's answers, so leaving the calendar has to bring the chat
    // back there.
    EXPECT_EQ(app.mode(), "ana menu");

    // The message card, from the main menu's games.
    app.run(4);
    app.tap(app.findText(english ? "Let's play a game" : "Oyun oynayalım"));
    app.run(4);
    app.tap(app.findText(english ? "Scratch cards" : "Kazı kazan"));
    app.run(5);
    app.tap("answer1");
    app.run(5);
    app.tap("answer1");
    ASSERT_TRUE(app.waitFor("scratchPanel", 30));
    app.run(1);
    app.screenshot("scratch-card-covered" + suffix);
    // Five of the 14 rows, which must not be enough to finish the card. The full pass further down
    // starts again from the top and goes over these rows a second time.
    app.scratch("scratchArea", 0.3);
    app.run(0.3);
    app.screenshot("scratch-card-half" + suffix, 0);
    EXPECT_FALSE(app.readings().scratch()->isCardDone());
    app.scratch("scratchArea", 1);
    app.run(0.3);
    EXPECT_TRUE(app.readings().scratch()->isCardDone());
    app.run(3.5);
    app.screenshot("scratch-card-revealed" + suffix);
    app.tap("scratchCloseFront");
    app.run(4);
    EXPECT_FALSE(app.readings().scratch()->isOpen());
    // The message's last words come into the chat once the card is put away.
    app.screenshot("scratch-card-closed" + suffix);

    // The picture riddle, scratched rather than guessed.
    app.tap("answer2");
    app.run(5);
    app.tap("answer2");
    ASSERT_TRUE(app.waitFor("scratchQuiz", 30));
    app.run(5);
    app.screenshot("scratch-quiz" + suffix);
    app.scratch("quizArea", 1);
    app.run(0.3);
    // Checked shortly after the last stroke, because the quiz shows this state only for a while:
    // no close button is tapped here, and the check after the longer wait expects the quiz to have
    // closed by itself.
    EXPECT_EQ(app.readings().scratchQuiz()->cardState(), ScratchQuiz::Scratched);
    app.screenshot("scratch-quiz-scratched" + suffix, 0);
    app.run(8);
    EXPECT_FALSE(app.readings().scratchQuiz()->isOpen());
    EXPECT_TRUE(app.findText(english ? "You scratched and found it" : "Kazıdın ve buldun"));
    app.screenshot("scratch-quiz-answered" + suffix);

    // The day's energies as bars.
    app.tap("answer1");
    app.run(5);
    app.tap(app.findText(english ? "Stars and numbers" : "Yıldızlar ve sayılar"));
    app.run(4);
    app.tap(app.findText(english ? "My energy levels" : "Enerji yüzdelerim"));
    app.run(5);
    app.tap("answer1");
    ASSERT_TRUE(app.waitFor("barPanel", 30));
    app.run(1);
    app.screenshot("bars-intro" + suffix, 0);
    app.run(6);
    PercentileManager& bars = *app.readings().bars();
    // An ASSERT rather than an EXPECT, since the next line indexes the first bar and would read
    // past the end of an empty list.
    ASSERT_EQ(bars.percentileBars().size(), 5u);
    // Seven seconds have run since the panel was found, so the first bar has to be completely
    // filled, not merely on its way.
    EXPECT_DOUBLE_EQ(bars.percentileBars()[0].fill, 1);
    app.screenshot("bars" + suffix);
    app.tap("barDone");
    app.run(5);
    EXPECT_FALSE(bars.isOpen());
    EXPECT_TRUE(app.findText(english ? "Your energy is measured" : "Enerjin ölçüldü"));
    app.screenshot("bars-closed" + suffix);
}

TEST(ReadingPanelsJourney, CalendarScratchCardsAndBarsInTurkish)
{
    openEverything(false);
}

TEST(ReadingPanelsJourney, CalendarScratchCardsAndBarsInEnglish)
{
    openEverything(true);
}

TEST(ReadingPanelsJourney, ABarReadingKeptInTheInboxOpensInTheBarPanel)
{
    PanelsJourney app;
    app.arriveAtHome(false);
    app.run(1);
    const Moment now{app.clock.now(), Language::Turkish};
    // The text is a `{{barmenu}}` marker followed directly by JSON. The neighbouring raw strings
    // are joined with nothing between them, so the commas separating the bars must stand inside
    // the literals.
    RenderedText::Text entry(
        now, "enerji yüzdeleri",
        R"({{barmenu}}{"header":"Dünkü Enerjin","bars":[)"
        R"({"color":"pink","style":0,"animation":{"startValue":64,"targetValue":100},)"
        R"("header":{"content":"Aşk"},"explanations":[{"content":"Kalbin açık."}]},)"
        R"({"color":"green","style":4,"animation":{"startValue":81,"targetValue":100},)"
        R"("header":{"content":"Sağlık"},"explanations":[{"content":"Biraz yürü."}]}]})");
    // The returned entry is the one kept in the inbox. Holding on to it lets the test see its
    // opened flag change after the row is tapped.
    const RenderedText::Entry kept = appendToInbox(app.tree().state->playerData()->datas(), entry);
    app.tap("homeTabs1");
    app.run(1);
    // The inbox row previews the words of an explanation taken out of the JSON.
    EXPECT_TRUE(app.findText("Kalbin açık."));
    app.tap("inboxRow0");
    ASSERT_TRUE(app.waitFor("barPanel", 10));
    app.run(3);
    // The inbox must pick one panel by the kind of text: a bar reading opens the bar panel and
    // leaves the focus panel shut.
    EXPECT_FALSE(app.find("focusPanel"));
    EXPECT_TRUE(kept->isOpened);
    EXPECT_EQ(app.readings().bars()->header(), "Dünkü Enerjin");
    app.screenshot("bars-from-inbox");
    app.tap("barClose");
    app.run(1);
    EXPECT_FALSE(app.readings().bars()->isOpen());
}

// An unread reading of a locked kind opens behind its lock; two gold open it.
void openLocked(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PanelsJourney app;
    app.arriveAtHome(english, 6);
    app.run(1);
    // The lock is set for a mode, and the entry below carries the same one; if the two strings
    // differed, this lock would not be the entry's. It is in place before the text is opened.
    app.tree().services->locks().setConfiguration({{{.mod = "enerji yüzdeleri", .gold = 2, .advert = true}}});
    // The entry is shared with the panel, so the test can read from its own pointer whether
    // unlocking marked it as opened.
    auto entry = std::make_shared<RenderedText::Text>();
    entry->mod = "enerji yüzdeleri";
    entry->text = english
                      ? R"({{barmenu}}{"header":"Your Energy","bars":[)"
                        R"({"color":"pink","animation":{"startValue":64,"targetValue":100},)"
                        R"("header":{"content":"Love"},"explanations":[{"content":"Your heart is open."}]}]})"
                      : R"({{barmenu}}{"header":"Enerjin","bars":[)"
                        R"({"color":"pink","animation":{"startValue":64,"targetValue":100},)"
                        R"("header":{"content":"Aşk"},"explanations":[{"content":"Kalbin açık."}]}]})";
    PercentileManager& bars = *app.readings().bars();
    ASSERT_TRUE(bars.openText(entry->text, {}, entry, true));
    ASSERT_TRUE(app.waitFor("lockSheet", 5));
    app.run(1);
    EXPECT_TRUE(bars.locked());
    // The sheet alone would not prove the lock: the reading's words must also be absent from the
    // screen until it is paid for.
    EXPECT_FALSE(app.findText(english ? "Your heart is open." : "Kalbin açık."));
    app.screenshot("bars-locked" + suffix);
    // Read just before paying, so the check measures the price alone: with the 6 gold given at the
    // start still whole, 4 must be left.
    const float gold = app.tree().state->playerData()->datas().energy;
    app.tap("lockGold");
    app.run(3);
    EXPECT_FALSE(bars.locked());
    EXPECT_TRUE(entry->isOpened);
    EXPECT_FLOAT_EQ(app.tree().state->playerData()->datas().energy, gold - 2);
    EXPECT_TRUE(app.findText(english ? "Your heart is open." : "Kalbin açık."));
    app.screenshot("bars-unlocked" + suffix);
    app.tap("barClose");
    app.run(1);
    EXPECT_FALSE(bars.isOpen());
}

TEST(ReadingPanelsJourney, ALockedBarReadingOpensForItsGoldInTurkish)
{
    openLocked(false);
}

TEST(ReadingPanelsJourney, ALockedBarReadingOpensForItsGoldInEnglish)
{
    openLocked(true);
}

// The moving riddle: the animated picture plays under the foil at its own proportions.
void playMovingRiddle(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PanelsJourney app;
    // The server's pictures, served from a folder as the server lays them out.
    QTemporaryDir media;
    // Each picture is copied from `Gifs/<id>.gif` to `media/<id>/giphy.gif`. The folder is made
    // first because QFile::copy does not create missing directories.
    for (const char* id : {"ay-evreleri", "kuyruklu-yildiz"}) {
        ASSERT_TRUE(QDir(media.path()).mkpath(QString("media/%1").arg(id)));
        ASSERT_TRUE(QFile::copy(app.shipped.path(QString("online/files/Gifs/%1.gif").arg(id)),
                                media.filePath(QString("media/%1/giphy.gif").arg(id))));
    }
    // Set before the journey starts, with the temporary folder as a file URL, so the pictures come
    // from disk and no network is needed.
    app.settings.set("gif.address", QUrl::fromLocalFile(media.path()).toString());
    app.arriveAtHome(english);
    app.tree().chat->manager()->modSohbetManager().OnlineFallariYukle(false, false, false);
    app.run(1);
    // Enters the scratch card chat directly from the welcome screen, without walking through the
    // menus that the long session above already covers.
    app.tree().home->welcome()->ButtonSohbeteGec("kazı kazan");
    app.run(5);
    QQuickItem* moving = app.findText(english ? "The moving riddle" : "Hareketli bilmece");
    ASSERT_TRUE(moving);
    app.tap(moving);
    ASSERT_TRUE(app.waitFor("scratchQuiz", 30));
    QQuickItem* gif = app.waitFor("quizGif", 10);
    ASSERT_TRUE(gif);
    app.run(5);
    ScratchQuiz& quiz = *app.readings().scratchQuiz();
    EXPECT_EQ(quiz.content(), ScratchQuiz::Gif);
    EXPECT_EQ(quiz.gifSizeSet(), 2);
    // 360 × 240 at the card's height.
    EXPECT_DOUBLE_EQ(quiz.gifWidth(), 360);
    // The item is reached only as a QQuickItem, so its animation is read through QML properties.
    // More than one frame shows that the picture really is animated, as a still would also satisfy
    // the size checks.
    EXPECT_TRUE(gif->property("playing").toBool());
    EXPECT_GT(gif->property("frameCount").toInt(), 1);
    app.scratch("quizArea", 1);
    app.run(0.6);
    EXPECT_EQ(quiz.cardState(), ScratchQuiz::Scratched);
    app.screenshot("scratch-quiz-moving" + suffix, 0);
    app.run(8);
    EXPECT_FALSE(quiz.isOpen());
}

TEST(ReadingPanelsJourney, AMovingRiddlePlaysUnderTheFoilInTurkish)
{
    playMovingRiddle(false);
}

TEST(ReadingPanelsJourney, AMovingRiddlePlaysUnderTheFoilInEnglish)
{
    playMovingRiddle(true);
}

// The focus panel keeps a locked reading's words behind the same lock; a watched advert opens it.
void openLockedInTheFocusPanel(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PanelsJourney app;
    // Online at start, or no adverts are asked for.
    app.http.route("/health", "ok");
    app.arriveAtHome(english);
    app.run(2);
    // No gold is given to the player in this scenario; the lock offers gold or an advert, and the
    // advert is the way taken.
    app.tree().services->locks().setConfiguration({{{.mod = "kahve falı", .gold = 3, .advert = true}}});
    auto entry = std::make_shared<RenderedText::Text>();
    entry->mod = "kahve falı";
    entry->text = english ? "A long road and a bird in your cup: news is coming from afar."
                          : "Fincanında uzun bir yol ve bir kuş var: uzaktan haber geliyor.";
    PanelShowWholeTextManager& focus = *app.tree().presentation->screen()->focus();
    focus.OpenText(entry->text, {}, std::make_shared<OnlineSohbetData>(), false, entry, true);
    ASSERT_TRUE(app.waitFor("lockSheet", 5));
    app.run(1);
    EXPECT_TRUE(focus.locked());
    app.screenshot("focus-locked" + suffix);
    app.tap("lockAdvert");
    app.run(1);
    ASSERT_TRUE(app.adverts.showing());
    // One second past the rewarded length, so the advert has been watched in full before it is
    // closed. The unlocking is checked only after the close.
    app.run(HouseAdverts::kRewardedSeconds + 1);
    app.adverts.close();
    app.run(2);
    EXPECT_FALSE(focus.locked());
    EXPECT_TRUE(entry->isOpened);
    EXPECT_TRUE(app.findText(english ? "news is coming from afar" : "uzaktan haber geliyor"));
    app.screenshot("focus-unlocked" + suffix);
}

TEST(ReadingPanelsJourney, ALockedReadingInTheFocusPanelOpensForAnAdvertInTurkish)
{
    openLockedInTheFocusPanel(false);
}

TEST(ReadingPanelsJourney, ALockedReadingInTheFocusPanelOpensForAnAdvertInEnglish)
{
    openLockedInTheFocusPanel(true);
}

} // namespace
} // namespace lurova::test
