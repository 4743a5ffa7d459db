// The readings: photos, tarot, scratch cards, bars and the calendar.
#pragma once

#include "readings/bars/PercentileManager.h"
#include "readings/calendar/FortuneClender.h"
#include "readings/scratch/LurovaScratch.h"
#include "readings/scratch/ScratchQuiz.h"
#include "readings/tarot/TarotPanelManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class ChatManager;
class ChatWiring;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class ReadingWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::TarotPanelManager* tarot READ tarot CONSTANT)
    Q_PROPERTY(lurova::PercentileManager* bars READ bars CONSTANT)
    Q_PROPERTY(lurova::LurovaScratch* scratch READ scratch CONSTANT)
    Q_PROPERTY(lurova::ScratchQuiz* scratchQuiz READ scratchQuiz CONSTANT)
    Q_PROPERTY(lurova::FortuneClender* calendar READ calendar CONSTANT)

public:
    ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                  PresentationWiring& presentation, InboxWiring& inbox);
    ~ReadingWiring() override;

    TarotPanelManager* tarot() const { return m_tarot.get(); }
    PercentileManager* bars() const { return m_bars.get(); }
    LurovaScratch* scratch() const { return m_scratch.get(); }
    ScratchQuiz* scratchQuiz() const { return m_quiz.get(); }
    FortuneClender* calendar() const { return m_calendar.get(); }

private:
    ChatManager* m_engine = nullptr;
    std::unique_ptr<TarotPanelManager> m_tarot;
    std::unique_ptr<PercentileManager> m_bars;
    std::unique_ptr<LurovaScratch> m_scratch;
    std::unique_ptr<ScratchQuiz> m_quiz;
    std::unique_ptr<FortuneClender> m_calendar;
};

} // namespace lurova
