// The sign-in menu's card, over the moving sky: one field for an e-mail or a phone number, then the password or the
// code; a guest entry, the outside providers where the server offers them, and the legal texts.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property LoginPanelHandler login
    required property AuthenticationManager authentication

    objectName: "loginPanel"

    // Over the account screen the menu brings its own sky; on the way in, the moving one shows through.
    NightSky { visible: root.authentication.signedIn }
    InputShield {}

    Column {
        id: head

        y: 120
        width: parent.width
        spacing: 10

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            name: "logo"
        }
        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Lurova"
            font.pixelSize: Theme.displaySize
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: Tr.t("Fincanın, kartların ve yıldızların seni bekliyor.",
                       "Your cup, your cards and your stars are waiting.")
        }
    }

    Card {
        x: Theme.margin
        y: head.y + head.height + 36
        width: parent.width - 2 * Theme.margin
        height: panels.height + 48

        Item {
            id: panels

            x: 24
            y: 24
            width: parent.width - 48
            height: Math.max(signIn.visible ? signIn.height : 0, phone.visible ? phone.height : 0,
                             mail.visible ? mail.height : 0, busy.visible ? busy.height : 0)

            // Sign in or create an account
            Column {
                id: signIn

                objectName: "signInPanel"
                width: parent.width
                spacing: Theme.gap
                visible: root.login.activePanel === LoginPanelHandler.SignIn && !root.authentication.busy

                Overline {
                    width: parent.width
                    text: root.login.signUpPasswordField ? Tr.t("Hesap oluştur", "Create an account")
                                                         : Tr.t("Giriş yap", "Sign in")
                }
                TextBox {
                    id: email

                    objectName: "emailInputField"
                    width: parent.width
                    placeholderText: Tr.t("E-posta ya da telefon numarası", "E-mail or phone number")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    text: root.login.emailInputField
                    onTextEdited: root.login.emailInputField = text
                    onAccepted: root.login.OnContinueButton()
                }
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    visible: root.login.emailPasswordPanel

                    TextBox {
                        objectName: "passwordInputField"
                        width: parent.width
                        placeholderText: Tr.t("Şifre", "Password")
                        echoMode: TextInput.Password
                        text: root.login.passwordInputField
                        onTextEdited: root.login.passwordInputField = text
                    }
                    TextBox {
                        objectName: "passwordAgainInputField"
                        width: parent.width
                        visible: root.login.signUpPasswordField
                        placeholderText: Tr.t("Şifre (tekrar)", "Password (again)")
                        echoMode: TextInput.Password
                        text: root.login.passwordAgainInputField
                        onTextEdited: root.login.passwordAgainInputField = text
                    }
                    GoldButton {
                        objectName: "signInUpButton"
                        width: parent.width
                        text: Tr.t(root.login.signInUpButtonText,
                                   root.login.signUpPasswordField ? "Sign up" : "Sign in")
                        onClicked: root.login.OnClickSignInButton()
                    }
                    OutlineButton {
                        objectName: "loginTypeButton"
                        width: parent.width
                        text: Tr.t(root.login.loginTypeButtonText,
                                   root.login.signUpPasswordField ? "I already have an account"
                                                                  : "Create an account")
                        onClicked: root.login.OnSwitchLoginTypeButton()
                    }
                    PillButton {
                        objectName: "forgetPasswordButton"
                        width: parent.width
                        visible: root.login.forgetPasswordButton
                        textColor: Theme.gold
                        text: Tr.t("Şifremi unuttum", "I forgot my password")
                        onClicked: root.authentication.OnClickResetPasswordButton(root.login.emailInputField)
                    }
                    Caption {
                        objectName: "outboxFolderForMail"
                        width: parent.width
                        visible: root.login.forgetPasswordButton && root.authentication.outboxFolder !== ""
                        wrapMode: Text.Wrap
                        text: Tr.t("Bu cihazdaki sunucu e-posta göndermez; sıfırlama bağlantısı şu klasöre yazılır: ",
                                   "The server on this device sends no e-mail; the reset link is written to: ")
                              + root.authentication.outboxFolder
                    }
                }
                GoldButton {
                    objectName: "continueEmailButton"
                    width: parent.width
                    visible: !root.login.emailPasswordPanel
                    text: Tr.t("Devam et", "Continue")
                    onClicked: root.login.OnContinueButton()
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    visible: root.authentication.offersOutsideProviders

                    Repeater {
                        model: [["google.com", "Google"], ["facebook.com", "Facebook"], ["apple.com", "Apple"]]

                        OutlineButton {
                            required property var modelData

                            objectName: "signInWith-" + modelData[0]
                            width: (signIn.width - 2 * Theme.gap) / 3
                            text: modelData[1]
                            onClicked: root.authentication.SignInWithProvider(modelData[0])
                        }
                    }
                }
                PillButton {
                    objectName: "signInAnonymousButton"
                    width: parent.width
                    textColor: Theme.muted
                    text: Tr.t("Misafir olarak devam et", "Continue as a guest")
                    onClicked: root.authentication.OnClickSignInAnonymousButton()
                }
            }

            // The phone code
            Column {
                id: phone

                objectName: "verificationPhoneNumberPanel"
                width: parent.width
                spacing: Theme.gap
                visible: root.login.activePanel === LoginPanelHandler.VerificationPhoneNumber
                         && !root.authentication.busy

                Overline { width: parent.width; text: Tr.t("Doğrulama kodu", "Verification code") }
                Body {
                    width: parent.width
                    color: Theme.muted
                    text: Tr.t("Numarana gönderdiğimiz altı haneli kodu yaz.",
                               "Write the six-digit code we sent to your number.")
                }
                Caption {
                    objectName: "outboxFolder"
                    width: parent.width
                    visible: root.authentication.outboxFolder !== ""
                    wrapMode: Text.Wrap
                    text: Tr.t("Bu cihazdaki sunucu kısa mesaj göndermez; kodlar ve e-postalar şu klasöre yazılır: ",
                               "The server on this device sends no text messages; codes and mails are written to: ")
                          + root.authentication.outboxFolder
                }
                TextBox {
                    objectName: "smsVerificationInputField"
                    width: parent.width
                    placeholderText: Tr.t("Kod", "Code")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.login.smsVerificationInputField
                    onTextEdited: root.login.smsVerificationInputField = text
                    onAccepted: root.login.OnClickVerificatePhoneNumberButton()
                }
                GoldButton {
                    objectName: "verificatePhoneNumberButton"
                    width: parent.width
                    text: Tr.t("Doğrula", "Verify")
                    onClicked: root.login.OnClickVerificatePhoneNumberButton()
                }
                OutlineButton {
                    objectName: "phoneBackButton"
                    width: parent.width
                    text: Tr.t("Başka bir yol dene", "Try another way")
                    onClicked: root.login.SetActivePanel(LoginPanelHandler.SignIn)
                }
            }

            // The e-mail check: the mail goes out as the panel opens; the link in it proves the address, and
            // coming back to the app reads the account again.
            Column {
                id: mail

                objectName: "verificationEmailPanel"
                width: parent.width
                spacing: Theme.gap
                visible: root.login.activePanel === LoginPanelHandler.VerificationEmail
                         && !root.authentication.busy

                // From the account screen, back leads there again.
                BackHandler {
                    visible: mail.visible && root.authentication.signedIn
                    onActivated: root.login.ButtonTryOtherTypes()
                }
                Overline { width: parent.width; text: Tr.t("E-postanı doğrula", "Verify your e-mail") }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "mail"
                    color: Theme.gold
                    size: 48
                }
                Body {
                    objectName: "verificationEmailAddress"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.authentication.email
                }
                Body {
                    width: parent.width
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    text: Tr.t("Bu adrese bir doğrulama bağlantısı gönderdik. Bağlantıyı aç, sonra uygulamaya geri dön; "
                               + "hesabını yeniden okuyup kaldığın yerden devam ederiz.",
                               "We sent a verification link to this address. Open the link, then come back to the "
                               + "app; we read your account again and go on where you left off.")
                }
                Caption {
                    objectName: "outboxFolderForVerification"
                    width: parent.width
                    visible: root.authentication.outboxFolder !== ""
                    wrapMode: Text.Wrap
                    text: Tr.t("Bu cihazdaki sunucu e-posta göndermez; doğrulama bağlantısı şu klasöre yazılır: ",
                               "The server on this device sends no e-mail; the verification link is written to: ")
                          + root.authentication.outboxFolder
                }
                Caption {
                    width: parent.width
                    visible: !root.login.helpButtons
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.muted
                    text: Tr.t("E-posta gelmedi mi? Birkaç saniye bekle.", "No e-mail yet? Give it a few seconds.")
                }
                GoldButton {
                    objectName: "sendEmailAgainButton"
                    width: parent.width
                    visible: root.login.helpButtons
                    text: Tr.t("Tekrar gönder", "Send it again")
                    onClicked: root.authentication.VerificateEmail()
                }
                OutlineButton {
                    objectName: "tryOtherTypesButton"
                    width: parent.width
                    visible: root.login.helpButtons
                    text: Tr.t("Başka bir yol dene", "Try another way")
                    onClicked: root.login.ButtonTryOtherTypes()
                }
            }

            Column {
                id: busy

                width: parent.width
                spacing: 16
                visible: root.authentication.busy || root.login.activePanel === LoginPanelHandler.Loading

                Spinner { anchors.horizontalCenter: parent.horizontalCenter }
                Body {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.muted
                    text: Tr.t("Bir saniye…", "One moment…")
                }
            }
        }
    }

    // The legal texts
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 6

        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: Tr.t("Devam ederek aşağıdaki metinleri kabul etmiş olursun.",
                       "By going on you accept the texts below.")
        }
        // Two centred rows, the two agreements over the three notices.
        Repeater {
            model: [
                [["gizlilik", Tr.t("Gizlilik Sözleşmesi", "Privacy Policy")],
                 ["kullanim", Tr.t("Kullanım Koşulları", "Terms of Use")]],
                [["aydinlatma", Tr.t("Aydınlatma Metni", "Data Notice")],
                 ["iys", Tr.t("Ticari İleti İzni", "Marketing Consent")],
                 ["eula", Tr.t("Lisans Sözleşmesi", "Licence Agreement")]]
            ]

            Row {
                id: legalRow

                required property var modelData

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Repeater {
                    model: legalRow.modelData

                    PillButton {
                        required property var modelData

                        objectName: "legal-" + modelData[0]
                        implicitHeight: 40
                        leftPadding: 16
                        rightPadding: 16
                        textColor: Theme.gold
                        font.pixelSize: Theme.captionSize
                        text: modelData[1]
                        onClicked: {
                            switch (modelData[0]) {
                            case "gizlilik": root.login.OpenGizlilikSoz(); break
                            case "kullanim": root.login.OpenKullanimSoz(); break
                            case "aydinlatma": root.login.OpenAydinlatmaMetni(); break
                            case "iys": root.login.OpenIys(); break
                            default: root.login.OpenEula()
                            }
                        }
                    }
                }
            }
        }
    }
}
