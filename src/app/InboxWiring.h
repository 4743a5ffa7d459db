// AI answers, the inbox, notifications, reviews and administration.
#pragma once

#include "inbox/list/InboxManager.h"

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
    Q_PROPERTY(lurova::InboxManager* list READ list CONSTANT)

public:
    InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation);

    InboxManager* list() { return &m_list; }

private:
    InboxManager m_list;
};

} // namespace lurova
