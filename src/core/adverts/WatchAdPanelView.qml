// Offers another try when a rewarded advert could not be shown; a second failure lets the panel be closed.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property WatchAdPanel panel

    anchors.fill: parent

    // Built only while shown, and faded in and out.
    Loader {
        readonly property bool shown: root.panel.open

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0

        Behavior on opacity { Ease {} }

        onActiveChanged: {
            if (active)
                setSource("WatchAdCard.qml", { panel: root.panel })
        }
    }
}
