// Covers the screen while the chat waits for its content, or a reading for its answer.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property LoadingMenuManager overlay

    anchors.fill: parent

    // Built only while shown, and faded in and out.
    Loader {
        readonly property bool shown: root.overlay.active

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0

        Behavior on opacity { Ease {} }

        sourceComponent: Rectangle {
            objectName: "loadingOverlay"
            color: Theme.scrim

            InputShield {}

            Column {
                anchors.centerIn: parent
                spacing: 22

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 120

                    Spinner {
                        anchors.fill: parent
                    }
                    Art {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        name: "logo"
                    }
                }
                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t("Yıldızlar hazırlanıyor", "The stars are getting ready")
                    font.pixelSize: Theme.titleSize - 4
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320
                    horizontalAlignment: Text.AlignHCenter
                    text: Tr.t("Sohbetin birazdan kaldığı yerden sürecek.", "Your chat will go on in a moment.")
                }
            }
        }
    }
}
