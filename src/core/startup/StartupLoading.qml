// The veil over the first moments of a start; the spinner shows only when loading lasts.
import QtQuick
import Lurova.Core
import Lurova.Kit

Rectangle {
    id: root

    required property IntroManager intro

    objectName: "startupLoading"
    color: Theme.night

    InputShield {}
    NightSky {}
    Column {
        anchors.centerIn: parent
        spacing: 28

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            name: "logo"
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.intro.loadingSpinner
        }
    }
}
