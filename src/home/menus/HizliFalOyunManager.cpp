/*
 * Shows one tab of the quick menu as a grid of cells and opens the chat from a clicked one.
 * SetSubMenuState() lays the tab's elements out in one flat list, with default elements as gaps,
 * and element() reads that list by cell index. Both cells() and ClickButton() go through
 * clickable(), so what is drawn as available is also what accepts a click. Prices are taken in a
 * callback handed to the welcome screen, not at the click itself.
 */
#include "home/menus/HizliFalOyunManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/EnergyManager.h"
#include "home/HomeChat.h"
#include "home/menus/DailyQuota.h"
#include "home/menus/MenuTitles.h"
#include "home/welcome/WelcomeScreen.h"

namespace lurova {

HizliFalOyunManager::HizliFalOyunManager(const BilgiEkraniSettings& settings,
                                         const PreferencesObject& preferences, CurrentPlayerData& player,
                                         const LocalizationManagerLurova& language, EnergyManager& gold,
                                         EnergyManager& diamonds, WelcomeScreen& home, FrameLoop& loop)
    : m_settings(settings), m_preferences(preferences), m_player(player), m_language(language), m_gold(gold),
      m_diamonds(diamonds), m_home(home), m_indicator(loop, static_cast<int>(kTabs.size()))
{
    // Cell titles depend on the language, and energyText() and konsText() on the balances, so a
    // change in any of the three is announced.
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &HizliFalOyunManager::updateUI);
    connect(&m_gold, &EnergyManager::labelChanged, this, &HizliFalOyunManager::updateUI);
    connect(&m_diamonds, &EnergyManager::labelChanged, this, &HizliFalOyunManager::updateUI);
    // Selects a tab from the start, so that m_state names a listed one when SetActive() looks up
    // its index.
    SetSubMenuState(kTabs.front());
}

void HizliFalOyunManager::SetActive(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown) {
        // The bar opens on the tab whose cells show.
        const int tab = static_cast<int>(kTabs.indexOf(m_state));
        m_tabs.SetButtonActive(tab);
        m_indicator.ClickButtonWithoutAnimation(tab);
        emit updateUI();
    }
}

void HizliFalOyunManager::SetSubMenuState(const QString& state)
{
    const auto tab = m_settings.hizliFalOyun.tab(state);
    // An unknown name leaves the current tab, its colour and its cells as they were.
    if (!tab)
        return;
    m_state = state;
    // The position in kTabs serves as the index for both the buttons and the indicator, so a tab
    // known to the settings must be listed there too.
    const int index = static_cast<int>(kTabs.indexOf(state));
    m_tabs.SetButtonActive(index);
    m_indicator.ClickButton(index);
    m_frameColor = tab->color;
    elements.clear();
    for (const auto& element : tab->elements) {
        // The offset counts empty places before the element: a first element with offset 2 lands
        // in cell 2, and the next one with offset 0 in cell 3.
        for (int i = 0; i < element.indexOffset; ++i)
            elements.push_back(m_settings.hizliFalOyun.defaultElement);
        elements.push_back(element);
    }
    emit updateUI();
}

const BilgiEkraniSettings::HizliFalOyun::Element& HizliFalOyunManager::element(int index) const
{
    // A tab may fill fewer cells than the grid has; the rest read as the default element. The
    // reference holds only until the next SetSubMenuState(), which clears the list.
    return index >= 0 && index < static_cast<int>(elements.size()) ? elements[index]
                                                                   : m_settings.hizliFalOyun.defaultElement;
}

bool HizliFalOyunManager::clickable(int index) const
{
    const auto& cell = element(index);
    return !cell.mod.isEmpty() && !quotaUsedUp(m_preferences, m_player.datas(), cell);
}

void HizliFalOyunManager::ClickButton(int index)
{
    if (!clickable(index))
        return;
    // A copy, since the callback may run after another tab has replaced the list.
    const auto cell = element(index);
    // Comes after the clickable() test, so a refused click leaves the variable alone, but before
    // the balance test, so both paths below clear it.
    m_player.AddElementToChatVariableList("background id", "");
    // Short of a currency, the chat says so; a rewarded advert then continues into the cell's mode.
    if (m_gold.balance() < cell.energy || m_diamonds.balance() < cell.kons) {
        m_home.SetActive(false, false);
        if (m_chat)
            m_chat->setReklamSonuModu(cell.mod);
        SetActive(false);
        m_home.ButtonSohbeteGec(m_gold.balance() < cell.energy ? QStringLiteral("enerji bitti")
                                                               : QStringLiteral("konsantrasyon bitti"));
        return;
    }
    SetActive(false);
    m_home.ButtonSohbeteGec(cell.mod, [this, cell] { charge(m_gold, m_diamonds, cell); });
}

QString HizliFalOyunManager::energyText() const
{
    return QStringLiteral("ALTIN: %1").arg(m_gold.balance());
}

QString HizliFalOyunManager::konsText() const
{
    return QStringLiteral("ELMAS: %1").arg(m_diamonds.balance());
}

QVariantList HizliFalOyunManager::cells() const
{
    QVariantList list;
    for (int i = 0; i < kCellCount; ++i) {
        const auto& cell = element(i);
        // Asked once for each cell, so that icon, prices and flag agree. An unavailable cell shows
        // prices of 0, whatever its element costs.
        const bool available = clickable(i);
        list.append(QVariantMap{
            {"title", menuTitle(cell.title, m_player, m_language)},
            {"icon", available ? cell.icon : cell.iconDeactive},
            {"energy", available ? cell.energy : 0},
            {"kons", available ? cell.kons : 0},
            {"clickable", available},
        });
    }
    return list;
}

} // namespace lurova
