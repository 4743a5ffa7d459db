// The interview and the home screens.
#pragma once

#include "home/info/BilgiEkraniAciklamaPopUp.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/menus/FalHakkiManager.h"
#include "home/menus/FalOyunOner.h"
#include "home/texts/OnlineTextsManager.h"
#include "home/texts/TopBarSlideText.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class HomeChat;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class HomeWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::WelcomeScreen* welcome READ welcome CONSTANT)
    Q_PROPERTY(lurova::BilgiEkraniManager* info READ info CONSTANT)
    Q_PROPERTY(lurova::FalOyunOner* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(lurova::FalHakkiManager* fortuneRights READ fortuneRights CONSTANT)
    Q_PROPERTY(lurova::TopBarSlideText* ticker READ ticker CONSTANT)
    Q_PROPERTY(lurova::BilgiEkraniAciklamaPopUp* explanations READ explanations CONSTANT)

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);

    // The chat engine, once it is built.
    void setChat(HomeChat* chat);

    WelcomeScreen* welcome() { return &m_welcome; }
    BilgiEkraniManager* info() { return &m_info; }
    FalOyunOner* suggestions() { return &m_suggestions; }
    FalHakkiManager* fortuneRights() { return &m_fortuneRights; }
    TopBarSlideText* ticker() { return &m_ticker; }
    BilgiEkraniAciklamaPopUp* explanations() { return &m_explanations; }
    PreferencesObject& preferences() { return m_preferences; }
    const BilgiEkraniSettings& settings() const { return m_settings; }
    OnlineTextsManager& onlineTexts() { return m_texts; }

private:
    const BilgiEkraniSettings m_settings;
    PreferencesObject m_preferences;
    OnlineTextsManager m_texts;
    BilgiEkraniManager m_info;
    WelcomeScreen m_welcome;
    FalOyunOner m_suggestions;
    FalHakkiManager m_fortuneRights;
    TopBarSlideText m_ticker;
    BilgiEkraniAciklamaPopUp m_explanations;
};

} // namespace lurova
