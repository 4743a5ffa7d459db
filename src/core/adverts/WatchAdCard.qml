// The watch-advert panel's card: the offer, the retry, and after a second failure a way out.
import QtQuick
import Lurova.Core
import Lurova.Kit

Notice {
    id: notice

    required property WatchAdPanel panel

    objectName: "watchAdPanel"
    art: "advert-gift"
    title: notice.panel.failedAgain ? Tr.t("Reklam yine açılamadı", "The advert failed again")
                                  : Tr.t("Ödülün seni bekliyor", "Your reward is waiting")
    message: notice.panel.failedAgain
             ? Tr.t("Şu an gösterilecek reklam yok. Biraz sonra yeniden dene.",
                    "There is no advert to show right now. Try again a little later.")
             : Tr.t("Reklam açılırken bir sorun oldu. Bir kez daha dener misin?",
                    "Something went wrong opening the advert. Shall we try once more?")
    onDismissed: {
        if (notice.panel.closeShown)
            notice.panel.ClosePanel()
    }

    GoldButton {
        objectName: "watchAdButton"
        width: notice.contentWidth
        enabled: notice.panel.watchEnabled
        text: notice.panel.loading ? Tr.t("Yükleniyor…", "Loading…") : Tr.t("Reklamı izle", "Watch the advert")
        onClicked: notice.panel.ShowAd()
    }
    OutlineButton {
        objectName: "watchAdClose"
        width: notice.contentWidth
        visible: notice.panel.closeShown
        text: Tr.t("Kapat", "Close")
        onClicked: notice.panel.ClosePanel()
    }
}
