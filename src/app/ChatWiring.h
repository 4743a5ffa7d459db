// The chat engine.
#pragma once

#include "chat/ChatManager.h"
#include "chat/SohbeteGecButtonsAnimatorHandler.h"
#include "chat/SpecialFunctions.h"
#include "model/BuiltInChats.h"
#include "model/LevelData.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class ServiceWiring;
class StateWiring;

class ChatWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::ChatManager* manager READ manager CONSTANT)
    // The animation of the home screen's go-to-chat button.
    Q_PROPERTY(lurova::SohbeteGecButtonsAnimatorHandler* talkButtons READ talkButtons CONSTANT)

public:
    ChatWiring(const Platform& platform, StateWiring& state, ServiceWiring& services);
    ~ChatWiring() override;

    // Loads the content packages, the small one first.
    void start();

    ChatManager* manager() const { return m_manager.get(); }
    SohbeteGecButtonsAnimatorHandler* talkButtons() { return &m_talkButtons; }
    // The settings assets that the engine reads; the tests shape them.
    PreferencesObject& preferences() { return m_preferences; }

    // The home screen's page that a chat's function leaves for; set by the home screens.
    std::function<void(SpecialFunctions::Page)> showPage;

private:
    PreferencesObject m_preferences;
    BuiltInChats m_builtInChats;
    ModUsageStat m_usageStat;
    std::unique_ptr<ChatManager> m_manager;
    SohbeteGecButtonsAnimatorHandler m_talkButtons;
};

} // namespace lurova
