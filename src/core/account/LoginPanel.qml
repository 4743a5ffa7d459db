// The sign-in menu and its legal texts; its messages show in the app's toast.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property LoginPanelHandler login
    required property AuthenticationManager authentication

    anchors.fill: parent

    Reveal {
        shown: root.login.shown
        // Nobody is signed in: the start-up is about to ask for it.
        prepared: !root.authentication.signedIn
        page: Qt.resolvedUrl("LoginMenu.qml")
        pageProperties: ({ login: root.login, authentication: root.authentication })
    }

    Reveal {
        shown: root.login.document !== LoginPanelHandler.None
        page: Qt.resolvedUrl("LegalDocument.qml")
        pageProperties: ({ login: root.login })
    }
}
