/*
 * Picks at most one of two prompts per draw, shows it, and takes it away after a while or once the
 * user follows it to the store. The flags say what is on screen and the changed signal reports
 * them, while the timed steps run as routines started in one shared slot.
 */
#include "home/welcome/StorePrompts.h"

#include "core/CurrentPlayerData.h"
#include "core/economy/EnergyManager.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {

StorePrompts::StorePrompts(CurrentPlayerData& player, FrameLoop& loop) : m_player(player), m_loop(loop) {}

void StorePrompts::offer(int draw)
{
    if (draw <= kPromptDraw)
        return;
    // The update prompt goes first and does not use up the one review offer of the run.
    if (m_player.localPlayerDatas().showUpdateNotification) {
        qInfo().noquote() << "<color=green>Sürüm güncel değil bildirimi gösterildi!!!!</color>";
        m_review = false;
        m_update = true;
    } else if (!m_reviewOffered && m_player.GetChatVariableValue(kRated) != QLatin1String(kRatedValue)) {
        m_reviewOffered = true;
        m_update = false;
        m_review = true;
    } else {
        return;
    }
    m_leaving = false;
    emit changed();
    m_routine.start(stay());
}

void StorePrompts::OpenStoreForUpdate()
{
    if (openStore)
        openStore();
    m_player.localPlayerDatas().showUpdateNotification = false;
    m_routine.start(leave());
}

void StorePrompts::ReviewOnStore()
{
    // Rated once, rated for good: the diamond is never given twice.
    if (m_player.GetChatVariableValue(kRated) == QLatin1String(kRatedValue))
        return;
    if (openStore)
        openStore();
    if (m_diamonds)
        m_diamonds->AddEnergy(0.0F, 1.0F, true);
    m_player.AddElementToChatVariableList(kRated, kRatedValue);
    m_player.localPlayerDatas().showUpdateNotification = false;
    m_routine.start(leave());
}

Routine StorePrompts::stay()
{
    co_await m_loop.seconds(kMoveSeconds + kStaySeconds);
    co_await leave();
}

Routine StorePrompts::leave()
{
    if (!m_update && !m_review)
        co_return;
    // Raised before hide clears both prompt flags, so that showing stays true for the 0.4 seconds
    // of the way out.
    m_leaving = true;
    hide();
    co_await m_loop.seconds(kMoveSeconds);
    m_leaving = false;
    emit changed();
}

void StorePrompts::hide()
{
    m_update = false;
    m_review = false;
    emit changed();
}

} // namespace lurova
