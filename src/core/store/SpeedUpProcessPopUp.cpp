/*
 * Moves the ready time of one inbox entry closer, paid by an advert or by gold. Both Init
 * overloads fix the target, as an index or as the entry itself, and GetText() resolves it again at
 * each use. Both buttons end in Reward(), which changes the entry, closes the pop-up and tells the
 * inbox to redraw.
 */
#include "core/store/SpeedUpProcessPopUp.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"
#include "platform/Clock.h"

#include <QPointer>

#include <algorithm>

namespace lurova {

void SpeedUpProcessPopUp::Init(Services services, int contentIndex)
{
    m_services.emplace(services);
    currentElementIndex = contentIndex;
    emit changed();
}

void SpeedUpProcessPopUp::Init(Services services, RenderedText::Entry entry)
{
    // Stays -1 when the entry is not in the list; GetText() still returns it, since a held entry
    // wins over the index. The search has to run before the move below empties the parameter.
    int index = -1;
    for (const RenderedText& list : services.player.datas().renderedTexts) {
        if (list.name != QLatin1String("son5Metin"))
            continue;
        const auto found = std::find(list.renderedTexts.begin(), list.renderedTexts.end(), entry);
        if (found != list.renderedTexts.end())
            index = int(found - list.renderedTexts.begin());
        break;
    }
    m_entry = std::move(entry);
    Init(services, index);
}

bool SpeedUpProcessPopUp::spendGoldButtonActive() const
{
    return m_services && m_services->player.datas().energy > 0;
}

void SpeedUpProcessPopUp::RewardedAdButton()
{
    if (!m_services)
        return;
    // The advert's callback may come after the pop-up is destroyed; the QPointer is then null and
    // nothing is rewarded.
    QPointer<SpeedUpProcessPopUp> self(this);
    m_services->adverts.ShowRewarded([self] {
        if (self)
            self->Reward(currentElementIndex);
    });
}

void SpeedUpProcessPopUp::SpentGoldButton()
{
    if (!spendGoldButtonActive() || m_rewarded)
        return;
    // Gold pays only for a wait that really gets shorter, and never below nothing.
    if (!GetText(currentElementIndex)) {
        Close();
        return;
    }
    Reward(currentElementIndex);
    float& gold = m_services->player.datas().energy;
    // The button needs only more than 0 gold, so the clamp matters for fractions: 3 becomes 2, but
    // 0.4 becomes 0 and not -0.6.
    gold = std::max(0.F, gold - 1);
    m_services->goldBar.UpdateBars();
}

RenderedText::Entry SpeedUpProcessPopUp::GetText(int contentIndex) const
{
    if (!m_services)
        return {};
    if (m_entry)
        return m_entry;
    for (const RenderedText& list : m_services->player.datas().renderedTexts) {
        if (list.name != QLatin1String("son5Metin"))
            continue;
        if (contentIndex < 0 || std::size_t(contentIndex) >= list.renderedTexts.size())
            return {};
        return list.renderedTexts[std::size_t(contentIndex)];
    }
    return {};
}

void SpeedUpProcessPopUp::Reward(int contentIndex)
{
    if (m_rewarded)
        return;
    if (const RenderedText::Entry entry = GetText(contentIndex)) {
        const QDateTime now = m_services->clock.now();
        auto& ready = entry->uIInformation.showTimeStamp;
        // The stored time stamp is in seconds, hence the factor 1000 on the way in; `remaining` is
        // in minutes. With 10 minutes left the entry becomes ready 5 minutes from now; at exactly
        // 3 the other branch applies and sets 60 seconds.
        const QDateTime readyAt = DateTimeOperations::UnixTimeStampToDateTime(ready * 1000);
        const double remaining = double(now.msecsTo(readyAt)) / 60000.0;
        const QDateTime next =
            remaining > 3 ? now.addMSecs(qint64(remaining * 0.5 * 60000.0)) : now.addSecs(60);
        ready = DateTimeOperations::DateTimeToUnixTimeStamp(next);
        ++entry->speedUpTimes;
        // Set only when an entry was found, and not cleared by Init(), so one pop-up object
        // shortens a wait at most once.
        m_rewarded = true;
    }
    Close();
    emit inboxChanged();
}

} // namespace lurova
