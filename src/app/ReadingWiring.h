// The readings: photos, tarot, scratch cards, bars and the calendar.
#pragma once

#include "readings/tarot/TarotPanelManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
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

public:
    ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                  PresentationWiring& presentation, InboxWiring& inbox);
    ~ReadingWiring() override;

    TarotPanelManager* tarot() const { return m_tarot.get(); }

private:
    std::unique_ptr<TarotPanelManager> m_tarot;
};

} // namespace lurova
