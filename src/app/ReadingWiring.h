// The readings: photos, tarot, scratch cards, bars and the calendar.
#pragma once

#include "readings/bars/PercentileManager.h"
#include "readings/calendar/FortuneClender.h"
#include "readings/camera/ChatCameraDevice.h"
#include "readings/camera/LurovaCameraManager.h"
#include "readings/online/OnlineFalPanel.h"
#include "readings/photo/ClassifierClient.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/photo/KahveFalManager.h"
#include "readings/scratch/LurovaScratch.h"
#include "readings/scratch/ScratchQuiz.h"
#include "readings/tarot/TarotPanelManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class AnswerFunctions;
class ChatManager;
class ChatWiring;
class HomeWiring;
class InboxWiring;
class IntroManager;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class ReadingWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::TarotPanelManager* tarot READ tarot CONSTANT)
    Q_PROPERTY(lurova::KahveFalManager* photos READ photos CONSTANT)
    Q_PROPERTY(lurova::GalleryPicker* gallery READ gallery CONSTANT)
    Q_PROPERTY(lurova::OnlineFalPanel* online READ online CONSTANT)
    Q_PROPERTY(lurova::LurovaCameraManager* camera READ camera CONSTANT)
    Q_PROPERTY(lurova::PercentileManager* bars READ bars CONSTANT)
    Q_PROPERTY(lurova::LurovaScratch* scratch READ scratch CONSTANT)
    Q_PROPERTY(lurova::ScratchQuiz* scratchQuiz READ scratchQuiz CONSTANT)
    Q_PROPERTY(lurova::FortuneClender* calendar READ calendar CONSTANT)

public:
    // The device camera that the in-chat camera uses; the app's own unless a test gives one.
    ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                  PresentationWiring& presentation, InboxWiring& inbox, ChatCameraDevice* camera = nullptr);
    ~ReadingWiring() override;

    // The coffee reading's background lives with the start-up screens, which are built last.
    void connectIntro(IntroManager& intro);
    // The inbox page is one of the home screen's: leaving it forgets the advert that a bar reading would end
    // in.
    void connectHome(HomeWiring& home);

    TarotPanelManager* tarot() const { return m_tarot.get(); }
    KahveFalManager* photos() const { return m_photos.get(); }
    GalleryPicker* gallery() const { return m_gallery.get(); }
    OnlineFalPanel* online() const { return m_online.get(); }
    LurovaCameraManager* camera() const { return m_camera.get(); }
    ClassifierClient& classifier() { return *m_classifier; }
    PercentileManager* bars() const { return m_bars.get(); }
    LurovaScratch* scratch() const { return m_scratch.get(); }
    ScratchQuiz* scratchQuiz() const { return m_quiz.get(); }
    FortuneClender* calendar() const { return m_calendar.get(); }

private:
    ChatManager* m_engine = nullptr;
    AnswerFunctions* m_answerFunctions = nullptr;
    std::unique_ptr<TarotPanelManager> m_tarot;
    std::unique_ptr<ClassifierClient> m_classifier;
    std::unique_ptr<GalleryPicker> m_gallery;
    std::unique_ptr<ChatCameraDevice> m_ownCamera;
    std::unique_ptr<KahveFalManager> m_photos;
    std::unique_ptr<OnlineFalPanel> m_online;
    std::unique_ptr<LurovaCameraManager> m_camera;
    std::unique_ptr<PercentileManager> m_bars;
    std::unique_ptr<LurovaScratch> m_scratch;
    std::unique_ptr<ScratchQuiz> m_quiz;
    std::unique_ptr<FortuneClender> m_calendar;
};

} // namespace lurova
