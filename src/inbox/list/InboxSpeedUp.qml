// Where the speed-up offer appears over the whole canvas, built only while it is open.
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Reveal {
    id: root

    required property InboxManager manager

    shown: manager.speedUpOffered
    source: Qt.resolvedUrl("SpeedUpOffer.qml")

    Binding { target: root.item; property: "manager"; value: root.manager; when: root.item !== null }
}
