// The text scratch card over the chat, built when it opens and dropped once it has faded out.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Reveal {
    id: root

    required property LurovaScratch card

    shown: card.open && !card.exiting
    page: Qt.resolvedUrl("ScratchCardPage.qml")
    pageProperties: ({ card: root.card })
}
