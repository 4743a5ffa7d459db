// The timed diamond refill: one diamond a day below ten, and a catch-up for the days the app was closed.
#pragma once

#include <QObject>

namespace lurova {

class Clock;
class EconomyState;
class EnergyManager;
class FrameLoop;

class TimerItemManager : public QObject {
    Q_OBJECT

public:
    static constexpr int maxTimerKonsantrasyon = 10;
    // Minutes for one diamond.
    static constexpr float konsantrasyonDuration = 1440;

    TimerItemManager(EconomyState& state, EnergyManager& konsantrasyonManager, FrameLoop& loop,
                     const Clock& clock);

    // Arms without touching the countdown, so a countdown at 0 grants on the next frame.
    void Initiliaze() { m_isActive = true; }
    // Arming a disarmed refill starts a full period; arming an armed one changes nothing.
    void SetActive(bool value);
    void CalculateEarneTimerItems();

    bool isActive() const { return m_isActive; }
    // Seconds to the next timed diamond.
    double konsantrasyonTimer() const { return m_konsantrasyonTimer; }

private:
    void countDown(double deltaTime);
    void grantOnTime();
    void diamondsChanged(float before, float after);
    double periodSeconds() const { return double(konsantrasyonDuration) * 60; }

    EconomyState& m_state;
    EnergyManager& m_konsantrasyonManager;
    const Clock& m_clock;
    // A day counted down in frames needs more than a float's precision.
    double m_konsantrasyonTimer = 0;
    bool m_isActive = false;
};

} // namespace lurova
