// The chat's tilting sky: with the quality at "normal" the pointer tilts its layers, with it off the sky
// holds still; the chat video in place of the sky hides it.
#include "journeys/PanelJourney.h"

#include "app/StartupWiring.h"
#include "core/startup/IntroManager.h"

namespace lurova::test {
namespace {

TEST(TiltingSkyJourney, ThePointerTiltsTheSkyOnlyAtNormalQuality)
{
    for (const bool high : {true, false}) {
        PanelJourney app(false);
        CurrentPlayerData& player = *app.tree().state->playerData();
        player.AddElementToChatVariableList("kalite", high ? "normal" : "düşük");
        if (high) {
            // The quick menu's doors to the panels.
            app.tap("openQuickMenu");
            ASSERT_TRUE(app.waitFor("quickMenu", 3));
            for (const int tab : {0, 1, 2}) {
                app.tap("quickTabs" + QString::number(tab));
                app.run(0.5);
                app.screenshot("quick-menu-tab" + QString::number(tab) + "-tr");
            }
            app.key(Qt::Key_Escape);
            app.run(1);
        }
        app.tap("talkButton");
        app.run(3);
        GyroCamera& gyro = *app.panels().gyro();
        ASSERT_TRUE(app.waitFor("skyLayers", 10));
        EXPECT_TRUE(gyro.isActive());
        EXPECT_EQ(gyro.highQuality(), high);
        for (int frame = 0; frame < 40; ++frame)
            app.moveTo(QPointF(100 + frame * 8, 300 + frame * 5));
        app.run(0.5);
        EXPECT_EQ(gyro.pivot != QPointF(), high);
        app.screenshot(high ? "tilting-sky-tilted" : "tilting-sky-still");

        // The chat video replaces the sky.
        player.AddElementToChatVariableList("wallpaper tipi", "video");
        app.tree().startup->intro()->SetChatWallpaperActive();
        app.run(1);
        EXPECT_FALSE(gyro.isActive());
        EXPECT_FALSE(app.find("skyLayers"));
    }
}

} // namespace
} // namespace lurova::test
