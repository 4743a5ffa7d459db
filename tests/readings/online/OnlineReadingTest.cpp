// The online readings: the note's limit, the record with its profile and photos, and the waiting inbox entry,
// which stands only once the record and every photo are stored.
#include "model/Json.h"
#include "readings/online/OnlineFalData.h"
#include "readings/online/OnlineFalPanel.h"

#include "support/FakeBasics.h"

#include <gmock/gmock.h>

#include <QHash>
#include <QImage>
#include <QSignalSpy>

namespace lurova::test {
namespace {

using testing::ElementsAre;

// Replaces the panel's services with lambdas that record what they are given. Writes and uploads
// do not finish by themselves: their callbacks are kept, and a test completes them in the order
// and with the outcome it wants, passing an empty string for success and a message for failure.
struct OnlineReadingTest : testing::Test {
    OnlineReadingTest()
    {
        variables = {{"mod", "online dertles"}, {"isim", "deniz"},      {"dogum gunu", "14"},
                     {"dogum ayi", "3"},        {"dogum yili", "1991"}, {"dogum saati", "7"},
                     {"kaççocuk", "2"}};
        texts.dertlesAciklama = {"Anlat."};
        texts.dertlesBasariliAciklama = {"Aldım."};
        texts.dertlesBasarisizAciklama = {"Ulaşmadı."};
        texts.onlineFalAciklama = {"Fincanını yaz."};
        texts.onlineFalBasariliAciklama = {"Fincanın ulaştı."};
        texts.onlineFalBasarisizAciklama = {"Fincanın gönderilemedi."};
        texts.onlineRuyaBasariliAciklamaEn = {"Your dream is with me."};
    }

    // Built on first use and then kept, so a test can set the language or variables beforehand,
    // and resetting m_panel is enough to get a fresh panel from the next call.
    OnlineFalPanel& panel()
    {
        if (!m_panel)
            m_panel = std::make_unique<OnlineFalPanel>(
                OnlineFalPanel::Services{
                    .variable = [this](const QString& name) { return variables.value(name); },
                    .isTurkish = [this] { return turkish; },
                    .ClickVirtualButton = [this](const QString& mod) { handBacks << mod; },
                    .setOtomatikOdak = [this](bool paused) { this->paused = paused; },
                    .userId = [] { return QStringLiteral("u1"); },
                    .write =
                        [this](const QString& path, const QByteArray& json, QObject*,
                               std::function<void(const QString&)> done) {
                            writes << std::make_pair(path, json);
                            // Held back instead of called, which keeps the reading in its
                            // half-stored state until the test goes on.
                            pendingWrites.push_back(std::move(done));
                        },
                    .upload =
                        [this](const QString& path, const QByteArray&, QObject*,
                               std::function<void(const QString&)> done) {
                            uploads << path;
                            pendingUploads.push_back(std::move(done));
                        },
                    .requestGpt = [this](const QString& text,
                                         int type) { gpt << QString::number(type) + ":" + text; },
                    .addToInbox = [this](RenderedText::Text entry) { inbox.push_back(std::move(entry)); },
                    .serverSeconds = [] { return qint64(1767000000); },
                    .now =
                        [] {
                            return Moment{QDateTime(QDate(2026, 12, 29), QTime(9, 0)), Language::Turkish};
                        },
                },
                random, texts);
        return *m_panel;
    }

    static QImage photo()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        return image;
    }

    QHash<QString, QString> variables;
    BilgiEkraniSettings texts;
    FakeRandom random;
    bool turkish = true;
    bool paused = false;
    QStringList handBacks;
    QList<std::pair<QString, QByteArray>> writes;
    QStringList uploads;
    QStringList gpt;
    std::vector<std::function<void(const QString&)>> pendingWrites;
    std::vector<std::function<void(const QString&)>> pendingUploads;
    std::vector<RenderedText::Text> inbox;
    std::unique_ptr<OnlineFalPanel> m_panel;
};

TEST_F(OnlineReadingTest, TheNoteIsCutAtItsLimitAndAnEmptyOneSendsNothing)
{
    // The mode set by the fixture selects the kind of reading, and with it the title and
    // description checked here.
    panel().open(OnlineSohbetData{});
    EXPECT_TRUE(paused);
    EXPECT_EQ(panel().title(), "DERDİNİ ANLAT");
    EXPECT_EQ(panel().description(), "Anlat.");
    // The note is still empty at this point, so sending must stop before any write.
    panel().SendOnlineFal();
    EXPECT_TRUE(writes.isEmpty());
    // One character over the limit, to catch a cut that is off by one.
    panel().CheckOnlineFalUzunluk(QString(1001, u'ş'));
    EXPECT_EQ(panel().note().size(), 1000);
    EXPECT_EQ(panel().remaining(), 0);
    // A further character on a full note is cut again, and the field is told so that it drops it.
    QSignalSpy told(&panel(), &OnlineFalPanel::changed);
    panel().CheckOnlineFalUzunluk(QString(1000, u'ş') + u'x');
    EXPECT_EQ(panel().note(), QString(1000, u'ş'));
    EXPECT_EQ(told.count(), 1);
    panel().CheckOnlineFalUzunluk("Kısa");
    // Four characters of 1000 are used, which leaves 996.
    EXPECT_EQ(panel().remaining(), 996);
}

TEST_F(OnlineReadingTest, ACoffeeReadingStoresItsRecordAndPhotosBeforeItWaitsInTheInbox)
{
    // The panel is never opened explicitly: the third photo does it, matching the count of three
    // passed with each. The mode variable still names another kind of reading, so the coffee title
    // must come from the photos and not from that variable.
    for (int i = 0; i < 3; ++i)
        panel().OnlineFalPhotoProcess(photo(), false, 3);
    EXPECT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().title(), "ÖZEL FAL GÖNDERİMİ");
    panel().CheckOnlineFalUzunluk("Aşk hayatım ne olacak?");
    panel().SendOnlineFal();
    ASSERT_EQ(writes.size(), 1);
    const QString folder = writes[0].first;
    EXPECT_TRUE(folder.startsWith("OnlineFallar/u1/"));
    // Takes everything after the second slash, so a folder nested any deeper would give a longer
    // id and fail the length check.
    const QString id = folder.section('/', 2);
    EXPECT_EQ(id.size(), 6);
    // The uploads have started although the write is still unanswered, so neither waits for the
    // other. The photos lie in the record's own folder, numbered from 0 in the order they were
    // added.
    EXPECT_THAT(uploads, ElementsAre(folder + "/0.jpg", folder + "/1.jpg", folder + "/2.jpg"));

    const Json record = Json::parse(writes[0].second.toStdString());
    EXPECT_EQ(record["fal"], "Aşk hayatım ne olacak?");
    EXPECT_EQ(record["type"], 0);
    EXPECT_EQ(record["fotoCount"], 3);
    EXPECT_EQ(record["userID"], "u1");
    EXPECT_EQ(record["kullaniciAdi"], "deniz");
    // Day, month and year are joined as they stand in the variables, without padding: 14, 3 and
    // 1991.
    EXPECT_EQ(record["kullaniciDogumTarihi"], "14/3/1991");
    // An unset birth minute leaves the hour and the colon.
    EXPECT_EQ(record["kullaniciDogumSaati"], "7:");
    EXPECT_EQ(record["kullaniciKacCocuk"], "2");
    // The number of fields and the first key are both fixed here, so adding a field to the record
    // means changing this count as well.
    EXPECT_EQ(record.size(), 42u);
    EXPECT_EQ(record.begin().key(), "fal");

    // Nothing waits in the inbox until everything is stored.
    pendingWrites[0]({});
    // Four answers are due, one write and three uploads. After three of them the inbox must still
    // be empty; the fourth brings the entry.
    pendingUploads[0]({});
    pendingUploads[1]({});
    EXPECT_TRUE(inbox.empty());
    pendingUploads[2]({});
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].mod, "onlineFalHazirlaniyor");
    EXPECT_EQ(inbox[0].text, "Gönderdiğin fal özenle yorumlanıyor...");
    // The entry carries the id from the storage folder, which ties it to its stored record.
    EXPECT_EQ(inbox[0].ID, id);
    EXPECT_TRUE(inbox[0].isOpened);
    EXPECT_EQ(inbox[0].uIInformation.firstTimeStamp, 1767000000);
    EXPECT_EQ(panel().description(), "Fincanın ulaştı.");
}

// A cup photo picked again gives way to its replacement: the panel opens on the third photo shown.
TEST_F(OnlineReadingTest, AReplacedCupPhotoGoesBeforeThePanelOpens)
{
    panel().OnlineFalPhotoProcess(photo(), false, 3);
    panel().OnlineFalPhotoProcess(photo(), false, 3);
    panel().dropPhoto(0);
    panel().OnlineFalPhotoProcess(photo(), false, 3);
    // Three photos were added and one dropped, so two count. A panel that counted the calls
    // instead would have opened already.
    EXPECT_EQ(panel().photoCount(), 2);
    EXPECT_FALSE(panel().isOpen());
    panel().OnlineFalPhotoProcess(photo(), false, 3);
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(OnlineReadingTest, AFailedWriteOrUploadShowsTheFailureAndLeavesNoWaitingEntry)
{
    // Runs once with only the write failing and once with only an upload failing, as either alone
    // must keep the entry out of the inbox.
    for (const bool uploadFails : {false, true}) {
        SCOPED_TRACE(uploadFails ? "upload" : "write");
        inbox.clear();
        pendingWrites.clear();
        pendingUploads.clear();
        // Drops the panel of the previous round together with its photos; otherwise the new photos
        // would add to the old count.
        m_panel.reset();
        for (int i = 0; i < 3; ++i)
            panel().OnlineFalPhotoProcess(photo(), false, 3);
        panel().CheckOnlineFalUzunluk("Fincanım");
        panel().SendOnlineFal();
        pendingWrites[0](uploadFails ? QString() : QString("refused"));
        // The failing upload is the middle one, so a success arrives after it. That late success
        // must neither replace the failure text nor add the entry. In the write round, three
        // successes follow the failure in the same way.
        for (size_t i = 0; i < pendingUploads.size(); ++i)
            pendingUploads[i](uploadFails && i == 1 ? QString("timed out") : QString());
        EXPECT_TRUE(inbox.empty());
        EXPECT_EQ(panel().description(), "Fincanın gönderilemedi.");
    }
}

TEST_F(OnlineReadingTest, TheAiReadingsWriteNoRecordAndClosingHandsBackTheKind)
{
    // Set before the first call of panel(), so the title, the description and the final text are
    // all expected in English.
    turkish = false;
    variables["mod"] = "online ruya gpt";
    panel().open(OnlineSohbetData{});
    EXPECT_EQ(panel().title(), "TELL YOUR DREAM");
    panel().CheckOnlineFalUzunluk("I was flying over the sea.");
    panel().SendOnlineFal();
    // The reading goes out through the text request alone, recorded as its type, a colon and the
    // note.
    EXPECT_THAT(gpt, ElementsAre("0:I was flying over the sea."));
    EXPECT_TRUE(writes.isEmpty());
    // The success text stands at once, without any callback being completed, unlike a reading that
    // has to be stored.
    EXPECT_EQ(panel().description(), "Your dream is with me.");

    bool readingReset = false;
    panel().readingReset = [&] { readingReset = true; };
    // The word passed in is appended to the kind of reading to form the mode handed back. Closing
    // must also release the pause, clear the note and run the reset callback.
    panel().CloseOnileFalPanel("kapat");
    EXPECT_THAT(handBacks, ElementsAre("online ruya gpt kapat"));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(readingReset);
    EXPECT_TRUE(panel().note().isEmpty());
}

TEST(OnlineFalData, IdsAreSixCharactersOfTheReadingAlphabet)
{
    FakeRandom random;
    // One id shows only six characters, so many are drawn to give a stray character a chance to
    // appear. The permitted set has no q, w, x or zero.
    for (int i = 0; i < 50; ++i) {
        const QString id = OnlineFalData::CreateID(random);
        ASSERT_EQ(id.size(), 6);
        for (const QChar c : id)
            EXPECT_TRUE(QString("abcdefghijklmnouprstvyz123456789").contains(c)) << id.toStdString();
    }
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// Leaving says whether this opening sent anything, so that the chat does not promise a reading that was
// never sent.
TEST_F(OnlineReadingTest, LeavingHandsBackWhetherThisOpeningSentAReading)
{
    struct Case {
        const char* mod;
        bool send;
        const char* handBack;
    };
    // For each mode, an opening left without sending ends in one word and an opening that sent in
    // another.
    const Case cases[] = {
        {"online ruya gpt", false, "online ruya gpt vazgeç"},
        {"online ruya gpt", true, "online ruya gpt kapat"},
        {"online dertles", false, "online dertles vazgeç"},
        {"online dertles", true, "online dertles kapat"},
    };
    // All four cases share one panel. The third follows an opening that did send, so it fails
    // unless opening clears the memory of the earlier sending.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mod) + (c.send ? " sent" : " left"));
        handBacks.clear();
        variables["mod"] = c.mod;
        panel().open(OnlineSohbetData{});
        panel().CheckOnlineFalUzunluk("Bir şey yazdım.");
        if (c.send)
            panel().SendOnlineFal();
        panel().Leave();
        EXPECT_THAT(handBacks, ElementsAre(c.handBack));
    }
}

} // namespace
} // namespace lurova::test
