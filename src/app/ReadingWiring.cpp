#include "app/ReadingWiring.h"

#include "app/ChatWiring.h"
#include "core/CurrentPlayerData.h"
#include "platform/Platform.h"
#include "readings/tarot/TarotSettings.h"

namespace lurova {

ReadingWiring::ReadingWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring& chat,
                             PresentationWiring&, InboxWiring&)
{
    ChatManager& engine = *chat.manager();
    SpecialFunctions& specials = engine.specialFunctions();
    specials.tarot = TarotSettings::defaultModes();
    m_tarot = std::make_unique<TarotPanelManager>(
        engine.services().loop, engine.services().random,
        TarotPanelManager::Chat{
            [&specials]() -> const SpecialFunctions::TarotModes& { return specials.tarot; },
            [&engine](const QString& name) {
                return engine.services().playerData.GetChatVariableValue(name);
            },
            [&specials]() -> ChatCollection& { return specials.tarotSohbetleri; },
            [](const OnlineSohbetData& card) { return card.imageID; },
            [&engine](const QString& mod) { engine.ClickVirtualButton(mod); }});
    engine.endOfChat().registerActivity(EndOfChatStep::Row::tarot, m_tarot.get());
}

ReadingWiring::~ReadingWiring() = default;

} // namespace lurova
