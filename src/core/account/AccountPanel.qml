// The account screen: who is signed in, the ways of signing in with their links and unlinks, the e-mail
// check, a phone number to link, sign-out, and the data and account deletion panel.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit

ScreenPage {
    id: root

    required property AuthenticationManager authentication
    required property PanelDeleteUserData deletion
    required property LoginPanelHandler login

    objectName: "accountPanel"
    onClosed: authentication.accountScreen = false
    title: Tr.t("Hesabım", "My account")
    subtitle: authentication.email !== "" ? authentication.email
              : authentication.phoneNumber !== "" ? Tr.t("Telefonla giriş yapıldı", "Signed in with a phone")
              : Tr.t("Misafir hesabı", "Guest account")

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true

        Column {
            id: column

            width: parent.width
            spacing: Theme.gap

            Overline { text: Tr.t("Giriş yolları", "Ways to sign in") }

            Repeater {
                model: [
                    ["password", Tr.t("E-posta ve şifre", "E-mail and password"), "mail"],
                    ["phone", Tr.t("Telefon numarası", "Phone number"), "phone"],
                    ["google.com", "Google", "account_circle"],
                    ["facebook.com", "Facebook", "account_circle"],
                    ["apple.com", "Apple", "account_circle"]
                ]

                // One row per provider: linked, or a way to link it.
                Card {
                    id: row

                    required property var modelData
                    readonly property bool linked: root.authentication.providers.length >= 0 && root.authentication.hasProvider(modelData[0])
                    readonly property bool outside: modelData[0].indexOf(".com") > 0

                    objectName: "linkRow-" + modelData[0]
                    width: column.width
                    height: 76
                    visible: !outside || root.authentication.offersOutsideProviders

                    Icon {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData[2]
                        color: row.linked ? Theme.gold : Theme.muted
                    }
                    Column {
                        x: 62
                        anchors.verticalCenter: parent.verticalCenter
                        Body { text: row.modelData[1] }
                        Caption {
                            text: row.linked ? Tr.t("Bağlı", "Linked") : Tr.t("Bağlı değil", "Not linked")
                            color: row.linked ? Theme.turquoise : Theme.muted
                        }
                    }
                    PillButton {
                        objectName: (row.linked ? "unlink-" : "link-") + row.modelData[0]
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: 44
                        textColor: Theme.gold
                        text: row.linked ? Tr.t("Kaldır", "Remove") : Tr.t("Bağla", "Link")
                        enabled: !row.linked || root.authentication.providers.length > 1
                        onClicked: {
                            if (row.linked)
                                root.authentication.UnlinkProvider(row.modelData[0])
                            else if (row.outside)
                                root.authentication.LinkProvider(row.modelData[0])
                            else
                                linking.provider = row.modelData[0]
                        }
                    }
                }
            }

            // Linking an e-mail or a phone number asks for it here.
            Card {
                id: linking

                property string provider

                objectName: "linkForm"
                width: column.width
                height: form.height + 40
                visible: provider !== ""

                Column {
                    id: form

                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: Theme.gap

                    TextBox {
                        id: first

                        objectName: "linkFirstField"
                        width: parent.width
                        placeholderText: linking.provider === "phone" ? Tr.t("Telefon numarası (+90…)", "Phone number (+1…)")
                                                                       : Tr.t("E-posta adresi", "E-mail address")
                        visible: linking.provider !== "phone" || !root.authentication.phoneCodeRequested
                    }
                    TextBox {
                        id: second

                        objectName: "linkSecondField"
                        width: parent.width
                        echoMode: linking.provider === "phone" ? TextInput.Normal : TextInput.Password
                        placeholderText: linking.provider === "phone" ? Tr.t("Doğrulama kodu", "Verification code")
                                                                       : Tr.t("Şifre", "Password")
                        visible: linking.provider !== "phone" || root.authentication.phoneCodeRequested
                    }
                    GoldButton {
                        objectName: "linkSubmit"
                        width: parent.width
                        text: linking.provider === "phone" && !root.authentication.phoneCodeRequested
                              ? Tr.t("Kod gönder", "Send a code") : Tr.t("Bağla", "Link")
                        onClicked: {
                            if (linking.provider === "password")
                                root.authentication.LinkEmail(first.text, second.text)
                            else if (!root.authentication.phoneCodeRequested)
                                return root.authentication.RequestPhoneCode(first.text)
                            else
                                root.authentication.OnLinkWithSms(second.text)
                            linking.provider = ""
                        }
                    }
                }
            }

            // The e-mail check is the sign-in menu's own step, opened over this screen.
            OutlineButton {
                objectName: "verifyEmailButton"
                width: parent.width
                visible: root.authentication.email !== "" && !root.authentication.emailVerified
                text: Tr.t("E-posta adresimi doğrula", "Verify my e-mail address")
                onClicked: root.login.SetActivePanel(LoginPanelHandler.VerificationEmail)
            }
            Caption {
                objectName: "emailVerified"
                width: parent.width
                visible: root.authentication.email !== "" && root.authentication.emailVerified
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                text: Tr.t("E-posta adresin doğrulandı.", "Your e-mail address is verified.")
            }
            OutlineButton {
                objectName: "signOutButton"
                width: parent.width
                text: Tr.t("Çıkış yap", "Sign out")
                onClicked: root.authentication.OnClickSignOutButton()
            }
            PillButton {
                objectName: "openDeletionPanel"
                width: parent.width
                textColor: Theme.coral
                text: Tr.t("Verilerimi ya da hesabımı sil", "Delete my data or my account")
                onClicked: root.deletion.OpenPanel()
            }
        }
    }
}
