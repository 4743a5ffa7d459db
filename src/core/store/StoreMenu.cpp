/*
 * Backs the store panel: it holds the chat's pause while open, shares the store page, opens follow
 * pages and shows a timed veil. Init() must come first, since it supplies the loop, the desktop
 * and the callbacks that the other methods check for before use. View state is announced through
 * the single changed() signal.
 */
#include "core/store/StoreMenu.h"

#include "core/economy/EarnEnergyButton.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {
namespace {

const QString kShareText =
    QStringLiteral("Lurova uygulumasını indir ve geleceğinle ilgili merak ettiklerini öğren!");

} // namespace

void StoreMenu::Init(FrameLoop& loop, Desktop& desktop, std::function<void(bool)> pause, Earning earning)
{
    // Only the addresses are kept, so the loop and the desktop must outlive their use by this
    // menu.
    m_loop = &loop;
    m_desktop = &desktop;
    m_pause = std::move(pause);
    m_earning = std::move(earning);
    for (const FollowPage& follow : m_earning.follows)
        if (follow.reward)
            follow.reward->CheckState();
    emit changed();
    if (m_pause)
        m_pause(true);
}

void StoreMenu::FreeEnergyButton()
{
    if (!m_earning.freeGold)
        return;
    // The veil goes up before the advert is requested and comes down by its own timer, whatever
    // the advert does.
    SetActiveLoadingMenu();
    m_earning.freeGold();
}

void StoreMenu::Follow(int index)
{
    if (index < 0 || index >= static_cast<int>(m_earning.follows.size()))
        return;
    const auto& follow = m_earning.follows[static_cast<size_t>(index)];
    OpenFollowPage(follow.url);
    // A page without a reward is still opened; it just grants nothing.
    if (follow.reward)
        follow.reward->OnClick();
}

QStringList StoreMenu::followNames() const
{
    QStringList names;
    for (const auto& follow : m_earning.follows)
        names << follow.name;
    return names;
}

EarnEnergyButton* StoreMenu::followReward(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_earning.follows.size()))
        return nullptr;
    return m_earning.follows[static_cast<size_t>(index)].reward;
}

void StoreMenu::SetAnimatorState(int value)
{
    m_state = value;
    emit changed();
}

void StoreMenu::ClosePanel()
{
    // Lifts the pause that Init() set, before the panel itself closes.
    if (m_pause)
        m_pause(false);
    Close();
}

void StoreMenu::ShareOnInstagram()
{
    // There is no share sheet aimed at one app here; it shares what the general button shares.
    ShareOnGeneral();
}

void StoreMenu::ShareOnGeneral()
{
    if (!m_desktop)
        return;
    m_desktop->share({.subject = kStoreTitle, .text = kShareText, .url = kStorePage});
    qInfo().noquote() << "Share result: Shared, selected app: clipboard";
}

void StoreMenu::OpenFollowPage(const QString& url)
{
    if (m_desktop)
        m_desktop->openUrl(url);
}

void StoreMenu::SetActiveLoadingMenu()
{
    if (m_loop)
        m_routine.start(loadingVeil());
}

// Runs as a coroutine: the first changed() shows the veil, the wait gives control back to the
// frame loop, and the second hides it after kLoadingSeconds.
Routine StoreMenu::loadingVeil()
{
    m_loading = true;
    emit changed();
    co_await m_loop->seconds(kLoadingSeconds);
    m_loading = false;
    emit changed();
}

} // namespace lurova
