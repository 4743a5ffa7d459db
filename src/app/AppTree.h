// Every object of one run of the app, built area by area. A restart destroys the tree and builds another.
#pragma once

#include <QVariantMap>

#include <memory>

namespace lurova {

struct Platform;
class ChatWiring;
class GameWiring;
class HomeWiring;
class InboxWiring;
class PanelWiring;
class PresentationWiring;
class ReadingWiring;
class ServiceWiring;
class StartupWiring;
class StateWiring;

// Each area may use those before it. The areas are only declared here, so that a change in one does not
// recompile the users of another.
class AppTree {
public:
    explicit AppTree(const Platform& platform);
    ~AppTree();

    // Begins the start-up sequence.
    void start();
    // The areas under the names that Scene.qml requires.
    QVariantMap sceneProperties() const;

    const std::unique_ptr<StateWiring> state;
    const std::unique_ptr<ServiceWiring> services;
    const std::unique_ptr<ChatWiring> chat;
    const std::unique_ptr<PresentationWiring> presentation;
    const std::unique_ptr<InboxWiring> inbox;
    const std::unique_ptr<ReadingWiring> readings;
    const std::unique_ptr<PanelWiring> panels;
    const std::unique_ptr<GameWiring> games;
    const std::unique_ptr<HomeWiring> home;
    const std::unique_ptr<StartupWiring> startup;
};

} // namespace lurova
