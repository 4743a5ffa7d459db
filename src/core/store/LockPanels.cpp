/*
 * Keeps the table of locked modes and decides from it whether a reading opens freely or behind a
 * LockPanel. readConfiguration() fills the table asynchronously, and lock() consults whatever is
 * held at that moment.
 */
#include "core/store/LockPanels.h"

#include "core/kit/MenuContainer.h"
#include "core/kit/MenuManager.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Json.h"

#include <QDebug>

namespace lurova {

LockPanels::LockPanels(MenuManager& menus, RealtimeDatabaseManager& database, LockPanel::Services services,
                       QObject* parent)
    : QObject(parent), m_menus(menus), m_database(database), m_services(services)
{}

void LockPanels::readConfiguration()
{
    m_database.GetData(
        QString::fromLatin1(kNode), this,
        [this](const std::optional<QString>& raw) {
            // An absent node and unreadable JSON both reset the table to its defaults, while a
            // failed request only logs and keeps the table already held.
            if (!raw) {
                m_locks = {};
                return;
            }
            QString error;
            std::optional<ReadingLocks> read = fromJsonText<ReadingLocks>(raw->toUtf8(), &error);
            if (!read) {
                qWarning().noquote() << "Kilit ayarlari okunamadi:" << error;
                m_locks = {};
                return;
            }
            m_locks = std::move(*read);
        },
        [](const QString& reason) { qWarning().noquote() << "Kilit ayarlari alinamadi:" << reason; });
}

bool LockPanels::lock(bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
                      LockPanel::Outcome outcome)
{
    if (!isLockPanelActive || !entry || entry->isOpened)
        return false;
    const ReadingLocks::Lock* found = m_locks.lockOf(mod);
    if (!found)
        return false;
    // One lock at a time: one still sliding away, or left over another reading, makes room at once, or the
    // new reading would open unpaid.
    if (auto* earlier = m_menus.slideMenuContent()->find<LockPanel>()) {
        // Close() comes first because it runs the earlier panel's dismissed callback if that
        // reading was neither paid for nor turned away.
        earlier->Close();
        m_menus.CloseMenu(earlier);
    }
    auto* panel = m_menus.OpenMenu<LockPanel>();
    if (!panel)
        return false;
    // The outcome is handed over only here, so after a false return neither callback has run. The
    // lock is copied into the panel, and a configuration arriving later does not change its price.
    panel->Init(m_services, *found, entry, std::move(outcome));
    return true;
}

} // namespace lurova
