/*
 * Pays out timed diamonds along two paths that share the refill stamp and the cap. While armed,
 * frame ticks run the countdown down and then grant one diamond; CalculateEarneTimerItems instead
 * pays for the whole periods between the stamp and now, then sets the countdown for the next one.
 * Balance changes arm or disarm the countdown at the cap. The catch-up itself never arms it: that
 * takes Initiliaze, SetActive or a balance falling below the cap.
 */
#include "core/economy/TimerItemManager.h"

#include "core/economy/EconomyState.h"
#include "core/economy/EnergyManager.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace lurova {

TimerItemManager::TimerItemManager(EconomyState& state, EnergyManager& konsantrasyonManager, FrameLoop& loop,
                                   const Clock& clock)
    : m_state(state), m_konsantrasyonManager(konsantrasyonManager), m_clock(clock)
{
    connect(&loop, &FrameLoop::ticked, this, &TimerItemManager::countDown);
    connect(&konsantrasyonManager, &EnergyManager::balanceChanged, this, &TimerItemManager::diamondsChanged);
}

void TimerItemManager::SetActive(bool value)
{
    if (value && !m_isActive)
        m_konsantrasyonTimer = periodSeconds();
    m_isActive = value;
}

void TimerItemManager::countDown(double deltaTime)
{
    if (!m_isActive)
        return;
    if (m_konsantrasyonTimer > 0)
        m_konsantrasyonTimer -= deltaTime;
    else
        grantOnTime();
}

// Like the catch-up, the countdown never takes the balance past the cap, and it moves the stamp, so that a
// later catch-up counts from this grant and not a second time over the same day.
void TimerItemManager::grantOnTime()
{
    const float room = maxTimerKonsantrasyon - m_state.balance(Currency::Diamonds);
    // At a balance of 9.5 the room is 0.5 and a whole diamond would pass the cap, so the refill
    // disarms instead.
    if (room < 1) {
        m_isActive = false;
        qInfo().noquote() << "Zamanla konsantrasyon zaten maksimum olduğu için dolmayacak";
        return;
    }
    qInfo().noquote() << "Kullanıcıya konsantrasyon VERİLDİ!!!";
    m_konsantrasyonTimer = periodSeconds();
    m_state.setRefillStamp(m_clock.now());
    m_konsantrasyonManager.AddEnergy(0, 1, QString("1 kazanıldı"));
}

// Leaving the cap starts the clock of the next diamond from now, a whole period away.
void TimerItemManager::diamondsChanged(float before, float after)
{
    // A fall from 10 to 8 starts a new period; one from 8 to 7 matches neither branch, and the
    // running countdown goes on.
    if (before >= maxTimerKonsantrasyon && after < maxTimerKonsantrasyon) {
        m_state.setRefillStamp(m_clock.now());
        m_isActive = true;
        m_konsantrasyonTimer = periodSeconds();
    } else if (after >= maxTimerKonsantrasyon) {
        m_isActive = false;
    }
}

void TimerItemManager::CalculateEarneTimerItems()
{
    const QDateTime now = m_clock.now();
    const std::optional<QDateTime> stamp = m_state.refillStamp();
    QDateTime start = now;
    if (!stamp) {
        m_state.setRefillStamp(now);
    } else if (!stamp->isValid()) {
        qWarning().noquote() << "The refill stamp is no date; counting from now";
    } else if (*stamp > now) {
        // A stamp ahead of the clock would make the elapsed time negative, so start stays at now.
        m_state.setRefillStamp(now);
    } else {
        start = *stamp;
    }

    const qint64 elapsed = start.secsTo(now);
    const double periods = static_cast<double>(elapsed) / periodSeconds();
    const double room = std::max(0.0, double(maxTimerKonsantrasyon) - m_state.balance(Currency::Diamonds));
    // After 2.5 days at a balance of 3, periods is 2.5 and room is 7, and the cast cuts the result
    // to 2. Room is floored at 0 because clamp needs its bounds in order.
    const int grant = static_cast<int>(std::clamp(periods, 0.0, room));
    if (grant >= 1) {
        m_konsantrasyonManager.AddEnergy(0, static_cast<float>(grant), true);
        m_state.setRefillStamp(now);
    }

    // In that same case next lies 3 days after start, which leaves 43200 seconds.
    const QDateTime next = start.addSecs(static_cast<qint64>(konsantrasyonDuration * (grant + 1) * 60));
    double remaining = static_cast<double>(now.secsTo(next));
    // At 9.5 after 3 days the grant is 0 and next passed 2 days ago; the countdown then takes one
    // full period.
    if (remaining < 0)
        remaining = double(konsantrasyonDuration) * (grant + 1) * 60;

    if (m_state.balance(Currency::Diamonds) < maxTimerKonsantrasyon) {
        m_konsantrasyonTimer = remaining;
        if (m_isActive)
            qInfo().noquote() << "Sonraki konsantrasyonun verilmesine " + QString::number(remaining / 60) +
                                     " dakika kaldı";
    } else {
        m_isActive = false;
        qInfo().noquote() << "Zamanla konsantrasyon zaten maksimum olduğu için dolmayacak";
    }
}

} // namespace lurova
