/*
 * Builds the app's areas in order of dependency, joins those that need each other both ways, and
 * hands them to the scene by name. Construction only creates and connects; start sets the
 * services, the chat and then the start-up sequence going. The tree owns the areas, and the scene
 * gets bare pointers to them.
 */
#include "app/AppTree.h"

#include "app/ChatWiring.h"
#include "app/GameWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PanelWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"

namespace lurova {

// Members are initialised in the order of their declaration in the class, whatever the order here.
// Moving a declaration ahead of an area it uses would dereference an empty pointer.
AppTree::AppTree(const Platform& platform)
    : state(std::make_unique<StateWiring>(platform)),
      services(std::make_unique<ServiceWiring>(platform, *state)),
      chat(std::make_unique<ChatWiring>(platform, *state, *services)),
      presentation(std::make_unique<PresentationWiring>(platform, *state, *services, *chat)),
      inbox(std::make_unique<InboxWiring>(platform, *state, *services, *chat, *presentation)),
      readings(std::make_unique<ReadingWiring>(platform, *state, *services, *chat, *presentation, *inbox)),
      panels(std::make_unique<PanelWiring>(platform, *state, *services, *chat, *presentation, *inbox)),
      games(std::make_unique<GameWiring>(platform, *state, *services, *chat, *presentation)),
      home(std::make_unique<HomeWiring>(platform, *state, *services, *chat, *presentation, *inbox)),
      startup(
          std::make_unique<StartupWiring>(platform, *state, *services, *chat, *presentation, *inbox, *home))
{
    // Readings and panels are built before the objects they are connected to here, so these links
    // must wait until the whole tree exists.
    readings->connectIntro(*startup->intro());
    readings->connectHome(*home);
    panels->followWallpaper(*startup->intro(), *chat->manager());
}

// Defined where the areas are complete types, as unique_ptr needs to delete them. They go in
// reverse order, startup first, so none outlives an area it was given.
AppTree::~AppTree() = default;

void AppTree::start()
{
    services->start();
    chat->start();
    startup->start();
}

// The pointers stay owned by the tree, so a scene that holds them must be gone before the tree is.
QVariantMap AppTree::sceneProperties() const
{
    return {
        {"player", QVariant::fromValue(state.get())},
        {"services", QVariant::fromValue(services.get())},
        {"chat", QVariant::fromValue(chat.get())},
        {"presentation", QVariant::fromValue(presentation.get())},
        {"inbox", QVariant::fromValue(inbox.get())},
        {"readings", QVariant::fromValue(readings.get())},
        {"panels", QVariant::fromValue(panels.get())},
        {"games", QVariant::fromValue(games.get())},
        {"home", QVariant::fromValue(home.get())},
        {"startup", QVariant::fromValue(startup.get())},
    };
}

} // namespace lurova
