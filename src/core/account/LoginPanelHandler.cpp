/*
 * Holds the state of the sign-in menu and turns its buttons into calls on AuthenticationManager,
 * which does the signing in. Each change of state ends in changed(), so the screen re-reads its
 * properties. Answers come back as signals: phoneChanged can move the menu on to the code panel,
 * and forgetPasswordWanted brings up the reset button. Two routine slots hold the delayed work of
 * the e-mail verification step, the mail request and the help-button timer.
 */
#include "core/account/LoginPanelHandler.h"

#include "core/account/AuthenticationManager.h"
#include "platform/FrameLoop.h"

#include <QDebug>

#include <algorithm>

namespace lurova {

LoginPanelHandler::LoginPanelHandler(FrameLoop& loop, AuthenticationManager& authentication)
    : m_loop(loop), m_authentication(authentication)
{
    connect(&m_authentication, &AuthenticationManager::phoneChanged, this, [this] {
        // SetActivePanel also shows the menu, so without the m_shown check a code requested while
        // the menu is closed would open it.
        if (m_authentication.phoneCodeRequested() && m_shown)
            SetActivePanel(SubPanel::VerificationPhoneNumber);
    });
    connect(&m_authentication, &AuthenticationManager::forgetPasswordWanted, this, [this] {
        m_forgetPassword = true;
        emit changed();
    });
}

QString LoginPanelHandler::loginTypeButtonText() const
{
    return m_signIn ? QStringLiteral("Hesap oluştur") : QStringLiteral("Zaten hesabım var");
}

QString LoginPanelHandler::signInUpButtonText() const
{
    return m_signIn ? QStringLiteral("Giriş yap") : QStringLiteral("Kayıt ol");
}

void LoginPanelHandler::SetActivePanel(SubPanel panel)
{
    m_shown = true;
    m_activePanel = panel;
    emit changed();
    m_helpButtons = false;
    // Stops a countdown left from an earlier verification panel; otherwise its buttons could
    // appear over whichever panel is opened next.
    m_help.stop();
    if (panel == SubPanel::VerificationEmail) {
        m_verify.start(verifyAtEndOfFrame());
        ActivateHelpButtons(kHelpButtonsDelay);
    }
}

void LoginPanelHandler::ButtonTryOtherTypes()
{
    if (m_authentication.signedIn()) {
        DeactivateAllPanel();
        DeactivateSignInMenu();
        return;
    }
    SetActivePanel(SubPanel::SignIn);
}

Routine LoginPanelHandler::verifyAtEndOfFrame()
{
    co_await m_loop.endOfFrame();
    m_authentication.VerificateEmail();
}

// Clears only the sub-panel; m_shown stays as it is, which is why ButtonTryOtherTypes also calls
// DeactivateSignInMenu to close the menu.
void LoginPanelHandler::DeactivateAllPanel()
{
    m_activePanel = SubPanel::None;
    emit changed();
}

void LoginPanelHandler::DeactivateSignInMenu()
{
    m_shown = false;
    m_emailPasswordPanel = false;
    m_document = Document::None;
    emit changed();
}

void LoginPanelHandler::OnSwitchLoginTypeButton()
{
    m_signIn = !m_signIn;
    emit changed();
}

void LoginPanelHandler::OnClickSignInButton()
{
    if (m_signIn) {
        m_authentication.OnClickSignInWithEmailButton(emailInputField, passwordInputField);
        return;
    }
    if (passwordInputField != passwordAgainInputField) {
        qWarning().noquote() << "Şifreler eşleşmedi";
        m_authentication.say(QStringLiteral("Şifreler eşleşmedi"),
                             QStringLiteral("The passwords do not match"), true);
        return;
    }
    m_authentication.OnClickSignUpWithEmailButton(emailInputField, passwordInputField,
                                                  passwordAgainInputField);
}

void LoginPanelHandler::OnContinueEmailButton()
{
    // One character that is not a digit is enough to open the password step; empty text leaves the
    // state unchanged.
    for (const QChar character : emailInputField) {
        if (!character.isDigit()) {
            m_emailPasswordPanel = true;
            emit changed();
            return;
        }
    }
}

void LoginPanelHandler::OnContinueButton()
{
    // simplified() turns tabs and runs of whitespace into single spaces, so removing spaces then
    // clears them all: "+12 34 5" becomes "+12345", is checked as "12345", and gets its plus back
    // for the request.
    QString number = emailInputField.simplified().remove(QLatin1Char(' '));
    const bool international = number.startsWith(QLatin1Char('+'));
    if (international)
        number.remove(0, 1);
    // all_of is true for an empty range, so the emptiness test keeps a lone "+" from counting as a
    // phone number.
    const bool phone =
        !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (!phone)
        return OnContinueEmailButton();
    m_authentication.RequestPhoneCode((international ? QStringLiteral("+") : QString()) + number);
}

void LoginPanelHandler::CloseEmailPasswordPanel()
{
    m_emailPasswordPanel = false;
    emit changed();
}

void LoginPanelHandler::OnClickVerificatePhoneNumberButton()
{
    m_authentication.OnSignInWithSms(smsVerificationInputField);
}

void LoginPanelHandler::ActivateHelpButtons(double delay)
{
    m_help.start(m_loop.after(delay, [this] {
        m_helpButtons = true;
        emit changed();
    }));
}

void LoginPanelHandler::openDocument(Document document)
{
    m_document = document;
    emit changed();
}

} // namespace lurova
