// The offer to have an entry that is nearly ready sooner, for one gold.
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Notice {
    id: offer

    property InboxManager manager: null
    readonly property int minutes: manager ? manager.speedUpMinutes : 0

    objectName: "inboxSpeedUpOffer"
    art: "home-moon"
    title: Tr.t("Hızlandır", "Speed up")
    message: Tr.t("Yorumun " + minutes + " dakika içinde hazır olacak. Beklemek istemezsen 1 altınla hızlandırabilirsin.",
                  "Your reading will be ready in " + minutes + " minutes. If you would rather not wait, 1 gold speeds it up.")
    onDismissed: if (manager) manager.declineSpeedUp()

    GoldButton {
        objectName: "inboxSpeedUpPay"
        width: offer.contentWidth
        text: Tr.t("1 altınla hızlandır", "Speed up for 1 gold")
        onClicked: if (offer.manager) offer.manager.acceptSpeedUp()
    }
    OutlineButton {
        width: offer.contentWidth
        text: Tr.t("Vazgeç", "Not now")
        onClicked: offer.dismissed()
    }
}
