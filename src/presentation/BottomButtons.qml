// Up to three buttons under the chat; the first opens the inbox unless the chat gives it a mode.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property InChatModButton buttons

    height: 56
    opacity: buttons.shown ? 1 : 0
    scale: buttons.shown ? 1 : 0.7
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 100 } }
    Behavior on scale { NumberAnimation { duration: 100 } }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Repeater {
            model: 3
            delegate: Tappable {
                id: button

                required property int index
                readonly property string glowName: root.buttons.glowColours[index] ?? ""
                // Greyed until the main content is in; a tap still counts then, as the inbox opens later.
                readonly property bool active: root.buttons.active

                objectName: "bottomButton" + (index + 1)
                visible: root.buttons.visibleButtons[index] ?? false
                height: 52
                radius: height / 2
                leftPadding: 24
                rightPadding: 24
                text: root.buttons.labels[index] ?? ""
                onClicked: index === 0 ? root.buttons.ButtonClick()
                                       : index === 1 ? root.buttons.Button2Click() : root.buttons.Button3Click()
                // The side buttons grow in when they come; the first follows what the buttons tell it.
                Component.onCompleted: if (visible && index > 0) appear.start()
                onVisibleChanged: if (visible && index > 0) appear.start()

                Connections {
                    target: root.buttons
                    enabled: button.index === 0

                    function onFirstButtonAnimated(kind: string) {
                        punch.stop()
                        appear.stop()
                        if (kind === "appear")
                            appear.start()
                        else
                            punch.start()
                    }
                }

                NumberAnimation {
                    id: appear

                    target: button
                    property: "scale"
                    from: 0.5
                    to: 1
                    duration: 250
                    easing.type: Easing.OutBack
                }

                // One short vibration of the scale, a tenth larger, settling back.
                SequentialAnimation {
                    id: punch

                    NumberAnimation { target: button; property: "scale"; to: 1.1; duration: 70; easing.type: Easing.OutQuad }
                    NumberAnimation { target: button; property: "scale"; to: 0.95; duration: 90; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: button; property: "scale"; to: 1; duration: 90; easing.type: Easing.OutBack }
                }

                background: Rectangle {
                    radius: button.radius
                    color: button.active ? Theme.faded(Theme.night, 0.85) : Theme.faded(Theme.surface, 0.6)
                    border.color: button.active ? Theme.faded(Theme.gold, 0.55) : Theme.line

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -5
                        radius: parent.radius + 5
                        color: "transparent"
                        border.width: 5
                        border.color: button.glowName === "" ? "transparent" : button.glowName
                        opacity: root.buttons.glowOpacities[button.index] ?? 0
                        visible: opacity > 0
                    }
                }
                contentItem: Row {
                    spacing: 8
                    layoutDirection: root.buttons.reversed[button.index] ? Qt.RightToLeft : Qt.LeftToRight

                    Art {
                        visible: String(root.buttons.icons[button.index] ?? "") !== "" && button.active
                        source: root.buttons.icons[button.index] ?? ""
                        width: 20
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Body {
                        text: button.text
                        color: button.active ? Theme.gold : Theme.faded(Theme.text, 0.25)
                        font.pixelSize: Theme.smallSize
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Caption {
                        objectName: "inboxProgress"
                        visible: button.index === 0 && root.buttons.percentage !== ""
                        text: root.buttons.percentage
                        color: Theme.turquoise
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
