// What the deletion panel offers: a fresh record, the account's deletion after a recent sign-in, or a new
// sign-in first.
import QtQuick
import Lurova.Core
import Lurova.Kit

Notice {
    id: root

    required property PanelDeleteUserData deletion

    objectName: "panelDeleteUserData"
    title: Tr.t("Verilerini sil", "Delete your data")
    message: Tr.t("Verilerini sıfırlarsan falların, gelen kutun, bakiyen ve sohbet bilgilerin bu cihazdan ve " +
                  "sunucudan silinir; hesabın kalır ve en baştan başlarsın.",
                  "Resetting your data deletes your readings, inbox, balances and chat details from this device " +
                  "and the server; your account stays and you start from the beginning.")
             + (root.deletion.error !== ""
                ? "<br><br>" + Tr.t("Sunucudaki verilerin sıfırlanamadı. Bağlantını kontrol edip tekrar dene.",
                                    "Your data on the server could not be reset. Check your connection and try again.")
                : "")
    onDismissed: root.deletion.ClosePanel()

    GoldButton {
        objectName: "deletePlayerDatas"
        width: parent.width
        enabled: !root.deletion.busy
        text: Tr.t("Verilerimi sıfırla", "Reset my data")
        onClicked: root.deletion.DeletePlayerDatas()
    }
    OutlineButton {
        objectName: "buttonDeleteAccount"
        width: parent.width
        visible: root.deletion.buttonDeleteAccount
        text: Tr.t("Hesabımı sil", "Delete my account")
        onClicked: root.deletion.DeleteAccount()
    }
    Caption {
        width: parent.width
        visible: !root.deletion.buttonDeleteAccount
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: Tr.t("Hesabını silmek için yeniden giriş yapman gerekir.", "To delete your account, sign in again first.")
    }
    OutlineButton {
        objectName: "buttonSignOutFolder"
        width: parent.width
        visible: !root.deletion.buttonDeleteAccount
        text: Tr.t("Çıkış yap ve yeniden gir", "Sign out and in again")
        onClicked: root.deletion.SignOut()
    }
    PillButton {
        objectName: "closeDeletionPanel"
        width: parent.width
        textColor: Theme.muted
        text: Tr.t("Vazgeç", "Cancel")
        onClicked: root.deletion.ClosePanel()
    }
}
