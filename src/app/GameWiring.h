// The mini-games and their host.
#pragma once

#include "minigames/blockpuzzle/BlockPuzzleGame.h"
#include "minigames/dots/DotsGame.h"
#include "minigames/host/GameHost.h"
#include "minigames/numbers/NumberBricksGame.h"
#include "minigames/runner/RunnerGame.h"
#include "model/MiniGameSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class ChatWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class GameWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::blockpuzzle::BlockPuzzleGame* blockPuzzle READ blockPuzzle CONSTANT)
    Q_PROPERTY(lurova::dots::DotsGame* dots READ dots CONSTANT)
    Q_PROPERTY(lurova::runner::RunnerGame* runner READ runner CONSTANT)
    Q_PROPERTY(lurova::numbers::NumberBricksGame* numbers READ numbers CONSTANT)

public:
    GameWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation);
    ~GameWiring() override;

    blockpuzzle::BlockPuzzleGame* blockPuzzle() const { return m_blockPuzzle.get(); }
    minigames::GameHost& blockPuzzleHost() { return *m_blockPuzzleHost; }
    dots::DotsGame* dots() const { return m_dots.get(); }
    minigames::GameHost& dotsHost() { return *m_dotsHost; }
    const LurovaDotsSettings& dotsSettings() const { return m_dotsSettings; }
    runner::RunnerGame* runner() const { return m_runner.get(); }
    minigames::GameHost& runnerHost() { return *m_runnerHost; }
    const TivraFlowSettings& runnerSettings() const { return m_flow; }
    numbers::NumberBricksGame* numbers() const { return m_numberBricks.get(); }
    minigames::GameHost& numbersHost() { return *m_numbersHost; }
    const Tivra2048Settings& numbersSettings() const { return m_numbers; }
    const TivraTrisSettings& tivraTrisSettings() const { return m_tris; }

private:
    TivraTrisSettings m_tris;
    Tivra2048Settings m_numbers;
    TivraFlowSettings m_flow;
    LurovaDotsSettings m_dotsSettings;

    std::unique_ptr<minigames::GameHost> m_blockPuzzleHost;
    std::unique_ptr<blockpuzzle::BlockPuzzleGame> m_blockPuzzle;
    std::unique_ptr<minigames::GameHost> m_dotsHost;
    std::unique_ptr<dots::DotsGame> m_dots;
    std::unique_ptr<minigames::GameHost> m_runnerHost;
    std::unique_ptr<runner::RunnerGame> m_runner;
    std::unique_ptr<minigames::GameHost> m_numbersHost;
    std::unique_ptr<numbers::NumberBricksGame> m_numberBricks;
};

} // namespace lurova
