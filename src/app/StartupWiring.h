// The start-up sequence, which leads into all the rest.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class HomeWiring;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class StartupWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    StartupWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                  PresentationWiring& presentation, InboxWiring& inbox, HomeWiring& home);

    void start();

private:
    StateWiring& m_state;
    HomeWiring& m_home;
};

} // namespace lurova
