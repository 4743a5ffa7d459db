// What an activity panel needs of the chat engine: the chat variables, the pause flag and the hand-back.
#pragma once

#include <QString>

#include <functional>

namespace lurova {

class ChatManager;

struct PanelChat {
    // A chat variable as the store reads it; "" when unset.
    std::function<QString(const QString& name)> variable;
    // A saved write of a chat variable (a write of "mod" raises the mode-change event).
    std::function<void(const QString& name, const QString& value)> setVariable;
    // The chat's pause flag `otomatikOdak`: while set, the chat waits for the panel.
    std::function<void(bool paused)> setPaused;
    // Continues the chat in the given mode as if the shown chat had ended without an answer.
    std::function<void(const QString& mod)> ClickVirtualButton;

    QString mod() const { return variable(QStringLiteral("mod")); }
};

// The panels' view of the running engine.
PanelChat panelChatOf(ChatManager& engine);

} // namespace lurova
