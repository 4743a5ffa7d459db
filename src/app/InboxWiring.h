// AI answers, the inbox, notifications, reviews and administration.
#pragma once

#include "inbox/ai/ChatGptManager.h"
#include "inbox/ask/AskChatGPTMenu.h"
#include "inbox/feeds/InboxFeeds.h"
#include "inbox/list/InboxChatShortcut.h"
#include "inbox/list/InboxManager.h"
#include "inbox/notify/InAppNotifications.h"
#include "inbox/notify/InAppPopUp.h"
#include "inbox/notify/NotificationHandler.h"
#include "model/ChatGptSettings.h"
#include "model/FocusPanelData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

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
    Q_PROPERTY(lurova::AskChatGPTMenu* ask READ ask CONSTANT)

public:
    InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                PresentationWiring& presentation);

    InboxManager* list() { return &m_list; }
    ChatGptManager& ai() { return m_ai; }
    InAppNotifications* banner() { return &m_banner; }
    InAppPopUp* toast() { return &m_toast; }
    InboxChatShortcut* strip() { return &m_strip; }
    InboxFeeds* feeds() { return &m_feeds; }
    AskChatGPTMenu* ask() { return &m_ask; }

    // The administrators' control panel, from the info screen's icon.
    Q_INVOKABLE void openControlPanel();
    // The info screen shows or hides that icon.
    void setPanelIcon(std::function<void(bool)> show) { m_panelIcon = std::move(show); }

private:
    void openReview(const QString& chatId, const QString& text);

    const Platform& m_platform;
    StateWiring& m_state;
    ServiceWiring& m_services;
    ChatWiring& m_chat;
    const BilgiEkraniSettings::Inbox m_inboxSettings;
    const ZoomPanelData m_reactions;
    const ChatGptSettings m_prices;
    // The list, for the answers that arrive once it is built.
    InboxManager* m_listPointer = nullptr;
    ChatGptManager m_ai;
    InboxManager m_list;
    InAppNotifications m_banner;
    InAppPopUp m_toast;
    InboxChatShortcut m_strip;
    InboxFeeds m_feeds;
    NotificationHandler m_notifications;
    AskChatGPTMenu m_ask;
    std::function<void(bool)> m_panelIcon;
    bool m_panelSignedIn = false;
    // The review's reactions to each number of stars, drawn at its first opening.
    std::optional<std::array<QString, 5>> m_starReactions;
};

} // namespace lurova
