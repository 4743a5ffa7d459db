// The sign-in menu: sign in or create an account with e-mail, a phone code, anonymously or with an outside
// provider, the e-mail verification step, and the legal texts.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class AuthenticationManager;
class FrameLoop;

class LoginPanelHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(lurova::LoginPanelHandler::SubPanel activePanel READ activePanel NOTIFY changed)
    Q_PROPERTY(bool emailPasswordPanel READ emailPasswordPanel NOTIFY changed)
    Q_PROPERTY(bool signUpPasswordField READ signUpPasswordField NOTIFY changed)
    Q_PROPERTY(QString loginTypeButtonText READ loginTypeButtonText NOTIFY changed)
    Q_PROPERTY(QString signInUpButtonText READ signInUpButtonText NOTIFY changed)
    Q_PROPERTY(bool forgetPasswordButton READ forgetPasswordButton NOTIFY changed)
    Q_PROPERTY(bool helpButtons READ helpButtons NOTIFY changed)
    Q_PROPERTY(QString emailInputField MEMBER emailInputField NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordInputField MEMBER passwordInputField NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordAgainInputField MEMBER passwordAgainInputField NOTIFY fieldsChanged)
    Q_PROPERTY(QString smsVerificationInputField MEMBER smsVerificationInputField NOTIFY fieldsChanged)
    // The legal text open over the menu, or none.
    Q_PROPERTY(lurova::LoginPanelHandler::Document document READ document NOTIFY changed)

public:
    enum class SubPanel { None, SignIn, VerificationPhoneNumber, VerificationEmail, Loading };
    // The help buttons of the e-mail verification panel come up once the mail has had time to arrive.
    static constexpr double kHelpButtonsDelay = 8;
    Q_ENUM(SubPanel)
    enum class Document { None, Gizlilik, Kullanim, Aydinlatma, Iys, Eula };
    Q_ENUM(Document)

    LoginPanelHandler(FrameLoop& loop, AuthenticationManager& authentication);

    Q_INVOKABLE void SetActivePanel(lurova::LoginPanelHandler::SubPanel panel);
    Q_INVOKABLE void DeactivateAllPanel();
    Q_INVOKABLE void DeactivateSignInMenu();
    Q_INVOKABLE void OnSwitchLoginTypeButton();
    Q_INVOKABLE void OnClickSignInButton();
    Q_INVOKABLE void OnContinueEmailButton();
    // A number, with or without its leading plus, asks for a phone code; anything else is an e-mail.
    Q_INVOKABLE void OnContinueButton();
    Q_INVOKABLE void CloseEmailPasswordPanel();
    Q_INVOKABLE void OnClickVerificatePhoneNumberButton();
    Q_INVOKABLE void ActivateHelpButtons(double delay);
    // The verification panel's other way: back to the account screen for a signed-in user, else to signing
    // in.
    Q_INVOKABLE void ButtonTryOtherTypes();

    // The legal texts are our own pages, shipped with the app in both languages.
    Q_INVOKABLE void OpenGizlilikSoz() { openDocument(Document::Gizlilik); }
    Q_INVOKABLE void OpenKullanimSoz() { openDocument(Document::Kullanim); }
    Q_INVOKABLE void OpenAydinlatmaMetni() { openDocument(Document::Aydinlatma); }
    Q_INVOKABLE void OpenIys() { openDocument(Document::Iys); }
    Q_INVOKABLE void OpenEula() { openDocument(Document::Eula); }
    Q_INVOKABLE void CloseDocument() { openDocument(Document::None); }

    bool shown() const { return m_shown; }
    SubPanel activePanel() const { return m_activePanel; }
    bool emailPasswordPanel() const { return m_emailPasswordPanel; }
    bool signUpPasswordField() const { return !m_signIn; }
    bool signIn() const { return m_signIn; }
    QString loginTypeButtonText() const;
    QString signInUpButtonText() const;
    bool forgetPasswordButton() const { return m_forgetPassword; }
    bool helpButtons() const { return m_helpButtons; }
    Document document() const { return m_document; }

    QString emailInputField;
    QString passwordInputField;
    QString passwordAgainInputField;
    QString smsVerificationInputField;

signals:
    void changed();
    void fieldsChanged();

private:
    void openDocument(Document document);
    Routine verifyAtEndOfFrame();

    FrameLoop& m_loop;
    AuthenticationManager& m_authentication;
    bool m_shown = false;
    SubPanel m_activePanel = SubPanel::None;
    bool m_emailPasswordPanel = false;
    bool m_signIn = false;
    bool m_forgetPassword = false;
    bool m_helpButtons = false;
    Document m_document = Document::None;
    RoutineSlot m_verify;
    RoutineSlot m_help;
};

} // namespace lurova
