// The watch-advert panel's card: the offer, the retry, and after a second failure a way out. It opens by
// growing past its height and settling back, and its title lands like a stamp.
import QtQuick
import Lurova.Core
import Lurova.Kit

Rectangle {
    id: root

    required property WatchAdPanel panel
    readonly property string title: panel.failedAgain ? Tr.t("Reklam yine açılamadı", "The advert failed again")
                                                      : Tr.t("Ödülün seni bekliyor", "Your reward is waiting")

    objectName: "watchAdPanel"
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.scrim

    InputShield {
        onClicked: {
            if (root.panel.closeShown)
                root.panel.ClosePanel()
        }
    }
    BackHandler {
        onActivated: {
            if (root.panel.closeShown)
                root.panel.ClosePanel()
        }
    }

    Card {
        id: body

        anchors.centerIn: parent
        width: root.width - 3 * Theme.margin
        height: 100
        radius: 28
        raised: true
        clip: true
        border.color: Theme.faded(Theme.gold, 0.35)

        InputShield {}
        Column {
            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 16

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                name: "advert-gift"
            }
            Title {
                id: heading

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                onTextChanged: stamp.restart()
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
                font.pixelSize: Theme.textSize - 1
                text: root.panel.failedAgain
                      ? Tr.t("Şu an gösterilecek reklam yok. Biraz sonra yeniden dene.",
                             "There is no advert to show right now. Try again a little later.")
                      : Tr.t("Reklam açılırken bir sorun oldu. Bir kez daha dener misin?",
                             "Something went wrong opening the advert. Shall we try once more?")
            }
            GoldButton {
                objectName: "watchAdButton"
                width: parent.width
                enabled: root.panel.watchEnabled
                text: root.panel.loading ? Tr.t("Yükleniyor…", "Loading…") : Tr.t("Reklamı izle", "Watch the advert")
                onClicked: root.panel.ShowAd()
            }
            OutlineButton {
                objectName: "watchAdClose"
                width: parent.width
                visible: root.panel.closeShown
                text: Tr.t("Kapat", "Close")
                onClicked: root.panel.ClosePanel()
            }
        }
    }

    SequentialAnimation {
        running: true

        NumberAnimation { target: body; property: "height"; to: 550; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: body; property: "height"; to: 500; duration: 100; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: stamp

        running: true

        NumberAnimation { target: heading; property: "scale"; from: 1.6; to: 1; duration: 260; easing.type: Easing.OutBack }
        NumberAnimation { target: heading; property: "opacity"; from: 0; to: 1; duration: 180 }
    }
}
