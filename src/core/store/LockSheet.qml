// The lock over a saved reading: its gold or a short advert opens it.
import QtQuick
import Lurova.Core
import Lurova.Kit

SlideSheet {
    id: root

    required property LockPanel menu

    objectName: "lockSheet"
    onBack: menu.Close()

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        name: "reading-lock"
    }
    Title {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Bu yorum kilitli", "This reading is locked")
    }
    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        wrapMode: Text.Wrap
        text: root.menu.gold > 0 && root.menu.advert
              ? Tr.t("Açmak için " + root.menu.gold + " altın ver ya da kısa bir reklam izle.",
                     "Give " + root.menu.gold + " gold or watch a short advert to open it.")
              : root.menu.gold > 0 ? Tr.t("Açmak için " + root.menu.gold + " altın ver.",
                                          "Give " + root.menu.gold + " gold to open it.")
                                   : Tr.t("Açmak için kısa bir reklam izle.", "Watch a short advert to open it.")
    }
    Column {
        width: parent.width
        topPadding: 4
        bottomPadding: 8
        spacing: Theme.gap

        GoldButton {
            objectName: "lockGold"
            visible: root.menu.gold > 0
            width: parent.width
            enabled: root.menu.spendGoldButtonActive
            opacity: enabled ? 1 : 0.45
            text: Tr.t(root.menu.gold + " altın ver", "Give " + root.menu.gold + " gold")
            onClicked: root.menu.SpentGoldButton()
        }
        OutlineButton {
            objectName: "lockAdvert"
            visible: root.menu.advert
            width: parent.width
            text: Tr.t("Reklam izle", "Watch an advert")
            onClicked: root.menu.RewardedAdButton()
        }
        PillButton {
            objectName: "lockClose"
            width: parent.width
            textColor: Theme.muted
            text: Tr.t("Vazgeç", "Cancel")
            onClicked: root.menu.Close()
        }
    }
}
