/*
 * Changes one saved balance and shows the result as a label and an animated pop-up. Both
 * AddEnergy() forms pick the amount that belongs to this bar, set the pop-up text and hand over to
 * apply(), which stores the balance, notifies and refreshes the label. Changes made while the bar
 * is off screen add up in m_unseen until setOnScreen() shows them as one pop-up. The animation
 * runs as routines on the frame loop that move m_popUpY and m_popUpScale.
 */
#include "core/economy/EnergyManager.h"

#include "platform/FrameLoop.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace lurova {
namespace {

// Where the pop-up drops to under its bar, lower when the strip of waiting readings is in the way, and how
// far above the bar it flies off.
constexpr double kDrop = 155;
constexpr double kDropUnderStrip = 170;
constexpr double kFlyOff = -450;
constexpr double kDropSeconds = 0.4;
constexpr double kVisibleSeconds = 5;
constexpr double kFlyOffSeconds = 0.5;
constexpr double kHideAfterSeconds = 0.4;
constexpr double kPunchSeconds = 0.5;
constexpr double kPunchStrength = 0.3;
constexpr int kPunchVibrations = 6;

// Fast at first, slow at the end: t = 0.5 gives 1 - 0.25 = 0.75.
double easeOut(double t)
{
    return 1 - (1 - t) * (1 - t);
}

QString oneDecimal(float value, Language language)
{
    return formatNumber(static_cast<float>(roundHalfEven(value, 1)), language);
}

} // namespace

EnergyManager::EnergyManager(BarType barType, EconomyState& state, FrameLoop& loop)
    : m_barType(barType), m_state(state), m_loop(loop)
{
    UpdateBars();
}

QString EnergyManager::energyName(Language language)
{
    return language == Language::Turkish ? "ALTIN" : "GOLD";
}

QString EnergyManager::konsName(Language language)
{
    return language == Language::Turkish ? "ELMAS" : "DIAMOND";
}

QString EnergyManager::currencyName() const
{
    return diamonds() ? konsName(m_state.language()) : energyName(m_state.language());
}

std::optional<Currency> EnergyManager::currency() const
{
    switch (m_barType) {
    case BarType::energy:
        return Currency::Gold;
    case BarType::konsantrasyon:
        return Currency::Diamonds;
    }
    // Reached only by a value outside the enum; callers then leave the balance alone, and apply()
    // must not be called.
    return std::nullopt;
}

float EnergyManager::balance() const
{
    const auto which = currency();
    return which ? m_state.balance(*which) : 0;
}

bool EnergyManager::AddEnergy(float amount, float konsantrasyon, bool checkInboxMod)
{
    if (checkInboxMod && m_state.isInboxCoinMode(m_state.mode()))
        return false;
    if (!currency()) {
        UpdateBars();
        return true;
    }
    // The other currency's amount is ignored: AddEnergy(3, 0, true) on the diamond bar is a change
    // of 0, which still returns true but shows no pop-up.
    const float change = diamonds() ? konsantrasyon : amount;
    if (change != 0) {
        const QString number = oneDecimal(change, m_state.language());
        // Set before apply(), which emits popUpChanged. Just the plus is added by hand, as a
        // negative number brings its own sign.
        m_popUpText = (change > 0 ? "+" : "") + number + ' ' + currencyName();
    }
    apply(change);
    return true;
}

void EnergyManager::AddEnergy(int amount, int konsantrasyon, const QString& text)
{
    if (!currency()) {
        UpdateBars();
        return;
    }
    m_popUpText = text;
    apply(static_cast<float>(diamonds() ? konsantrasyon : amount));
}

void EnergyManager::apply(float change)
{
    const Currency which = *currency();
    const float before = m_state.balance(which);
    const float sum = before + change;
    // The balance is held at 0 or above: 3 with a change of -5 is stored as 0. The unseen total
    // below uses the stored values, so it records -3, not -5.
    m_state.setBalance(which, sum <= 0 ? 0 : sum);
    if (change != 0) {
        emit popUpChanged();
        if (m_onScreen && !m_promptShowing)
            ShowNotification();
        else if (!m_onScreen)
            m_unseen += m_state.balance(which) - before;
    }
    UpdateBars();
    emit balanceChanged(before, m_state.balance(which));
}

void EnergyManager::setOnScreen(bool shown)
{
    if (shown == m_onScreen)
        return;
    m_onScreen = shown;
    // Taken and cleared in one step, so an amount is never carried into a later return to the
    // screen.
    const float unseen = std::exchange(m_unseen, 0.f);
    // Under 0.05 the text would round to 0.0. A charge of 2 refunded while the bar was away also
    // sums to 0 and shows nothing.
    if (!shown || std::abs(unseen) < 0.05f || m_promptShowing)
        return;
    m_popUpText = (unseen > 0 ? "+" : "") + oneDecimal(unseen, m_state.language()) + ' ' + currencyName();
    emit popUpChanged();
    UpdateBars();
    ShowNotification();
}

void EnergyManager::UpdateBars()
{
    const QString label = currencyName() + ": " + oneDecimal(balance(), m_state.language());
    if (label != m_label) {
        m_label = label;
        emit labelChanged();
    }
}

void EnergyManager::ShowNotification()
{
    m_popUps.start(popUp());
}

void EnergyManager::setPopUp(bool shown)
{
    m_popUpShown = shown;
    emit popUpChanged();
}

// Drops under the bar with a punch, stays a while, then flies off upwards. A later change starts another run
// beside this one, so the pop-up shows the newest text and the first run still hides it.
Routine EnergyManager::popUp()
{
    setPopUp(true);
    m_popUpY = 0;
    m_popUpScale = 1;
    emit popUpMoved();
    // Runs beside this routine. Drop and punch take 0.4 + 0.5 seconds, well inside the 5 seconds
    // of waiting below.
    m_popUps.start(drop(m_inboxStripShown ? kDropUnderStrip : kDrop));

    co_await m_loop.seconds(kVisibleSeconds);
    // Read after the wait, so the flight starts where the pop-up rests: from 155, halfway through
    // the time, it is at 155 - 605 * 0.75 = -298.75.
    const double from = m_popUpY;
    Routine flyOff = m_loop.over(kFlyOffSeconds, [this, from](double t) {
        m_popUpY = from + (kFlyOff - from) * easeOut(t);
        emit popUpMoved();
    });
    co_await flyOff;
    co_await m_loop.seconds(kHideAfterSeconds);
    setPopUp(false);
}

Routine EnergyManager::drop(double depth)
{
    Routine move = m_loop.over(kDropSeconds, [this, depth](double t) {
        m_popUpY = depth * easeOut(t);
        emit popUpMoved();
    });
    co_await move;
    m_popUpScale = 1;
    m_punch.start(m_loop.over(kPunchSeconds, [this](double t) {
        // Six half waves that fade out: the first peak, near t = 1/12, is about 1.275, and the
        // factor (1 - t) brings the scale back to 1 at the end.
        m_popUpScale = 1 + kPunchStrength * std::sin(t * kPunchVibrations * std::numbers::pi) * (1 - t);
        emit popUpMoved();
    }));
}

} // namespace lurova
