// The user's picture in its round gold frame: a preset avatar drawn on the night, or the own photo; a spinner
// while a new photo is on its way.
import QtQuick
import Lurova.Home
import Lurova.Kit

Item {
    id: root

    // Set by the screen that shows it.
    property ProfilePhoto photo
    property real size: 112

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.faded(Theme.night, 0.9)
    }

    // An own photo comes already cut to the circle.
    Image {
        objectName: "profilePhotoPicture"
        anchors.centerIn: parent
        width: root.photo && root.photo.ownPhoto ? parent.width : parent.width * 0.62
        height: width
        sourceSize.width: 2 * width
        sourceSize.height: 2 * height
        source: root.photo ? root.photo.picture : ""
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
    }
    Spinner {
        objectName: "profilePhotoLoading"
        anchors.centerIn: parent
        visible: root.photo && root.photo.loading
    }
}
