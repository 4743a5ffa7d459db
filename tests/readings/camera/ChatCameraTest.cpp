// The camera in the chat over a scripted device: which camera a reading starts on, one photo per empty tile
// handed to the reading with its kind, and the road to the gallery when there is no camera.
#include "readings/camera/LurovaCameraManager.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/photo/KahveFalManager.h"

#include "platform/ServerLink.h"
#include "platform/Settings.h"
#include "support/FakeBasics.h"

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAre;

// A camera device without hardware. Tests set its cameras, its flash and whether it starts, then
// read back what the manager asked of it.
class ScriptedCamera final : public ChatCameraDevice {
public:
    std::vector<Camera> cameras() const override { return list; }
    int defaultIndex() const override { return preferred; }
    void start(int index) override
    {
        // Noted even when the start fails, so the list holds attempts and not successes.
        started << index;
        // With startsFine off the device is asked to start but never reports running, which is how
        // a camera that hangs looks to the manager.
        runs = startsFine;
    }
    void stop() override
    {
        // The flash is left as it is, so a flash found off after a reopening was put out by the
        // manager.
        runs = false;
        ++stops;
    }
    bool running() const override { return runs; }
    bool hasFlash() const override { return flash; }
    void setFlash(bool on) override { flashOn = on; }
    bool hasFocusPoint() const override { return false; }
    void setFocusPoint(QPointF) override {}
    void setPreview(QVideoSink*) override {}
    void capture(QObject*, Captured done) override
    {
        QImage frame(1920, 1080, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        frame.fill(Qt::darkGray);
        // The frame is delivered before capture returns, so a test can look at the photo right
        // after the press.
        done(frame);
    }

    // The flag says whether a camera faces the user. By default index 0 looks away and index 1
    // looks at the user.
    std::vector<Camera> list{{"back", false}, {"front", true}};
    int preferred = 0;
    bool flash = false;
    bool flashOn = false;
    bool startsFine = true;
    bool runs = false;
    QList<int> started;
    int stops = 0;
};

struct ChatCameraTest : testing::Test {
    void run(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    FakeHttp http{loop};
    Settings settings;
    ServerLink server{.address = QUrl("http://server.test")};
    ClassifierClient classifier{http, settings, server};
    GalleryPicker gallery{QString()};
    // A coffee reading unless a test changes it, so the manager looks for a camera facing away.
    QString mod = "kahve falı fotoğraf yükle";
    // Handed to the manager by reference: it counts down in this very field, and a test sets it
    // before opening the camera.
    int photosLeft = 0;
    QStringList writes;
    int lastTileTaps = 0;
    QList<QSize> photos;
    // The reading's own chat does nothing here; the tests listen through its onlinePhoto and
    // cameraEndOfRequest hooks instead.
    KahveFalManager reading{loop, classifier, gallery,
                            KahveFalManager::Chat{
                                .variable = [](const QString&) { return QString(); },
                                .write = [](const QString&, const QString&, bool) {},
                                .ClickVirtualButton = [](const QString&) {},
                                .continueChat = [] {},
                                .tapLastTile = [] {},
                                .tiles = [] { return std::vector<AnswerBubble*>(); },
                                .reachable = [] { return true; },
                                .loading = [](bool) {},
                                .profilePhoto = {},
                            }};
    ScriptedCamera device;
    // Holds references to the loop, the device and the reading, so it is declared after them and
    // destroyed before them.
    LurovaCameraManager camera{loop, device, reading,
                               LurovaCameraManager::Chat{
                                   .mod = [this] { return mod; },
                                   .writeMod =
                                       [this](const QString& value) {
                                           writes << value;
                                           mod = value;
                                       },
                                   .photosLeft = [this]() -> int& { return photosLeft; },
                                   .tiles = [] { return std::vector<AnswerBubble*>(); },
                                   .tapLastTile = [this] { ++lastTileTaps; },
                                   .isPhotographChat = [] { return true; },
                               }};
};

TEST_F(ChatCameraTest, ACoffeeReadingTakesThreePhotosAndAFourthPressOnlyFlashes)
{
    // The online reading takes each photo at once and tells the camera.
    reading.onlinePhoto = [this](const QImage& photo) {
        photos << photo.size();
        // Tells the camera that the photo is dealt with. It happens inside the capture, which lets
        // the three presses below follow each other with no frame between them.
        camera.EndOfRequest();
    };
    reading.cameraEndOfRequest = [this] { camera.EndOfRequest(); };
    mod = "online kahve falı fotoğraf yükle";
    photosLeft = 3;
    // Starts the reading from the mode before the camera opens, as the photos are handed over
    // under the reading's kind.
    reading.startCameraReading(mod);
    camera.SetCameraActivity(true);
    // The start is seen on a frame, so the buttons need a few of them to appear.
    run(0.1);
    ASSERT_TRUE(camera.buttonsShown());
    // A coffee reading looks away from the user.
    EXPECT_THAT(device.started, ElementsAre(0));
    for (int i = 0; i < 3; ++i) {
        camera.CapturePhoto();
        EXPECT_EQ(reading.mod, "online kahve");
    }
    // Photos are taken at half the preview's size; the last one turns the camera off.
    EXPECT_THAT(photos, ElementsAre(QSize(960, 540), QSize(960, 540), QSize(960, 540)));
    // Three tiles and three photos bring the count from 3 to 0, and reaching 0 is what stops the
    // device, with no call to hide the camera.
    EXPECT_EQ(photosLeft, 0);
    EXPECT_FALSE(camera.active());
    EXPECT_FALSE(device.runs);
    camera.CapturePhoto();
    // The press after the last photo adds none; the border still lights up as an answer to the
    // press.
    EXPECT_EQ(photos.size(), 3);
    EXPECT_GT(camera.borderOpacity(), 0);
}

TEST_F(ChatCameraTest, APictureOfThePreviewGoesToTheReadingWithItsKindOutsideThePhotoCount)
{
    // Unlike the coffee test, this hook does not report the end of the request, so the buttons
    // seen below come back without it.
    reading.onlinePhoto = [this](const QImage& photo) { photos << photo.size(); };
    reading.mod = "online kahve";
    photosLeft = 3;
    camera.SetCameraActivity(true);
    run(0.1);
    QList<QUrl> pictures;
    // The picture goes two ways: to the callback as a JPEG data URL and to the reading as a
    // half-size image.
    camera.CreateSpriteFromCamera([&](const QUrl& picture) { pictures << picture; });
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].toString().startsWith("data:image/jpeg;base64,"));
    EXPECT_THAT(photos, ElementsAre(QSize(960, 540)));
    // The kind stays as it was, no photo is counted, and the buttons are back at once.
    EXPECT_EQ(reading.mod, "online kahve");
    EXPECT_EQ(photosLeft, 3);
    EXPECT_TRUE(camera.buttonsShown());
    EXPECT_FALSE(camera.loadingShown());

    // With the camera off there is nothing to copy.
    camera.SetCameraActivity(false);
    camera.CreateSpriteFromCamera([&](const QUrl& picture) { pictures << picture; });
    // The callback is answered even with the camera off, with an empty URL, so a caller waiting
    // for it is not left hanging. The reading gets nothing.
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures[1].isEmpty());
    EXPECT_EQ(photos.size(), 1);
}

TEST_F(ChatCameraTest, AFaceReadingStartsOnTheFrontCamera)
{
    mod = "yüz falı fotoğraf yükle";
    camera.SetCameraActivity(true);
    run(0.1);
    // The face reading passes over the device's default, index 0, because that camera looks away
    // from the user.
    EXPECT_THAT(device.started, ElementsAre(1));
    EXPECT_TRUE(camera.faceOutline());
    camera.SwitchCamera();
    run(0.1);
    // Switching starts the other camera, so the attempts read 1, then 0.
    EXPECT_THAT(device.started, ElementsAre(1, 0));
}

// The device's own camera opens when it faces the right way, with the flash off and its icon lit when there
// is one, at every opening.
TEST_F(ChatCameraTest, EachOpeningStartsOnTheDevicesCameraWithTheFlashOff)
{
    device.list = {{"back", false}, {"front", true}, {"wide", false}};
    // Both 0 and 2 face away. The device's own choice, 2, wins over the first in the list.
    device.preferred = 2;
    device.flash = true;
    camera.SetCameraActivity(true);
    run(0.1);
    EXPECT_THAT(device.started, ElementsAre(2));
    EXPECT_EQ(camera.flashLevel(), 1);
    // Lights the flash, so that the reopening below has something to put out.
    camera.ToggleFlashMode();
    EXPECT_TRUE(device.flashOn);
    camera.SetCameraActivity(false);
    camera.SetCameraActivity(true);
    run(0.1);
    // The toggle of the first opening must not carry over; the icon stays lit since the device
    // still has a flash.
    EXPECT_FALSE(device.flashOn);
    EXPECT_EQ(camera.flashLevel(), 1);
    // One press lights it again, which shows that the manager's own idea of the flash was reset
    // along with the device.
    camera.ToggleFlashMode();
    EXPECT_TRUE(device.flashOn);
}

TEST_F(ChatCameraTest, NoCameraOrOneThatNeverStartsHandsTheGalleryRoadBack)
{
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "never starts");
        // Both passes share one camera manager, so what the first pass recorded is cleared before
        // the second is judged.
        writes.clear();
        lastTileTaps = 0;
        photosLeft = 3;
        if (missing)
            device.list.clear();
        else {
            device.list = {{"back", false}};
            device.startsFine = false;
        }
        camera.SetCameraActivity(true);
        // Half a second past the start limit: a device that never runs is given up by then, and a
        // list without cameras ends the same way.
        run(LurovaCameraManager::kStartLimit + 0.5);
        EXPECT_THAT(writes, ElementsAre("kamera izni yok"));
        // One tap on the last tile, not one for each frame after the limit.
        EXPECT_EQ(lastTileTaps, 1);
        // The remaining count is cleared from 3, so no further camera photos are expected once the
        // gallery takes over.
        EXPECT_EQ(photosLeft, 0);
        EXPECT_FALSE(camera.active());
    }
    // One camera: nothing to switch to.
    EXPECT_EQ(camera.switchLevel(), LurovaCameraManager::kDimmed);
}

TEST_F(ChatCameraTest, HidingTheAreaStopsTheCamera)
{
    camera.SetCameraActivity(true);
    run(0.1);
    // Makes sure the camera was on, since the checks below would also pass for one that never
    // started.
    ASSERT_TRUE(device.runs);
    camera.SetCameraActivity(false);
    EXPECT_FALSE(device.runs);
    EXPECT_FALSE(camera.active());
}

} // namespace
} // namespace lurova::test
