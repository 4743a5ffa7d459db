// The astrology service as the onboarding, the profile and the info screen ask it: the zone of a birth
// date, the rising sign into "yukselen", the moon sign into "ayburcu", the shares of the elements, modes and
// polarities, and the natal wheel. The address and the credential are settings; with no address set, the
// app's server answers the same requests under "/astrology".
#pragma once

#include "platform/Http.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace lurova {

class CurrentPlayerData;
class Settings;
struct ServerLink;

class AstrologyLookups {
public:
    // The body of the chart requests; the keys are written in this order.
    struct AstrologyApiRequestData {
        int day = 0;
        int month = 0;
        int year = 0;
        int hour = 0;
        int min = 0;
        float lat = 0;
        float lon = 0;
        float tzone = 0;

        QByteArray toJson() const;
    };

    // The shares of a chart, in per cent: fire, earth, air, water; cardinal, mutable, fixed.
    struct AstrologyGraphs {
        double elements[4] = {};
        double modes[3] = {};
        double positive = 0;
        double negative = 0;
    };

    // A failure carries its reason; none means the operation completed.
    using Done = std::function<void(std::optional<QString> failure)>;
    using ZoneDone = std::function<void(std::optional<float> hours, QString failure)>;
    using GraphsDone = std::function<void(std::optional<AstrologyGraphs> graphs)>;
    using ChartDone = std::function<void(std::optional<QUrl> chart)>;

    // Replies that take longer are taken as failures, so that no screen waits on them.
    static constexpr double kTimeoutSeconds = 15;

    AstrologyLookups(Http& http, const Settings& settings, const ServerLink& server,
                     CurrentPlayerData& player);

    void RequestTimeZone(int day, int month, int year, float latitude, float longitude, QObject* owner,
                         ZoneDone done);
    void AstrologyApiRequestAscendant(int day, int month, int year, int hour, int minute, float latitude,
                                      float longitude, QObject* owner, Done done);
    void AstrologyApiRequestMoonSign(int day, int month, int year, int hour, int minute, float latitude,
                                     float longitude, QObject* owner, Done done);
    // The birth's own zone is asked first, so that an old birth keeps the rules of its year.
    void RequestGraphs(int day, int month, int year, int hour, int minute, float latitude, float longitude,
                       QObject* owner, GraphsDone done);
    void RequestWheelChart(int day, int month, int year, int hour, int minute, float latitude,
                           float longitude, QObject* owner, ChartDone done);
    // The bodies of the chart in their signs and houses, for the chats that read the birth chart: see
    // keepPlanets. The moon-sign look-up keeps them as well, from the same reply.
    void RequestPlanets(int day, int month, int year, int hour, int minute, float latitude, float longitude,
                        QObject* owner, Done done);

    // The request as sent, for a path such as "/v1/planets/tropical".
    HttpRequest requestFor(const QString& path, const QByteArray& body) const;

    // Half to even on the decimal digits: 41.0082 to three places is 41.008, 41.015 to two is 41.02.
    static float rounded(float value, int decimals);
    // "leo" → "aslan"; none for a text that names no sign.
    static std::optional<QString> turkishSign(const QString& english);
    // The date of the zone request: month, day and year without leading zeros, as 3-5-1990.
    static QString zoneDate(int day, int month, int year);

private:
    // Each body of a planets reply as "harita <body> burcu" (its Turkish sign) and "harita <body> evi" (its
    // house, 1 to 12), kept on this device only: they follow the birth data, which is saved. A body that
    // the reply leaves out, or gives without a usable sign or house, keeps what it had.
    void keepPlanets(const QJsonArray& planets);

    // A birth as the service is asked about it.
    struct Birth {
        int day, month, year, hour, minute;
        float latitude, longitude;
    };
    using Reply = std::function<void(const HttpResponse& response, const QByteArray& body)>;

    // Asks `path` about a birth once the zone of its place on that date is known. The body carries the birth,
    // its place rounded to `decimals`, and the members of `extra` when given.
    void askWithZone(const Birth& birth, int decimals, const QString& path, const QByteArray& extra,
                     QObject* owner, Reply reply, std::function<void(QString)> failed);
    void withZone(int day, int month, int year, float latitude, float longitude, QObject* owner,
                  std::function<void(float)> next, std::function<void(QString)> failed);

    Http& m_http;
    const Settings& m_settings;
    const ServerLink& m_server;
    CurrentPlayerData& m_player;
};

} // namespace lurova
