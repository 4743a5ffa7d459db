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

                objectName: "bottomButton" + (index + 1)
                visible: root.buttons.visibleButtons[index] ?? false
                height: 52
                radius: height / 2
                leftPadding: 24
                rightPadding: 24
                text: root.buttons.labels[index] ?? ""
                enabled: root.buttons.active
                onClicked: index === 0 ? root.buttons.ButtonClick()
                                       : index === 1 ? root.buttons.Button2Click() : root.buttons.Button3Click()
                Component.onCompleted: if (visible) appear.start()
                onVisibleChanged: if (visible) appear.start()

                NumberAnimation {
                    id: appear

                    target: button
                    property: "scale"
                    from: 0.5
                    to: 1
                    duration: 250
                    easing.type: Easing.OutBack
                }

                background: Rectangle {
                    radius: button.radius
                    color: button.enabled ? Theme.faded(Theme.night, 0.85) : Theme.faded(Theme.surface, 0.6)
                    border.color: button.enabled ? Theme.faded(Theme.gold, 0.55) : Theme.line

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
                        visible: String(root.buttons.icons[button.index] ?? "") !== "" && button.enabled
                        source: root.buttons.icons[button.index] ?? ""
                        width: 20
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Body {
                        text: button.text
                        color: button.enabled ? Theme.gold : Theme.faded(Theme.text, 0.25)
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
