#include "app/PanelWiring.h"

#include "app/ChatWiring.h"
#include "core/LocalizationManagerLurova.h"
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

    m_dice = std::make_unique<DiceManager>(loop, random, platform.audio, panelChatOf(engine),
                                           loadSettingsAsset<DiceData>(platform.shipped, "DiceData"));
    rows.registerActivity(EndOfChatStep::Row::dice, m_dice.get());

    m_cups = std::make_unique<CupPanel>(loop, random, platform.audio, panelChatOf(engine),
                                        loadSettingsAsset<CupPanelData>(platform.shipped, "CupPanelData"));
    rows.registerActivity(EndOfChatStep::Row::cups, m_cups.get());

    m_cardSwipe =
        std::make_unique<CardSwipeMenu>(loop, platform.audio, panelChatOf(engine),
                                        loadSettingsAsset<CardSwipeData>(platform.shipped, "CardSwipeData"));
    rows.registerActivity(EndOfChatStep::Row::cardSwipe, m_cardSwipe.get());

    m_stacking = std::make_unique<BuildingGame>(
        loop, platform.audio, panelChatOf(engine),
        loadSettingsAsset<BuildingGameData>(platform.shipped, "BuildingGameData"));
    rows.registerActivity(EndOfChatStep::Row::stacking, m_stacking.get());

    LocalizationManagerLurova& language = engine.services().language;
    m_wheel = std::make_unique<LurovaSpinWheelManager>(
        loop, random, platform.audio, [&language] { return language.IsTurkish(); }, panelChatOf(engine),
        loadSettingsAsset<SpinWheelSettings>(platform.shipped, "SpinWheelSettings"));
    rows.registerActivity(EndOfChatStep::Row::spinWheel, m_wheel.get());

    m_modePicker = std::make_unique<WheelModSelector>(
        loop, platform.audio, panelChatOf(engine),
        loadSettingsAsset<WheelModSelectorData>(platform.shipped, "WheelModSelectorData"));
    rows.registerActivity(EndOfChatStep::Row::modePicker, m_modePicker.get());
}

PanelWiring::~PanelWiring() = default;

} // namespace lurova
