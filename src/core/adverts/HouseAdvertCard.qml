// The card of one of our own adverts, over the whole screen.
import QtQuick
import Lurova.Core
import Lurova.Kit

Rectangle {
    id: root

    required property HouseAdverts adverts
    readonly property var topic: topics[adverts.topic % topics.length]
    readonly property var topics: [
        { art: "advert-cup", title: Tr.t("Kahve Falı", "Coffee Reading"),
          line: Tr.t("Fincanının dibinde bir yol görünüyor. Nereye çıkıyor, birlikte bakalım.",
                     "A road shows at the bottom of your cup. Let us see where it leads.") },
        { art: "advert-cards", title: Tr.t("Tarot", "Tarot"),
          line: Tr.t("Üç kart seç: geçmişin, şimdin ve seni bekleyen.",
                     "Pick three cards: your past, your present and what awaits you.") },
        { art: "advert-moon", title: Tr.t("Rüya Yorumu", "Dream Reading"),
          line: Tr.t("Dün gece gördüğün rüya bir şey anlatıyordu. Anlat, yorumlayalım.",
                     "Last night's dream was telling you something. Tell it, and we will read it.") },
        { art: "advert-eye", title: Tr.t("Yüz Falı", "Face Reading"),
          line: Tr.t("Bakışındaki sabrı ve ateşi yüzünden okuyalım.",
                     "Let us read the patience and the fire in your eyes.") }
    ]

    objectName: "houseAdvert"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.violet }
        GradientStop { position: 0.55; color: Theme.night }
        GradientStop { position: 1; color: Theme.abyss }
    }

    InputShield {}

    Rectangle {
        anchors { top: parent.top; left: parent.left; margins: Theme.margin + 10 }
        width: badge.implicitWidth + 24
        height: 30
        radius: 15
        color: Theme.faded(Theme.text, 0.12)

        Caption {
            id: badge

            anchors.centerIn: parent
            text: Tr.t("Reklam", "Advert")
            font.pixelSize: Theme.captionSize
        }
    }

    Item {
        objectName: "advertCountdown"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        width: 56
        height: 56
        visible: root.adverts.secondsLeft > 0

        Arc {
            anchors.fill: parent
            sweep: 360
            color: Theme.faded(Theme.text, 0.15)
        }
        Body {
            anchors.centerIn: parent
            text: root.adverts.secondsLeft
            font.weight: Font.Bold
        }
    }

    IconButton {
        objectName: "advertClose"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin + 4 }
        visible: root.adverts.secondsLeft === 0 || root.adverts.rewarded
        anchors.rightMargin: root.adverts.secondsLeft > 0 ? Theme.margin + 70 : Theme.margin + 4
        iconName: "close"
        text: Tr.t("Kapat", "Close")
        onClicked: root.adverts.close()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: 26

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            name: root.topic.art
        }
        Overline {
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("Lurova'da yeni", "New on Lurova")
            color: Theme.gold
        }
        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.topic.title
            font.pixelSize: Theme.displaySize
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: root.topic.line
        }
    }

    Caption {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 60 }
        width: parent.width - 4 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: root.adverts.rewarded
        text: root.adverts.secondsLeft > 0
              ? Tr.t("Ödülün için %1 saniye daha izle. Şimdi kapatırsan ödül verilmez.",
                     "Watch %1 more seconds for your reward. Closing now gives no reward.")
                    .arg(root.adverts.secondsLeft)
              : Tr.t("Ödülün hazır. Kapatınca hesabına eklenecek.",
                     "Your reward is ready. It is added when you close this.")
    }
}
