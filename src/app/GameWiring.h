// The mini-games and their host.
#pragma once

#include "minigames/blockpuzzle/BlockPuzzleGame.h"
#include "minigames/host/GameHost.h"
#include "model/MiniGameSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

// Forward declarations are enough here, since these types appear only as references; the source
// file includes the ones it uses.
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

public:
    GameWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation);
    ~GameWiring() override;

    blockpuzzle::BlockPuzzleGame* blockPuzzle() const { return m_blockPuzzle.get(); }
    minigames::GameHost& blockPuzzleHost() { return *m_blockPuzzleHost; }
    const TivraTrisSettings& tivraTrisSettings() const { return m_tris; }

private:
    // The settings come before the hosts, whose rules read them, and so are destroyed after them.
    TivraTrisSettings m_tris;
    Tivra2048Settings m_numbers;
    TivraFlowSettings m_flow;
    LurovaDotsSettings m_dots;

    // The host must stay declared above its game: the game holds on to it from construction, and
    // reverse destruction then ends the game first.
    std::unique_ptr<minigames::GameHost> m_blockPuzzleHost;
    std::unique_ptr<blockpuzzle::BlockPuzzleGame> m_blockPuzzle;
};

} // namespace lurova
