// The finger swipe panel: a trail of particles under the finger and a bar that fills while it rubs.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property SwipeFingerPanel panel

    objectName: "fingerSwipePanel"
    anchors.fill: parent
    visible: panel.open

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 0.7; color: Theme.night }
        }
    }
    NightSky { opacity: 0.55 }

    MouseArea {
        objectName: "fingerSwipeArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => root.panel.pointerDown(mouse.x, mouse.y)
        onPositionChanged: mouse => root.panel.pointerMoved(mouse.x, mouse.y)
        onReleased: root.panel.pointerUp()
        onCanceled: root.panel.pointerUp()
        Accessible.role: Accessible.Pane
        Accessible.name: Tr.t("Parmağınla ekranı ov", "Rub the screen with your finger")
    }

    // The trail: motes of the variant's picture, tinted, turning and fading as they drift.
    Repeater {
        objectName: "fingerSwipeTrail"
        model: root.panel.particles.length

        Item {
            id: mote

            required property int index
            readonly property var particle: root.panel.particles[index] ?? ({})

            x: (particle.x ?? 0) - width / 2
            y: (particle.y ?? 0) - height / 2
            width: 40
            height: 40
            scale: (particle.size ?? 0) / 40
            rotation: particle.rotation ?? 0
            opacity: particle.opacity ?? 0

            // The variant's colour glows under its picture.
            Rectangle {
                anchors.centerIn: parent
                width: 26
                height: 26
                radius: 13
                color: mote.particle.color ?? Theme.gold
                opacity: 0.55
            }
            Art {
                anchors.fill: parent
                name: root.panel.texture || "spark-dot"
            }
        }
    }

    Column {
        objectName: "fingerSwipeHint"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: Theme.gap
        visible: root.panel.explanationShown

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            name: "swipe-hand"
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Parmağınla ekranı yavaşça ov; çubuk dolana dek durma.",
                       "Rub the screen gently with your finger until the bar is full.")
        }
    }

    Column {
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Body {
            objectName: "fingerSwipeProgressText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
            text: root.panel.progressText
        }
        Rectangle {
            width: parent.width
            height: 14
            radius: 7
            color: Theme.surface
            border.color: Theme.line

            Rectangle {
                objectName: "fingerSwipeBar"
                width: parent.width
                height: parent.height
                radius: 7
                transformOrigin: Item.Left
                scale: 1
                transform: Scale { xScale: Math.min(1, root.panel.progress) }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.goldDark }
                    GradientStop { position: 1; color: Theme.goldLight }
                }
            }
        }
    }
}
