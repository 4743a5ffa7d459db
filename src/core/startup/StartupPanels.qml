// What the start-up sequence shows in front: the loading veil, the roads that turn the user away, the
// could-not-be-reached panel with its retry, the photo intro and the wait for the content.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property IntroManager intro
    required property OnlineRecord record
    required property CurrentPlayerData player

    anchors.fill: parent

    Reveal {
        shown: root.intro.loadingPanel
        page: Qt.resolvedUrl("StartupLoading.qml")
        pageProperties: ({ intro: root.intro })
    }

    Reveal {
        shown: root.intro.panel === IntroManager.NoInternet
        sourceComponent: Notice {
            objectName: "panelInternetError"
            art: "advert-moon"
            title: Tr.t("İnternet bağlantısı yok", "No internet connection")
            message: Tr.t("Falların ve sohbetlerin çevrimiçi saklanıyor. Bağlantını kontrol edip uygulamayı yeniden aç.",
                          "Your readings and chats are kept online. Check your connection and open the app again.")
        }
    }

    Reveal {
        shown: root.intro.panel === IntroManager.Maintenance
        sourceComponent: Notice {
            objectName: "panelBakimError"
            art: "logo"
            title: Tr.t("Kısa bir bakımdayız", "We are under maintenance")
            message: Tr.t("Yıldızları yeniden hizalıyoruz. Birazdan tekrar uğra; kayıtların güvende.",
                          "We are realigning the stars. Come back in a little while; your records are safe.")
        }
    }

    Reveal {
        shown: root.intro.panel === IntroManager.Version
        sourceComponent: Notice {
            objectName: "panelVersionError"
            art: "app-icon"
            title: Tr.t("Yeni bir sürüm var", "A new version is out")
            message: Tr.t("Bu sürüm artık kullanılamıyor. Devam etmek için uygulamanın güncel sürümünü indir.",
                          "This version can no longer be used. Download the latest version of the app to go on.")
        }
    }

    Reveal {
        shown: root.record.panelCouldNotBeReached
        page: Qt.resolvedUrl("CouldNotBeReached.qml")
        pageProperties: ({ intro: root.intro, record: root.record })
    }

    // The photo intro: the emblem over the sky, faded out as the home screen comes in.
    Reveal {
        shown: root.intro.panel === IntroManager.PhotoIntro
        sourceComponent: Item {
            objectName: "fotoIntroPanel"

            InputShield {}
            NightSky {}
            Column {
                anchors.centerIn: parent
                spacing: 18

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 160
                    height: 160
                    name: "logo"
                }
                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Lurova"
                    font.pixelSize: Theme.displaySize
                }
            }
        }
    }

    // At the end of the photo intro the night covers the screen at once and clears over half a second.
    Rectangle {
        id: transitionEffect

        readonly property bool started: root.intro.transition

        objectName: "introTransactionEffect"
        anchors.fill: parent
        color: Theme.night
        visible: opacity > 0
        opacity: 0
        onStartedChanged: if (started) clearing.restart()

        NumberAnimation {
            id: clearing

            target: transitionEffect
            property: "opacity"
            from: 1
            to: 0
            duration: 500
        }
    }

    Reveal {
        shown: root.player.onlineDatabaseYukleniyorPanel
        sourceComponent: Rectangle {
            objectName: "onlineDatabaseYukleniyorPanel"
            color: Theme.scrim

            InputShield {}
            Column {
                anchors.centerIn: parent
                spacing: 22

                CheckingOnlineDataPanel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    height: 220
                    clipName: "chat-nebula"
                }
                Body {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t("Sohbetler hazırlanıyor…", "Getting the chats ready…")
                    color: Theme.muted
                }
            }
        }
    }
}
