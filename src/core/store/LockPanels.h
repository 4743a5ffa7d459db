// The locks of saved readings: the configuration, read online once the user's record is in place, and the
// lock panel that a reading's panel opens when its mode is locked and the reading is still unread.
#pragma once

#include "core/store/LockPanel.h"
#include "model/ReadingLocks.h"

#include <QObject>

namespace lurova {

class MenuManager;
class RealtimeDatabaseManager;

class LockPanels : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kNode = "LockPanels";

    LockPanels(MenuManager& menus, RealtimeDatabaseManager& database, LockPanel::Services services,
               QObject* parent = nullptr);

    // Reads the configuration; until it arrives, and when it cannot be read, nothing is locked.
    void readConfiguration();
    void setConfiguration(ReadingLocks locks) { m_locks = std::move(locks); }
    const ReadingLocks& configuration() const { return m_locks; }

    // Opens the lock over an unread reading when the opener asks for one and its mode is locked; false when
    // the reading opens freely, and the opener marks it read itself.
    bool lock(bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
              LockPanel::Outcome outcome);

private:
    MenuManager& m_menus;
    RealtimeDatabaseManager& m_database;
    LockPanel::Services m_services;
    ReadingLocks m_locks;
};

} // namespace lurova
