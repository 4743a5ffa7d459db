/*
 * Builds the mini-games and connects them to the chat. Each game gets a host, which holds the
 * rules that tell the game's modes, levels and closing mode, and shares one link back to the chat
 * engine. The host is made first, then the game on top of it, and then the host is registered with
 * the end-of-chat step under the game's row. Last, the block puzzle is tied to the desktop's focus
 * and quit.
 */
#include "app/GameWiring.h"

#include "app/ChatWiring.h"
#include "app/ServiceWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include "platform/Text.h"

namespace lurova {
namespace {

using Row = EndOfChatStep::Row;

// Gives the games their access to the chat as six functions, matched by position. The second and
// third have the same signature and differ only in the `false` passed to the store, so swapping
// them would still compile.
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
            // The mode is stored before the click, so it is already in place when the engine
            // handles the answer. The click comes from no bubble, hence the null pointer.
            store.AddElementToChatVariableList("mod", mode);
            engine.ClickAnswerBubble(nullptr, 0, 0, false);
        },
        [&gold, &diamonds](int goldAmount, int diamondAmount) {
            // Each bar gets its own amount and a zero for the other currency. A reward of 5 gold
            // and 2 diamonds becomes `AddEnergy(5, 0, true)` on the gold bar and `AddEnergy(0, 2,
            // true)` on the diamond bar.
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
      m_dotsSettings(loadSettingsAsset<LurovaDotsSettings>(platform.shipped, "LurovaDotsSettings"))
{
    // The chat wiring must have built its engine before this runs.
    ChatManager& engine = *chat.manager();
    const minigames::ChatLink link = chatLink(engine, services);

    // The rules read the settings when called, through `this`. The written return type of the
    // levels function matters: without it the lambda would return a copy of the vector, and the
    // host would be left with a reference to a temporary.
    m_blockPuzzleHost = std::make_unique<minigames::GameHost>(
        platform.loop, link,
        minigames::GameHost::Rules{"tivratris",
                                   [this](const QString& mode) { return m_tris.IsTivraTrisMod(mode); },
                                   [this]() -> const std::vector<LevelData>& { return m_tris.levelDatas; },
                                   [this] { return m_tris.oyunSonuModu; }, 1.3, 0, 1.3});
    // The connectivity function may be empty, and then the app counts as online; otherwise it is
    // asked anew on each call.
    m_blockPuzzle = std::make_unique<blockpuzzle::BlockPuzzleGame>(
        blockpuzzle::BlockPuzzleGame::Services{
            platform.loop, platform.random, platform.audio, platform.shipped, platform.storedSettings,
            platform.desktop.systemLanguageName(),
            [&engine] { return !engine.services().reachable || engine.services().reachable(); },
            [&desktop = platform.desktop](const QString& url) { return desktop.openUrl(url); },
            platform.settings.value(QStringLiteral("links.puzzle-review"))},
        m_tris, *m_blockPuzzleHost);
    // The step gets a plain pointer; the host stays owned here.
    engine.endOfChat().registerActivity(Row::blockPuzzle, m_blockPuzzleHost.get());

    m_dotsHost = std::make_unique<minigames::GameHost>(
        platform.loop, link,
        minigames::GameHost::Rules{
            "tivradots", &EndOfChatStep::TivraDotsKontrol,
            [this]() -> const std::vector<LevelData>& { return m_dotsSettings.levelDatas; },
            [this] { return m_dotsSettings.oyunSonuModu; }, 0, 0.5, 0});
    m_dots = std::make_unique<dots::DotsGame>(platform.loop, platform.random, platform.audio, *m_dotsHost);
    engine.endOfChat().registerActivity(Row::connectDots, m_dotsHost.get());

    // This game knows its mode by one exact name, whereas the block puzzle and the number game ask
    // their settings.
    m_runnerHost = std::make_unique<minigames::GameHost>(
        platform.loop, link,
        minigames::GameHost::Rules{"tivraflow", [](const QString& mode) { return mode == "tivraflow"; },
                                   [this]() -> const std::vector<LevelData>& { return m_flow.levelDatas; },
                                   [this] { return m_flow.oyunSonuModu; }, 0, 0, 0.5});
    m_runner = std::make_unique<runner::RunnerGame>(platform.loop, platform.random, platform.audio,
                                                    platform.storedSettings, *m_runnerHost);
    engine.endOfChat().registerActivity(Row::runner, m_runnerHost.get());

    m_numbersHost = std::make_unique<minigames::GameHost>(
        platform.loop, link,
        minigames::GameHost::Rules{"tivrambers",
                                   [this](const QString& mode) { return m_numbers.IsTivra2048Mod(mode); },
                                   [this]() -> const std::vector<LevelData>& { return m_numbers.levelDatas; },
                                   [this] { return m_numbers.oyunSonuModu; }, 1, 1, 0});
    m_numberBricks = std::make_unique<numbers::NumberBricksGame>(
        numbers::NumberBricksGame::Services{
            platform.loop, platform.random, platform.audio, platform.shipped, platform.storedSettings,
            [&engine] {
                // True when `otomatikOdak` is set, or while a GPT response is awaited, unless the
                // current chat saves its text. With no current chat, `savesText` is false, so
                // waiting alone gives true; with `metniKaydet` set, waiting alone gives false.
                const ChatFlow& flow = engine.flow();
                const bool savesText = flow.sohbet && flow.sohbet->metniKaydet;
                return flow.otomatikOdak || (flow.isWaitingForGptResponse && !savesText);
            }},
        m_numbers, *m_numbersHost);
    engine.endOfChat().registerActivity(Row::numberGame, m_numbersHost.get());

    connect(&platform.desktop, &Desktop::focusChanged, this,
            [this](bool hasFocus) { m_blockPuzzle->setFocus(hasFocus); });
    // The game only asks to quit; the app leaves through the desktop, the same way out as the
    // chat's own quit.
    connect(m_blockPuzzle.get(), &blockpuzzle::BlockPuzzleGame::quitRequested, this,
            [&desktop = platform.desktop] { desktop.quit(); });
}

GameWiring::~GameWiring() = default;

} // namespace lurova
