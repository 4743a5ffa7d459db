// The shell game over the whole screen: three upturned cups on a low table, the ring under the first.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

WholeScreenPanel {
    id: root

    required property CupPanel game

    // Where the cups stand, and how far the panel's lift carries them on screen.
    readonly property real tableY: 660
    readonly property real liftScale: 1.6

    objectName: "cupPanel"
    visible: game.open
    title: Tr.t("Fincan Oyunu", "Cup Game")
    subtitle: game.instruction

    // The table
    Rectangle {
        x: 30
        y: root.tableY - 6
        width: root.width - 60
        height: 12
        radius: 6
        color: Theme.raised
        border.color: Theme.line
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.tableY + 10
        width: root.width - 120
        height: 120
        radius: 60
        opacity: 0.35
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Art {
        objectName: "cupRing"
        name: root.game.objectSprite
        width: 52
        height: 52
        x: root.game.objectX - width / 2
        y: root.tableY - height - 6
        z: 0
    }

    Repeater {
        model: 3

        Art {
            id: cup

            required property int index
            readonly property var state: root.game.cups[index] ?? {}

            objectName: "cup" + index
            name: root.game.cupSprite
            width: 140
            height: 140
            x: state.x - width / 2
            y: root.tableY - height - state.y * root.liftScale
            // Always over the ring, which hides beneath.
            z: 1 + state.order
            scale: state.scale
            transformOrigin: Item.Bottom

            TapHandler {
                enabled: root.game.acceptsTaps
                onTapped: root.game.Choose(cup.index)
            }
            Accessible.role: Accessible.Button
            Accessible.name: Tr.t("Fincan ", "Cup ") + (index + 1)
            Accessible.ignored: false
        }
    }
}
