// The open text card: the message on its picture under a gold foil. The warm glow grows as the finger
// scratches; once the card gives way it turns cool, and the close buttons come.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property LurovaScratch card

    objectName: "scratchPanel"
    anchors.fill: parent

    BackHandler { onActivated: if (root.card.cardDone) root.card.ClosePanel() }

    // The message waits under the foil, so the chat behind it is hidden.
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        MouseArea { anchors.fill: parent }
    }
    NightSky { anchors.fill: parent }

    Title {
        objectName: "scratchTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: face.top
        anchors.bottomMargin: 76
        text: Tr.t("Günün mesajı", "Today's message")
        color: Theme.gold
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: face.top
        anchors.bottomMargin: 40
        text: root.card.cardDone ? Tr.t("İşte mesajın", "Here is your message")
                                 : Tr.t("Parmağınla kazı", "Scratch with your finger")
        font.pixelSize: Theme.textSize
        color: Theme.goldLight
    }

    // The glows behind the card: warm while scratching, cool once revealed.
    Repeater {
        model: [{ tint: Theme.coral, alpha: root.card.redGlow }, { tint: Theme.turquoise, alpha: root.card.blueGlow }]

        Item {
            id: glow

            required property var modelData

            anchors.centerIn: face
            width: face.width
            height: face.height
            opacity: Math.min(1, modelData.alpha)

            Behavior on opacity { Ease {} }

            // Rings that fade outwards stand in for a soft light.
            Repeater {
                model: 4

                Rectangle {
                    required property int index

                    anchors.centerIn: parent
                    width: glow.width + 8 + 10 * index
                    height: glow.height + 8 + 10 * index
                    radius: Theme.radius + 4 + 5 * index
                    color: "transparent"
                    border.width: 5
                    border.color: Theme.faded(glow.modelData.tint, 0.3 - 0.07 * index)
                }
            }
        }
    }

    Item {
        id: face

        objectName: "scratchCard"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: root.card.surface.width
        height: root.card.surface.height

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.faded(Theme.gold, 0.6)
            border.width: 2
        }
        Art {
            anchors.fill: parent
            name: root.card.background
        }
        RichBody {
            objectName: "scratchText"
            anchors.centerIn: parent
            width: parent.width - 2 * 36
            tagged: root.card.text
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.titleFont
            font.pixelSize: Theme.titleSize - 2
            color: Theme.text
        }
        ScratchCover {
            id: cover

            objectName: "scratchCover"
            anchors.fill: parent
            surface: root.card.surface
            radius: Theme.radius
        }
        MouseArea {
            objectName: "scratchArea"
            anchors.fill: parent
            enabled: root.card.surface.scratchable
            preventStealing: true
            onPressed: mouse => root.card.surface.press(mouse.x, mouse.y)
            onPositionChanged: mouse => root.card.surface.move(mouse.x, mouse.y)
            onReleased: root.card.surface.release()
            onCanceled: root.card.surface.release()
            Accessible.role: Accessible.Graphic
            Accessible.name: Tr.t("Kazı kazan kartı", "Scratch card")
        }
    }

    // The quiet close that comes with the reveal, and the main one a few seconds later.
    OutlineButton {
        objectName: "scratchCloseBack"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 48
        visible: root.card.backButton
        text: Tr.t("Kapat", "Close")
        onClicked: root.card.ClosePanel()
    }
    GoldButton {
        objectName: "scratchCloseFront"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 44
        width: face.width
        visible: root.card.frontButton
        text: Tr.t("Sohbete dön", "Back to the chat")
        onClicked: root.card.ClosePanel()
    }
}
