// Our own adverts: the full-screen card with its countdown, and the banner strip along the bottom.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property HouseAdverts adverts

    anchors.fill: parent

    // Built only while shown, and faded in and out.
    Loader {
        readonly property bool shown: root.adverts.showing

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0

        Behavior on opacity { Ease {} }

        onActiveChanged: {
            if (active)
                setSource("HouseAdvertCard.qml", { adverts: root.adverts })
        }
    }

    Loader {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64
        active: root.adverts.bannerShown
        source: "HouseBanner.qml"
    }
}
