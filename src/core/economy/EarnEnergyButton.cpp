/*
 * Pays a fixed grant to both currency bars, records the button's id as used and derives the
 * enabled flag from that record.
 */
#include "core/economy/EarnEnergyButton.h"

#include "core/economy/EconomyState.h"
#include "core/economy/EnergyManager.h"

namespace lurova {

EarnEnergyButton::EarnEnergyButton(QString buttonId, int energyAmount, int konsAmount, EconomyState& state,
                                   EnergyManager& energyManager, EnergyManager& konsManager)
    : m_buttonId(std::move(buttonId)), m_energyAmount(energyAmount), m_konsAmount(konsAmount), m_state(state),
      m_energyManager(energyManager), m_konsManager(konsManager)
{
    CheckState();
}

void EarnEnergyButton::OnClick()
{
    if (!m_enabled)
        return;
    // Both calls are made before either result is tested, since a short-circuit in the condition
    // would skip the diamonds once the gold was paid.
    const bool gold = m_energyManager.AddEnergy(static_cast<float>(m_energyAmount), 0, true);
    const bool diamonds = m_konsManager.AddEnergy(0, static_cast<float>(m_konsAmount), true);
    if (gold || diamonds)
        m_state.markEarnButtonUsed(m_buttonId);
    // Read back from the record, so a refused grant leaves the button enabled.
    CheckState();
}

void EarnEnergyButton::CheckState()
{
    const bool enabled = !m_state.earnButtonUsed(m_buttonId);
    if (enabled != m_enabled) {
        m_enabled = enabled;
        emit enabledChanged();
    }
}

} // namespace lurova
