// The interview and the home screens.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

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

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);
};

} // namespace lurova
