// The profile camera against a scripted device: which camera runs, what is asked of it, and what is handed
// on.
#include "home/camera/ProfilePhotoCamera.h"
#include "app/AppTree.h"
#include "app/StateWiring.h"
#include "support/AppHarness.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Permission, start and stop take effect inside the call and leave their trace in the fields, so a
// test can read them back directly. Only a capture stays open: its callback waits in pending until
// the test delivers a picture.
class ScriptedCamera final : public CameraDevice {
public:
    std::vector<Camera> cameras() const override { return list; }
    int defaultIndex() const override { return preferred; }
    void requestPermission(QObject*, std::function<void(bool)> done) override { done(granted); }
    void start(int index, QSize size) override
    {
        started = index;
        requested = size;
    }
    void stop() override { started = -1; }
    // Starting and running are kept apart, so a test can hold the device between the start and the
    // first preview by clearing previewRuns. After stop() the index is -1 and this is false
    // whatever previewRuns says.
    bool running() const override { return started >= 0 && previewRuns; }
    QSize photoSize(int) const override { return {4000, 3000}; }
    bool hasFlash() const override { return flash; }
    void setFlash(bool on) override { flashOn = on; }
    bool hasFocusPoint() const override { return true; }
    void setFocusPoint(QPointF point) override { focus = point; }
    void setPreview(QVideoSink*) override {}
    void capture(QObject*, Captured done) override { pending = done; }

    std::vector<Camera> list;
    int preferred = 0;
    bool granted = true;
    bool previewRuns = true;
    // -1 means that no camera runs; 0 is a valid index into list.
    int started = -1;
    QSize requested;
    bool flash = true;
    bool flashOn = false;
    QPointF focus;
    Captured pending;
};

class CameraTest : public testing::Test, public AppHarness {
protected:
    // Built on the first call, so a test can fill in device before the controller exists. m_camera
    // is declared after device and is therefore destroyed before it.
    ProfilePhotoCamera& camera()
    {
        if (!m_camera)
            m_camera = std::make_unique<ProfilePhotoCamera>(loop, device, *tree().state->playerData());
        return *m_camera;
    }
    ScriptedCamera device;
    std::unique_ptr<ProfilePhotoCamera> m_camera;
};

TEST_F(CameraTest, FrontCameraFirstAtHalfTheHeightSquare)
{
    // The preferred index is 0, the back camera, so a start of 1 shows that facing the user counts
    // for more than being the device's default.
    device.list = {{"back", "Back", false}, {"front", "Front", true}};
    camera().open();
    EXPECT_EQ(device.started, 1);
    // Photos are 4000 by 3000; half the height, 1500, is used for both sides.
    EXPECT_EQ(device.requested, QSize(1500, 1500));
    EXPECT_TRUE(camera().shutterShown());
    EXPECT_EQ(camera().switchLevel(), 1);
    camera().SwitchCamera();
    EXPECT_EQ(device.started, 0);
}

TEST_F(CameraTest, OnlyABackCameraCannotSwitch)
{
    device.list = {{"back", "Back", false}};
    camera().open();
    EXPECT_EQ(device.started, 0);
    EXPECT_EQ(camera().switchLevel(), ProfilePhotoCamera::kDimmed);
    camera().SwitchCamera();
    EXPECT_EQ(device.started, 0);
}

TEST_F(CameraTest, WithoutACameraOnlyTheGalleryIsOfferedAndNothingIsUploaded)
{
    camera().open();
    QSignalSpy captured(&camera(), &ProfilePhotoCamera::photoCaptured);
    EXPECT_FALSE(camera().cameraAvailable());
    EXPECT_FALSE(camera().shutterShown());
    camera().CapturePhoto();
    step();
    EXPECT_EQ(captured.count(), 0);

    QSignalSpy picked(&camera(), &ProfilePhotoCamera::photoPicked);
    // A cancelled gallery emits nothing, so the single signal counted further down belongs to the
    // chosen file, whose URL arrives as a plain local path.
    camera().galleryCancelled();
    EXPECT_EQ(picked.count(), 0);
    camera().FotografSec(QUrl::fromLocalFile("/tmp/me.jpg"));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(camera().filePath(), "/tmp/me.jpg");
}

TEST_F(CameraTest, ACaptureHandsOnAHalfSizeJpegAndCloses)
{
    device.list = {{"front", "Front", true}};
    camera().open();
    QSignalSpy captured(&camera(), &ProfilePhotoCamera::photoCaptured);
    QSignalSpy closed(&camera(), &ProfilePhotoCamera::closedAfterPhoto);
    camera().CapturePhoto();
    // The picture has not arrived yet: the border is at full opacity and the shutter hidden from
    // the press itself, not from the device's answer.
    EXPECT_EQ(camera().borderOpacity(), 1);
    EXPECT_FALSE(camera().shutterShown());
    ASSERT_TRUE(device.pending);
    // The size handed on follows the delivered picture, not photoSize(): 800 by 600 becomes 400 by
    // 300.
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkMagenta);
    device.pending(photo);
    ASSERT_EQ(captured.count(), 1);
    const QImage sent = QImage::fromData(captured[0][0].toByteArray(), "JPEG");
    EXPECT_EQ(sent.size(), QSize(400, 300));
    // previewRuns is still true here, so this can only be false because stop() was called when the
    // picture came.
    EXPECT_FALSE(device.running());
    step();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(camera().active());
    ASSERT_TRUE(runUntil([&] { return camera().borderOpacity() == 0; }, 1));
}

TEST_F(CameraTest, FocusFlashAndRefusal)
{
    device.list = {{"front", "Front", true}};
    camera().open();
    EXPECT_EQ(ProfilePhotoCamera::focusPoint(250, 400, 500, 800), QPointF(0.5, 0.5));
    // focusPoint counts y from the far end: 800 of 800 gives 0. A position outside the area, such
    // as x 600 in a width of 500, gives no point at all.
    EXPECT_EQ(ProfilePhotoCamera::focusPoint(0, 800, 500, 800), QPointF(0, 0));
    EXPECT_FALSE(ProfilePhotoCamera::focusPoint(600, 10, 500, 800));
    // Here y keeps its direction on the way to the device: 200 of 800 arrives as 0.25, not as
    // 0.75.
    camera().FocusCamera(125, 200, 500, 800);
    EXPECT_EQ(device.focus, QPointF(0.25, 0.25));

    camera().ToggleFlashMode();
    EXPECT_TRUE(device.flashOn);
    EXPECT_EQ(camera().flashLevel(), 1);
    camera().ToggleFlashMode();
    EXPECT_FALSE(device.flashOn);
    EXPECT_EQ(camera().flashLevel(), ProfilePhotoCamera::kDimmed);

    // The reason for closing ends up in the player's Mod, the same text that a refused permission
    // leaves there.
    camera().CloseCameraMenu("kamera izni yok");
    EXPECT_EQ(tree().state->playerData()->Mod(), "kamera izni yok");
    EXPECT_FALSE(camera().shutterShown());
}

// The camera is asked for first, and the shutter comes once the preview runs, with the flash's icon lit
// when there is a flash to use.
TEST_F(CameraTest, PermissionThenThePreviewThenTheShutter)
{
    device.list = {{"front", "Front", true}};
    device.granted = false;
    camera().open();
    EXPECT_EQ(device.started, -1);
    EXPECT_FALSE(camera().shutterShown());
    EXPECT_EQ(tree().state->playerData()->Mod(), "kamera izni yok");

    // A refusal is not remembered: the next open() asks again and starts the camera.
    device.granted = true;
    device.previewRuns = false;
    camera().open();
    EXPECT_EQ(device.started, 0);
    // The start alone does not bring the shutter. It is looked at again as frames pass, which is
    // why each change of previewRuns is followed by a step.
    step();
    EXPECT_FALSE(camera().shutterShown());
    device.previewRuns = true;
    step();
    EXPECT_TRUE(camera().shutterShown());
    EXPECT_EQ(camera().flashLevel(), 1);

    device.flash = false;
    camera().open();
    step();
    EXPECT_EQ(camera().flashLevel(), ProfilePhotoCamera::kDimmed);
}

// The device's own camera is taken when it faces the user; a capture it refuses leaves the shutter there.
TEST_F(CameraTest, TheDevicesCameraFirstAndARefusedCaptureCanBeTriedAgain)
{
    device.list = {{"front", "Front", true}, {"back", "Back", false}, {"side", "Side", true}};
    // Both 0 and 2 face the user; the preferred 2 wins over the earlier 0.
    device.preferred = 2;
    camera().open();
    EXPECT_EQ(device.started, 2);
    camera().CapturePhoto();
    EXPECT_FALSE(camera().shutterShown());
    ASSERT_TRUE(device.pending);
    // A null picture is how the device reports a refused capture.
    device.pending(QImage());
    EXPECT_TRUE(camera().shutterShown());
    EXPECT_TRUE(camera().active());
}

} // namespace
} // namespace lurova::test
