// Where the online readings' panel appears over the whole canvas, built only while it is open.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Reveal {
    id: root

    required property OnlineFalPanel panel

    shown: panel.open
    source: Qt.resolvedUrl("OnlineFalPage.qml")

    Binding { target: root.item; property: "panel"; value: root.panel; when: root.item !== null }
}
