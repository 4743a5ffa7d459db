// The interview and the home screens.
#pragma once

#include "home/astrology/AstrologyLookups.h"
#include "home/astrology/InterviewLookups.h"
#include "home/astrology/NatalWheel.h"
#include "home/cities/InputFieldSuggestion.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/location/OpenWeatherApi.h"
#include "home/location/PositionSource.h"
#include "home/menus/FalHakkiManager.h"
#include "home/menus/FalOyunOner.h"
#include "home/onboarding/FirstWelcomeScreenManager.h"
#include "home/texts/OnlineTextsManager.h"
#include "home/texts/TopBarSlideText.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

class HomeChatLink;
struct BirthValues;
class CurrentPlayerData;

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
    Q_PROPERTY(lurova::InputFieldSuggestion* birthCity READ birthCity CONSTANT)
    Q_PROPERTY(lurova::OpenWeatherApi* weather READ weather CONSTANT)
    Q_PROPERTY(lurova::NatalWheel* natalWheel READ natalWheel CONSTANT)
    Q_PROPERTY(lurova::FirstWelcomeScreenManager* interview READ interview CONSTANT)

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);
    ~HomeWiring() override;

    // The chat engine, once it is built.
    void setChat(HomeChat* chat);

    WelcomeScreen* welcome() { return &m_welcome; }
    BilgiEkraniManager* info() { return &m_info; }
    FalOyunOner* suggestions() { return &m_suggestions; }
    FalHakkiManager* fortuneRights() { return &m_fortuneRights; }
    TopBarSlideText* ticker() { return &m_ticker; }
    PreferencesObject& preferences() { return m_preferences; }
    const BilgiEkraniSettings& settings() const { return m_settings; }
    OnlineTextsManager& onlineTexts() { return m_texts; }

    AstrologyLookups& astrology() { return m_astrology; }
    InputFieldSuggestion* birthCity() { return &m_birthCity; }
    OpenWeatherApi* weather() { return &m_weather; }
    NatalWheel* natalWheel() { return &m_natalWheel; }

    // Start-up opens it on a first run and waits for its `interviewEnded`.
    FirstWelcomeScreenManager* interview() { return m_interview.get(); }

private:
    // The start event's astrology look-ups: the two signs, and the chart's shares into the variables and
    // charts.
    void askSigns(const BirthValues& birth);
    void askGraphs(const BirthValues& birth);

    CurrentPlayerData* m_playerData;
    const BilgiEkraniSettings m_settings;
    PreferencesObject m_preferences;
    OnlineTextsManager m_texts;
    BilgiEkraniManager m_info;
    WelcomeScreen m_welcome;
    FalOyunOner m_suggestions;
    FalHakkiManager m_fortuneRights;
    TopBarSlideText m_ticker;
    AstrologyLookups m_astrology;
    DevicePosition m_position;
    InputFieldSuggestion m_birthCity;
    OpenWeatherApi m_weather;
    NatalWheel m_natalWheel;
    InterviewLookups m_interviewLookups{m_astrology};
    std::unique_ptr<FirstWelcomeScreenManager> m_interview;
    std::unique_ptr<HomeChatLink> m_chatLink;
};

} // namespace lurova
