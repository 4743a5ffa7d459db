// A short message at the foot of the screen, in the error or the success style.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property Toast toast

    anchors.fill: parent

    Reveal {
        shown: root.toast.shown
        page: Qt.resolvedUrl("ToastCard.qml")
        pageProperties: ({ toast: root.toast })
    }
}
