/*
 * Runs one opening at a time: open pauses the chat and may start a per-frame watch on "mod", and
 * close, called directly, by handBack or by that watch, undoes both.
 */
#include "readings/panels/PanelSession.h"

#include "platform/FrameLoop.h"

namespace lurova {

PanelSession::PanelSession(FrameLoop& loop, PanelChat chat, Kind kind)
    : m_loop(loop), m_chat(std::move(chat)), m_kind(kind)
{}

PanelSession::~PanelSession() = default;

void PanelSession::hold()
{
    if (pausesChat())
        m_chat.setPaused(true);
}

void PanelSession::open(ModeTest keepsOpen)
{
    // Ends the watch of an earlier opening, whose test could otherwise close this one.
    m_watch.stop();
    m_open = true;
    hold();
    if (keepsOpen)
        m_watch.start(watchMode(std::move(keepsOpen)));
}

void PanelSession::close()
{
    m_watch.stop();
    // Cleared before m_onClose runs, so a close called from inside it does not run it a second
    // time.
    const bool wasOpen = std::exchange(m_open, false);
    // A pause taken by `hold` for an opening that never came is let go as well.
    if (pausesChat())
        m_chat.setPaused(false);
    if (wasOpen && m_onClose)
        m_onClose();
}

void PanelSession::handBack(const QString& mod)
{
    close();
    m_chat.ClickVirtualButton(mod);
}

Routine PanelSession::watchMode(ModeTest keepsOpen)
{
    while (true) {
        co_await m_loop.frame();
        if (!keepsOpen(m_chat.mod())) {
            close();
            co_return;
        }
    }
}

} // namespace lurova
