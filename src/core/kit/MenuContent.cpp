/*
 * Runs the menus' entrances and exits. SetActive(true) calls enabled, which for a slide menu
 * starts the rise; its Close starts slideOut, which hands the menu to the manager for removal once
 * the movement ends.
 */
#include "core/kit/MenuContent.h"

#include "core/kit/MenuContainer.h"
#include "core/kit/MenuManager.h"
#include "platform/FrameLoop.h"

namespace lurova {
namespace {

// Quick at first, gentle at the end.
double easeOut(double share)
{
    return 1 - (1 - share) * (1 - share);
}

} // namespace

void MenuContent::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (active)
        enabled();
}

void MenuContent::Close()
{
    if (m_container)
        m_container->remove(this);
}

bool SlideMenuContent::alone() const
{
    // The dimming background counts as one child, so 2 means this menu and no other.
    return container() && container()->childCount() == 2;
}

void SlideMenuContent::enabled()
{
    if (alone())
        container()->fade(0, kDimmed, kFadeSeconds);
    setLowered(1);
    m_slide.start(m_loop.over(kSlideSeconds, [this](double share) { setLowered(1 - easeOut(share)); }));
}

void SlideMenuContent::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    if (alone())
        container()->fade(kDimmed, 0, kFadeSeconds);
    m_slide.start(slideOut());
}

Routine SlideMenuContent::slideOut()
{
    // Closing halfway through the rise goes on from where the menu is: from 0.4 it moves to 1.4
    // without a jump.
    const double from = m_lowered;
    Routine move =
        m_loop.over(kSlideSeconds, [this, from](double share) { setLowered(from + easeOut(share)); });
    co_await move;
    if (container())
        manager().CloseMenu(this);
    // CloseMenu only defers the deletion, so the menu still exists to send this.
    emit onClose();
}

void SlideMenuContent::setLowered(double lowered)
{
    if (lowered == m_lowered)
        return;
    m_lowered = lowered;
    emit loweredChanged();
}

void ConversationMenu::Init(const QString& title, const QString& descreption)
{
    m_title = title;
    m_descreption = descreption;
    emit textsChanged();
}

void ConversationMenu::Accept()
{
    if (closing())
        return;
    // Close marks the menu as closing before the answer goes out, so a listener that calls Accept
    // or Cancel again gets no second answer.
    Close();
    emit OnAccepted();
}

void ConversationMenu::Cancel()
{
    if (closing())
        return;
    Close();
    emit OnCanceled();
}

} // namespace lurova
