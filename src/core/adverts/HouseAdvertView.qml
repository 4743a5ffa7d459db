// Our own full-screen advert: a card for one of the readings, a countdown, and a close button.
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
}
