// Says why gold and a reading came back: a flow was cut off when the app last closed.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property CrashManager crash

    anchors.fill: parent

    Reveal {
        shown: root.crash.crashPanel
        page: Qt.resolvedUrl("CrashNotice.qml")
        pageProperties: ({ crash: root.crash })
    }
}
