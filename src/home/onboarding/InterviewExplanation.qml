// Four short pages on what Lurova is, over the interview. They may be read at any point; past the last one,
// or on closing them, the interview goes on where it stood.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property FirstWelcomeScreenManager interview
    readonly property int page: interview.pageNumberIlkAnlatim
    readonly property bool last: page === interview.explanationPageCount - 1
    // Past the last page the pages fade out on the last one.
    readonly property var shown: pages[Math.min(page, pages.length - 1)]

    // Each page: its picture, its title and its words, in both languages.
    readonly property var pages: [
        {
            art: "logo",
            title: Tr.t("Lurova ile sohbet", "Talking with Lurova"),
            body: Tr.t("Yıldızların arasından sana yazarım. Sorularıma verdiğin cevaplarla yolumuzu birlikte seçeriz; sunduğum cevaplardan birine dokunman yeter.",
                       "I write to you from among the stars. The answers you give choose our way together: just tap one of the answers I offer.")
        },
        {
            art: "home-cup",
            title: Tr.t("Fallar ve oyunlar", "Readings and games"),
            body: Tr.t("Kahve fincanı, tarot, yüz ve el falı, burçlar... Çarkı çevir, zarı at, kartını seç. Hepsi sohbetimizin bir parçası.",
                       "Coffee cups, tarot, face and palm readings, the zodiac... Spin the wheel, roll the die, pick your card. Each is part of our talk.")
        },
        {
            art: "coin",
            title: Tr.t("Altın ve elmas", "Gold and diamonds"),
            body: Tr.t("Bazı fallar altın ya da elmas ister. Altının her gün tazelenir, elmasların zamanla dolar; reklam izleyerek ve oyun oynayarak daha fazlasını kazanırsın.",
                       "Some readings ask for gold or diamonds. Your gold is topped up every day and your diamonds refill over time; watch an advert or play a game to earn more.")
        },
        {
            art: "inbox",
            title: Tr.t("Gelen kutun", "Your inbox"),
            body: Tr.t("Zaman isteyen yorumların hazır olunca gelen kutuna düşer, ben de sana haber veririm. Hazırsan kaldığımız yerden devam edelim.",
                       "Readings that take time arrive in your inbox when they are ready, and I let you know. When you are ready, we go on where we left off.")
        }
    ]

    objectName: "interviewExplanation"
    anchors.fill: parent
    InputShield { anchors.fill: parent }

    NightSky {}

    IconButton {
        objectName: "explanationClose"
        x: parent.width - width - Theme.margin
        y: Theme.margin + 6
        width: Theme.touch
        height: Theme.touch
        iconName: "close"
        text: Tr.t("Kapat", "Close")
        onClicked: root.interview.closeExplanation()
    }

    // The page: it slides in from the right whenever it turns.
    Item {
        id: content

        objectName: "explanationPage"
        y: 150
        width: parent.width
        height: 620

        Connections {
            target: root.interview
            function onPageNumberIlkAnlatimChanged() { turn.restart() }
        }
        ParallelAnimation {
            id: turn

            NumberAnimation { target: content; property: "x"; from: 120; to: 0; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 300 }
        }

        // A ring of faint gold behind the picture.
        Rectangle {
            id: halo

            anchors.horizontalCenter: parent.horizontalCenter
            width: 210
            height: 210
            radius: 105
            color: Theme.faded(Theme.surface, 0.7)
            border.color: Theme.faded(Theme.gold, 0.45)
            border.width: 1.5

            Art {
                anchors.centerIn: parent
                width: 120
                height: 120
                name: root.shown.art
            }
        }

        Overline {
            objectName: "explanationCount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: halo.height + 40
            color: Theme.gold
            label: (root.page + 1) + " / " + root.interview.explanationPageCount
        }

        Title {
            objectName: "explanationTitle"
            x: Theme.margin * 2
            y: halo.height + 72
            width: parent.width - 4 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.displaySize - 4
            text: root.shown.title
        }

        Body {
            objectName: "explanationText"
            x: Theme.margin * 2
            y: halo.height + 140
            width: parent.width - 4 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.25
            color: Theme.muted
            text: root.shown.body
        }
    }

    // Where the reader stands among the pages.
    Row {
        objectName: "explanationDots"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 880
        spacing: 10

        Repeater {
            model: root.interview.explanationPageCount

            Rectangle {
                required property int index

                width: index === Math.min(root.page, root.pages.length - 1) ? 22 : 8
                height: 8
                radius: 4
                color: index === Math.min(root.page, root.pages.length - 1) ? Theme.gold : Theme.faded(Theme.muted, 0.5)
                Behavior on width { Ease { duration: 300 } }
            }
        }
    }

    GoldButton {
        objectName: "explanationButton"
        x: Theme.margin
        y: 920
        width: parent.width - 2 * Theme.margin
        height: 66
        text: root.last ? Tr.t("Sohbete dön", "Back to our talk") : Tr.t("Devam", "Continue")
        onClicked: root.interview.ChangePageIlkAnlatim()
    }

    BackHandler {
        onActivated: root.interview.closeExplanation()
    }
}
