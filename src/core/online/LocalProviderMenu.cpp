/*
 * Checks the typed address, then passes it to AuthClient as a sign-in or a link, as Init() chose.
 * The busy and done flags guard Submit(): no second request starts while one runs or after
 * success, but a refusal clears busy and allows another try.
 */
#include "core/online/LocalProviderMenu.h"

#include "core/online/AuthClient.h"

#include <QRegularExpression>

namespace lurova {

void LocalProviderMenu::Init(AuthClient& accounts, const QString& provider, bool linking)
{
    m_accounts = &accounts;
    m_provider = provider;
    m_linking = linking;
    emit changed();
}

QString LocalProviderMenu::providerName() const
{
    if (m_provider == "facebook.com")
        return "Facebook";
    if (m_provider == "apple.com")
        return "Apple";
    return "Google";
}

void LocalProviderMenu::Submit(const QString& email)
{
    static const QRegularExpression address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    if (!m_accounts || m_busy || m_done)
        return;
    m_invalidEmail = !address.match(email.trimmed()).hasMatch();
    m_error.clear();
    if (m_invalidEmail) {
        emit changed();
        return;
    }
    m_busy = true;
    emit changed();
    const auto done = [this](const AuthResult& result) {
        m_busy = false;
        if (!result.ok) {
            m_error = result.error;
            emit changed();
            return;
        }
        // Set before the signals, so that a Cancel() called by a listener returns without effect.
        m_done = true;
        emit changed();
        emit finished(true);
        Close();
    };
    if (m_linking)
        m_accounts->linkLocalProvider(m_provider, email.trimmed(), this, done);
    else
        m_accounts->signInWithLocalProvider(m_provider, email.trimmed(), this, done);
}

void LocalProviderMenu::SubmitWithName(const QString& email, const QString& givenName,
                                       const QString& familyName)
{
    // Names are stored before submitting, so listeners of finished() can read them.
    if (asksName()) {
        m_givenName = givenName.trimmed();
        m_familyName = familyName.trimmed();
    }
    Submit(email);
}

void LocalProviderMenu::Cancel()
{
    if (m_done)
        return;
    m_done = true;
    emit finished(false);
    Close();
}

} // namespace lurova
