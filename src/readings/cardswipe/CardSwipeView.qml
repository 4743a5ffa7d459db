// The card deck over the whole screen: one card in the middle, the leaving copy sliding out to the left.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

WholeScreenPanel {
    id: root

    required property CardSwipeMenu deck

    readonly property real cardTop: 300
    readonly property real cardHeight: 460

    component DeckCard: Item {
        id: card

        property string text
        property real offset
        property color cardColor
        property color textColor

        x: (Theme.canvasWidth - width) / 2 + offset
        y: 300
        width: 360
        height: 460

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: card.cardColor
            border.color: Theme.gold
            border.width: 2
        }
        Art {
            anchors.fill: parent
            anchors.margins: 10
            name: "swipe-card-frame"
            fillMode: Image.Stretch
        }
        Body {
            anchors.centerIn: parent
            width: parent.width - 72
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.text
            color: card.textColor
            font.family: Theme.titleFont
            font.pixelSize: 30
            lineHeight: 1.1
            fontSizeMode: Text.VerticalFit
            height: parent.height - 150
            verticalAlignment: Text.AlignVCenter
        }
    }

    objectName: "cardSwipePanel"
    visible: deck.open
    title: Tr.t("Kart Destesi", "Card Deck")
    subtitle: Tr.t("Kartı kaydır ya da karta dokun.", "Swipe or tap the card.")

    DeckCard {
        visible: root.deck.copyShown
        text: root.deck.copyText
        offset: root.deck.copyX
        cardColor: root.deck.cardColor
        textColor: root.deck.textColor
        opacity: 0.9
    }
    DeckCard {
        objectName: "swipeCard"
        text: root.deck.text
        offset: root.deck.cardX
        cardColor: root.deck.cardColor
        textColor: root.deck.textColor

        MouseArea {
            anchors.fill: parent
            // The chat's drag under the panel must not take the swipe away.
            preventStealing: true
            onReleased: root.deck.ChangeCard()
            Accessible.role: Accessible.Button
            Accessible.name: Tr.t("Sonraki kart", "Next card")
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.cardTop + root.cardHeight + 36
        spacing: 10

        Repeater {
            model: root.deck.count

            Rectangle {
                required property int index

                width: index === root.deck.currentIndex ? 22 : 8
                height: 8
                radius: 4
                color: index <= root.deck.currentIndex ? Theme.gold : Theme.raised
                Behavior on width { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
