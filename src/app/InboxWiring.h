// AI answers, the inbox, notifications, reviews and administration.
#pragma once

#include "inbox/ai/ChatGptManager.h"
#include "inbox/feeds/InboxFeeds.h"
#include "inbox/list/InboxChatShortcut.h"
#include "inbox/list/InboxManager.h"
#include "inbox/notify/InAppNotifications.h"
#include "inbox/notify/InAppPopUp.h"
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
    Q_PROPERTY(lurova::InAppNotifications* banner READ banner CONSTANT)
    Q_PROPERTY(lurova::InAppPopUp* toast READ toast CONSTANT)
    Q_PROPERTY(lurova::InboxChatShortcut* strip READ strip CONSTANT)
    Q_PROPERTY(lurova::InboxFeeds* feeds READ feeds CONSTANT)

public:
    InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation);

    InboxManager* list() { return &m_list; }
    ChatGptManager& ai() { return m_ai; }
    InAppNotifications* banner() { return &m_banner; }
    InAppPopUp* toast() { return &m_toast; }
    InboxChatShortcut* strip() { return &m_strip; }
    InboxFeeds* feeds() { return &m_feeds; }

private:
    const BilgiEkraniSettings::Inbox m_inboxSettings;
    const ChatGptSettings m_prices;
    // The list, for the answers that arrive once it is built.
    InboxManager* m_listPointer = nullptr;
    ChatGptManager m_ai;
    InboxManager m_list;
    InAppNotifications m_banner;
    InAppPopUp m_toast;
    InboxChatShortcut m_strip;
    InboxFeeds m_feeds;
};

} // namespace lurova
