/*
 * Builds the rows of the quota page once and recounts them on each updateUI(). A row either
 * carries a mode override, which is enough to open the chat, or needs a matching menu element,
 * which supplies the mode and the price. updateUI() has to run before the rows hold anything;
 * rows(), enabled() and FalAcButonu() then read what the last refresh stored and count nothing
 * themselves.
 */
#include "home/menus/FalHakkiManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "home/menus/DailyQuota.h"
#include "home/menus/MenuTitles.h"
#include "home/welcome/WelcomeScreen.h"

namespace lurova {

FalHakkiManager::FalHakkiManager(const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                                 CurrentPlayerData& player, const LocalizationManagerLurova& language,
                                 EnergyManager& gold, EnergyManager& diamonds, WelcomeScreen& home)
    : m_settings(settings), m_preferences(preferences), m_player(player), m_language(language), m_gold(gold),
      m_diamonds(diamonds), m_home(home)
{
    // Titles are made anew in rows(), so a language change needs only the signal, without a
    // recount.
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &FalHakkiManager::rowsChanged);
}

// Appends without clearing, so a second call would double the rows; m_built keeps updateUI() from
// making one, even when no quota is shown.
void FalHakkiManager::CreateElements()
{
    for (const auto& quota : m_preferences.gunlukModlar) {
        if (!quota.falHaklariMenusundeGoster)
            continue;
        Row row;
        row.gunlukMod = quota;
        row.modOverride = quota.falHaklariModu;
        m_rows.push_back(std::move(row));
    }
    m_built = true;
}

void FalHakkiManager::refresh(Row& row) const
{
    // A quota of 3 with 1 use leaves 2. The result can fall below zero when uses exceed the quota,
    // so readers test for more than 0.
    row.remaeningCount = row.gunlukMod.countPlus - usesToday(m_player.datas(), row.gunlukMod.mod);
    if (!row.modOverride.isEmpty())
        return;
    // Dropped before the search, so that a row whose mode is no longer in the menu does not keep
    // an old element.
    row.hizliFalOyunElement.reset();
    const auto& menu = m_settings.hizliFalOyun;
    // The order of the lists decides when a mode stands in more than one: the first match is
    // taken.
    for (const auto* list : {&menu.fallar, &menu.astroloji, &menu.motivasyon}) {
        for (const auto& element : *list) {
            if (element.mod == row.gunlukMod.mod) {
                row.hizliFalOyunElement = element;
                return;
            }
        }
    }
}

void FalHakkiManager::updateUI()
{
    if (!m_built)
        CreateElements();
    for (Row& row : m_rows)
        refresh(row);
    emit rowsChanged();
}

bool FalHakkiManager::enabled(int index) const
{
    // The index is not checked here; it must be from 0 to rowCount() - 1.
    const Row& row = m_rows[index];
    return !row.modOverride.isEmpty() || (row.remaeningCount > 0 && row.hizliFalOyunElement);
}

void FalHakkiManager::FalAcButonu(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    const Row& row = m_rows[index];
    if (!row.modOverride.isEmpty()) {
        // An override row holds no element of its own here, so it charges nothing.
        m_home.ButtonSohbeteGec(row.modOverride);
        return;
    }
    if (!row.hizliFalOyunElement || row.remaeningCount <= 0)
        return;
    // The callback keeps its own copy, so a refresh that resets the row before it runs cannot
    // change what is charged.
    const auto element = *row.hizliFalOyunElement;
    m_home.ButtonSohbeteGec(element.mod, [this, element] { charge(m_gold, m_diamonds, element); });
}

QVariantList FalHakkiManager::rows() const
{
    QVariantList list;
    for (int i = 0; i < rowCount(); ++i) {
        const Row& row = m_rows[i];
        list.append(QVariantMap{
            {"title", menuTitle(row.gunlukMod.uIInformation.title, m_player, m_language)},
            {"icon", row.gunlukMod.uIInformation.Icon},
            {"quota", row.gunlukMod.countPlus},
            {"remaining", row.remaeningCount},
            {"enabled", enabled(i)},
        });
    }
    return list;
}

} // namespace lurova
