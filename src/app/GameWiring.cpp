#include "app/GameWiring.h"

#include "app/ChatWiring.h"
#include "app/ServiceWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

#include <QLocale>

namespace lurova {
namespace {

using Row = EndOfChatStep::Row;

minigames::ChatLink chatLink(ChatManager& engine, ServiceWiring& services)
{
    CurrentPlayerData& store = engine.services().playerData;
    EnergyManager& gold = *services.goldBar();
    EnergyManager& diamonds = *services.diamondBar();
    return {
        [&store](const QString& name) { return store.GetChatVariableValue(name); },
        [&store](const QString& name, const QString& value) {
            store.AddElementToChatVariableList(name, value);
        },
        [&store](const QString& name, const QString& value) {
            store.AddElementToChatVariableList(name, value, false);
        },
        [&engine](const QString& mode) { engine.ClickVirtualButton(mode); },
        [&engine, &store](const QString& mode) {
            store.AddElementToChatVariableList("mod", mode);
            engine.ClickAnswerBubble(nullptr, 0, 0, false);
        },
        [&gold, &diamonds](int goldAmount, int diamondAmount) {
            gold.AddEnergy(static_cast<float>(goldAmount), 0.f, true);
            diamonds.AddEnergy(0.f, static_cast<float>(diamondAmount), true);
        },
    };
}

} // namespace

GameWiring::GameWiring(const Platform& platform, StateWiring&, ServiceWiring& services, ChatWiring& chat,
                       PresentationWiring&)
    : m_tris(loadSettingsAsset<TivraTrisSettings>(platform.shipped, "TivraTrisSettings")),
      m_numbers(loadSettingsAsset<Tivra2048Settings>(platform.shipped, "Tivra2048Settings")),
      m_flow(loadSettingsAsset<TivraFlowSettings>(platform.shipped, "TivraFlowSettings")),
      m_dots(loadSettingsAsset<LurovaDotsSettings>(platform.shipped, "LurovaDotsSettings"))
{
    ChatManager& engine = *chat.manager();
    const minigames::ChatLink link = chatLink(engine, services);

    m_blockPuzzleHost = std::make_unique<minigames::GameHost>(
        platform.loop, link,
        minigames::GameHost::Rules{"tivratris",
                                   [this](const QString& mode) { return m_tris.IsTivraTrisMod(mode); },
                                   [this]() -> const std::vector<LevelData>& { return m_tris.levelDatas; },
                                   [this] { return m_tris.oyunSonuModu; }, 1.3, 0, 1.3});
    m_blockPuzzle = std::make_unique<blockpuzzle::BlockPuzzleGame>(
        blockpuzzle::BlockPuzzleGame::Services{platform.loop, platform.random, platform.audio,
                                               platform.shipped, platform.storedSettings,
                                               QLocale::languageToString(QLocale::system().language())},
        m_tris, *m_blockPuzzleHost);
    engine.endOfChat().registerActivity(Row::blockPuzzle, m_blockPuzzleHost.get());

    connect(&platform.desktop, &Desktop::focusChanged, this,
            [this](bool hasFocus) { m_blockPuzzle->setFocus(hasFocus); });
    connect(m_blockPuzzle.get(), &blockpuzzle::BlockPuzzleGame::quitRequested, this,
            [&desktop = platform.desktop] { desktop.quit(); });
}

GameWiring::~GameWiring() = default;

} // namespace lurova
