#include "core/store/LockPanel.h"

#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"

#include <QPointer>

namespace lurova {

void LockPanel::Init(Services services, ReadingLocks::Lock lock, RenderedText::Entry entry, Outcome outcome)
{
    m_services.emplace(services);
    m_lock = std::move(lock);
    m_entry = std::move(entry);
    m_outcome = std::move(outcome);
    m_unlocked = false;
    m_dismissed = false;
    emit changed();
}

bool LockPanel::spendGoldButtonActive() const
{
    return m_services && m_lock.gold > 0 && !m_unlocked &&
           m_services->goldBar.balance() >= float(m_lock.gold);
}

void LockPanel::RewardedAdButton()
{
    if (!m_services || !m_lock.advert || m_unlocked)
        return;
    // The advert may end after the panel has gone; its reward then opens nothing.
    QPointer<LockPanel> self(this);
    m_services->adverts.ShowRewarded([self] {
        if (self)
            self->unlock();
    });
}

void LockPanel::SpentGoldButton()
{
    if (!spendGoldButtonActive())
        return;
    // Paid once: the bar refuses to go below nothing, and the lock is gone before a second tap lands.
    if (!m_services->goldBar.AddEnergy(-float(m_lock.gold), 0, false))
        return;
    unlock();
}

void LockPanel::unlock()
{
    if (m_unlocked || m_dismissed)
        return;
    m_unlocked = true;
    if (m_entry)
        m_entry->isOpened = true;
    emit changed();
    if (m_outcome.unlocked)
        m_outcome.unlocked();
    SlideMenuContent::Close();
}

void LockPanel::Close()
{
    if (!m_unlocked && !m_dismissed) {
        m_dismissed = true;
        if (m_outcome.dismissed)
            m_outcome.dismissed();
    }
    SlideMenuContent::Close();
}

} // namespace lurova
