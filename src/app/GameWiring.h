// The mini-games and their host.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class GameWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    GameWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation);
};

} // namespace lurova
