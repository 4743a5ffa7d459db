/*
 * Wraps the running engine in four callbacks. They hold references to the engine and its player
 * data, so both must outlive the PanelChat returned.
 */
#include "readings/panels/PanelChat.h"

#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"

namespace lurova {

PanelChat panelChatOf(ChatManager& engine)
{
    CurrentPlayerData& store = engine.services().playerData;
    return PanelChat{
        [&store](const QString& name) { return store.GetChatVariableValue(name); },
        [&store](const QString& name, const QString& value) {
            store.AddElementToChatVariableList(name, value);
        },
        [&engine](bool paused) { engine.setOtomatikOdak(paused); },
        [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
    };
}

} // namespace lurova
