// The data and account deletion panel: the player's data starts over, or the account goes. Deleting an
// account needs a recent sign-in, so later the panel offers to sign out and in again instead.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class AuthClient;
class AuthenticationManager;
class Clock;
class CurrentPlayerData;
class Desktop;
class RealtimeDatabaseManager;
class SaveData;
class StoredSettings;

class PanelDeleteUserData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool content READ content NOTIFY changed)
    Q_PROPERTY(bool buttonDeleteAccount READ buttonDeleteAccount NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr double kRecentSignInSeconds = 4.5 * 60;

    struct Services {
        const Clock& clock;
        Desktop& desktop;
        AuthClient& accounts;
        AuthenticationManager& authentication;
        CurrentPlayerData& player;
        SaveData& saves;
        StoredSettings& storedSettings;
        RealtimeDatabaseManager& database;
    };

    explicit PanelDeleteUserData(Services services);

    Q_INVOKABLE void OpenPanel();
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void DeletePlayerDatas();
    Q_INVOKABLE void DeleteAccount();
    Q_INVOKABLE void SignOut();

    bool content() const { return m_content; }
    bool buttonDeleteAccount() const { return m_deleteAccount; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

signals:
    void changed();

private:
    Services m_services;
    bool m_content = false;
    bool m_deleteAccount = true;
    bool m_busy = false;
    QString m_error;
};

} // namespace lurova
