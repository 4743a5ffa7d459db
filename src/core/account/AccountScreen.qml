// The account screen, built while it is open.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property AuthenticationManager authentication
    required property PanelDeleteUserData deletion
    required property LoginPanelHandler login

    anchors.fill: parent

    Reveal {
        shown: root.authentication.accountScreen && root.authentication.signedIn
        page: Qt.resolvedUrl("AccountPanel.qml")
        pageProperties: ({ authentication: root.authentication, deletion: root.deletion, login: root.login })
    }
}
