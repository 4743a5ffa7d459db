// The activity panels: wheels, dice, cups, swipes, stacking, cleansing, affirmations and the book.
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

class PanelWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PanelWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation, InboxWiring& inbox);
};

} // namespace lurova
