// The interview and the home screens.
#pragma once

#include "home/onboarding/FirstWelcomeScreenManager.h"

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

class HomeWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::FirstWelcomeScreenManager* interview READ interview CONSTANT)

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);
    ~HomeWiring() override;

    // Start-up opens it on a first run and waits for its `interviewEnded`.
    FirstWelcomeScreenManager* interview() { return m_interview.get(); }

private:
    std::unique_ptr<FirstWelcomeScreenManager> m_interview;
};

} // namespace lurova
