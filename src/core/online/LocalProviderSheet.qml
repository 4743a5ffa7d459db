// The stand-in sign-in sheet of an outside provider, on the app's own server. It never pretends to be the
// provider: it says that the account stays on this device's server.
import QtQuick
import Lurova.Core
import Lurova.Kit

SlideSheet {
    id: root

    required property LocalProviderMenu menu

    objectName: "localProviderSheet"
    onBack: menu.Cancel()

    Overline {
        width: parent.width
        text: Tr.t("Yerel giriş", "Local sign-in")
        horizontalAlignment: Text.AlignHCenter
    }
    Title {
        width: parent.width
        text: root.menu.linking ? Tr.t(root.menu.providerName + " hesabını bağla", "Link " + root.menu.providerName)
                                : Tr.t(root.menu.providerName + " ile giriş", "Sign in with " + root.menu.providerName)
        horizontalAlignment: Text.AlignHCenter
    }
    Body {
        width: parent.width
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Bu, uygulamanın kendi sunucusundaki yerel bir giriştir: " + root.menu.providerName
                   + " hesabına bağlanmaz ve yalnızca bu cihazda geçerlidir. Hesabında görünecek e-posta adresini yaz.",
                   "This is a local sign-in on the app's own server: it does not reach " + root.menu.providerName
                   + " and holds only on this device. Write the e-mail address your account should show.")
    }
    TextBox {
        id: email

        objectName: "localProviderEmail"
        width: parent.width
        placeholderText: Tr.t("E-posta adresi", "E-mail address")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        enabled: !root.menu.busy
        onAccepted: root.menu.SubmitWithName(text, givenName.text, familyName.text)
    }
    // Apple's question whether to share the name; both may stay empty.
    Caption {
        visible: root.menu.asksName
        width: parent.width
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Adını paylaşmak istersen yaz; istemezsen boş bırak.",
                   "Write your name if you want to share it; leave it empty if not.")
    }
    TextBox {
        id: givenName

        objectName: "localProviderGivenName"
        visible: root.menu.asksName
        width: parent.width
        placeholderText: Tr.t("Adın", "Given name")
        enabled: !root.menu.busy
    }
    TextBox {
        id: familyName

        objectName: "localProviderFamilyName"
        visible: root.menu.asksName
        width: parent.width
        placeholderText: Tr.t("Soyadın", "Family name")
        enabled: !root.menu.busy
    }
    Caption {
        width: parent.width
        visible: root.menu.invalidEmail || root.menu.error !== ""
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: root.menu.invalidEmail ? Tr.t("Geçerli bir e-posta adresi yaz.", "Write a valid e-mail address.")
                                     : Tr.t("Olmadı: ", "That did not work: ") + root.menu.error
    }
    Column {
        width: parent.width
        topPadding: 4
        bottomPadding: 8
        spacing: Theme.gap

        GoldButton {
            objectName: "localProviderContinue"
            width: parent.width
            text: Tr.t("Devam et", "Continue")
            enabled: !root.menu.busy
            onClicked: root.menu.SubmitWithName(email.text, givenName.text, familyName.text)
        }
        OutlineButton {
            objectName: "localProviderCancel"
            width: parent.width
            text: Tr.t("Vazgeç", "Cancel")
            onClicked: root.menu.Cancel()
        }
    }
}
