#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

// This machine has no camera: the panel offers the gallery alone, in both languages, and closes.
TEST(ProfileCameraJourney, WithoutACameraOffersTheGallery)
{
    for (const bool turkish : {true, false}) {
        WindowHarness app;
        app.tree().state->language()->SetLanguage(turkish ? 0 : 1);
        app.clearTheStart();
        ProfilePhotoCamera& camera = *app.tree().home->camera();
        camera.open();
        ASSERT_TRUE(app.waitFor("cameraGallery"));
        EXPECT_EQ(app.find("cameraShutter") != nullptr, camera.cameraAvailable());
        app.screenshot(turkish ? "profile-camera-tr" : "profile-camera-en");
        app.tap("cameraClose");
        EXPECT_TRUE(app.runUntil([&] { return !camera.active(); }, 2));
    }
}

} // namespace
} // namespace lurova::test
