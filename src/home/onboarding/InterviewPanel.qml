// The first-run interview, built only while it runs.
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property FirstWelcomeScreenManager interview
    required property InputFieldSuggestion birthCity

    anchors.fill: parent

    Reveal {
        shown: root.interview.active
        page: Qt.resolvedUrl("FirstWelcomeScreen.qml")
        pageProperties: ({ interview: root.interview, birthCity: root.birthCity })
    }
}
