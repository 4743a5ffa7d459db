// Clips torn down while they play: the bar panel's intro clip closed or replaced at once, and a bare clip
// hidden or dropped mid-frame. The media threads run on the wall clock, so each round lets a little real
// time pass for the player to be decoding when its item goes away. Run under the sanitizers, a player that
// outlives its picture, or a handler that reaches a clip already gone, shows here.
#include "app/AppTree.h"
#include "app/ReadingWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "readings/bars/PercentileManager.h"

#include "support/WindowHarness.h"
#include <QPointer>
#include <QQuickItem>
#include <QThread>

namespace lurova::test {
namespace {

const QString kBars =
    QStringLiteral(R"({{barmenu}}{"header":"Enerjin","bars":[)"
                   R"({"color":"pink","style":0,"animation":{"startValue":64,"targetValue":100},)"
                   R"("header":{"content":"Aşk"},"explanations":[{"content":"Kalbin açık."}]}]})");

struct ClipJourney : WindowHarness {
    // Steps a few frames, giving the media threads real time between them.
    void runWithWallTime(int frames, int millisecondsEach = 4)
    {
        for (int frame = 0; frame < frames; ++frame) {
            QThread::msleep(millisecondsEach);
            step();
        }
    }

    PercentileManager& bars() { return *tree().readings->bars(); }

    void startInTheEnergyMode()
    {
        startAtHome();
        run(1);
        tree().state->playerData()->AddElementToChatVariableList("mod", "enerji yüzdeleri");
    }
};

TEST(ClipTeardown, TheBarPanelsIntroClipSurvivesBeingClosedOrReplacedAtOnce)
{
    ClipJourney app;
    app.startInTheEnergyMode();
    PercentileManager& bars = app.bars();
    ASSERT_EQ(app.tree().state->playerData()->Mod(), "enerji yüzdeleri");

    // From a panel closed before its player exists to one closed while the clip decodes.
    for (int round = 0; round < 24; ++round) {
        ASSERT_TRUE(bars.openText(kBars, {}));
        EXPECT_EQ(bars.introClip(), "chat-nebula");
        app.runWithWallTime(round % 8 * 3);
        switch (round % 3) {
        case 0: // closed, and dropped once it has faded out
            bars.SetActive(false);
            app.runWithWallTime(30, 2);
            EXPECT_FALSE(app.find("barPanel"));
            break;
        case 1: // a new reading over the open one, as the next chat brings it
            bars.SetActive(false);
            ASSERT_TRUE(bars.openText(kBars, {}));
            app.runWithWallTime(2);
            bars.SetActive(false);
            app.runWithWallTime(30, 2);
            break;
        default: // closed and opened again while it still fades
            bars.SetActive(false);
            app.runWithWallTime(3);
            bars.SetActive(true);
            app.runWithWallTime(3);
            bars.SetActive(false);
            app.runWithWallTime(30, 2);
            break;
        }
    }
    EXPECT_FALSE(bars.isOpen());

    // The tree goes while a clip plays.
    ASSERT_TRUE(bars.openText(kBars, {}));
    app.runWithWallTime(20);
    ASSERT_TRUE(app.find("barPanel"));
    app.dropTree();
}

TEST(ClipTeardown, ABareClipSurvivesBeingHiddenOrDroppedWhilePlaying)
{
    ClipJourney app;
    app.startAtHome();
    // The clip does play here, so that the rounds below drop a player that decodes.
    QQuickItem* playing = app.show("import QtQuick\nimport Lurova.Kit\n"
                                   "Clip { width: 200; height: 200; name: \"chat-nebula\"; loop: false }");
    ASSERT_TRUE(playing);
    for (int frame = 0; frame < 300 && !playing->property("ready").toBool(); ++frame)
        app.runWithWallTime(1, 10);
    EXPECT_TRUE(playing->property("ready").toBool());

    // The player goes before its picture: the other way round it decodes into a freed sink.
    QObject* player = nullptr;
    QObject* picture = nullptr;
    for (QObject* object : playing->findChildren<QObject*>()) {
        if (object->inherits("QMediaPlayer"))
            player = object;
        if (object->inherits("QQuickVideoOutput"))
            picture = object;
    }
    ASSERT_TRUE(player && picture);
    const QPointer<QObject> livePlayer(player);
    bool playerOutlivedPicture = false;
    QObject::connect(picture, &QObject::destroyed, [&] { playerOutlivedPicture = !livePlayer.isNull(); });
    app.show("import QtQuick\nItem {}");
    app.runWithWallTime(2);
    EXPECT_TRUE(livePlayer.isNull());
    EXPECT_FALSE(playerOutlivedPicture);

    for (int round = 0; round < 16; ++round) {
        QQuickItem* clip = app.show("import QtQuick\nimport Lurova.Kit\n"
                                    "Clip { width: 200; height: 200; name: \"chat-nebula\"; loop: false }");
        ASSERT_TRUE(clip);
        app.runWithWallTime(round * 2);
        if (round % 2 == 0) {
            clip->setVisible(false);
            app.runWithWallTime(1);
            clip->setVisible(true);
            app.runWithWallTime(round);
        }
        // A new piece replaces the shown one, dropping the clip with it.
        app.show("import QtQuick\nItem {}");
        app.runWithWallTime(2);
    }
}

} // namespace
} // namespace lurova::test
