// The chat's tilting sky, set from the quick menu: a moving sky follows the pointer and the arrow keys, a
// still one holds, and the nebula clip takes the sky's place until it is switched back.
#include "journeys/PanelJourney.h"

#include <QQuickWindow>
#include <QTest>

namespace lurova::test {
namespace {

void movePointer(PanelJourney& app)
{
    for (int frame = 0; frame < 40; ++frame)
        app.moveTo(QPointF(100 + frame * 8, 300 + frame * 5));
    app.run(0.5);
}

TEST(TiltingSkyJourney, AMovingSkyFollowsThePointerAndTheClipTakesItsPlace)
{
    for (const bool english : {false, true}) {
        PanelJourney app(english);
        if (!english) {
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
        app.openGame("Gökyüzü", "Sky", 2);
        app.screenshot("tilting-sky-choice" + app.suffix);
        GyroCamera& gyro = *app.panels().gyro();
        EXPECT_TRUE(gyro.isActive());
        app.tap("answer1");
        app.run(4);
        EXPECT_TRUE(gyro.highQuality());
        movePointer(app);
        EXPECT_NE(gyro.pivot, QPointF());
        app.screenshot("tilting-sky-moving" + app.suffix);
        // A held arrow key carries the sky along.
        const QVariantList before = gyro.background()->offsets();
        QTest::keyPress(&app.window(), Qt::Key_Right);
        app.run(1);
        QTest::keyRelease(&app.window(), Qt::Key_Right);
        app.run(0.2);
        EXPECT_GT(gyro.mover.position.x(), 60);
        EXPECT_NE(gyro.background()->offsets(), before);

        app.chat().ClickVirtualButton("gökyüzü ayarı");
        app.run(4);
        app.tap("answer2");
        app.run(4);
        EXPECT_FALSE(gyro.highQuality());
        const QPointF still = gyro.pivot;
        movePointer(app);
        EXPECT_EQ(gyro.pivot, still);

        app.chat().ClickVirtualButton("gökyüzü ayarı");
        app.run(4);
        app.tap("answer3");
        app.run(4);
        EXPECT_FALSE(gyro.isActive());
        EXPECT_FALSE(app.find("skyLayers"));
        app.screenshot("tilting-sky-clip" + app.suffix);

        app.chat().ClickVirtualButton("gökyüzü ayarı");
        app.run(4);
        app.tap("answer4");
        app.run(4);
        EXPECT_TRUE(gyro.isActive());
    }
}

} // namespace
} // namespace lurova::test
