// The ticker: one text at a time, crossing the strip from right to left.
import QtQuick
import Lurova.Home
import Lurova.Kit

Item {
    id: root

    required property TopBarSlideText ticker

    implicitHeight: 26
    clip: true
    onVisibleChanged: root.ticker.active = visible
    Component.onCompleted: {
        root.ticker.canvasWidth = width
        root.ticker.active = visible
    }
    onWidthChanged: root.ticker.canvasWidth = width

    Caption {
        id: line

        objectName: "tickerText"
        x: root.width + root.ticker.x
        anchors.verticalCenter: parent.verticalCenter
        text: root.ticker.text
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.captionSize
        onImplicitWidthChanged: root.ticker.textWidth = implicitWidth
        Component.onCompleted: root.ticker.textWidth = implicitWidth
    }
}
