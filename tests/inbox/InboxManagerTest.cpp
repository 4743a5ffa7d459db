/*
 * Drives the inbox page's row model on a fake clock and loop. Entries go into the player's list,
 * UpdateUI sorts them and binds the rows, and taps, swipes and role reads then work by row number.
 * The list may grow or be sorted again between two bindings, so the tests hold the model to the
 * entry a row showed and not to its position. Speed-up offers, saves and picture requests leave
 * through the links, where the tests record them.
 */
#include "inbox/list/InboxManager.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "model/Inbox.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Two modes are enough here: one that can be swiped away and one with deletable off, used for a
// reading still being prepared.
BilgiEkraniSettings::Inbox inboxSettings()
{
    BilgiEkraniSettings::Inbox inbox;
    BilgiEkraniSettings::Inbox::InboxElement cup;
    cup.mod = QStringLiteral("kahve falı");
    cup.title = QStringLiteral("Kahve Falı");
    cup.notReadyText = QStringLiteral("Fincanına bakıyorum...");
    cup.priority = 3;
    BilgiEkraniSettings::Inbox::InboxElement preparing;
    preparing.mod = QStringLiteral("onlineFalHazirlaniyor");
    preparing.deletable = false;
    inbox.inboxElements = {cup, preparing};
    return inbox;
}

struct InboxManagerTest : testing::Test {
    // The first inbox() call hands the links over, so a test that adds one, such as fetchPicture,
    // does it before that call.
    InboxManagerTest()
    {
        links.openSpeedUp = [this](const RenderedText::Entry& entry) { offered.push_back(entry); };
        links.save = [this] { ++saves; };
    }

    // With readyInMinutes at 0 the entry is ready at once. Fractions work because the product is
    // cut to whole seconds, not the minutes: 1.5 gives 90 seconds.
    RenderedText::Entry add(const char* text, bool opened, double readyInMinutes = 0)
    {
        const Moment now{fake.clock.now(), Language::Turkish};
        RenderedText::Text entry(now, QStringLiteral("kahve falı"), QString::fromUtf8(text));
        entry.isOpened = opened;
        if (readyInMinutes > 0)
            entry.uIInformation = RenderedText::Text::UIInformation::made(
                {}, now.unixSeconds() + qint64(readyInMinutes * 60), now);
        return appendToInbox(player.datas(), entry);
    }

    // Members are built in this order and destroyed in reverse. The language and the player take
    // parts of fake, so it comes first; the manager comes last and goes before what it was given.
    FakePlatform fake;
    LocalizationManagerLurova language{fake.desktop};
    SaveData saveData{fake.dataFolder};
    CurrentPlayerData player{language, fake.clock, saveData, {}, {}};
    std::vector<RenderedText::Entry> offered;
    int saves = 0;
    InboxManager::Links links;
    std::unique_ptr<InboxManager> manager;

    InboxManager& inbox()
    {
        if (!manager)
            manager =
                std::make_unique<InboxManager>(player, language, fake.clock, fake.loop, fake.dataFolder,
                                               inboxSettings(), QStringLiteral("destek@lurova.test"), links);
        return *manager;
    }
    // Despite the name this reads the preview text, which tells entries of one mode apart where
    // their title would not.
    QString titleOf(int row)
    {
        return inbox().data(inbox().index(row), InboxManager::PreviewRole).toString();
    }
};

TEST_F(InboxManagerTest, TapOpensTheEntryItShowedThoughTheListIsSortedAgain)
{
    add("Eski yorum", true);
    // Unread entries sort above opened ones, so this one takes row 0.
    const auto fresh = add("Yeni yorum", false);
    inbox().UpdateUI();
    ASSERT_EQ(titleOf(0), "Yeni yorum");

    RenderedText::Entry opened;
    QObject::connect(&inbox(), &InboxManager::opened,
                     [&opened](const RenderedText::Entry& e) { opened = e; });
    // Another entry arrives after the rows were bound: positions in the list shift, the rows do not.
    add("Üçüncü", false);
    // No UpdateUI has run since the third entry came in, so row 0 is still bound to the entry it
    // displayed.
    inbox().tap(0);
    EXPECT_EQ(opened, fresh);
    EXPECT_TRUE(fresh->isOpened);
    EXPECT_GE(saves, 1);
}

TEST_F(InboxManagerTest, SwipeRemovesOnlyReadyEntries)
{
    add("Hazır", true);
    // Same mode and both opened, so the waiting entry sorts first: row 0 is waiting and row 1 is
    // the ready one.
    const auto waiting = add("", true, 20);
    inbox().UpdateUI();
    ASSERT_EQ(inbox().rowCount(), 2);
    EXPECT_TRUE(inbox().data(inbox().index(0), InboxManager::WaitingRole).toBool());
    EXPECT_FALSE(inbox().DeleteElement(0));
    EXPECT_TRUE(inbox().DeleteElement(1));
    // While the row slides out another entry arrives and the rows are sorted again: the entry the row
    // showed is the one that goes.
    const auto fresh = add("Yeni", false);
    inbox().UpdateUI();
    // Accepting the swipe removes nothing yet, so the two old entries and the new one are all
    // there until the slide ends.
    EXPECT_EQ(inbox().rowCount(), 3);
    fake.run(InboxManager::kSlideSeconds + 0.1);
    ASSERT_EQ(inbox().rowCount(), 2);
    // The new unread entry pushed the swiped one down from row 1 to row 2. Deleting by the old row
    // number would have removed the waiting entry instead.
    EXPECT_EQ(inbox().entryAt(0), fresh);
    EXPECT_EQ(inbox().entryAt(1), waiting);
}

TEST_F(InboxManagerTest, AReadyEntryThatMayNotBeDeletedNeitherOpensNorGoes)
{
    const Moment now{fake.clock.now(), Language::Turkish};
    // It has text and no time to wait for, so the mode's deletable setting is what holds back both
    // the tap and the swipe.
    const auto placeholder =
        appendToInbox(player.datas(), RenderedText::Text(now, "onlineFalHazirlaniyor", "Falın hazırlanıyor.",
                                                         {}, "r1", true, {}));
    inbox().UpdateUI();
    int opened = 0;
    QObject::connect(&inbox(), &InboxManager::opened, [&opened] { ++opened; });
    inbox().tap(0);
    EXPECT_FALSE(inbox().DeleteElement(0));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(inbox().entryAt(0), placeholder);
}

TEST_F(InboxManagerTest, SpeedUpIsOfferedOnlyNearTheEndForTheTappedEntry)
{
    const auto far = add("", true, 45);
    // Both entries wait, and the newer one goes on top, so the one with 45 minutes left is in row
    // 1.
    const auto near = add("", true, 20);
    inbox().UpdateUI();
    ASSERT_EQ(inbox().entryAt(1), far);
    inbox().tap(1);
    EXPECT_TRUE(offered.empty()) << "45 minutes left";

    // A new unread entry sorts the list again before the rows are bound anew: the top row still offers the
    // entry it showed.
    add("Yeni okunmamış", false);
    // Sorts the player's list directly and leaves the bound rows alone, which makes the two
    // disagree: the unread entry now leads the list while row 0 still shows the one with 20
    // minutes left.
    UpdateListPriorty(*findInbox(player.datas()), inboxSettings(), fake.clock.now().toSecsSinceEpoch());
    inbox().tap(0);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], near);
}

TEST_F(InboxManagerTest, WaitingEntryIsAnnouncedByTheRefreshAfterItsTime)
{
    // Ready after 90 seconds: the first refresh comes before that and the second one after it.
    const auto waiting = add("Fincanında bir kuş var.", true, 1.5);
    inbox().UpdateUI();
    EXPECT_TRUE(inbox().data(inbox().index(0), InboxManager::WaitingRole).toBool());
    fake.run(InboxManager::kWaitingRefreshSeconds + 1);
    EXPECT_TRUE(inbox().data(inbox().index(0), InboxManager::WaitingRole).toBool());
    fake.run(InboxManager::kWaitingRefreshSeconds + 1);
    EXPECT_FALSE(inbox().data(inbox().index(0), InboxManager::WaitingRole).toBool());
    EXPECT_TRUE(inbox().data(inbox().index(0), InboxManager::UnreadRole).toBool());
    // A stamp of 0 means there is no time left to wait for; the same refresh also turned the entry
    // unread.
    EXPECT_EQ(waiting->uIInformation.showTimeStamp, 0);
}

TEST_F(InboxManagerTest, BroadcastPictureIsReadOrFetchedOnlyUnderAPlainName)
{
    QStringList fetched;
    links.fetchPicture = [&fetched](const QString& name) { fetched << name; };
    // The three broadcasts share one id and differ by picture name. The last one added is on top,
    // so the rows run yilbasi.png, ../yilbasi.png, eksik.png.
    auto add_broadcast = [this](const char* photo) {
        const Moment now{fake.clock.now(), Language::Turkish};
        appendToInbox(player.datas(), RenderedText::Text(now, "sistem", "Duyuru", {}, "b1",
                                                         RenderedText::Text::UIInformation::broadcast(
                                                             "Yeni yıl", QString::fromUtf8(photo))));
    };
    QDir().mkpath(fake.dataFolder.path("SystemMessages"));
    QFile picture(fake.dataFolder.path("SystemMessages/yilbasi.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // These bytes are no real image; the row needs just the path of an existing file.
    picture.write("png");
    picture.close();
    add_broadcast("eksik.png");
    add_broadcast("../yilbasi.png");
    add_broadcast("yilbasi.png");
    inbox().UpdateUI();
    EXPECT_TRUE(inbox().data(inbox().index(0), InboxManager::PhotoRole).toString().endsWith("/yilbasi.png"));
    EXPECT_TRUE(inbox().data(inbox().index(1), InboxManager::PhotoRole).toString().isEmpty());
    // A picture that is not in the folder yet is fetched, once while the page lives.
    EXPECT_TRUE(inbox().data(inbox().index(2), InboxManager::PhotoRole).toString().isEmpty());
    inbox().UpdateUI();
    // The name with "../" is missing here as well: it is neither read from the folder nor asked
    // for. The second UpdateUI adds no repeat of eksik.png.
    EXPECT_EQ(fetched, QStringList{"eksik.png"});
}

} // namespace
} // namespace lurova::test
