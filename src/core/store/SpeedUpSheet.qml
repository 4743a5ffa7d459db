// Shortens the wait of an inbox entry: an advert, or one gold.
import QtQuick
import Lurova.Core
import Lurova.Kit

SlideSheet {
    id: root

    required property SpeedUpProcessPopUp menu

    objectName: "speedUpSheet"
    onBack: menu.Close()

    Overline {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Hızlandır", "Speed up")
    }
    Title {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Biraz daha az bekle", "Wait a little less")
    }
    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: Tr.t("Kalan sürenin yarısını geç: kısa bir reklam izle ya da 1 altın ver.",
                   "Skip half of the time that is left: watch a short advert or give 1 gold.")
    }
    Column {
        width: parent.width
        topPadding: 4
        bottomPadding: 8
        spacing: Theme.gap

        GoldButton {
            objectName: "speedUpAdvert"
            width: parent.width
            text: Tr.t("Reklam izle", "Watch an advert")
            onClicked: root.menu.RewardedAdButton()
        }
        OutlineButton {
            objectName: "speedUpGold"
            width: parent.width
            enabled: root.menu.spendGoldButtonActive
            opacity: enabled ? 1 : 0.45
            text: Tr.t("1 altın ver", "Give 1 gold")
            onClicked: root.menu.SpentGoldButton()
        }
        PillButton {
            objectName: "speedUpClose"
            width: parent.width
            textColor: Theme.muted
            text: Tr.t("Vazgeç", "Cancel")
            onClicked: root.menu.Close()
        }
    }
}
