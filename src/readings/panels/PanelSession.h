// The life of one opening of an activity panel: whether it is open, the chat's pause while a whole-screen
// panel is up, the hand-back of its result, and the close that follows when "mod" leaves the panel's modes.
// A panel keeps one and calls it from its own opening, closing and outcome.
#pragma once

#include "platform/Routine.h"
#include "readings/panels/PanelChat.h"

#include <functional>

namespace lurova {

class FrameLoop;

class PanelSession {
public:
    // Whether the panel takes the whole screen and holds the chat while it is open.
    enum class Kind { wholeScreen, inChat };
    // Which modes keep the panel open.
    using ModeTest = std::function<bool(const QString& mod)>;

    PanelSession(FrameLoop& loop, PanelChat chat, Kind kind);
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;
    ~PanelSession();

    const PanelChat& chat() const { return m_chat; }
    bool isOpen() const { return m_open; }
    bool pausesChat() const { return m_kind == Kind::wholeScreen; }

    // Runs whenever the session closes, by any road: the panel's own closing steps.
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    // Holds the chat for a whole-screen panel that is about to open; `close` lets it go again.
    void hold();
    // Opens; a whole-screen panel pauses the chat. With a test, the panel closes itself, without a
    // hand-back, on the first frame at which "mod" no longer passes it.
    void open(ModeTest keepsOpen = {});
    // Closes, and always lets the chat go on, whether the panel got as far as opening or not.
    void close();
    // Closes, then continues the chat in the given mode.
    void handBack(const QString& mod);

private:
    Routine watchMode(ModeTest keepsOpen);

    FrameLoop& m_loop;
    PanelChat m_chat;
    Kind m_kind;
    bool m_open = false;
    std::function<void()> m_onClose;
    RoutineSlot m_watch;
};

} // namespace lurova
