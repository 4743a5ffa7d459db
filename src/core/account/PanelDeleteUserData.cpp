/*
 * Runs the deletion panel: it resets the player's data itself and hands account deletion and
 * sign-out to AuthenticationManager. A reset clears the local state first, then uploads the new
 * record, and restarts the app when the upload succeeds. While the upload runs, m_busy blocks a
 * second reset.
 */
#include "core/account/PanelDeleteUserData.h"

#include "core/CurrentPlayerData.h"
#include "core/SaveData.h"
#include "core/account/AuthenticationManager.h"
#include "core/online/AuthClient.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Json.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/StoredSettings.h"

#include <QDebug>

namespace lurova {

PanelDeleteUserData::PanelDeleteUserData(Services services) : m_services(services) {}

void PanelDeleteUserData::OpenPanel()
{
    m_content = true;
    m_error.clear();
    // The limit is 4.5 * 60 = 270 seconds: at 270 the delete button is still left alone, at 271 it
    // is withdrawn.
    if (m_services.authentication.signInDate.secsTo(m_services.clock.now()) > kRecentSignInSeconds)
        m_deleteAccount = false;
    emit changed();
}

void PanelDeleteUserData::ClosePanel()
{
    m_content = false;
    emit changed();
}

void PanelDeleteUserData::DeletePlayerDatas()
{
    const auto& user = m_services.accounts.currentUser();
    if (!user || m_busy)
        return;
    // The order matters: the save file and settings go before LoadPlayerData, so that datas()
    // below holds the fresh record and not the old one.
    m_services.saves.DeleteSaveFile();
    m_services.storedSettings.clear();
    m_services.player.LoadPlayerData();
    m_busy = true;
    m_error.clear();
    emit changed();
    // The app reloads only once the fresh record is online, or it would read the old one back.
    m_services.database.SetData(
        QStringLiteral("Users/") + user->uid, QString::fromUtf8(toJsonText(m_services.player.datas())), this,
        [this] {
            qInfo().noquote() << "Veritabanındaki kullanıcı verileri başarıyla sıfırlandı.";
            m_busy = false;
            m_content = false;
            emit changed();
            m_services.desktop.restart();
        },
        [this](const QString& reason) {
            qWarning().noquote() << "Veritabanındaki kullanıcı verileri sıfırlanırken hata meydana geldi: "
                                 << reason;
            // The panel stays open to show the reason, and clearing m_busy lets the player try
            // again.
            m_busy = false;
            m_error = reason;
            emit changed();
        });
}

void PanelDeleteUserData::DeleteAccount()
{
    m_services.authentication.DeleteAccountButton();
}

void PanelDeleteUserData::SignOut()
{
    m_services.authentication.OnClickSignOutButton();
}

} // namespace lurova
