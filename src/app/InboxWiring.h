// AI answers, the inbox, notifications, reviews and administration.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class InboxWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation);
};

} // namespace lurova
