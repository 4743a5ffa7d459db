// The coffee reading as a user meets it on a machine without a camera: the home screen's coffee tile, the
// camera that cannot be reached, the gallery offered instead, three cup photos of our own picked one after
// another and named by the server's stand-in classifier, and the reading of the cup.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/ReadingWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "server/classification/ClassifierStandIn.h"

#include "support/WindowHarness.h"

#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

const char* const kProfile[][2] = {
    {"isim", "deniz"},        {"soyisim", "aydın"},   {"cinsiyet", "kadın"}, {"dogum yili", "1991"},
    {"dogum ayi", "3"},       {"dogum gunu", "14"},   {"dogum saati", "7"},  {"dogum dakikasi", "45"},
    {"burc", "balık"},        {"yukselen", "koç"},    {"ayburcu", "yengeç"}, {"dogum sehri", "bursa"},
    {"medeni durum", "evli"}, {"meslek", "öğretmen"},
};

// A cup seen from above, its grounds drawn in a pattern of its own for each photo.
void drawCup(const QString& path, int seed)
{
    QImage image(720, 720, QImage::Format_RGB32);
    image.fill(QColor("#efe6d8"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#c9b79c"));
    painter.drawEllipse(QPoint(360, 360), 330, 330);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(360, 360), 250, 250);
    painter.setBrush(QColor("#4a2f1c"));
    for (int i = 0; i < 40; ++i) {
        const int x = 200 + (i * 53 + seed * 97) % 320;
        const int y = 200 + (i * 71 + seed * 31) % 320;
        painter.drawEllipse(QPoint(x, y), 8 + (i + seed) % 17, 5 + (i * 3) % 11);
    }
    painter.setPen(QPen(QColor("#2c1a0e"), 6));
    painter.drawArc(QRect(230, 230, 260, 260), 16 * (20 * seed), 16 * 160);
    painter.end();
    image.save(path);
}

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
                standIn.handle(call, request.url.path().toUtf8().mid(int(strlen("/classification"))));
            return HttpResponse{answer.status, answer.body, {}};
        });
    }

    CurrentPlayerData& player() { return *tree().state->playerData(); }

    QTemporaryDir pictures;
    server::classification::ClassifierStandIn standIn;
};

void readACupFromTheGallery(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PhotoJourney app;
    // A first start follows the device's language, the chats' packages too.
    app.desktop.language = english ? Language::English : Language::Turkish;
    app.startAtHome([&] {
        for (const auto& [name, value] : kProfile)
            app.player().AddElementToChatVariableList(name, value);
        app.player().AddElementToChatVariableList("language", english ? "1" : "0");
        app.player().datas().energy = 8;
    });
    app.run(2);
    QQuickItem* tile = app.findText(english ? "Coffee" : "Kahve Falı");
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
    for (int i = 0; i < 3; ++i) {
        // After each label the gallery opens again for the next photo.
        ASSERT_TRUE(app.runUntil([&] { return gallery.isOpen(); }, 10)) << i;
        app.run(0.5);
        app.tap("galleryPicture" + QString::number(i));
        ASSERT_TRUE(app.runUntil([&] { return !gallery.isOpen(); }, 2)) << i;
        if (i < 2) {
            ASSERT_TRUE(app.runUntil([&] { return int(reading.photoLabelNames().size()) == i + 1; }, 10))
                << i;
            if (i == 1)
                app.screenshot("photo-two-picked" + suffix, 0.3);
        }
    }
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "kahve falı fincan değerlendirme"; }, 20));
    EXPECT_TRUE(reading.filePath().isEmpty());
    app.run(8);
    EXPECT_TRUE(app.findText(english ? "cup" : "fincan") != nullptr);
    app.screenshot("photo-reading" + suffix);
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

// A dream told to the reader: the panel over the chat, the note and what is left of it, and the chat again.
TEST(PhotoJourney, ADreamIsWrittenInTheOnlinePanel)
{
    PhotoJourney app;
    app.startInTheChat();
    app.run(3);
    for (const auto& [name, value] : kProfile)
        app.player().AddElementToChatVariableList(name, value);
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
    app.tap("onlineFalClose");
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "online ruya kapat"; }, 10));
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
    app.startInTheChat();
    app.run(3);
    for (const auto& [name, value] : kProfile)
        app.player().AddElementToChatVariableList(name, value);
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
