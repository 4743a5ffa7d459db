// The finger swipe panel: a trail of particles under the finger and a bar that fills while it rubs.
import QtQuick
import QtQuick.Particles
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

    ParticleSystem {
        id: particles

        anchors.fill: parent
        running: root.visible
    }
    ImageParticle {
        system: particles
        source: "image://art/" + (root.panel.texture || "spark-dot")
        color: root.panel.colorFrom
        colorVariation: 0.25
        rotation: root.panel.rotationMin
        rotationVariation: (root.panel.rotationMax - root.panel.rotationMin) / 2
        rotationVelocityVariation: 90
        alpha: 0.9
        entryEffect: ImageParticle.Scale
    }
    Emitter {
        objectName: "fingerSwipeTrail"
        system: particles
        x: root.panel.particlePosition.x
        y: root.panel.particlePosition.y
        enabled: root.panel.emitting
        emitRate: 90
        lifeSpan: 900
        lifeSpanVariation: 300
        size: (root.panel.sizeMin + root.panel.sizeMax)
        sizeVariation: Math.abs(root.panel.sizeMax - root.panel.sizeMin)
        endSize: 4
        velocity: AngleDirection {
            angleVariation: 180
            magnitude: (root.panel.speedMin + root.panel.speedMax) / 2
            magnitudeVariation: Math.abs(root.panel.speedMax - root.panel.speedMin) / 2
        }
        acceleration: PointDirection { y: 30 }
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
