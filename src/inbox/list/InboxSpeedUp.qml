// The offer to have an entry that is nearly ready sooner, for one gold.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Loader {
    id: root

    required property InboxManager manager

    anchors.fill: parent
    active: manager.speedUpOffered

    sourceComponent: Notice {
        id: offer

        objectName: "inboxSpeedUpOffer"
        art: "home-moon"
        title: Tr.t("Hızlandır", "Speed up")
        message: Tr.t("Yorumun " + root.manager.speedUpMinutes + " dakika içinde hazır olacak. Beklemek istemezsen 1 altınla hızlandırabilirsin.",
                      "Your reading will be ready in " + root.manager.speedUpMinutes + " minutes. If you would rather not wait, 1 gold speeds it up.")
        onDismissed: root.manager.declineSpeedUp()

        GoldButton {
            objectName: "inboxSpeedUpPay"
            width: offer.contentWidth
            text: Tr.t("1 altınla hızlandır", "Speed up for 1 gold")
            onClicked: root.manager.acceptSpeedUp()
        }
        OutlineButton {
            width: offer.contentWidth
            text: Tr.t("Vazgeç", "Not now")
            onClicked: offer.dismissed()
        }
    }
}
