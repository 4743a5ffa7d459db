// The chat's scrolling column. Its content is laid out by the chat; the scroller moves it.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property ScrollRect scroller
    default property alias content: column.data
    // The height of what the content holds.
    property real contentHeight: column.childrenRect.height

    clip: true
    Binding { target: root.scroller; property: "viewHeight"; value: root.height }
    Binding { target: root.scroller; property: "contentHeight"; value: root.contentHeight }

    Item {
        id: column

        width: root.width
        height: root.contentHeight
        y: root.scroller.contentY
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.scroller.enabled
        preventStealing: true
        onPressed: mouse => root.scroller.beginDrag(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => root.scroller.drag(Qt.point(mouse.x, mouse.y))
        onReleased: mouse => root.scroller.endDrag(Qt.point(mouse.x, mouse.y))
        onCanceled: root.scroller.endDrag(Qt.point(0, 0))
        onWheel: wheel => root.scroller.scrollBy(wheel.angleDelta.y / 2)
    }
}
