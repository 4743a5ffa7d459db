// The inbox page as the user meets it: a fresh reading on top, one still being prepared with its ring and the
// speed-up offer, older readings below; a swipe to the left deletes; in both languages.
#include "model/Inbox.h"
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/economy/PlayerEconomy.h"
#include "support/WindowHarness.h"

#include <QQuickWindow>

#include "Profile.h"

namespace lurova::test {
namespace {

// Sets up an inbox of five entries on a fixed evening: three old readings, one still being
// prepared and one unread. They are appended oldest first, and the page shows the last one on top,
// so row 0 is the coffee reading and row 4 the face reading. Tests depend on these positions.
struct InboxJourney : WindowHarness {
    explicit InboxJourney(bool english = false)
    {
        // The ages and waiting times below are reckoned from this moment, so the minutes shown on
        // screen can be foretold.
        clock.set(QDateTime(QDate(2026, 12, 26), QTime(21, 40)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().introGosterildi = true;
        });
        run(1);
        CurrentPlayerData& player = *tree().state->playerData();
        // Makes the moment some days before the fixed clock, in the language of the run: at(4) is
        // 22 December, 21:40.
        const auto at = [this, english](int daysAgo) {
            return Moment{clock.now().addDays(-daysAgo), english ? Language::English : Language::Turkish};
        };
        // The second line is there for the list, where the test looks for the first line of the
        // text.
        add("yüz falı", "Bakışında sabırlı bir ateş var.\nDevamı", true, at(4));
        add("burç yorumu", "Bugün sözlerin kapı açıyor.", true, at(3));
        add("tarot falı", "Ay, Yıldız ve Güneş yan yana geldi.", true, at(2));
        const Moment now = at(0);
        // The text is empty because this reading is still being written.
        RenderedText::Text dream(now, "online ruya gpt", "");
        // Marked as opened so that it does not count as news. The coffee reading is then the one
        // unread entry.
        dream.isOpened = true;
        dream.uIInformation = RenderedText::Text::UIInformation::made({}, now.unixSeconds() + 12 * 60, now);
        // The start lies 20 minutes back and the end 12 minutes ahead, so 20 minutes of a
        // 32-minute wait have passed.
        dream.uIInformation.firstTimeStamp = now.unixSeconds() - 20 * 60;
        appendToInbox(player.datas(), dream);
        add("kahve falı", "Fincanında uzun bir yol ve bir kuş var.", false, now);
        // The speed-up test pays out of these 18 gold pieces and expects 17 afterwards.
        tree().services->economy().setBalance(Currency::Gold, 18);
        tree().services->goldBar()->UpdateBars();
        run(1.5);
    }

    // Appends a finished reading at the end of the stored list, so the order of the calls decides
    // the order of the rows. The strings hold Turkish letters and are therefore read as UTF-8.
    void add(const char* mod, const char* text, bool opened, const Moment& when)
    {
        RenderedText::Text entry(when, QString::fromUtf8(mod), QString::fromUtf8(text));
        entry.isOpened = opened;
        appendToInbox(tree().state->playerData()->datas(), entry);
    }

    void openInbox()
    {
        // The inbox is the second tab, as the names count from zero.
        tap("homeTabs1");
        run(0.5);
    }
};

TEST(Inbox, ListsTheReadingsWithTheWaitingOneAndItsSpeedUp)
{
    InboxJourney app;
    app.openInbox();
    // Five entries give rows 0 to 4, so finding row 4 shows that the whole list was built.
    EXPECT_TRUE(app.find("inboxRow4"));
    EXPECT_TRUE(app.findText("Kahve Falı"));
    EXPECT_TRUE(app.findText("Fincanında uzun bir yol ve bir kuş var."));
    // The fixture sets the end 12 times 60 seconds ahead, and the clock has not moved far enough
    // to lose a minute.
    EXPECT_TRUE(app.findText("12 dakika kaldı"));
    EXPECT_TRUE(app.findText("Anlattığın rüyanı yorumluyorum..."));
    EXPECT_TRUE(app.findText("Bakışında sabırlı bir ateş var."));
    app.screenshot("inbox-tr");

    app.tap("inboxSpeedUp");
    app.run(0.5);
    ASSERT_TRUE(app.find("speedUpSheet"));
    EXPECT_TRUE(app.find("speedUpAdvert"));
    app.screenshot("inbox-speed-up-tr");
    // Paying costs one gold piece and halves the wait: 12 minutes become 6, and 18 gold become 17.
    // The sheet closes by itself after the payment.
    app.tap("speedUpGold");
    app.run(0.5);
    EXPECT_FALSE(app.find("speedUpSheet"));
    EXPECT_TRUE(app.findText("2 Kat Hızlı"));
    EXPECT_TRUE(app.findText("6 dakika kaldı"));
    EXPECT_TRUE(app.findText("ALTIN: 17"));
    app.screenshot("inbox-sped-up-tr");
}

TEST(Inbox, ATapOpensTheReadingAndMarksItRead)
{
    InboxJourney app;
    // The last stored entry is the top row. It is given a title because the usage count checked
    // below is kept under the title, not under the mode.
    findInbox(app.tree().state->playerData()->datas())->renderedTexts.back()->uIInformation.title =
        "Kahve Falı";
    app.openInbox();
    // The unread coffee reading is what lights the sign. The waiting dream is marked as opened, so
    // the sign must go out once this one has been read.
    EXPECT_TRUE(app.tree().home->info()->inboxNotification());
    app.tap("inboxRow0");
    app.run(1);
    EXPECT_TRUE(app.tree().presentation->screen()->focus()->isOpen());
    EXPECT_FALSE(app.tree().home->info()->inboxNotification()) << "no other news is left";
    const auto* inbox = findInbox(app.tree().state->playerData()->datas());
    EXPECT_TRUE(inbox->renderedTexts.back()->isOpened);
    // Opening a reading without pictures also switches the player to that reading's mode.
    EXPECT_EQ(app.tree().state->playerData()->Mod(), "kahve falı");
    // Opened for the first time, the reading counts once under its title among the modes of this launch.
    const auto& used = app.tree().startup->usage().modsThisSession();
    // Counts the entries with this title and a count of one, and reads the list anew at each call.
    // Counting the reading a second time would raise the entry to 2 and bring the result to 0, or
    // add another entry and bring it to 2; both fail.
    const auto counted = [&used] {
        return std::ranges::count_if(used,
                                     [](const auto& m) { return m.mod == "Kahve Falı" && m.count == 1; });
    };
    EXPECT_EQ(counted(), 1);
    app.screenshot("inbox-opened-tr");
    // The reading has to be closed before its row can be tapped again.
    app.key(Qt::Key_Escape);
    app.run(1);
    app.tap("inboxRow0");
    app.run(1);
    EXPECT_EQ(counted(), 1) << "a reading already read is not counted again";
}

TEST(Inbox, ASavedTarotReadingOpensWithItsCardsAndTheIconOfItsKind)
{
    InboxJourney app;
    CurrentPlayerData& player = *app.tree().state->playerData();
    // Several pictures are kept in one string, their ids separated by commas. The entries are
    // changed before the inbox opens.
    for (const RenderedText::Entry& entry : findInbox(player.datas())->renderedTexts)
        if (entry->mod == "tarot falı")
            entry->photoId = "tarot-ay,tarot-yildiz,tarot-gunes";
    app.openInbox();
    // The row is found by its text, so this test does not depend on its position.
    QQuickItem* row = app.findText("Ay, Yıldız ve Güneş yan yana geldi.");
    ASSERT_TRUE(row);
    app.tap(row);
    app.run(1);
    const PanelShowWholeTextManager* focus = app.tree().presentation->screen()->focus();
    ASSERT_TRUE(focus->isOpen());
    // Three ids must give three cards. The loop after it checks that each of them led to a
    // picture.
    ASSERT_EQ(focus->cards().size(), 3);
    for (const QUrl& card : focus->cards())
        EXPECT_FALSE(card.isEmpty());
    EXPECT_EQ(focus->icon(), "home-cards");
    EXPECT_NE(player.Mod(), "tarot falı") << "a reading of several pictures leaves the mode as it is";
    app.screenshot("inbox-opened-tarot-tr");

    // Two pictures, or four, open in the same several-pictures form.
    for (const QString& ids :
         {QString("tarot-ay,tarot-gunes"), QString("tarot-ay,tarot-yildiz,tarot-gunes,tarot-ay")}) {
        // The open reading is closed first, so that the next tap opens it with the new ids.
        app.key(Qt::Key_Escape);
        app.run(1);
        for (const RenderedText::Entry& entry : findInbox(player.datas())->renderedTexts)
            if (entry->mod == "tarot falı")
                entry->photoId = ids;
        app.tap(app.findText("Ay, Yıldız ve Güneş yan yana geldi."));
        app.run(1);
        ASSERT_TRUE(focus->isOpen());
        // The expected number is the commas plus one: one comma makes two cards, three commas make
        // four. The repeated id in the second string counts as a card of its own.
        ASSERT_EQ(focus->cards().size(), ids.count(u',') + 1) << ids.toStdString();
        for (const QUrl& card : focus->cards())
            EXPECT_FALSE(card.isEmpty());
        EXPECT_NE(player.Mod(), "tarot falı");
    }
    app.screenshot("inbox-opened-four-pictures-tr");

    // One picture is the reading's photo, and the reading opens in its mode.
    app.key(Qt::Key_Escape);
    app.run(1);
    for (const RenderedText::Entry& entry : findInbox(player.datas())->renderedTexts)
        if (entry->mod == "burç yorumu")
            entry->photoId = "tarot-gunes";
    row = app.findText("Bugün sözlerin kapı açıyor.");
    ASSERT_TRUE(row);
    app.tap(row);
    app.run(1);
    ASSERT_TRUE(focus->isOpen());
    // A single id fills the photo and leaves the cards empty, and the mode changes as it does for
    // a reading without pictures.
    EXPECT_FALSE(focus->photo().isEmpty());
    EXPECT_TRUE(focus->cards().isEmpty());
    EXPECT_EQ(player.Mod(), "burç yorumu");
}

TEST(Inbox, ASwipeToTheLeftDeletesAReadyReading)
{
    InboxJourney app;
    app.openInbox();
    QQuickItem* last = app.find("inboxRow4");
    ASSERT_TRUE(last);
    // The place is taken before the drag, while the row still exists.
    const QPointF centre = app.centreOf(last);
    // A drag of 440 crosses most of the width and deletes the reading without asking.
    app.drag(centre, centre - QPointF(440, 0), 0.4);
    app.run(0.8);
    EXPECT_FALSE(app.find("inboxRow4"));
    // Looks the inbox up at each call, so the size is the current one after each deletion.
    const auto entries = [&app] {
        return findInbox(app.tree().state->playerData()->datas())->renderedTexts.size();
    };
    // One of the five readings is gone from the stored data, not just from the page.
    EXPECT_EQ(entries(), 4u);

    // Half as far: the row rests shifted by its height over its delete button.
    QQuickItem* row = app.find("inboxRow3");
    ASSERT_TRUE(row);
    const QPointF middle = app.centreOf(row);
    app.drag(middle, middle - QPointF(230, 0), 0.4);
    app.run(0.8);
    // The shorter swipe uncovers the button but deletes nothing yet.
    EXPECT_EQ(entries(), 4u);
    EXPECT_FALSE(app.tree().presentation->screen()->focus()->isOpen()) << "a swipe opens nothing";
    // The row is looked up again after the drag instead of trusting the earlier pointer, as the
    // list may have rebuilt it.
    row = app.find("inboxRow3");
    ASSERT_TRUE(row);
    // The last child is the part that slides. Its shift to the left equals the row's height, with
    // one unit allowed for rounding.
    QQuickItem* card = row->childItems().last();
    EXPECT_NEAR(card->x(), -row->height(), 1);
    app.screenshot("inbox-row-shifted-tr");
    app.tap("inboxRowDelete");
    app.run(0.8);
    EXPECT_EQ(entries(), 3u);

    // A short drag puts the row back.
    row = app.find("inboxRow2");
    ASSERT_TRUE(row);
    const QPointF start = app.centreOf(row);
    app.drag(start, start - QPointF(60, 0), 0.3);
    app.run(0.8);
    row = app.find("inboxRow2");
    ASSERT_TRUE(row);
    // Back at zero, so a drag of 60 is too short to leave the delete button uncovered.
    EXPECT_NEAR(row->childItems().last()->x(), 0, 1);
    EXPECT_EQ(entries(), 3u);
}

TEST(Inbox, TheEnglishInboxAndTheEmptyOne)
{
    InboxJourney app(true);
    app.openInbox();
    EXPECT_TRUE(app.findText("Coffee Reading"));
    // The same 12 minutes as in the Turkish run, worded in English.
    EXPECT_TRUE(app.findText("12 minutes left"));
    EXPECT_TRUE(app.findText("I am interpreting the dream you told me..."));
    app.screenshot("inbox-en");

    // The entries are removed straight from the data, so the list has to be told to draw itself
    // again before the empty page can show.
    findInbox(app.tree().state->playerData()->datas())->renderedTexts.clear();
    app.tree().inbox->list()->UpdateUI();
    app.run(0.5);
    EXPECT_TRUE(app.find("inboxEmpty"));
    app.screenshot("inbox-empty-en");
}

TEST(Inbox, TheReadyBannerSlidesOverTheChatAndAToastClosesItself)
{
    InboxJourney app;
    app.tap("talkButton");
    app.run(2);
    // Both messages are raised at once to show that the banner and the toast can stand on the
    // screen together.
    app.tree().inbox->banner()->SetNotification("Rüya Yorumu hazır!", 1);
    app.tree().inbox->toast()->LogSuccess("Yorumun için teşekkürler, gönderildi.");
    app.run(1.6);
    EXPECT_TRUE(app.findText("Rüya Yorumu hazır!"));
    EXPECT_TRUE(app.findText("Yorumun için teşekkürler, gönderildi."));
    app.screenshot("inbox-banner-tr", 0.2);
    app.run(6);
    // Just the toast is expected to be gone after this time; nothing is asked of the banner.
    EXPECT_FALSE(app.findText("Yorumun için teşekkürler, gönderildi."));
}

TEST(Inbox, TheRingsOfWaitingReadingsSitBesideTheBottomButtonsAndCoverNoWords)
{
    for (const bool english : {false, true}) {
        InboxJourney app(english);
        // A second reading being written.
        const Moment now{app.clock.now(), english ? Language::English : Language::Turkish};
        RenderedText::Text heart(now, "online dertles gpt", "");
        // Marked as opened like the dream, so neither waiting reading counts as news.
        heart.isOpened = true;
        heart.uIInformation = RenderedText::Text::UIInformation::made({}, now.unixSeconds() + 30 * 60, now);
        // Five minutes of a 35-minute wait have passed, against 20 of 32 for the dream, so the two
        // waiting readings stand at different stages.
        heart.uIInformation.firstTimeStamp = now.unixSeconds() - 5 * 60;
        appendToInbox(app.tree().state->playerData()->datas(), heart);
        app.tap("talkButton");
        ASSERT_TRUE(app.runUntil([&] { return app.tree().chat->manager()->isChatScreenActive(); }, 10));
        // The entry was appended behind the strip's back, so the strip is refreshed by hand.
        app.tree().inbox->strip()->ForceUpdateUI();
        app.run(4);
        QQuickItem* strip = app.find("inboxStrip");
        ASSERT_TRUE(strip);
        // Both rectangles are brought into the window's coordinates, because positions inside
        // different parents cannot be compared.
        const QRectF ring(strip->mapToItem(app.window().contentItem(), QPointF()), strip->size());
        // Under everything the chat says: below the answers and beside its buttons.
        QQuickItem* button = app.find("bottomButton1");
        ASSERT_TRUE(button);
        const QRectF foot(button->mapToItem(app.window().contentItem(), QPointF()), button->size());
        // The two must not overlap, and the strip may begin at most 10 units above the button's
        // upper edge. With the button's top at 900, a strip starting at 889 would fail.
        EXPECT_FALSE(ring.intersects(foot));
        EXPECT_GE(ring.top(), foot.top() - 10);
        EXPECT_FALSE(app.find("inboxNewsLogo")) << "the top bar's logo is away with the bar";
        app.screenshot(english ? "inbox-strip-en" : "inbox-strip-tr");
    }
}

} // namespace
} // namespace lurova::test
