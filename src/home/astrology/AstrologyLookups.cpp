/*
 * Asks an astrology service over HTTP about a birth and hands what it learns to the caller's
 * callback or to the player's chat variables. A chart question takes two requests in a row: the
 * zone of the birth place on the birth date, then the question itself with that zone in its body.
 * askWithZone runs this chain, and the public look-ups on top of it differ in path, precision and
 * how they read the reply. A missing JSON member reads as an empty value, which the look-up then
 * tests. The chain holds a pointer to this object, so it must outlive its pending requests.
 */
#include "home/astrology/AstrologyLookups.h"

#include "core/CurrentPlayerData.h"
#include "platform/ServerLink.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "templates/zodiac/Burc.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace lurova {
namespace {

const QString kNotValid = QStringLiteral("Response not valid");

// The shortest text of a single-precision number with a decimal point, as JSON numbers are written.
QString numberText(float value)
{
    char text[32];
    // Adding 0.0F turns negative zero into plain zero, so a place that rounds to nothing from the
    // west or south is sent as "0", not "-0". Without a precision, to_chars writes the fewest
    // digits that read back as the same float, whatever the locale: 41.0082 stays "41.0082" and 3
    // stays "3".
    const auto end = std::to_chars(text, text + sizeof text, value + 0.0F, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

} // namespace

float AstrologyLookups::rounded(float value, int decimals)
{
    // In decimal, on the digits the number is written with, so that 41.015 is a true half and goes to 41.02.
    QString digits = numberText(value);
    // The sign is taken off here and put back at the end, so that the magnitude is rounded:
    // -41.015 goes to -41.02 just as 41.015 goes to 41.02.
    const bool negative = digits.startsWith('-');
    if (negative)
        digits.remove(0, 1);
    qsizetype point = digits.indexOf('.');
    // A whole number is written without a point; one is added so that the cuts below work alike.
    if (point < 0) {
        point = digits.size();
        digits += '.';
    }
    // One zero more than the places kept, so that rest[0] exists even for a short number: "41." to
    // two places becomes "41.000", with "4100" kept and "0" as the rest.
    digits += QString(decimals + 1, '0');
    // Without their point, the kept digits form one integer in units of the last place: 41.015 to
    // two places gives "4101", with "5000" as the rest.
    const QString kept = QString(digits.left(point)) + digits.mid(point + 1, decimals);
    const QString rest = digits.mid(point + 1 + decimals);
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.mid(1).contains(QRegularExpression("[1-9]")));
    const bool half = rest[0] == '5' && !above;
    qlonglong whole = kept.toLongLong();
    // On an exact half only an odd last digit moves up: 4101 becomes 4102, while 41.025 keeps its
    // 4102, so both give 41.02.
    if (above || (half && whole % 2 == 1))
        ++whole;
    const double result = whole / std::pow(10.0, decimals);
    return static_cast<float>(negative ? -result : result);
}

namespace {

// Gives none when the text is not JSON, and also for an empty body, since {"Items":} does not
// parse. A reply of an unexpected shape is no failure here: its toObject() or toArray() is simply
// empty, and the caller's own checks must catch that.
std::optional<QJsonValue> parsed(const QByteArray& text)
{
    QJsonParseError error{};
    // A top-level array or scalar is read inside an object, as the replies are wrapped.
    const QJsonDocument document = QJsonDocument::fromJson("{\"Items\":" + text + "}", &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object().value("Items");
}

QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return {};
}

} // namespace

// The numbers go in unquoted. The place and the zone pass through numberText, which gives them a
// decimal point and never an exponent.
QByteArray AstrologyLookups::AstrologyApiRequestData::toJson() const
{
    // Written by hand so that the keys keep their order.
    return QString(R"({"day":%1,"month":%2,"year":%3,"hour":%4,"min":%5,"lat":%6,"lon":%7,"tzone":%8})")
        .arg(day)
        .arg(month)
        .arg(year)
        .arg(hour)
        .arg(min)
        .arg(numberText(lat), numberText(lon), numberText(tzone))
        .toUtf8();
}

AstrologyLookups::AstrologyLookups(Http& http, const Settings& settings, const ServerLink& server,
                                   CurrentPlayerData& player)
    : m_http(http), m_settings(settings), m_server(server), m_player(player)
{}

// `path` must begin with a slash, because the base it is joined to has lost its own.
HttpRequest AstrologyLookups::requestFor(const QString& path, const QByteArray& body) const
{
    QString base = m_settings.value("astrology.address");
    if (base.isEmpty())
        base = m_server.address.toString() + "/astrology";
    // An address kept with a slash at its end would otherwise give a doubled one, as in
    // "/astrology//v1".
    while (base.endsWith('/'))
        base.chop(1);
    // HTTP Basic authentication: user and key joined by a colon, then Base64 over the UTF-8 bytes.
    // The user part must hold no colon, since the first one ends it.
    const QString credential = m_settings.value("astrology.user") + ':' + m_settings.value("astrology.key");
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(base + path);
    request.body = body;
    request.timeoutSeconds = kTimeoutSeconds;
    request.headers = {{"Content-Type", "application/json"},
                       {"dataType", "json"},
                       {"authorization", "Basic " + credential.toUtf8().toBase64()}};
    return request;
}

std::optional<QString> AstrologyLookups::turkishSign(const QString& english)
{
    const QString name = english.trimmed().toLower();
    const QString turkish = Burc::TranslateEngToTr(name, Burc::BurcDili::tur);
    // The table answers "kova" for what it does not know; only Aquarius really is "kova".
    if (turkish == Burc::kFailure && name != "aquarius")
        return std::nullopt;
    return turkish;
}

// Takes the day first but writes the month first. Mixing them up shows no error while both are 12
// or less: 5 March would silently become 3 May and could get the wrong daylight saving.
QString AstrologyLookups::zoneDate(int day, int month, int year)
{
    return QString("%1-%2-%3").arg(month).arg(day).arg(year);
}

// Calls `done` with either the hours or a reason. The place is rounded to two decimals here,
// whatever precision the chart request uses afterwards.
void AstrologyLookups::RequestTimeZone(int day, int month, int year, float latitude, float longitude,
                                       QObject* owner, ZoneDone done)
{
    const QByteArray body =
        QString(R"({"latitude":%1,"longitude":%2,"date":"%3"})")
            .arg(numberText(AstrologyLookups::rounded(latitude, 2)),
                 numberText(AstrologyLookups::rounded(longitude, 2)), zoneDate(day, month, year))
            .toUtf8();
    m_http.send(requestFor("/v1/timezone_with_dst", body), owner, [done](const HttpResponse& response) {
        // Status zero stands for no HTTP reply at all, so only `error` can say what happened. Any
        // other status, error statuses included, goes on to the checks of the body.
        if (response.status == 0) {
            done(std::nullopt, response.error);
            return;
        }
        const std::optional<QJsonValue> items = parsed(response.body);
        if (!items) {
            done(std::nullopt, "The time zone reply is not JSON");
            return;
        }
        qInfo().noquote() << "{\"Items\":" + QString::fromUtf8(response.body) + "}";
        // A refusal or an error page names no zone: that is a failure, not universal time.
        const QJsonValue zone = items->toObject().value("timezone");
        // A zone given as text is refused too. A missing "status" passes, because an undefined
        // value does not equal false; only an explicit false counts as a refusal. Half-hour zones
        // such as 5.5 are kept as they are.
        if (!zone.isDouble() || items->toObject().value("status") == QJsonValue(false)) {
            done(std::nullopt, "The time zone reply names no zone");
            return;
        }
        qInfo().noquote() << "Time zone:" << zone.toDouble();
        done(static_cast<float>(zone.toDouble()), {});
    });
}

// Splits the two outcomes of the zone request, so that the code that follows gets a plain number:
// an answer runs either `next` or `failed`.
void AstrologyLookups::withZone(int day, int month, int year, float latitude, float longitude, QObject* owner,
                                std::function<void(float)> next, std::function<void(QString)> failed)
{
    RequestTimeZone(day, month, year, latitude, longitude, owner,
                    [next = std::move(next), failed = std::move(failed)](std::optional<float> zone,
                                                                         const QString& failure) {
                        if (zone)
                            next(*zone);
                        else
                            failed(failure);
                    });
}

// `failed` hears only of a missing zone. What goes wrong with the chart request itself arrives in
// `reply`, which has to test for status zero again. Each of the two requests has its own limit of
// 15 seconds, so a look-up can take about 30 before it ends.
void AstrologyLookups::askWithZone(const Birth& birth, int decimals, const QString& path,
                                   const QByteArray& extra, QObject* owner, Reply reply,
                                   std::function<void(QString)> failed)
{
    withZone(
        birth.day, birth.month, birth.year, birth.latitude, birth.longitude, owner,
        [=, this](float zone) {
            const AstrologyApiRequestData data{birth.day,
                                               birth.month,
                                               birth.year,
                                               birth.hour,
                                               birth.minute,
                                               AstrologyLookups::rounded(birth.latitude, decimals),
                                               AstrologyLookups::rounded(birth.longitude, decimals),
                                               zone};
            QByteArray body = data.toJson();
            // `extra` is a list of members without braces. The closing brace is cut off and
            // written again behind them: {"day":1} with "a":2 becomes {"day":1,"a":2}. With
            // nothing to add the body stays as it is, since a trailing comma would not be JSON.
            if (!extra.isEmpty()) {
                body.chop(1);
                body += "," + extra + "}";
            }
            // The body travels with the reply so that a look-up can log what it asked beside an
            // answer it could not use.
            m_http.send(requestFor(path, body), owner,
                        [reply, body](const HttpResponse& response) { reply(response, body); });
        },
        std::move(failed));
}

// A failure is reported when the zone cannot be had or the chart request gets no reply. A reply
// without a known sign is logged, leaves "yukselen" as it was and still completes. The place goes
// out with three decimals here, one more than in the other look-ups.
void AstrologyLookups::AstrologyApiRequestAscendant(int day, int month, int year, int hour, int minute,
                                                    float latitude, float longitude, QObject* owner,
                                                    Done done)
{
    // One handler serves both stages, so a lost zone and a lost chart reply end in the same log
    // line and the same `done`.
    auto failed = [done](const QString& failure) {
        qWarning().noquote() << "The rising sign could not be asked:" << failure;
        done(failure);
    };
    askWithZone(
        {day, month, year, hour, minute, latitude, longitude}, 3, "/v1/general_ascendant_report/tropical", {},
        owner,
        [this, done, failed](const HttpResponse& response, const QByteArray& body) {
            if (response.status == 0) {
                failed(response.error);
                return;
            }
            qInfo().noquote() << QString::fromUtf8(response.body);
            const std::optional<QJsonValue> reply = parsed(response.body);
            const std::optional<QString> sign =
                reply ? turkishSign(reply->toObject().value("ascendant").toString()) : std::nullopt;
            if (!sign) {
                qWarning().noquote() << QString::fromUtf8(body) << response.status
                                     << QString::fromUtf8(response.body);
                qWarning().noquote() << kNotValid;
            } else {
                m_player.AddElementToChatVariableList("yukselen", *sign);
            }
            done(std::nullopt);
        },
        failed);
}

// One reply feeds two stores: "ayburcu" from the Moon's entry and the chart's bodies through
// keepPlanets. Unlike with the rising sign, a reply that is not JSON is a failure here; JSON
// without a usable Moon completes.
void AstrologyLookups::AstrologyApiRequestMoonSign(int day, int month, int year, int hour, int minute,
                                                   float latitude, float longitude, QObject* owner, Done done)
{
    auto failed = [done](const QString& failure) {
        qWarning().noquote() << "The moon sign could not be asked:" << failure;
        done(failure);
    };
    askWithZone(
        {day, month, year, hour, minute, latitude, longitude}, 2, "/v1/planets/tropical", {}, owner,
        [this, done, failed](const HttpResponse& response, const QByteArray&) {
            if (response.status == 0) {
                failed(response.error);
                return;
            }
            const std::optional<QJsonValue> items = parsed(response.body);
            if (!items) {
                failed("The planets reply is not JSON");
                return;
            }
            qInfo().noquote() << "{\"Items\":" + QString::fromUtf8(response.body) + "}";
            // The Moon is the second of the service's planets.
            const QJsonArray planets = items->toArray();
            // The size is tested first, because a QJsonArray must not be indexed past its end. A
            // reply that is no list reads as an empty array and ends as none.
            const std::optional<QString> sign =
                planets.size() >= 2 ? turkishSign(textOf(planets[1].toObject().value("sign"))) : std::nullopt;
            if (sign)
                m_player.AddElementToChatVariableList("ayburcu", *sign);
            else
                qWarning().noquote() << kNotValid;
            // Runs even when the moon sign was unusable: each body is tested by itself there, so
            // the others can still be kept.
            keepPlanets(planets);
            done(std::nullopt);
        },
        failed);
}

// Puts the same question as the moon-sign look-up, but leaves "ayburcu" alone.
void AstrologyLookups::RequestPlanets(int day, int month, int year, int hour, int minute, float latitude,
                                      float longitude, QObject* owner, Done done)
{
    auto failed = [done](const QString& failure) {
        qWarning().noquote() << "The planets of the chart could not be asked:" << failure;
        done(failure);
    };
    askWithZone(
        {day, month, year, hour, minute, latitude, longitude}, 2, "/v1/planets/tropical", {}, owner,
        [this, done, failed](const HttpResponse& response, const QByteArray&) {
            // No reply and a reply that does not parse both end as none; the status then tells
            // which reason to give.
            const std::optional<QJsonValue> items = response.status ? parsed(response.body) : std::nullopt;
            if (!items) {
                failed(response.status ? QStringLiteral("The planets reply is not JSON") : response.error);
                return;
            }
            keepPlanets(items->toArray());
            done(std::nullopt);
        },
        failed);
}

void AstrologyLookups::keepPlanets(const QJsonArray& planets)
{
    // The service's names, and the plain Latin ones that the chats read.
    static const QHash<QString, QString> kBodies{
        {"sun", "gunes"},      {"moon", "ay"},         {"mercury", "merkur"}, {"venus", "venus"},
        {"mars", "mars"},      {"jupiter", "jupiter"}, {"saturn", "saturn"},  {"uranus", "uranus"},
        {"neptune", "neptun"}, {"pluto", "pluton"},
    };
    for (const QJsonValue& value : planets) {
        const QJsonObject planet = value.toObject();
        const auto body = kBodies.constFind(textOf(planet.value("name")).trimmed().toLower());
        if (body == kBodies.cend())
            continue;
        const std::optional<QString> sign = turkishSign(textOf(planet.value("sign")));
        bool isNumber = false;
        const int house = textOf(planet.value("house")).trimmed().toInt(&isNumber);
        // Sign and house are written together or not at all, so that a new sign never stands
        // beside the house of an older reply. isNumber is false for "5.5" or an empty text, and 0
        // or 13 fall outside the range.
        if (!sign || !isNumber || house < 1 || house > 12)
            continue;
        // The Sun in Leo in the fifth house becomes "harita gunes burcu" = "aslan" and "harita
        // gunes evi" = "5".
        m_player.AddElementToChatVariableList("harita " + *body + " burcu", *sign, false);
        m_player.AddElementToChatVariableList("harita " + *body + " evi", QString::number(house), false);
    }
}

void AstrologyLookups::RequestGraphs(int day, int month, int year, int hour, int minute, float latitude,
                                     float longitude, QObject* owner, GraphsDone done)
{
    askWithZone(
        {day, month, year, hour, minute, latitude, longitude}, 2, "/v1/natal_chart_interpretation", {}, owner,
        [done](const HttpResponse& response, const QByteArray&) {
            const std::optional<QJsonValue> reply = response.status ? parsed(response.body) : std::nullopt;
            const QJsonObject object = reply ? reply->toObject() : QJsonObject();
            // Each list sits in an object of the same name. A missing step on the way yields an
            // empty array instead of an error, so the one test below covers a failed request, a
            // broken reply and a wrong shape.
            const QJsonArray elements = object["elements"].toObject()["elements"].toArray();
            const QJsonArray modes = object["modes"].toObject()["modes"].toArray();
            const QJsonObject polarity = object["polarity"].toObject();
            if (elements.size() < 4 || modes.size() < 3 || !polarity["positive"].isDouble() ||
                !polarity["negative"].isDouble()) {
                qWarning().noquote() << "The chart's shares could not be read:"
                                     << (response.status ? kNotValid : response.error);
                done(std::nullopt);
                return;
            }
            AstrologyGraphs graphs;
            for (int i = 0; i < 4; ++i)
                graphs.elements[i] = elements[i].toObject()["percentage"].toDouble();
            for (int i = 0; i < 3; ++i)
                graphs.modes[i] = modes[i].toObject()["percentage"].toDouble();
            graphs.positive = polarity["positive"].toDouble();
            graphs.negative = polarity["negative"].toDouble();
            done(graphs);
        },
        [done](const QString& failure) {
            qWarning().noquote() << "The chart's shares could not be asked:" << failure;
            done(std::nullopt);
        });
}

// Gives the address of the picture, not the picture: downloading it is left to the caller.
void AstrologyLookups::RequestWheelChart(int day, int month, int year, int hour, int minute, float latitude,
                                         float longitude, QObject* owner, ChartDone done)
{
    // Members without braces, in the form that askWithZone appends. The two literals join into
    // one, and the comma that ends the first separates their members.
    const QByteArray look =
        R"("planet_icon_color":"#F57C00","inner_circle_background":"#FCFF96",)"
        R"("sign_icon_color":"red","sign_background":"#ffffff","chart_size":500,"image_type":"png")";
    askWithZone(
        {day, month, year, hour, minute, latitude, longitude}, 2, "/v1/natal_wheel_chart", look, owner,
        [done](const HttpResponse& response, const QByteArray&) {
            const std::optional<QJsonValue> reply = response.status ? parsed(response.body) : std::nullopt;
            const QUrl chart(reply ? reply->toObject().value("chart_url").toString() : QString());
            qInfo().noquote() << QString::fromUtf8(response.body);
            // Only a web address is followed.
            if (!chart.isValid() || (chart.scheme() != "http" && chart.scheme() != "https") ||
                chart.host().isEmpty()) {
                qWarning().noquote() << "The wheel chart reply names no picture:"
                                     << (response.status ? kNotValid : response.error);
                done(std::nullopt);
                return;
            }
            qInfo().noquote() << "Wheel chart icin " + chart.toString(QUrl::RemoveQuery) +
                                     " adresinde istek gonderildi";
            done(chart);
        },
        [done](const QString& failure) {
            qWarning().noquote() << "The wheel chart could not be asked:" << failure;
            done(std::nullopt);
        });
}

} // namespace lurova
