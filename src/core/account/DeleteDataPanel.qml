// The data and account deletion panel: a fresh record for the same account, or the account itself.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property PanelDeleteUserData deletion

    anchors.fill: parent

    Reveal {
        shown: root.deletion.content
        page: Qt.resolvedUrl("DeleteDataNotice.qml")
        pageProperties: ({ deletion: root.deletion })
    }
}
