/*
 * Holds the flags the retry panel is drawn from; each method sets its state and then emits the one
 * shared changed signal.
 */
#include "core/adverts/WatchAdPanel.h"

namespace lurova {

void WatchAdPanel::CreatePanel()
{
    m_open = true;
    Init();
}

void WatchAdPanel::Init()
{
    m_failedAgain = false;
    m_loading = false;
    m_watchEnabled = true;
    m_closeShown = false;
    emit changed();
}

void WatchAdPanel::ShowAd()
{
    m_loading = true;
    m_watchEnabled = false;
    m_closeShown = false;
    emit changed();
    // Called last, because a show that fails at once may call OnErrorHappenedAgain(), whose flags
    // must not be overwritten.
    m_retry();
}

void WatchAdPanel::OnErrorHappenedAgain()
{
    m_loading = false;
    m_watchEnabled = true;
    m_closeShown = true;
    m_failedAgain = true;
    emit changed();
}

void WatchAdPanel::ClosePanel()
{
    m_open = false;
    emit changed();
}

} // namespace lurova
