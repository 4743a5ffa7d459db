// The back of a tarot card: violet, a gold frame and a star in a ring.
import QtQuick
import Lurova.Kit

Rectangle {
    width: 96
    height: 150
    radius: 8
    color: Theme.violet
    border.color: Theme.gold
    border.width: 1.5
    antialiasing: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 7
        radius: 5
        color: "transparent"
        border.color: Theme.goldDark
        border.width: 1
        opacity: 0.7
    }
    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.color: Theme.gold
        border.width: 1
        opacity: 0.8
    }
    Text {
        anchors.centerIn: parent
        text: "✦"
        color: Theme.gold
        font.pixelSize: 18
        Accessible.ignored: true
    }
}
