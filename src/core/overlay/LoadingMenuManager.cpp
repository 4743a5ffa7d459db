/*
 * Raises the overlay when a chat must wait, then looks on every frame for the content and replays
 * the pending mode as a button click. The pending mode is static, so all instances share it.
 */
#include "core/overlay/LoadingMenuManager.h"

#include "core/ChatLink.h"
#include "platform/FrameLoop.h"

namespace lurova {

LoadingMenuManager::LoadingMenuManager(FrameLoop& loop, std::function<bool()> mainContentIn)
    : m_mainContentIn(std::move(mainContentIn))
{
    connect(&loop, &FrameLoop::ticked, this, &LoadingMenuManager::frame);
}

void LoadingMenuManager::SetActiveWithMod(bool isActive, const QString& mod)
{
    s_mod = mod;
    if (isActive != m_active) {
        m_active = isActive;
        emit activeChanged();
    }
}

bool LoadingMenuManager::holdBack(const QString& target, const QStringList& smallPackageMods)
{
    if (m_mainContentIn() || target.isEmpty() || smallPackageMods.contains(target))
        return false;
    SetActiveWithMod(true, target);
    return true;
}

void LoadingMenuManager::frame()
{
    // The first frame clears a mode left by an earlier instance, before it could be clicked here.
    if (!m_begun) {
        m_begun = true;
        SetActiveWithMod(false, "");
        return;
    }
    if (s_mod.isEmpty() || !m_mainContentIn())
        return;
    // Copied first, since hiding the overlay empties s_mod.
    const QString mod = s_mod;
    SetActiveWithMod(false, "");
    if (m_chat)
        m_chat->ClickVirtualButton(mod);
}

} // namespace lurova
