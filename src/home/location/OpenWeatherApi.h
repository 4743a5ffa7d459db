// The weather where the user is, and the province or state around it, as saved chat variables. The device's
// position comes first; the weather service is asked every time, the geocoding service when the user has
// moved far enough since its last answer, or when the caller forces it. With no weather service nothing is
// said of the weather; with no geocoding service the nearest listed city's region is taken.
#pragma once

#include "home/cities/CountryCityDatabase.h"
#include "home/onboarding/BirthLookups.h"
#include "platform/Routine.h"

#include <utility>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

class Clock;
class CurrentPlayerData;
class FrameLoop;
class Http;
class PositionSource;
class Settings;

// The names of the saved chat variables that the weather and the area name are written to.
struct WeatherGeoApisVariables {
    QString id = "havadurumu id";
    QString main = "havadurumu main";
    QString temp = "havadurumu sicaklik";
    QString feels_like = "havadurumu hissedilen";
    QString temp_min = "havadurumu en dusuk";
    QString temp_max = "havadurumu en yuksek";
    QString humidity = "havadurumu nem";
    QString windSpeed = "havadurumu ruzgar";
    QString userCurrentCity = "kullanici sehri";
};

class OpenWeatherApi : public QObject, public LocationStarter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum class Mode { publish = 0, debug = 1 };

    // The day the weather variables were written, so that an old day's weather is never told as today's.
    static constexpr const char* kWeatherDay = "havadurumu gunu";
    static constexpr double kFarEnough = 2.0;
    static constexpr int kPositionWaits = 20;

    OpenWeatherApi(Http& http, const Settings& settings, FrameLoop& loop, const Clock& clock,
                   CurrentPlayerData& player, PositionSource& position, CitySource cities,
                   QObject* parent = nullptr);
    OpenWeatherApi(Http& http, const Settings& settings, FrameLoop& loop, const Clock& clock,
                   CurrentPlayerData& player, PositionSource& position,
                   std::shared_ptr<const CountryCityDatabase> cities, QObject* parent = nullptr);

    // The location routine; `foreToUseGecodeAPI` asks for the area name however little the user moved.
    Routine StartLocal(bool foreToUseGecodeAPI);
    // Runs the routine on this object's own slot; a routine still running is replaced.
    Q_INVOKABLE void locate(bool forced);
    void startLocating(bool forceReverseGeocoding) override { locate(forceReverseGeocoding); }
    bool takeCheckAgain() override { return std::exchange(checkGpsAgain, false); }
    void WeatherApiRequest();
    void GoogleReverseGeocodingApiRequest();

    // A coordinate as the queries carry it: a decimal point and up to seven significant digits.
    static QString coordinate(float value);
    // Whole degrees Celsius from kelvin: the integer part, less 273.
    static int celsius(double kelvin);

    WeatherGeoApisVariables weatherGeoApisVariables;
    float lon = 28.9603F;
    float lat = 41.01F;
    Mode mode = Mode::publish;
    QString debugText;
    bool checkGpsAgain = false;

signals:
    void weatherWritten();
    void areaWritten();

private:
    void forgetAnOldDaysWeather();
    void writeArea(const QString& name);

    Http& m_http;
    const Settings& m_settings;
    FrameLoop& m_loop;
    const Clock& m_clock;
    CurrentPlayerData& m_player;
    PositionSource& m_position;
    CitySource m_cities;
    RoutineSlot m_locating;
};

} // namespace lurova
