// The chat as it is seen: bubbles, pictures, the focus and video panels.
#pragma once

#include "presentation/AnswerFunctions.h"
#include "presentation/ChatScreen.h"
#include "presentation/PhotoManager.h"
#include "presentation/PlayerStage.h"
#include "presentation/ReadingPhotos.h"

#include <QObject>

#include <QtQml/qqmlregistration.h>
#include <functional>

#include <memory>

namespace lurova {

class ChatManager;
class ScrollRect;
struct Platform;
class ChatWiring;
class ServiceWiring;
class StateWiring;

class PresentationWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::ChatScreen* screen READ screen CONSTANT)
    Q_PROPERTY(lurova::PhotoManager* photos READ photos CONSTANT)

public:
    PresentationWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat);
    ~PresentationWiring() override;

    ChatScreen* screen() const { return m_screen.get(); }
    PhotoManager* photos() { return &m_photos; }
    ReadingPhotos& readingPhotos() { return m_readingPhotos; }
    // What the chat engine fills in when it is built.
    PlayerStage& stage() { return m_stage; }
    AnswerFunctions& answerFunctions() { return m_functions; }
    // The mean progress of the readings being prepared, for the inbox button.
    void setInboxProgress(std::function<double()> progress) { m_inboxProgress = std::move(progress); }

private:
    std::function<double()> m_inboxProgress;
    ReadingPhotos m_readingPhotos;
    PhotoManager m_photos;
    PlayerStage m_stage;
    AnswerFunctions m_functions;
    ChatManager& m_engine;
    ScrollRect& m_scroller;
    std::unique_ptr<ChatScreen> m_screen;
};

} // namespace lurova
