// The percentage-bar panel over the chat, built when it opens and dropped once it has faded out.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Reveal {
    id: root

    required property PercentileManager bars

    shown: bars.open
    page: Qt.resolvedUrl("PercentilePage.qml")
    pageProperties: ({ bars: root.bars })
}
