// The chat engine.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ServiceWiring;
class StateWiring;

class ChatWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ChatWiring(const Platform& platform, StateWiring& state, ServiceWiring& services);
};

} // namespace lurova
