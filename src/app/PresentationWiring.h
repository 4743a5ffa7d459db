// The chat as it is seen: bubbles, pictures, the focus and video panels.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class ServiceWiring;
class StateWiring;

class PresentationWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PresentationWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat);
};

} // namespace lurova
