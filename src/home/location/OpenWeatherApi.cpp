/*
 * Finds the device's position and turns it into weather values and an area name among the player's
 * variables. StartLocal drops weather of another day, waits for a position, stores it in lat and
 * lon and then starts the requests, which read those two members. Weather is asked for with each
 * position found, the area only after a large enough move or on demand. The area comes from the
 * geocoding service or, when no address is set for it, from the city database on a background
 * thread. Answers arrive later and write their values then; in debug mode they go to debugText
 * instead.
 */
#include "home/location/OpenWeatherApi.h"

#include "core/CurrentPlayerData.h"
#include "home/location/PositionSource.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/Text.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace lurova {
namespace {

QString baseOf(const Settings& settings, const char* name)
{
    QString base = settings.value(name);
    // The callers append paths that begin with a slash, so trailing ones are removed: "host//"
    // becomes "host". An empty result means that no service is set.
    while (base.endsWith('/'))
        base.chop(1);
    return base;
}

HttpRequest postTo(const QString& address)
{
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(address);
    return request;
}

} // namespace

OpenWeatherApi::OpenWeatherApi(Http& http, const Settings& settings, FrameLoop& loop, const Clock& clock,
                               CurrentPlayerData& player, PositionSource& position, CitySource cities,
                               QObject* parent)
    : QObject(parent), m_http(http), m_settings(settings), m_loop(loop), m_clock(clock), m_player(player),
      m_position(position), m_cities(std::move(cities))
{}

// Wraps a ready database in a function that returns it, so the rest of the class deals with a
// single kind of source.
OpenWeatherApi::OpenWeatherApi(Http& http, const Settings& settings, FrameLoop& loop, const Clock& clock,
                               CurrentPlayerData& player, PositionSource& position,
                               std::shared_ptr<const CountryCityDatabase> cities, QObject* parent)
    : OpenWeatherApi(
          http, settings, loop, clock, player, position, [cities] { return cities; }, parent)
{}

QString OpenWeatherApi::coordinate(float value)
{
    // Adding 0 turns a negative zero into a plain one, so "-0" is never sent. Seven significant
    // digits are about what a float holds; more would show the rounding noise of its conversion to
    // double.
    return QString::number(value + 0.0F, 'g', 7);
}

int OpenWeatherApi::celsius(double kelvin)
{
    // A reading beyond any weather is damage: it is held within a range that converts to int.
    const double held = std::isnan(kelvin) ? 273 : std::clamp(kelvin, 0.0, 1000.0);
    // The fraction is cut off in kelvin, before the subtraction: 293.9 gives 293 and then 20, and
    // 272.6 gives 272 and then -1. NaN was replaced by 273 and so gives 0.
    return static_cast<int>(std::trunc(held)) - 273;
}

void OpenWeatherApi::forgetAnOldDaysWeather()
{
    const QString today = m_clock.now().date().toString(Qt::ISODate);
    const QString written = m_player.GetChatVariableValue(kWeatherDay);
    // An empty stamp means there is no dated weather to forget. The comparison is for equality, so
    // any other day counts as old, even a later one after the clock was set back.
    if (written.isEmpty() || written == today)
        return;
    const WeatherGeoApisVariables& names = weatherGeoApisVariables;
    for (const QString* name : {&names.id, &names.main, &names.temp, &names.feels_like, &names.temp_min,
                                &names.temp_max, &names.humidity, &names.windSpeed})
        m_player.CreateDataOrSaveOnCurrentOne(*name, "");
    // The stamp is cleared last, after the values it dates.
    m_player.CreateDataOrSaveOnCurrentOne(kWeatherDay, "");
}

Routine OpenWeatherApi::StartLocal(bool foreToUseGecodeAPI)
{
    qInfo().noquote() << "Lokasyon erisimi baslatildi";
    // Comes before the permission check, so that old weather also disappears when no position can
    // be had.
    forgetAnOldDaysWeather();
    if (!m_position.enabled()) {
        qInfo().noquote() << "Izin verilmedigi icin lokasyon elde edilemedi";
        if (mode == Mode::debug)
            debugText = "Location: \n Izin olmadigi icin calistirilamadi";
        co_return;
    }
    qInfo().noquote() << "Izinler verildi";

    m_position.start();
    int waits = kPositionWaits;
    // Looks at the state once per real second. The count reaches 0 after kPositionWaits pauses,
    // and that count alone decides on the time-out below.
    while (m_position.state() == PositionSource::State::Initializing && waits > 0) {
        co_await m_loop.realSeconds(1);
        --waits;
    }
    if (waits <= 0) {
        qInfo().noquote() << "Timed out";
        m_position.stop();
        co_return;
    }
    const std::optional<PositionReading> reading = m_position.lastReading();
    // A source that has not failed may still have no reading, so both are checked. From here on,
    // as after the time-out, each way out stops the source that was started above.
    if (m_position.state() == PositionSource::State::Failed || !reading) {
        qInfo().noquote() << "Unable to determine device location";
        m_position.stop();
        co_return;
    }

    const QString line = QString("Location: %1 %2 %3 %4 %5")
                             .arg(reading->latitude)
                             .arg(reading->longitude)
                             .arg(reading->altitude)
                             .arg(reading->horizontalAccuracy)
                             .arg(reading->timestamp.toSecsSinceEpoch());
    qInfo().noquote() << line;
    // Both requests read these members, so they are set before either one starts.
    lon = static_cast<float>(reading->longitude);
    lat = static_cast<float>(reading->latitude);
    if (mode == Mode::debug)
        debugText = line;

    WeatherApiRequest();

    const PlayerData& datas = m_player.datas();
    // A plain distance in degrees, not in kilometres: 0.3 of latitude and 0.4 of longitude make
    // 0.5. It is measured from the position whose area was last named, so many small moves add up
    // until they pass the limit.
    const float distance = std::sqrt(std::pow(lat - datas.kullaniciSehriEnlem, 2.0F) +
                                     std::pow(lon - datas.kullaniciSehriBoylam, 2.0F));
    if (distance > kFarEnough || foreToUseGecodeAPI) {
        GoogleReverseGeocodingApiRequest();
        qInfo().noquote() << "Kullanıcı son konumundan fazla uzaklaştığı için <color=cyan><b>Google Gecode "
                             "API'sine</b></color> tekrar istek <color=red><b>gönderildi</b></color>.";
    } else {
        qInfo().noquote()
            << "Kullanıcı son kontrolden sonra bulunduğu bölgeden çok uzaklaşmadığı için "
               "<color=cyan><b>Google Gecode</b></color> isteği <color=green><b>gönderilmedi</b>"
               "</color>.";
    }
    m_position.stop();
}

void OpenWeatherApi::locate(bool forced)
{
    m_locating.start(StartLocal(forced));
}

void OpenWeatherApi::WeatherApiRequest()
{
    // Written before the service is looked up: the variable tells that a position was obtained,
    // whether or not weather follows.
    m_player.AddElementToChatVariableList("gps izin", "evet");
    const QString base = baseOf(m_settings, "weather.address");
    if (base.isEmpty()) {
        // Without a service the weather stays unknown; nothing is made up.
        qInfo().noquote() << "No weather service is set; the weather stays unknown.";
        return;
    }
    const QString address =
        base + QString("/data/2.5/weather?lat=%1&lon=%2&appid=%3")
                   .arg(coordinate(lat), coordinate(lon), m_settings.value("weather.key"));
    m_http.send(postTo(address), this, [this](const HttpResponse& response) {
        const QJsonDocument document = QJsonDocument::fromJson(response.body);
        // Status 0 stands for no reply at all. Other statuses are not told apart: an error sent as
        // a JSON object passes here and stops below, if it has no weather condition.
        if (response.status == 0 || !document.isObject()) {
            qWarning().noquote() << "The weather could not be read:"
                                 << (response.status ? QString("the reply is not JSON") : response.error);
            return;
        }
        const QJsonObject reply = document.object();
        const QJsonObject main = reply["main"].toObject();
        // Debug mode shows the numbers as they came, without conversion to Celsius, and leaves
        // before anything is stored for the player.
        if (mode == Mode::debug) {
            debugText += "\nSicaklik:" + QString::number(main["temp"].toDouble()) +
                         "\nHissedilen sicaklik:" + QString::number(main["feels_like"].toDouble()) +
                         "\nNem:" + QString::number(main["humidity"].toDouble()) +
                         "\nBasinc:" + QString::number(main["pressure"].toDouble());
            return;
        }
        // The language affects just how humidity and wind speed are formatted; every value other
        // than "1" counts as Turkish.
        const Language language =
            m_player.GetChatVariableValue("language") == "1" ? Language::English : Language::Turkish;
        const WeatherGeoApisVariables& names = weatherGeoApisVariables;
        const QJsonArray weather = reply["weather"].toArray();
        // Written in order; a missing part stops the writing there, and what came before stays.
        if (weather.isEmpty() || !weather[0].isObject()) {
            qWarning().noquote() << "The weather reply has no condition";
            return;
        }
        // The day is stamped with the first value, so that whatever this reply writes is forgotten with the
        // day, however little it held.
        m_player.CreateDataOrSaveOnCurrentOne(kWeatherDay, m_clock.now().date().toString(Qt::ISODate));
        const QJsonObject condition = weather[0].toObject();
        m_player.AddElementToChatVariableList(names.id, QString::number(condition["id"].toInt()));
        m_player.AddElementToChatVariableList(names.main, condition["main"].toString().toLower());
        // Condition and day stamp are already stored at this point, but weatherWritten is not
        // emitted: listeners hear of a reply once its temperatures and humidity are written.
        if (!main.contains("temp")) {
            qWarning().noquote() << "The weather reply has no temperatures";
            return;
        }
        const auto temperature = [&](const char* key) {
            return QString::number(celsius(main[key].toDouble()));
        };
        m_player.AddElementToChatVariableList(names.temp, temperature("temp"));
        m_player.AddElementToChatVariableList(names.feels_like, temperature("feels_like"));
        m_player.AddElementToChatVariableList(names.temp_max, temperature("temp_max"));
        m_player.AddElementToChatVariableList(names.temp_min, temperature("temp_min"));
        m_player.AddElementToChatVariableList(
            names.humidity, formatNumber(static_cast<float>(main["humidity"].toDouble()), language));
        if (!reply["wind"].isObject()) {
            qWarning().noquote() << "The weather reply has no wind";
            // Wind is the last part, so a reply without it still counts as written, and the wind
            // speed keeps its earlier value.
            emit weatherWritten();
            return;
        }
        m_player.AddElementToChatVariableList(
            names.windSpeed,
            formatNumber(static_cast<float>(reply["wind"].toObject()["speed"].toDouble()), language));
        emit weatherWritten();
    });
}

void OpenWeatherApi::writeArea(const QString& name)
{
    qInfo().noquote() << name;
    if (mode == Mode::debug) {
        debugText += "\nGoogle Reverse Gecode Api Sonucu sehir adi: " + name;
        return;
    }
    // A place name is stored as it is named, never taken for an English word with a Turkish pair.
    m_player.CreateDataOrSaveOnCurrentOne(weatherGeoApisVariables.userCurrentCity,
                                          toLower(name, Language::English));
}

void OpenWeatherApi::GoogleReverseGeocodingApiRequest()
{
    qInfo().noquote() << "<color=red><b>GECODE İSTEĞİ BAŞLATILYIOR!</b></color>.";
    // Copied because lat and lon may hold a newer position by the time the answer arrives; the
    // remembered position has to be the one the named area belongs to.
    const float askedLatitude = lat;
    const float askedLongitude = lon;
    // The position is kept only once an answer named the area, so that a failed request is tried again.
    const auto remember = [this, askedLatitude, askedLongitude] {
        m_player.datas().kullaniciSehriEnlem = askedLatitude;
        m_player.datas().kullaniciSehriBoylam = askedLongitude;
        emit areaWritten();
    };

    const QString base = baseOf(m_settings, "geocoding.address");
    if (base.isEmpty()) {
        // The work function holds copies of the source and the coordinates and does not touch this
        // object. Members are used in the second function, which receives the finished name.
        runInBackground(
            [source = m_cities, askedLatitude, askedLongitude] {
                // The source is called inside the work, so a database that it loads on demand is
                // loaded there. The shared pointer keeps the database alive while nearest is read
                // and the name is copied out.
                const std::shared_ptr<const CountryCityDatabase> cities = source ? source() : nullptr;
                const CountryCityDatabase::City* nearest =
                    cities ? cities->nearest(askedLatitude, askedLongitude) : nullptr;
                // The administrative area is preferred, in line with what the online answer is
                // searched for; the city's own name stands in when the area is blank.
                return nearest ? (nearest->adminName.isEmpty() ? nearest->city : nearest->adminName)
                               : QString();
            },
            this,
            [this, remember](const QString& area) {
                // No source, no database and no nearby city all end up here as an empty name. The
                // remembered position stays unchanged, so the distance check can ask again next
                // time.
                if (area.isEmpty()) {
                    qWarning().noquote() << "No listed city is near the position";
                    return;
                }
                writeArea(area);
                remember();
            });
        return;
    }

    const QString address =
        base + QString("/maps/api/geocode/json?latlng=%1,%2&sensor=false&key=%3")
                   .arg(coordinate(lat), coordinate(lon), m_settings.value("geocoding.key"));
    m_http.send(postTo(address), this, [this, remember](const HttpResponse& response) {
        qInfo().noquote() << QString::fromUtf8(response.body);
        // Each step of this chain gives an empty value when the part is missing or the body is not
        // JSON, so a broken reply ends in the same test as one without results.
        const QJsonArray results = QJsonDocument::fromJson(response.body).object()["results"].toArray();
        if (response.status == 0 || results.isEmpty()) {
            qWarning().noquote() << "The area could not be named:"
                                 << (response.status ? QString("the reply has no results") : response.error);
            return;
        }
        bool named = false;
        for (const QJsonValue& component : results[0].toObject()["address_components"].toArray()) {
            const QJsonArray types = component.toObject()["types"].toArray();
            // Just the first type of each component is compared, and just the first result is
            // searched. If several components match, the last one's name stays.
            if (types.isEmpty() || types[0].toString() != "administrative_area_level_1")
                continue;
            writeArea(component.toObject()["long_name"].toString());
            named = true;
        }
        // A reply with results but no such component leaves the old position in place, as a failed
        // request does.
        if (named)
            remember();
    });
}

} // namespace lurova
