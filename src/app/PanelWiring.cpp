#include "app/PanelWiring.h"

#include "app/ChatWiring.h"
#include "core/SettingsAssets.h"
#include "platform/Platform.h"
#include "readings/panels/PanelChat.h"

namespace lurova {

PanelWiring::PanelWiring(const Platform& platform, StateWiring&, ServiceWiring&, ChatWiring& chat,
                         PresentationWiring&, InboxWiring&)
{
    ChatManager& engine = *chat.manager();
    EndOfChatStep& rows = engine.endOfChat();

    FrameLoop& loop = engine.services().loop;
    Random& random = engine.services().random;

    m_cups = std::make_unique<CupPanel>(loop, random, platform.audio, panelChatOf(engine),
                                        loadSettingsAsset<CupPanelData>(platform.shipped, "CupPanelData"));
    rows.registerActivity(EndOfChatStep::Row::cups, m_cups.get());

    m_cardSwipe =
        std::make_unique<CardSwipeMenu>(loop, platform.audio, panelChatOf(engine),
                                        loadSettingsAsset<CardSwipeData>(platform.shipped, "CardSwipeData"));
    rows.registerActivity(EndOfChatStep::Row::cardSwipe, m_cardSwipe.get());
}

PanelWiring::~PanelWiring() = default;

} // namespace lurova
