/*
 * Puts records on the fixture's online service, starts a fetch and compares the local inbox with
 * what is left online. Answers to readings and reviews look for their placeholder by id, while
 * broadcasts become entries of their own with a picture file beside them. A fetch finishes in
 * steps as the loop runs, so a test waits with until for a result it expects and with settle
 * before claiming that something did not happen. The upload hook decides whether taken answers may
 * be deleted online.
 */
#include "inbox/feeds/InboxFeeds.h"
#include "OnlineFixture.h"
#include "model/Inbox.h"
#include "server/FileStore.h"

#include <QDir>
#include <QFile>

namespace lurova::test {
namespace {

struct InboxFeedsTest : testing::Test, OnlineFixture {
    // Built on the first call and then kept, so one test's fetches share what the feeds remember
    // between reads.
    InboxFeeds& feeds()
    {
        if (!m_feeds) {
            m_feeds = std::make_unique<InboxFeeds>(
                database, storage, player, language, clock, random, dataFolder,
                InboxFeeds::Links{.uid = [this] { return uid; }, .inboxChanged = [this] { ++changes; }});
            m_feeds->setUpload([this](std::function<void(bool)> reached) {
                ++uploads;
                // Replies at once with the flag's value at that moment, so a test may change
                // uploadReaches up to the upload itself.
                reached(uploadReaches);
            });
        }
        return *m_feeds;
    }

    // The pointer returned is the one the list holds, so a test sees changes made to the entry in
    // place and can search for it by identity.
    RenderedText::Entry add(const QString& mod, const QString& id, const QString& text = "Bekliyor")
    {
        RenderedText::Text entry(Moment{clock.now(), Language::Turkish}, mod, text, {}, id, true, {});
        return appendToInbox(player.datas(), entry);
    }

    // A copy of the list's pointers, empty when there is no list yet. Changes to an entry show
    // through it, but additions and removals need a new call.
    std::vector<RenderedText::Entry> inbox()
    {
        const RenderedText* list = findInbox(player.datas());
        return list ? list->renderedTexts : std::vector<RenderedText::Entry>{};
    }

    int changes = 0;
    int uploads = 0;
    bool uploadReaches = true;
    std::unique_ptr<InboxFeeds> m_feeds;
};

TEST_F(InboxFeedsTest, ReadingAnswersWaitForTheRecordAndGoOnlineOnlyAfterTheUpload)
{
    const auto placeholder = add("dertlesHazirlaniyor", "r1");
    // Child "c" below has an empty id too; if empty ids were compared, its answer would overwrite
    // this text.
    const auto unnamed = add("kahve falı", "", "Kendi metni");
    // Child "a" finds its placeholder by id. In "b" the answer is a number, so it cannot be read.
    // "c" has no id to look for and becomes a new entry, which makes 2 + 1 = 3 in the inbox.
    put("OnlineFalYanitlari/" + uid, {{"a", {{"answer", "Sabırlı ol."}, {"id", "r1"}, {"type", 1}}},
                                      {"b", {{"answer", 5}}},
                                      {"c", {{"answer", "Rüyan güzel."}, {"id", ""}, {"type", 2}}}});
    bool done = false;
    feeds().GetOnlineFal([&done] { done = true; });
    settle();
    EXPECT_FALSE(done) << "nothing is taken before the record of this run is in place";
    EXPECT_EQ(placeholder->text, "Bekliyor");

    emit player.onUserDataReached();
    ASSERT_TRUE(until([&] { return done; }));
    EXPECT_EQ(placeholder->mod, "dertlesYanit");
    EXPECT_EQ(placeholder->text, "Sabırlı ol.");
    EXPECT_FALSE(placeholder->isOpened);
    EXPECT_EQ(placeholder->ID, "r1");
    EXPECT_EQ(unnamed->text, "Kendi metni") << "an empty id matches nothing";
    ASSERT_EQ(inbox().size(), 3u);
    EXPECT_EQ(inbox()[2]->mod, "ruyaYanit");
    EXPECT_EQ(inbox()[2]->text, "Rüyan güzel.");
    EXPECT_FALSE(inbox()[2]->isOpened);

    // Each taken child is deleted alone, after the upload; the unreadable one stays for staff to see.
    ASSERT_TRUE(until([&] { return at("OnlineFalYanitlari/" + uid).size() == 1; }));
    // Two answers were taken, "a" and "c", and one upload covers both.
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(at("OnlineFalYanitlari/" + uid).contains("b"));
}

TEST_F(InboxFeedsTest, AnAnswerStaysOnlineWhenTheUploadFails)
{
    emit player.onUserDataReached();
    uploadReaches = false;
    put("SohbetIncelemeleri/Yanitlar/" + uid, {{"k", {{"answer", "Teşekkürler!"}, {"id", "rv1"}}}});
    const auto note = add("adminCevapHazirlaniyor", "rv1", "Çok beğendim</i>");
    // The stamp is in milliseconds and falls on the same day as the path below, where the review
    // is filed under day-month-year without leading zeros, such as 5-3-2026.
    note->uIInformation.firstTimeStamp = clock.now().toMSecsSinceEpoch();
    const QDate day = clock.now().date();
    // The review has to exist, since a waiting note whose review is gone is removed.
    put(QString("SohbetIncelemeleri/TariheGore/%1-%2-%3/rv1").arg(day.day()).arg(day.month()).arg(day.year()),
        {{"incelemeID", "rv1"}});
    bool done = false;
    feeds().GetOnlineSystemMessages([&done] { done = true; });
    // The fetch reports its end even though the upload fails.
    ASSERT_TRUE(until([&] { return done; }));
    settle();
    // The user's own review text stays in front and the answer is joined below it, so the inbox
    // still has one entry.
    EXPECT_EQ(note->text, "Çok beğendim</i>\n\n<b>CEVAP</b>\nTeşekkürler!");
    EXPECT_EQ(note->mod, "adminCevap");
    EXPECT_FALSE(note->isOpened);
    EXPECT_EQ(uploads, 1);
    // The note already shows the answer here, but it has not reached the uploaded record, so the
    // online copy is kept.
    EXPECT_FALSE(at("SohbetIncelemeleri/Yanitlar/" + uid).is_null());
    EXPECT_EQ(inbox().size(), 1u);
}

TEST_F(InboxFeedsTest, ReviewNotesWhoseReviewIsGoneAreRemovedOnlyWhileTheyWait)
{
    emit player.onUserDataReached();
    const qint64 stamp = clock.now().toMSecsSinceEpoch();
    const QDate day = clock.now().date();
    const QString dayKey = QString("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
    const auto kept = add("adminCevapHazirlaniyor", "kept");
    const auto gone = add("adminCevapHazirlaniyor", "gone");
    const auto answered = add("adminCevapHazirlaniyor", "answered");
    // One stamp for the three notes sends their checks to the same day, where just "kept" is
    // found.
    for (const auto& note : {kept, gone, answered})
        note->uIInformation.firstTimeStamp = stamp;
    put("SohbetIncelemeleri/TariheGore/" + dayKey + "/kept",
        {{"incelemeID", "kept"}, {"userID", uid.toStdString()}});

    feeds().GetOnlineSystemMessages([] {});
    // An answer reaches this note while its check is on its way.
    answered->mod = "adminCevap";
    // The check of "answered" went out while the note still waited, and it finds no review either.
    // The note survives because its mod is looked at again when the reply comes.
    settle();
    const auto left = inbox();
    EXPECT_EQ(left.size(), 2u);
    EXPECT_NE(std::ranges::find(left, kept), left.end());
    EXPECT_NE(std::ranges::find(left, answered), left.end());
    EXPECT_EQ(std::ranges::find(left, gone), left.end());
}

TEST_F(InboxFeedsTest, ALiveBroadcastArrivesOnceWithItsPicture)
{
    emit player.onUserDataReached();
    const qint64 tomorrow = clock.now().addDays(1).toSecsSinceEpoch();
    const qint64 yesterday = clock.now().addDays(-1).toSecsSinceEpoch();
    // The picture is on the server before the broadcast that names it, as id plus extension: "m1"
    // and ".png".
    service->api().files().write({{"SystemMessages", "m1.png"}}, "PNG bytes", 0);
    // Three of the six are taken: "a", "e" and "f". "b" has type 2, "c" is past its destroyDate
    // and "d" is not an object.
    put("SystemMessages",
        {{"a",
          {{"title", "Yeni ay"},
           {"titleEn", "New moon"},
           {"message", "Dilek tut."},
           {"messageEn", "Make a wish."},
           {"iD", "m1"},
           {"extension", ".png"},
           {"destroyDate", tomorrow},
           {"type", 1}}},
         {"b", {{"title", "Başka uygulama"}, {"iD", "m2"}, {"destroyDate", tomorrow}, {"type", 2}}},
         {"c", {{"title", "Eski"}, {"iD", "m3"}, {"destroyDate", yesterday}, {"type", 0}}},
         {"d", "bozuk"},
         {"e", {{"title", "Kimliksiz"}, {"message", "Herkese."}, {"destroyDate", tomorrow}}},
         {"f", {{"title", "Yol"}, {"iD", "../x"}, {"extension", ".png"}, {"destroyDate", tomorrow}}}});
    QDir().mkpath(dataFolder.path("SystemMessages"));
    // No entry names this file, so the read is expected to clear it away.
    QFile stale(dataFolder.path("SystemMessages/old.png"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    feeds().GetOnlineSystemMessages([] {});
    // The entry does not depend on the download, so the file is waited for separately.
    ASSERT_TRUE(until([&] { return QFile::exists(dataFolder.path("SystemMessages/m1.png")); }));
    settle();
    auto entries = inbox();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->ID, "m1");
    EXPECT_EQ(entries[0]->text, "Dilek tut.");
    EXPECT_EQ(entries[0]->uIInformation.title, "Yeni ay");
    EXPECT_EQ(entries[0]->uIInformation.onlinePhotoID, "m1.png");
    EXPECT_FALSE(entries[0]->isOpened);
    EXPECT_EQ(entries[1]->ID, "e") << "a broadcast without an id is known by its key";
    // "../x" with ".png" would lead out of the picture folder, so the entry comes without a
    // picture.
    EXPECT_EQ(entries[2]->uIInformation.onlinePhotoID, "") << "a picture name that is no plain file name";
    EXPECT_FALSE(QFile::exists(dataFolder.path("SystemMessages/old.png")));

    feeds().GetOnlineSystemMessages([] {});
    settle();
    EXPECT_EQ(inbox().size(), 3u) << "taken once";
    EXPECT_TRUE(QFile::exists(dataFolder.path("SystemMessages/m1.png")));

    // Swiped away: its picture goes at the next read.
    std::erase(findInbox(player.datas())->renderedTexts, entries[0]);
    feeds().GetOnlineSystemMessages([] {});
    settle();
    EXPECT_FALSE(QFile::exists(dataFolder.path("SystemMessages/m1.png")));
    // "m1" is still published when this read runs, yet it does not return: 3 - 1 = 2. Having been
    // taken is therefore remembered apart from the entries in the list.
    EXPECT_EQ(inbox().size(), 2u);

    // Withdrawn by staff: with nothing published, a picture goes although its entry stays.
    QFile kept(dataFolder.path("SystemMessages/e.png"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    // Writing null empties the whole branch, which is a different case from a branch whose
    // broadcasts are all known.
    put("SystemMessages", nullptr);
    feeds().GetOnlineSystemMessages([] {});
    settle();
    EXPECT_FALSE(QFile::exists(dataFolder.path("SystemMessages/e.png")));
    EXPECT_EQ(inbox().size(), 2u);
}

TEST(InboxFeedIds, EightCharactersOfTheAlphabet)
{
    FakeRandom random;
    const QString id = InboxFeeds::CreateID(random);
    EXPECT_EQ(id.size(), 8);
    // Checks that each character drawn belongs to the alphabet, which has no 0, g or o among
    // others; how evenly they are drawn is not tested.
    for (const QChar c : id)
        EXPECT_TRUE(QStringLiteral("acbdefhijklmnzxvwq123456789").contains(c)) << id.toStdString();
}

} // namespace
} // namespace lurova::test
