// The interview and the home screens.
#pragma once

#include "home/astrology/AstrologyLookups.h"
#include "home/astrology/NatalWheel.h"
#include "home/cities/InputFieldSuggestion.h"
#include "home/location/OpenWeatherApi.h"
#include "home/location/PositionSource.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class ChatWiring;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

class HomeWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::InputFieldSuggestion* birthCity READ birthCity CONSTANT)
    Q_PROPERTY(lurova::OpenWeatherApi* weather READ weather CONSTANT)
    Q_PROPERTY(lurova::NatalWheel* natalWheel READ natalWheel CONSTANT)

public:
    HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
               PresentationWiring& presentation, InboxWiring& inbox);

    AstrologyLookups& astrology() { return m_astrology; }
    InputFieldSuggestion* birthCity() { return &m_birthCity; }
    OpenWeatherApi* weather() { return &m_weather; }
    NatalWheel* natalWheel() { return &m_natalWheel; }

private:
    AstrologyLookups m_astrology;
    DevicePosition m_position;
    InputFieldSuggestion m_birthCity;
    OpenWeatherApi m_weather;
    NatalWheel m_natalWheel;
};

} // namespace lurova
