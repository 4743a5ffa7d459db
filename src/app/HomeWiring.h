// The interview and the home screens.
#pragma once

#include "home/HomeChat.h"
#include "home/astrology/AstrologyLookups.h"
#include "home/astrology/BirthSignLookups.h"
#include "home/astrology/NatalWheel.h"
#include "home/camera/ProfilePhotoCamera.h"
#include "home/camera/QtCameraDevice.h"
#include "home/cities/InputFieldSuggestion.h"
#include "home/info/BilgiEkraniAciklamaPopUp.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/location/OpenWeatherApi.h"
#include "home/location/PositionSource.h"
#include "home/menus/FalHakkiManager.h"
#include "home/menus/FalOyunOner.h"
#include "home/menus/HizliFalOyunManager.h"
#include "home/onboarding/FirstWelcomeScreenManager.h"
#include "home/profile/ProfileEditor.h"
#include "home/profile/ProfilePhoto.h"
#include "home/texts/OnlineTextsManager.h"
#include "home/texts/TopBarSlideText.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class PlayerEconomy;

struct Platform;
class ChatManager;
class ChatWiring;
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
    Q_PROPERTY(lurova::ProfileEditor* profile READ profile CONSTANT)
    Q_PROPERTY(lurova::HizliFalOyunManager* quickMenu READ quickMenu CONSTANT)
    Q_PROPERTY(lurova::InputFieldSuggestion* citySuggestions READ citySuggestions CONSTANT)
    Q_PROPERTY(lurova::InputFieldSuggestion* birthCity READ birthCity CONSTANT)
    Q_PROPERTY(lurova::OpenWeatherApi* weather READ weather CONSTANT)
    Q_PROPERTY(lurova::NatalWheel* natalWheel READ natalWheel CONSTANT)
    Q_PROPERTY(lurova::FirstWelcomeScreenManager* interview READ interview CONSTANT)
    Q_PROPERTY(lurova::ProfilePhotoCamera* camera READ camera CONSTANT)
    Q_PROPERTY(lurova::ProfilePhoto* photo READ photo CONSTANT)
    // The user's natal wheel, once the astrology service has drawn it.
    Q_PROPERTY(QUrl wheelChart READ wheelChart NOTIFY wheelChartChanged)

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);
    ~HomeWiring() override;

    // Another chat in place of the engine, for the tests.
    void setChat(HomeChat* chat);

    WelcomeScreen* welcome() { return &m_welcome; }
    BilgiEkraniManager* info() { return &m_info; }
    FalOyunOner* suggestions() { return &m_suggestions; }
    FalHakkiManager* fortuneRights() { return &m_fortuneRights; }
    TopBarSlideText* ticker() { return &m_ticker; }
    BilgiEkraniAciklamaPopUp* explanations() { return &m_explanations; }
    ProfileEditor* profile() { return &m_profile; }
    HizliFalOyunManager* quickMenu() { return &m_quickMenu; }
    InputFieldSuggestion* citySuggestions() { return &m_citySuggestions; }
    // The birth-city field of the interview and of the profile share one search.
    InputFieldSuggestion* birthCity() { return &m_citySuggestions; }
    OpenWeatherApi* weather() { return &m_weather; }
    NatalWheel* natalWheel() { return &m_natalWheel; }
    // Start-up opens it on a first run and waits for its `interviewEnded`.
    FirstWelcomeScreenManager* interview() { return m_interview.get(); }
    // The profile photo opens it; it hands on the photo taken or the file picked.
    ProfilePhotoCamera* camera() { return &m_camera; }
    // The avatar or own photo of the edit view and the summary.
    ProfilePhoto* photo() { return &m_photo; }
    PreferencesObject& preferences() { return m_preferences; }
    const BilgiEkraniSettings& settings() const { return m_settings; }
    OnlineTextsManager& onlineTexts() { return m_texts; }
    AstrologyLookups& astrology() { return m_astrology; }
    QUrl wheelChart() const { return m_wheelChart; }

signals:
    void wheelChartChanged();

private:
    class EngineChat;

    // A chat's function left the chat for one of the home screen's pages.
    void showPage(int page);

    CurrentPlayerData& m_player;
    PlayerEconomy& m_economy;
    const BilgiEkraniSettings m_settings;
    PreferencesObject& m_preferences;
    AstrologyLookups m_astrology;
    OnlineTextsManager m_texts;
    BilgiEkraniManager m_info;
    WelcomeScreen m_welcome;
    FalOyunOner m_suggestions;
    FalHakkiManager m_fortuneRights;
    TopBarSlideText m_ticker;
    BilgiEkraniAciklamaPopUp m_explanations;
    InputFieldSuggestion m_citySuggestions;
    // The one way to the rising and moon signs: the interview, the profile edit and the start ask through it.
    BirthSignLookups m_signLookups{m_astrology};
    ProfileEditor m_profile;
    // The profile edit's dropdown lists, which widen and move to the middle while open.
    DropdownSizeHandler m_profileDropdown;
    HizliFalOyunManager m_quickMenu;
    DevicePosition m_position;
    OpenWeatherApi m_weather;
    NatalWheel m_natalWheel;
    std::unique_ptr<FirstWelcomeScreenManager> m_interview;
    QtCameraDevice m_cameraDevice;
    ProfilePhotoCamera m_camera;
    ProfilePhoto m_photo;
    std::unique_ptr<EngineChat> m_engineChat;
    QUrl m_wheelChart;
};

} // namespace lurova
