// Our own banner: one line for the readings, along the bottom of the screen.
import QtQuick
import Lurova.Kit

Rectangle {
    objectName: "houseBanner"
    color: Theme.raised
    border.color: Theme.faded(Theme.gold, 0.3)

    Row {
        anchors.centerIn: parent
        spacing: 12

        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            name: "advert-cards"
        }
        Body {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("Bugün kartların ne diyor? Lurova'ya sor.", "What do your cards say today? Ask Lurova.")
            font.pixelSize: Theme.smallSize
        }
    }
    Caption {
        anchors { right: parent.right; top: parent.top; margins: 4 }
        text: Tr.t("Reklam", "Advert")
        font.pixelSize: 11
    }
}
