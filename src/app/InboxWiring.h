// AI answers, the inbox, notifications, reviews and administration.
#pragma once

#include "inbox/ai/ChatGptManager.h"
#include "inbox/list/InboxManager.h"
#include "model/ChatGptSettings.h"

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
    ChatGptManager& ai() { return m_ai; }

private:
    const BilgiEkraniSettings::Inbox m_inboxSettings;
    const ChatGptSettings m_prices;
    // The list, for the answers that arrive once it is built.
    InboxManager* m_listPointer = nullptr;
    ChatGptManager m_ai;
    InboxManager m_list;
};

} // namespace lurova
