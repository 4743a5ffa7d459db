// The coffee reading as a user meets it on a machine without a camera: the home screen's coffee tile, the
// camera that cannot be reached, the gallery offered instead, three cup photos of our own picked one after
// another and named by the server's stand-in classifier, and the reading of the cup.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "model/Inbox.h"
#include "presentation/AnswerBubble.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "server/Api.h"
#include "server/FileStore.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "server/classification/ClassifierStandIn.h"

#include "support/DrawnCup.h"
#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include "Profile.h"

#include <QBuffer>
#include <QQuickItem>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

// Deniz Aydın, a married teacher of 35 born in Bursa: a Pisces with Aries rising and the Moon in Cancer.
const ChatVariable kDeniz[] = {
    {"isim", "deniz"},        {"soyisim", "aydın"},   {"cinsiyet", "kadın"}, {"dogum yili", "1991"},
    {"dogum ayi", "3"},       {"dogum gunu", "14"},   {"dogum saati", "7"},  {"dogum dakikasi", "45"},
    {"burc", "balık"},        {"yukselen", "koç"},    {"ayburcu", "yengeç"}, {"dogum sehri", "bursa"},
    {"medeni durum", "evli"}, {"meslek", "öğretmen"}, {"yas", "35"},
};

struct PhotoJourney : WindowHarness {
    PhotoJourney()
    {
        for (int i = 0; i < 3; ++i)
            drawCup(pictures.filePath(QString("fincan-%1.png").arg(i + 1)), i + 1);
        settings.set("gallery.folder", pictures.path());
        // The device is online: the server answers its health checks.
        http.route("/health", R"({"status":"ok"})");
        // The app's classification requests go to the server's stand-in, as they do with no service set.
        http.route("/classification/", [this](const HttpRequest& request) {
            server::ApiRequest call{.method = request.method, .target = request.url.path().toUtf8()};
            for (const auto& [name, value] : request.headers)
                call.headers.insert(name.toLower(), value);
            call.body = request.body;
            const server::ApiResponse answer =
                standIn.handle(call, request.url.path().toUtf8().mid(int(strlen("/classification"))), true);
            return HttpResponse{answer.status, answer.body, {}};
        });
    }

    CurrentPlayerData& player() { return *tree().state->playerData(); }

    // In the chat as Deniz, once the start has settled.
    void intoTheChat()
    {
        startInTheChat();
        run(3);
        giveProfile(player(), kDeniz);
    }

    // Picks the first photos of the gallery for the reader, all in one go.
    void pickForTheReader(int photos)
    {
        GalleryPicker& gallery = *tree().readings->gallery();
        ASSERT_TRUE(runUntil([&] { return gallery.isOpen(); }, 30));
        run(0.5);
        for (int i = 0; i < photos; ++i)
            tap("galleryPicture" + QString::number(i));
        if (gallery.room() > 1)
            tap("galleryConfirm");
        ASSERT_TRUE(runUntil([&] { return !gallery.isOpen(); }, 2));
    }

    QTemporaryDir pictures;
    server::classification::ClassifierStandIn standIn;
};

// How far apart two pictures look: the mean difference of their channels, both drawn 64 pixels square.
int pictureDistance(const QImage& a, const QImage& b)
{
    constexpr int kSide = 64;
    const QImage small = a.scaled(kSide, kSide).convertToFormat(QImage::Format_RGB32);
    const QImage other = b.scaled(kSide, kSide).convertToFormat(QImage::Format_RGB32);
    int sum = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QColor p = small.pixelColor(x, y), q = other.pixelColor(x, y);
            sum +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (kSide * kSide * 3);
}

void readACupFromTheGallery(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PhotoJourney app;
    // A first start follows the device's language, the chats' packages too.
    app.desktop.language = english ? Language::English : Language::Turkish;
    app.startAtHome([&] {
        giveProfile(app.player(), kDeniz);
        app.player().AddElementToChatVariableList("language", english ? "1" : "0");
        app.player().datas().energy = 8;
    });
    app.run(2);
    // The coffee tile, among the suggestions or else in the whole menu.
    QQuickItem* tile = app.findText(english ? "Coffee" : "Kahve Falı");
    if (!tile) {
        app.tap("openQuickMenu");
        app.run(1);
        tile = app.findText(english ? "Coffee" : "Kahve Falı");
    }
    ASSERT_TRUE(tile);
    app.tap(tile);
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "kahve falı"; }, 10));
    ASSERT_TRUE(app.waitFor("answer1"));
    app.run(3);
    app.screenshot("photo-roads" + suffix);

    // This machine has no camera: the chat offers the gallery in its place.
    app.tap("answer1");
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "kamera izni yok"; }, 20));
    app.run(4);
    app.screenshot("photo-no-camera" + suffix);

    app.tap("answer1");
    ASSERT_TRUE(app.waitFor("gallerySheet", 30));
    app.run(1);
    app.screenshot("photo-gallery" + suffix);
    KahveFalManager& reading = *app.tree().readings->photos();
    GalleryPicker& gallery = *app.tree().readings->gallery();
    // The files are browsed on a page of our own, in the interface language, from the pictures' folder.
    app.tap("galleryFiles");
    app.run(0.5);
    EXPECT_TRUE(app.find("galleryUp"));
    EXPECT_TRUE(app.findText(english ? "Back to the gallery" : "Galeriye dön"));
    app.screenshot("photo-files" + suffix);
    app.tap("galleryFiles");
    app.run(0.5);
    // Two photos chosen together: the page counts them and names the slot that comes next.
    EXPECT_TRUE(app.findText(english ? "Next: Cup · 0/3" : "Sıradaki: Fincan · 0/3"));
    // The gallery lists the newest first: the files are kept in the order they were picked.
    QStringList chosen = {gallery.pictures().value(0).toLocalFile(),
                          gallery.pictures().value(1).toLocalFile()};
    app.tap("galleryPicture0");
    app.tap("galleryPicture1");
    EXPECT_TRUE(app.find("gallerySelected1"));
    EXPECT_TRUE(app.findText("2/3"));
    app.screenshot("photo-two-chosen" + suffix, 0.3);
    app.tap("galleryConfirm");
    ASSERT_TRUE(app.runUntil([&] { return !gallery.isOpen(); }, 2));
    ASSERT_TRUE(app.runUntil([&] { return reading.photoLabelNames().size() == 2; }, 10));
    app.screenshot("photo-two-picked" + suffix, 0.3);
    // Open again for the last one, the two it holds ticked.
    ASSERT_TRUE(app.runUntil([&] { return gallery.isOpen(); }, 10));
    app.run(0.5);
    EXPECT_TRUE(app.find("galleryHeld0"));
    EXPECT_TRUE(app.findText(english ? "Next: Saucer · 2/3" : "Sıradaki: Tabak · 2/3"));
    app.screenshot("photo-last-one" + suffix, 0.3);
    chosen << gallery.pictures().value(2).toLocalFile();
    app.tap("galleryPicture2");
    ASSERT_TRUE(app.runUntil([&] { return !gallery.isOpen(); }, 2));
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "kahve falı fincan değerlendirme"; }, 20));
    EXPECT_TRUE(reading.filePath().isEmpty());
    app.run(8);
    EXPECT_TRUE(app.findText(english ? "cup" : "fincan") != nullptr);
    app.screenshot("photo-reading" + suffix);

    // The reading is kept in the inbox as a coffee reading, with the cup's icon.
    ChatManager& chat = *app.tree().chat->manager();
    ASSERT_TRUE(app.runUntil([&] { return !chat.isCreatingBubbles(); }, 60));
    app.run(1);
    app.tap("bottomButton1");
    ASSERT_TRUE(app.waitFor("inboxRow0", 10));
    app.run(1);
    QQuickItem* title = app.find("inboxRowTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), english ? "Coffee Reading" : "Kahve Falı");
    app.screenshot("photo-reading-kept" + suffix);

    // Opened from the inbox, the reading shows the three cup photos it was read from, in the order picked.
    app.tap("inboxRow0");
    app.run(1.5);
    const PanelShowWholeTextManager& focus = *app.tree().presentation->screen()->focus();
    ASSERT_TRUE(focus.isOpen());
    ASSERT_EQ(focus.cards().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QImage shown(focus.cards()[i].toLocalFile());
        ASSERT_FALSE(shown.isNull()) << focus.cards()[i].toString().left(80).toStdString();
        // The photo is the one picked in its place, nearer to it than to the other two.
        std::vector<int> distances;
        for (const QString& file : chosen)
            distances.push_back(pictureDistance(shown, QImage(file)));
        EXPECT_EQ(std::min_element(distances.begin(), distances.end()) - distances.begin(), i);
        EXPECT_LT(distances[size_t(i)], 12);
    }
    app.screenshot("photo-reading-opened" + suffix);
}

TEST(PhotoJourney, ACoffeeCupFromThreeGalleryPhotosIsRead)
{
    readACupFromTheGallery(false);
}

TEST(PhotoJourney, TheEnglishReadingSpeaksEnglish)
{
    readACupFromTheGallery(true);
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// A dream written for the reader and left unsent: the panel over the chat, the note and what is left of it,
// and the chat again.
TEST(PhotoJourney, ADreamIsWrittenInTheOnlinePanel)
{
    PhotoJourney app;
    app.intoTheChat();
    app.tree().chat->manager()->ClickVirtualButton("online ruya");
    ASSERT_TRUE(app.waitFor("onlineFal", 30));
    app.run(1);
    OnlineFalPanel& panel = *app.tree().readings->online();
    EXPECT_EQ(panel.title(), "ÖZEL RÜYA YORUMU");
    app.tap("onlineFalNote");
    app.type("Denizin üstünde uçuyordum, altımda beyaz kuşlar vardı.");
    app.run(0.5);
    EXPECT_EQ(panel.remaining(), 1000 - int(panel.note().size()));
    EXPECT_TRUE(panel.note().startsWith("Denizin"));
    app.screenshot("online-dream-tr");
    // Nothing was sent: the chat hears that the user left.
    app.tap("onlineFalClose");
    ASSERT_TRUE(
        app.runUntil([&] { return app.player().Mod() == QString::fromUtf8("online ruya vazgeç"); }, 10));
    EXPECT_FALSE(panel.isOpen());
    app.run(4);
    app.screenshot("online-dream-closed-tr");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// A palm from the gallery: the stand-in takes it for a right palm, the photo is shown while it is read.
TEST(PhotoJourney, APalmFromTheGalleryIsReadWithItsPhotoShown)
{
    PhotoJourney app;
    app.intoTheChat();
    app.tree().chat->manager()->ClickVirtualButton("el falı fotoğraf seç");
    GalleryPicker& gallery = *app.tree().readings->gallery();
    ASSERT_TRUE(app.runUntil([&] { return gallery.isOpen(); }, 30));
    app.run(0.5);
    app.tap("galleryPicture0");
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "el falı sağ el değerlendirme"; }, 20));
    KahveFalManager& reading = *app.tree().readings->photos();
    EXPECT_TRUE(reading.examinedShown());
    ASSERT_TRUE(app.waitFor("examinedPhoto", 10));
    app.run(4);
    app.screenshot("photo-palm-tr");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// Three cup photos for the reader, sent while the server refuses to store them: the panel says so, and no
// entry waits in the inbox for an answer that cannot come.
TEST(PhotoJourney, ACupForTheReaderThatCannotBeStoredLeavesNoWaitingEntry)
{
    PhotoJourney app;
    app.intoTheChat();
    app.http.route("/db/OnlineFallar/", R"({"error":"refused"})", 503);
    app.tree().chat->manager()->ClickVirtualButton("online kahve falı fotoğraf seç");
    ASSERT_NO_FATAL_FAILURE(app.pickForTheReader(3));
    ASSERT_TRUE(app.waitFor("onlineFal", 10));
    OnlineFalPanel& panel = *app.tree().readings->online();
    EXPECT_EQ(panel.photoCount(), 3);
    app.tap("onlineFalNote");
    app.type("Yeni işim hayırlı olacak mı?");
    app.run(0.5);
    app.screenshot("online-cup-tr");
    const auto inboxSize = [&] {
        const RenderedText* inbox = findInbox(app.player().datas());
        return inbox ? inbox->renderedTexts.size() : size_t(0);
    };
    const size_t before = inboxSize();
    app.tap("onlineFalSend");
    ASSERT_TRUE(app.runUntil([&] { return !panel.sending(); }, 10));
    EXPECT_EQ(panel.description(), "Fincanın gönderilemedi; bağlantını kontrol edip yeniden dener misin?");
    EXPECT_EQ(inboxSize(), before);
    app.screenshot("online-cup-failed-tr");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// The same cup sent to a real server in this process: the record with its profile lands under the account,
// the three photos beside it, and only then the entry waits in the inbox.
struct ServerPhotoJourney : PhotoJourney {
    LoopbackServer service{*this, {.seeded = false}};
};

TEST(PhotoJourney, ACupForTheReaderIsStoredOnTheServerWithItsPhotos)
{
    ServerPhotoJourney app;
    app.startInTheChat();
    const server::ApiResponse account =
        app.service->api().handle({.method = "POST", .target = "/auth/anonymous"});
    const server::Json signedIn = server::Json::parse(account.body.toStdString());
    const QString uid = QString::fromStdString(signedIn.value("uid", ""));
    ASSERT_FALSE(uid.isEmpty());
    app.tree().services->serverSession.setAccount(uid, QString::fromStdString(signedIn.value("token", "")));
    app.run(3);
    giveProfile(app.player(), kDeniz);
    app.tree().chat->manager()->ClickVirtualButton("online kahve falı fotoğraf seç");
    ASSERT_NO_FATAL_FAILURE(app.pickForTheReader(3));
    ASSERT_TRUE(app.waitFor("onlineFal", 10));
    OnlineFalPanel& panel = *app.tree().readings->online();
    panel.CheckOnlineFalUzunluk("Yeni işim hayırlı olacak mı?");
    app.tap("onlineFalSend");
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return !panel.sending(); }, 20));
    EXPECT_EQ(panel.description(), "Fincanın falcıma ulaştı. Yorumu hazır olunca gelen kutuna bırakacağım.");

    const server::Json readings = app.service->api().tree().read({{"OnlineFallar", uid}});
    ASSERT_TRUE(readings.is_object());
    ASSERT_EQ(readings.size(), 1u);
    const std::string id = readings.begin().key();
    const server::Json& record = readings.begin().value();
    EXPECT_EQ(record["fal"], "Yeni işim hayırlı olacak mı?");
    EXPECT_EQ(record["fotoCount"], 3);
    EXPECT_EQ(record["kullaniciMedeniDurum"], "evli");
    for (const char* photo : {"0.jpg", "1.jpg", "2.jpg"}) {
        const auto stored = app.service->api().files().read(
            {{"OnlineFallar", uid, QString::fromStdString(id), QString::fromLatin1(photo)}});
        ASSERT_TRUE(stored) << photo;
        EXPECT_FALSE(QImage::fromData(*stored).isNull()) << photo;
    }
    const RenderedText* inbox = findInbox(app.player().datas());
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->renderedTexts.back()->mod, "onlineFalHazirlaniyor");
    EXPECT_EQ(inbox->renderedTexts.back()->ID.toStdString(), id);
    app.screenshot("online-cup-sent-tr");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// The face reading of the profile photo reads the photo the account uses now: a PNG, while an older JPEG of
// the same account, a blank one, still lies beside it.
struct ProfileFaceJourney : PhotoJourney {
    LoopbackServer service{*this};
};

TEST(PhotoJourney, TheFaceReadingOfTheProfilePhotoReadsTheCurrentPhoto)
{
    ProfileFaceJourney app;
    ASSERT_TRUE(app.signInAnonymously());
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.tree().startup->chatOpen(); }, 20));
    const QString uid = app.tree().services->accounts.currentUser()->uid;
    const auto bytesOf = [](const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    QImage blank(320, 320, QImage::Format_RGB32);
    blank.fill(Qt::black);
    app.service->api().files().write({{"UserImages", uid + ".jpg"}}, bytesOf(blank, "JPEG"), 0);
    app.service->api().files().write({{"UserImages", uid + ".png"}},
                                     bytesOf(QImage(app.pictures.filePath("fincan-1.png")), "PNG"), 0);
    app.player().datas().profilePhotoLink = uid + ".png";
    app.player().datas().energy = 12;

    // Home, and back into the chat through the face reading's tile.
    ChatManager& chat = *app.tree().chat->manager();
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return !chat.isCreatingBubbles(); }, 30));
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !chat.isChatScreenActive(); }, 5));
    app.run(1);
    QQuickItem* tile = app.findText("Yüz Falı");
    if (!tile) {
        app.tap("openQuickMenu");
        app.run(1);
        tile = app.findText("Yüz Falı");
    }
    ASSERT_TRUE(tile);
    app.tap(tile);
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == QString::fromUtf8("yüz falı"); }, 10));
    QQuickItem* answer = nullptr;
    ASSERT_TRUE(
        app.runUntil([&] { return (answer = app.findText("Profil fotoğrafıma bak")) != nullptr; }, 20));
    app.run(0.5);
    app.tap(app.findText("Profil fotoğrafıma bak"));
    ASSERT_TRUE(app.runInRealTimeUntil(
        [&] {
            return app.player().Mod().startsWith(QString::fromUtf8("yüz falı ")) &&
                   app.player().Mod().endsWith(QString::fromUtf8("değerlendirme"));
        },
        20));
    EXPECT_EQ(app.player().Mod(), QString::fromUtf8("yüz falı insan değerlendirme"));
    app.run(3);
    app.screenshot("photo-profile-face-tr");
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// A cup for the reader whose first photo is picked again: the tile keeps the new photo, the next pick goes
// to the next tile, and the photos sent are the photos shown.
TEST(PhotoJourney, APhotoPickedAgainStaysInItsTile)
{
    PhotoJourney app;
    app.startAtHome([&] {
        giveProfile(app.player(), kDeniz);
        app.player().datas().energy = 8;
    });
    app.run(2);
    QQuickItem* tile = app.findText("Kahve Falı");
    if (!tile) {
        app.tap("openQuickMenu");
        app.run(1);
        tile = app.findText("Kahve Falı");
    }
    ASSERT_TRUE(tile);
    app.tap(tile);
    QQuickItem* road = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (road = app.findText("Falcıma göndereyim")) != nullptr; }, 20));
    app.run(0.5);
    app.tap(app.findText("Falcıma göndereyim"));
    // The photos are taken now or chosen from the gallery.
    ASSERT_TRUE(app.waitFor("answer2", 20));
    // The answers take taps once they have slid in.
    app.run(0.6);
    app.tap("answer2");

    GalleryPicker& gallery = *app.tree().readings->gallery();
    const auto pick = [&](int picture) {
        ASSERT_TRUE(app.runUntil([&] { return gallery.isOpen(); }, 30)) << picture;
        app.run(0.5);
        app.tap("galleryPicture" + QString::number(picture));
        // While several photos are missing, a tap selects and the button sends.
        if (gallery.isOpen() && gallery.room() > 1)
            app.tap("galleryConfirm");
        ASSERT_TRUE(app.runUntil([&] { return !gallery.isOpen(); }, 2)) << picture;
        app.run(0.5);
    };
    ASSERT_NO_FATAL_FAILURE(pick(0));
    app.tap("answer1");
    ASSERT_NO_FATAL_FAILURE(pick(1));
    app.tap("answer2");
    ASSERT_NO_FATAL_FAILURE(pick(2));
    KahveFalManager& reading = *app.tree().readings->photos();
    const auto pathIn = [&](const char* name) {
        QQuickItem* button = app.find(name);
        auto* answer = button ? button->property("answer").value<AnswerBubble*>() : nullptr;
        return answer ? answer->currentImagePath() : QString("?");
    };
    ASSERT_EQ(reading.filePath().size(), 2);
    EXPECT_EQ(pathIn("answer1"), reading.filePath()[0]);
    EXPECT_EQ(pathIn("answer2"), reading.filePath()[1]);
    EXPECT_NE(pathIn("answer1"), pathIn("answer2"));
    EXPECT_EQ(pathIn("answer3"), "");
    // The reader gets the photos shown: two so far, and the panel waits for the third.
    EXPECT_EQ(app.tree().readings->online()->photoCount(), 2);
    EXPECT_FALSE(app.tree().readings->online()->isOpen());
    app.tap("answer3");
    ASSERT_NO_FATAL_FAILURE(pick(0));
    ASSERT_TRUE(app.waitFor("onlineFal", 10));
    EXPECT_EQ(app.tree().readings->online()->photoCount(), 3);
    app.screenshot("photo-picked-again-tr", 0.3);
}

} // namespace
} // namespace lurova::test
