// The fortune calendar over the chat, built when it opens and dropped once it has faded out.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Reveal {
    id: root

    required property FortuneClender calendar

    anchors.topMargin: Theme.topBarHeight
    shown: calendar.open
    page: Qt.resolvedUrl("FortuneCalendarPage.qml")
    pageProperties: ({ calendar: root.calendar })
}
