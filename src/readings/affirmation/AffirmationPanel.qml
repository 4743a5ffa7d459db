// The affirmation panel: one text at a time over a sky, swiped up for the next and down for the one before.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property OlumlamaPanel panel

    objectName: "affirmationPanel"
    anchors.fill: parent
    visible: panel.shown

    InputShield {
        objectName: "affirmationSwipe"
        onPressed: mouse => root.panel.dragStarted(mouse.x, mouse.y)
        onReleased: mouse => root.panel.dragEnded(mouse.x, mouse.y)
        Accessible.role: Accessible.Pane
        Accessible.name: Tr.t("Olumlamalar: yeni metin için yukarı kaydır", "Affirmations: swipe up for a new text")
    }

    Item {
        anchors.fill: parent
        clip: true
        transform: Translate { x: root.panel.shakeX; y: root.panel.shakeY }

        Rectangle { anchors.fill: parent; color: Theme.night }

        Art {
            width: parent.width
            height: parent.height
            y: -root.panel.backgroundY
            scale: root.panel.backgroundScale
            fillMode: Image.PreserveAspectCrop
            name: root.panel.backgroundImage
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 1 - root.panel.backgroundLight
        }

        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -60
            width: 300
            height: 300
            opacity: root.panel.logoAlpha
            name: root.panel.logoImage
        }

        Repeater {
            model: 4

            Art {
                id: flare

                required property int index

                x: flare.index % 2 ? root.width - width + 40 : -40
                y: flare.index < 2 ? -40 : root.height - height + 40
                width: 260
                height: 260
                rotation: flare.index * 90
                opacity: root.panel.flareAlpha
                name: root.panel.flareNext ? "flare-next" : "flare-previous"
            }
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: parent.width - 4 * Theme.margin
            spacing: Theme.gap
            opacity: root.panel.textAlpha

            Overline {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                label: root.panel.quote ? Tr.t("Özlü söz", "Words of wisdom") : Tr.t("Olumlama", "Affirmation")
            }
            Title {
                objectName: "affirmationText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.titleSize + 4
                lineHeight: 1.1
                text: root.panel.text
            }
        }

        Spinner {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 120
            visible: root.panel.waiting
        }
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "keyboard_arrow_up"
            color: Theme.gold
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("Yeni metin için yukarı kaydır", "Swipe up for a new one")
        }
    }

    IconButton {
        objectName: "affirmationClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.topBarHeight
        iconName: "close"
        text: Tr.t("Kapat", "Close")
        onClicked: root.panel.ClosePanel(true)
    }

    BackHandler {
        visible: root.visible
        onActivated: root.panel.ClosePanel(true)
    }
}
