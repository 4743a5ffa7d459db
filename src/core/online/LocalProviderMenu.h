// The stand-in sheet for Google, Facebook and Apple on the app's own server: it says plainly that it is
// local, takes the e-mail the account should carry, and signs in (or links) with a credential that only this
// process can make.
#pragma once

#include "core/kit/MenuContent.h"

namespace lurova {

class AuthClient;

class LocalProviderMenu : public lurova::SlideMenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString providerName READ providerName NOTIFY changed)
    Q_PROPERTY(bool linking READ linking NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool invalidEmail READ invalidEmail NOTIFY changed)
    // Apple asks, on a first sign-in, whether to share the person's name with the app.
    Q_PROPERTY(bool asksName READ asksName NOTIFY changed)
    // The server's reason when it refused; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    using SlideMenuContent::SlideMenuContent;

    // `provider` is "google.com", "facebook.com" or "apple.com".
    void Init(AuthClient& accounts, const QString& provider, bool linking);

    QString providerName() const;
    bool linking() const { return m_linking; }
    bool busy() const { return m_busy; }
    bool invalidEmail() const { return m_invalidEmail; }
    QString error() const { return m_error; }

    Q_INVOKABLE void Submit(const QString& email);
    // The same, with the given and family name that the person chose to share (either may be empty).
    Q_INVOKABLE void SubmitWithName(const QString& email, const QString& givenName,
                                    const QString& familyName);

    bool asksName() const { return m_provider == QLatin1String("apple.com") && !m_linking; }
    QString givenName() const { return m_givenName; }
    QString familyName() const { return m_familyName; }
    Q_INVOKABLE void Cancel();

signals:
    // Once, with whether the account signed in or linked.
    void finished(bool succeeded);
    void changed();

private:
    AuthClient* m_accounts = nullptr;
    QString m_provider;
    bool m_linking = false;
    bool m_busy = false;
    bool m_done = false;
    bool m_invalidEmail = false;
    QString m_error;
    QString m_givenName;
    QString m_familyName;
};

} // namespace lurova
