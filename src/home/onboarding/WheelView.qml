// One wheel: its recycled item views, dragged by the pointer, the mouse wheel or the arrow keys.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property EndlessWheel wheel
    property string accessibleName

    implicitWidth: 120
    implicitHeight: root.wheel.templateHeight * root.wheel.itemCount
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: root.accessibleName + ": " + root.wheel.currentValue
    Keys.onUpPressed: root.wheel.stepBy(-1)
    Keys.onDownPressed: root.wheel.stepBy(1)

    // The band of the selection.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: root.wheel.templateHeight
        radius: Theme.radius / 2
        color: Theme.faded(Theme.gold, 0.08)
        border.color: root.activeFocus ? Theme.turquoise : Theme.faded(Theme.gold, 0.45)
    }

    Item {
        id: container
        width: parent.width
        y: root.height / 2 - root.wheel.templateHeight / 2 + root.wheel.contentY

        Repeater {
            model: root.wheel.items

            Body {
                required property var modelData
                readonly property real distance: Math.abs(container.y + y + height / 2 - root.height / 2)

                y: modelData.y
                width: container.width
                height: root.wheel.templateHeight
                text: modelData.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                color: distance < root.wheel.templateHeight / 2 ? Theme.goldLight : Theme.muted
                opacity: Math.max(0.15, 1 - distance / (root.height / 2))
                font.pixelSize: Theme.textSize + 2
            }
        }
    }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        property real last: 0
        onActiveChanged: {
            if (active) {
                last = 0
                root.wheel.CancelBrake()
            } else {
                root.wheel.Brake(centroid.velocity.y)
            }
        }
        onTranslationChanged: {
            root.wheel.drag(translation.y - last)
            last = translation.y
        }
    }
    WheelHandler {
        onWheel: event => root.wheel.stepBy(event.angleDelta.y > 0 ? -1 : 1)
    }
}
