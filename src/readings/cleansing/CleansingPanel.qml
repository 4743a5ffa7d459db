// The cleansing panel: the eyes that follow the finger, the rings of the hold, the shares counting up, the
// reading, and the offer and the four cleansings that may follow.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property ArinmaPanel panel

    readonly property point eyes: Qt.point(250, 300)

    objectName: "cleansingPanel"
    anchors.fill: parent
    visible: panel.open

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.teal }
            GradientStop { position: 0.6; color: Theme.night }
        }
    }
    NightSky { opacity: 0.5 }

    // The video while the finger is down.
    Clip {
        objectName: "cleansingVideo"
        anchors.fill: parent
        visible: root.panel.holding
        opacity: 0.45
        name: "chat-nebula"
    }

    MouseArea {
        objectName: "cleansingArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => root.panel.pointerDown(mouse.x, mouse.y)
        onReleased: mouse => root.panel.pointerUp(mouse.x, mouse.y)
        onPositionChanged: mouse => root.panel.pointerMoved(mouse.x, mouse.y)
        Accessible.role: Accessible.Button
        Accessible.name: Tr.t("Ekrana bas ve tut", "Press and hold the screen")
    }

    // The eyes: two frames and two eyeballs that move together.
    Repeater {
        model: 2

        Item {
            id: eye

            required property int index
            readonly property real side: index === 0 ? -1 : 1

            Art {
                x: root.eyes.x + eye.side * root.panel.eyeFramePosition.x - width / 2
                y: root.eyes.y - root.panel.eyeFramePosition.y - height / 2
                width: 160
                height: 100
                name: root.panel.eyeFrame
            }
            Art {
                x: root.eyes.x + eye.side * root.panel.eyeBallPosition.x + root.panel.eyeLook.x - width / 2
                y: root.eyes.y - root.panel.eyeBallPosition.y + root.panel.eyeLook.y - height / 2
                width: 44
                height: 44
                name: root.panel.eyeBall
            }
        }
    }

    Body {
        objectName: "cleansingHint"
        x: Theme.margin
        y: 420
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: root.panel.descriptionShown
        text: Tr.t("Parmağını ekrana bastır ve enerjin okunana dek bekle.",
                   "Press your finger on the screen and hold it while your energy is read.")
    }

    // The glow under the finger while it is held.
    Art {
        x: root.panel.ringCentre.x - width / 2
        y: root.panel.ringCentre.y - height / 2
        width: 260
        height: 260
        visible: root.panel.holding
        name: "spark-dot"
        SequentialAnimation on opacity {
            running: root.panel.holding
            loops: Animation.Infinite
            NumberAnimation { from: 0.25; to: 0.6; duration: 400 }
            NumberAnimation { from: 0.6; to: 0.25; duration: 400 }
        }
    }
    Repeater {
        model: 5

        Rectangle {
            required property int index
            readonly property var ring: root.panel.rings[index] ?? ({scale: 0, alpha: 0})

            x: root.panel.ringCentre.x - width / 2
            y: root.panel.ringCentre.y - height / 2
            width: 70
            height: 70
            radius: 35
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, ring.alpha * 3)
            border.width: 2.5
            scale: ring.scale
            visible: ring.scale > 0
        }
    }

    // The shares, counting up beside the finger.
    Card {
        objectName: "cleansingShares"
        x: root.panel.firstPanel.x
        y: Math.min(root.panel.firstPanel.y - height - 30, root.height - height - Theme.margin)
        width: 260
        height: shares.implicitHeight + 2 * Theme.margin
        visible: root.panel.firstPanel.shown
        scale: root.panel.firstPanel.scale
        transformOrigin: Item.Bottom

        Body {
            id: shares

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            text: root.panel.firstPanel.text.trim()
        }
    }

    component Sheet: Card {
        id: sheet

        required property var pane
        property alias body: bodyText.tagged
        property string hint

        x: Theme.margin
        y: 520
        width: Theme.canvasWidth - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        visible: pane.shown
        scale: pane.scale

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            RichBody {
                id: bodyText

                width: parent.width
                visible: tagged !== ""
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: sheet.hint !== ""
                text: sheet.hint
            }
        }
    }

    Sheet {
        objectName: "cleansingReading"
        pane: root.panel.falPanel
        body: root.panel.falPanel.text
        hint: Tr.t("Devam etmek için dokun", "Tap to go on")
    }

    Card {
        objectName: "cleansingOffer"
        x: Theme.margin
        y: 560
        width: parent.width - 2 * Theme.margin
        height: 230
        visible: root.panel.askPanel.shown

        Title {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Bir arınma yapalım mı?", "Shall we cleanse it?")
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            OutlineButton {
                objectName: "cleansingDecline"
                width: 180
                text: Tr.t("Gerek yok", "No need")
                onClicked: root.panel.ClosePanel()
            }
            GoldButton {
                objectName: "cleansingAccept"
                width: 180
                text: Tr.t("Arınalım", "Cleanse")
                onClicked: root.panel.OpenArinmaChoicePanel()
            }
        }
    }

    Card {
        objectName: "cleansingChoices"
        x: Theme.margin
        y: 470
        width: parent.width - 2 * Theme.margin
        height: choices.implicitHeight + 2 * Theme.margin
        visible: root.panel.choicePanel.shown
        scale: root.panel.choicePanel.scale

        Grid {
            id: choices

            x: Theme.margin
            y: Theme.margin
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: [
                    {id: "ses", art: "healing-bowl", tr: "Şifalı ses", en: "Healing sound"},
                    {id: "metin", art: "healing-scroll", tr: "Şifalı metin", en: "Healing words"},
                    {id: "vefk", art: "talisman", tr: "Vefk", en: "Talisman"},
                    {id: "gyro", art: "shake-phone", tr: "Salla", en: "Shake it off"}
                ]

                Tappable {
                    id: choice

                    required property var modelData

                    objectName: "cleansingChoice-" + modelData.id
                    width: (root.width - 4 * Theme.margin - Theme.gap) / 2
                    height: 170
                    text: Tr.t(modelData.tr, modelData.en)
                    onClicked: root.panel.OpenPhotoPanel(modelData.id)

                    Card {
                        anchors.fill: parent
                        raised: true
                    }
                    Art {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        width: 96
                        height: 96
                        name: choice.modelData.art
                    }
                    Body {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 126
                        text: choice.text
                    }
                }
            }
        }
    }

    Art {
        objectName: "cleansingPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 500
        width: 280
        height: 280
        visible: root.panel.photoPanel.shown
        scale: root.panel.photoPanel.scale
        name: root.panel.photoPanel.text

        RotationAnimation on rotation {
            from: -4
            to: 4
            duration: 1800
            loops: Animation.Infinite
            running: root.panel.photoPanel.shown
            easing.type: Easing.InOutSine
        }
    }

    Card {
        objectName: "cleansingShake"
        x: Theme.margin
        y: 500
        width: parent.width - 2 * Theme.margin
        height: 300
        visible: root.panel.gyroPanel.shown
        scale: root.panel.gyroPanel.scale

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: 140
            height: 140
            name: "shake-phone"
        }
        Title {
            x: Theme.margin
            y: 170
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Telefonunu salla", "Shake your phone")
        }
        Caption {
            x: Theme.margin
            y: 230
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Ya da imleci hızla sağa sola salla", "Or shake the pointer briskly")
        }
    }

    Sheet {
        objectName: "cleansingAfter"
        pane: root.panel.lastPanel
        body: root.panel.lastPanel.text
        hint: Tr.t("Kapatmak için dokun", "Tap to close")
    }
}
