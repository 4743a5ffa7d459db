/*
 * Draws the strip's cells one after another, each from the fortunes or the games, and handles a
 * click on one. A draw depends on the cells drawn before it and on today's quotas, and its result
 * stays in m_cells until the next updateUI(). sonOneriDate links drawing and clicking: updateUI()
 * sets it, enable() compares it with the clock, and an opened suggestion moves it back so that the
 * strip is drawn anew when next shown.
 */
#include "home/menus/FalOyunOner.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/EnergyManager.h"
#include "home/HomeChat.h"
#include "home/menus/DailyQuota.h"
#include "home/menus/MenuTitles.h"
#include "home/welcome/WelcomeScreen.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <QDebug>

namespace lurova {

FalOyunOner::FalOyunOner(const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                         CurrentPlayerData& player, const LocalizationManagerLurova& language,
                         EnergyManager& gold, EnergyManager& diamonds, WelcomeScreen& home,
                         const Clock& clock, Random& random)
    : m_settings(settings), m_preferences(preferences), m_player(player), m_language(language), m_gold(gold),
      m_diamonds(diamonds), m_home(home), m_clock(clock), m_random(random)
{
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &FalOyunOner::cellsChanged);
}

void FalOyunOner::updateUI()
{
    sonOneriDate = m_clock.now();
    // Ascending order matters: draw(i) compares its candidates with the cells below i, which must
    // already belong to this draw.
    for (int i = 0; i < kCellCount; ++i)
        draw(i);
    emit cellsChanged();
}

void FalOyunOner::enable()
{
    // No date yet means nothing was drawn, so the first showing always draws. After that, 299
    // seconds keep the cells and 300 replace them.
    if (!sonOneriDate.isValid() || sonOneriDate.secsTo(m_clock.now()) >= kRedrawMinutes * 60)
        updateUI();
}

void FalOyunOner::draw(int index)
{
    const auto& menu = m_settings.hizliFalOyun;
    Cell& cell = m_cells[index];
    cell.clickable = true;
    // Both ends of 0 to 100 can be drawn.
    const double r = m_random.unit() * 100.0000001;
    // With falSecmeYuzdesi at 70, a roll of 69.9 takes a fortune and a roll of 70 takes a game.
    cell.fortune = r < falSecmeYuzdesi;
    const auto& pool = cell.fortune ? menu.fallar : menu.oyunlar;

    std::vector<const BilgiEkraniSettings::HizliFalOyun::Element*> weighted;
    for (const auto& candidate : pool) {
        bool shownBefore = false;
        // Cells from index on still hold the previous draw and are left out of the comparison.
        // Title and mode must both match to count as a repeat.
        for (int before = 0; before < index; ++before)
            shownBefore = shownBefore || (m_cells[before].element.title == candidate.title &&
                                          m_cells[before].element.mod == candidate.mod);
        if (shownBefore || quotaUsedUp(m_preferences, m_player.datas(), candidate))
            continue;
        // Each candidate is entered as many times as its weight: weights 3 and 1 fill four
        // entries, three of them for the first. A weight of 0 or less is never drawn.
        for (int w = 0; w < candidate.falDegeri; ++w)
            weighted.push_back(&candidate);
    }
    // When the filters leave nothing, the default element fills the cell.
    cell.element = weighted.empty() ? menu.defaultElement : *m_random.pick(weighted);
    // The default element has not passed the filters above, so the mode and the quota are tested
    // again for whatever was chosen.
    if (cell.element.mod.isEmpty() || quotaUsedUp(m_preferences, m_player.datas(), cell.element))
        cell.clickable = false;
}

void FalOyunOner::ClickButton(int index)
{
    if (index < 0 || index >= kCellCount)
        return;
    const Cell& cell = m_cells[index];
    if (cell.element.mod.isEmpty() || !cell.clickable)
        return;
    // Copied, because the callback below may outlast this cell's content: a new draw overwrites
    // it.
    const auto element = cell.element;
    // Short of a currency, the chat tells so and offers an advert; a rewarded one, which grants gold, goes on
    // into the proposed mode.
    if (m_gold.balance() < element.energy) {
        if (m_chat)
            m_chat->setReklamSonuModu(element.mod);
        m_home.ButtonSohbeteGec(QStringLiteral("enerji bitti"));
        return;
    }
    if (m_diamonds.balance() < element.kons) {
        if (m_chat)
            m_chat->setReklamSonuModu(QString());
        m_home.ButtonSohbeteGec(QStringLiteral("konsantrasyon bitti"));
        return;
    }
    m_home.ButtonSohbeteGec(element.mod, [this, element] {
        charge(m_gold, m_diamonds, element);
        // Ten minutes back is beyond kRedrawMinutes, so the next enable() draws at once instead of
        // offering the element just used.
        sonOneriDate = m_clock.now().addSecs(-10 * 60);
    });
}

void FalOyunOner::startDuplicateCheck(FrameLoop& loop)
{
    m_duplicateCheck.start(duplicateCheck(loop));
}

QString FalOyunOner::cellText(int index) const
{
    const auto& element = m_cells[index].element;
    return element.sanaOzelTitle.isEmpty() ? element.title : element.sanaOzelTitle;
}

// The coroutine keeps only a reference to the loop, which must therefore outlive it. It ends at
// the first pair found and otherwise goes on drawing.
Routine FalOyunOner::duplicateCheck(FrameLoop& loop)
{
    for (;;) {
        updateUI();
        // Hands control back between draws; without this wait the loop would hold its thread until
        // a duplicate turned up.
        co_await loop.seconds(kDuplicateCheckSeconds);
        for (int first = 0; first < kCellCount; ++first)
            for (int second = first + 1; second < kCellCount; ++second)
                if (cellText(first) == cellText(second)) {
                    qCritical().noquote() << "Ayni element bulundu!";
                    qCritical().noquote() << cellText(first);
                    qCritical().noquote() << cellText(second);
                    co_return;
                }
    }
}

QVariantList FalOyunOner::cells() const
{
    QVariantList list;
    for (const Cell& cell : m_cells) {
        const QString title =
            cell.element.sanaOzelTitle.isEmpty() ? cell.element.title : cell.element.sanaOzelTitle;
        list.append(QVariantMap{
            {"title", menuTitle(title, m_player, m_language)},
            {"icon", cell.clickable ? cell.element.icon : cell.element.iconDeactive},
            {"energy", cell.element.energy},
            {"kons", cell.element.kons},
            {"clickable", cell.clickable},
            {"fortune", cell.fortune},
        });
    }
    return list;
}

} // namespace lurova
