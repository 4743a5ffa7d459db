/*
 * Answers astrology requests: a place's time zone, and the rising sign, planets, sign shares and
 * wheel picture of a birth. handle picks the answer by method and path, after bodyOf and birthOf
 * have turned the body into checked values; chartOf then computes the one Chart that the chart
 * answers build on. Wheels are kept in memory and answered as links, which a later GET resolves
 * through picture. m_mutex guards the pictures, their order and the public address. Links start
 * with "/astrology", but handle expects paths without it.
 */
#include "server/astrology/AstrologyService.h"

#include "server/JsonTree.h"
#include "server/astrology/Ephemeris.h"
#include "server/astrology/TimeZones.h"
#include "server/astrology/WheelChart.h"

#include <QCryptographicHash>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace lurova::server::astrology {
namespace {

// In bytes, 16384; a larger body is refused before it is parsed.
constexpr qsizetype kLargestBody = 16 << 10;
// A count of pictures, not bytes; past it the oldest is dropped.
constexpr qsizetype kPicturesKept = 256;

ApiResponse reply(int status, const Json& value)
{
    return {.status = status, .body = QByteArray::fromStdString(value.dump())};
}

ApiResponse refusal(int status, const char* message)
{
    return reply(status, {{"status", false}, {"msg", message}});
}

// Takes a JSON number or a string holding one, so 12.5 and "12.5" read alike. A missing key,
// another type or unreadable text gives none. The key is looked for first because indexing a const
// object needs it to exist.
std::optional<double> number(const Json& body, const char* name)
{
    if (!body.contains(name))
        return std::nullopt;
    const Json& value = body[name];
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool read = false;
        const double parsed = QString::fromStdString(value.get<std::string>()).toDouble(&read);
        if (read)
            return parsed;
    }
    return std::nullopt;
}

// Too large, not JSON and not an object all give none, which handle answers with 400.
std::optional<Json> bodyOf(const ApiRequest& request)
{
    if (request.body.size() > kLargestBody)
        return std::nullopt;
    ParsedJson parsed = parseJson(request.body);
    if (!parsed.value || !parsed.value->is_object())
        return std::nullopt;
    return std::move(parsed.value);
}

constexpr int kDefaultWheelSize = 500;

// Both ends belong to the range. Infinity and NaN fail, which matters because number can read them
// from a string.
bool inRange(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// The birth of a chart request, or none when a value is missing or outside its range.
std::optional<BirthMoment> birthOf(const Json& body)
{
    const auto day = number(body, "day");
    const auto month = number(body, "month");
    const auto year = number(body, "year");
    const auto hour = number(body, "hour");
    const auto minute = number(body, "min");
    const auto latitude = number(body, "lat");
    const auto longitude = number(body, "lon");
    const auto zone = number(body, "tzone");
    if (!day || !month || !year || !hour || !minute || !latitude || !longitude || !zone)
        return std::nullopt;
    // Each range is checked on the number as sent: a number out of int's reach cannot be made an int.
    if (!inRange(*day, 1, 31) || !inRange(*month, 1, 12) || !inRange(*year, 1, 9999) ||
        !inRange(*hour, 0, 23) || !inRange(*minute, 0, 59) || !inRange(*latitude, -89.9, 89.9) ||
        !inRange(*longitude, -180, 180) || !inRange(*zone, -14, 14))
        return std::nullopt;
    // The casts cut off fractions: an hour of 14.7 becomes 14, while 23.5 was already refused
    // above. Latitude, longitude and zone keep theirs.
    const BirthMoment moment{static_cast<int>(*day),
                             static_cast<int>(*month),
                             static_cast<int>(*year),
                             static_cast<int>(*hour),
                             static_cast<int>(*minute),
                             *latitude,
                             *longitude,
                             *zone};
    // The ranges alone would let 31 April or 29 February of a common year through.
    if (!QDate(moment.year, moment.month, moment.day).isValid())
        return std::nullopt;
    return moment;
}

// Longitudes here are in degrees along the zodiac, 30 to a sign, for the ascendant as for the
// bodies.
struct Chart {
    double ascendant;
    std::vector<BodyPosition> bodies;
};

// Expects a moment that birthOf has accepted. The ascendant and the bodies are computed for the
// same Julian day, and only the ascendant depends on the place.
Chart chartOf(const BirthMoment& moment)
{
    const double day = julianDay(moment);
    return {ascendant(day, moment.latitude, moment.longitude), planets(day)};
}

// With 4 decimals, 123.45678 is scaled to 1234567.8, rounded to 1234568 and divided back to
// 123.4568.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

// Indexed by signIndex, like kSignNames, so the order from Aries to Pisces must stay.
const char* const kAscendantReports[12] = {
    "Aries rising meets the world head on: quick to start, quick to act, and seen as bold before a word is "
    "said.",
    "Taurus rising comes across as calm and steady, slow to be hurried and fond of comfort and beauty.",
    "Gemini rising greets life with curiosity and talk, lively, restless and easy to meet.",
    "Cancer rising shows a gentle, guarded face that opens to those who earn its trust.",
    "Leo rising walks in warmly and is noticed: generous, proud and made for the light.",
    "Virgo rising looks composed and careful, observant and ready to help where it can.",
    "Libra rising charms with grace and fairness and seeks balance in every meeting.",
    "Scorpio rising carries an intense, private presence that others feel before they understand it.",
    "Sagittarius rising meets the world with optimism, frankness and a wish to roam.",
    "Capricorn rising appears serious and capable, older than its years and built to endure.",
    "Aquarius rising seems friendly yet independent, original and a little apart.",
    "Pisces rising looks dreamy and kind, sensitive to every mood around it.",
};

ApiResponse timeZone(const Json& body)
{
    const auto latitude = number(body, "latitude");
    const auto longitude = number(body, "longitude");
    // A missing date or one that is not a string becomes empty text, which does not split into
    // three parts and so ends in the 400 below.
    const QString dateText = body.contains("date") && body["date"].is_string()
                                 ? QString::fromStdString(body["date"].get<std::string>())
                                 : QString();
    // Month, day and year, as 3-5-1990.
    const QStringList parts = dateText.split('-');
    // QDate wants year, month, day, so the parts are reordered: 3-5-1990 is 5 March 1990. A part
    // that is not a number reads as 0, which makes the date invalid.
    const QDate date =
        parts.size() == 3 ? QDate(parts[2].toInt(), parts[0].toInt(), parts[1].toInt()) : QDate();
    if (!latitude || !longitude || !inRange(*latitude, -90, 90) || !inRange(*longitude, -180, 180) ||
        !date.isValid())
        return refusal(400, "Give latitude, longitude and date as month-day-year");
    const std::optional<ZoneOffset> offset = zoneOffsetAt(*latitude, *longitude, date);
    if (!offset)
        return refusal(503, "No time zone is known for this place");
    // The offset goes out in hours and in milliseconds: 2 hours give 7200000. The date is returned
    // as it was sent.
    return reply(200, {{"status", true},
                       {"timezone", offset->hours},
                       {"timezone_in_ms", offset->hours * 3600000},
                       {"date", dateText.toStdString()},
                       {"zone", offset->zoneId.toStdString()}});
}

ApiResponse ascendantReport(const Chart& chart)
{
    const int sign = signIndex(chart.ascendant);
    return reply(200, {{"ascendant", kSignNames[sign]}, {"report", kAscendantReports[sign]}});
}

ApiResponse planetList(const Chart& chart)
{
    Json list = Json::array();
    // normDegree is the place within the sign: a longitude of 123.5 gives 3.5. isRetro is the text
    // "true" or "false", not a JSON boolean, and follows from a negative speed.
    auto add = [&](const QString& name, double longitude, double speed) {
        list.push_back({{"name", name.toStdString()},
                        {"fullDegree", rounded(longitude, 4)},
                        {"normDegree", rounded(std::fmod(longitude, 30.0), 4)},
                        {"speed", rounded(speed, 4)},
                        {"isRetro", speed < 0 ? "true" : "false"},
                        {"sign", kSignNames[signIndex(longitude)]},
                        {"house", houseOf(longitude, chart.ascendant)}});
    };
    for (const BodyPosition& body : chart.bodies)
        add(body.name, body.longitude, body.speed);
    // The ascendant is listed last, in the same form as a body; its speed of 0 makes it not
    // retrograde.
    add("Ascendant", chart.ascendant, 0);
    return reply(200, list);
}

// Each of the ten bodies and the rising sign weighs the same.
ApiResponse interpretation(const Chart& chart)
{
    std::vector<int> signs;
    for (const BodyPosition& body : chart.bodies)
        signs.push_back(signIndex(body.longitude));
    signs.push_back(signIndex(chart.ascendant));
    int elements[4] = {};
    int modes[3] = {};
    // Elements repeat every four signs and modes every three. Scorpio has index 7: 7 % 4 = 3 is
    // Water, and 7 % 3 = 1 is fixed.
    for (int sign : signs) {
        ++elements[sign % 4];
        ++modes[sign % 3];
    }
    // A double, so that the division keeps its fraction: 3 of 11 gives 27.27. Each share is
    // rounded on its own, so counts of 3, 3, 3 and 2 add up to 99.99.
    const double total = static_cast<double>(signs.size());
    auto share = [&](int count) { return rounded(100 * count / total, 2); };
    const char* const elementNames[4] = {"Fire", "Earth", "Air", "Water"};
    // Aries is cardinal, Taurus fixed, Gemini mutable; the reply lists cardinal, mutable, fixed.
    const char* const modeNames[3] = {"Cardinal", "Mutable", "Fixed"};
    // Maps a place in the reply to its counter: Mutable comes second in the reply but is counted
    // in modes[2].
    const int modeOfReply[3] = {0, 2, 1};
    Json elementList = Json::array();
    for (int e = 0; e < 4; ++e)
        elementList.push_back({{"name", elementNames[e]}, {"percentage", share(elements[e])}});
    Json modeList = Json::array();
    for (int m = 0; m < 3; ++m)
        modeList.push_back({{"name", modeNames[m]}, {"percentage", share(modes[modeOfReply[m]])}});
    // Fire and Air count as positive, Earth and Water as negative. With 11 signs, 6 positive ones
    // give the outgoing report and 5 the receptive one; a tie would also be receptive.
    const int positive = elements[0] + elements[2];
    return reply(200, {{"modes", {{"modes", modeList}}},
                       {"elements", {{"elements", elementList}}},
                       {"polarity",
                        {{"positive", share(positive)},
                         {"negative", share(static_cast<int>(signs.size()) - positive)},
                         {"report", positive * 2 > total ? "Outgoing and active signs lead this chart."
                                                         : "Receptive and inward signs lead this chart."}}}});
}

// A color that is missing, not a string or not readable by QColor falls back quietly, so it never
// fails the request.
QColor colorOf(const Json& body, const char* name, QColor fallback)
{
    if (!body.contains(name) || !body[name].is_string())
        return fallback;
    const QColor color = QColor::fromString(QString::fromStdString(body[name].get<std::string>()));
    return color.isValid() ? color : fallback;
}

QString callerAddress(const ApiRequest& request)
{
    // The Host header comes from the client and ends up in the link, so it must look like a name
    // or IPv4 address, or an IPv6 address in brackets, with an optional port of up to five digits.
    // Anything else gives an empty address, which wheelChart refuses when no public address is
    // set.
    static const QRegularExpression host(
        R"(^[A-Za-z0-9.\-]+(:[0-9]{1,5})?$|^\[[0-9A-Fa-f:.]+\](:[0-9]{1,5})?$)");
    const QString named = QString::fromLatin1(request.headers.value("host"));
    return host.match(named).hasMatch() ? "http://" + named : QString();
}

} // namespace

AstrologyService::AstrologyService(QString publicAddress) : m_publicAddress(std::move(publicAddress)) {}

void AstrologyService::setPublicAddress(const QString& address)
{
    // wheelChart reads the address under the same lock, so it can be changed while requests are
    // being answered.
    const QMutexLocker lock(&m_mutex);
    m_publicAddress = address;
}

ApiResponse AstrologyService::handle(const ApiRequest& request, const QByteArray& path)
{
    if (path.startsWith("/charts/")) {
        if (request.method != "GET")
            return refusal(405, "Use GET");
        // 8 is the length of "/charts/"; what remains is the picture's name, with its ".png".
        return picture(path.mid(8));
    }
    if (request.method != "POST")
        return refusal(405, "Use POST");
    const std::optional<Json> body = bodyOf(request);
    if (!body)
        return refusal(400, "The body is not a JSON object");
    // Comes before the birth is read, because this request names its fields differently and
    // carries a date in place of a birth.
    if (path == "/v1/timezone_with_dst")
        return timeZone(*body);

    const std::optional<BirthMoment> birth = birthOf(*body);
    const bool known = path == "/v1/general_ascendant_report/tropical" || path == "/v1/planets/tropical" ||
                       path == "/v1/natal_chart_interpretation" || path == "/v1/natal_wheel_chart";
    // Checked before the birth, so an unknown path gets 404 whatever its body holds.
    if (!known)
        return refusal(404, "There is no such astrology request");
    if (!birth)
        return refusal(400, "Give day, month, year, hour, min, lat, lon and tzone of a real date");
    const Chart chart = chartOf(*birth);
    if (path == "/v1/general_ascendant_report/tropical")
        return ascendantReport(chart);
    if (path == "/v1/planets/tropical")
        return planetList(chart);
    if (path == "/v1/natal_chart_interpretation")
        return interpretation(chart);
    // The wheel is the one known path left at this point.
    return wheelChart(request);
}

ApiResponse AstrologyService::wheelChart(const ApiRequest& request)
{
    // Both results are used unchecked. That holds only because handle has already passed this same
    // request through bodyOf and birthOf; any other caller would have to do so first.
    const Json body = *bodyOf(request);
    const Chart chart = chartOf(*birthOf(body));
    const WheelColors defaults;
    const WheelColors colors{colorOf(body, "planet_icon_color", defaults.planet),
                             colorOf(body, "inner_circle_background", defaults.innerCircle),
                             colorOf(body, "sign_icon_color", defaults.signIcon),
                             colorOf(body, "sign_background", defaults.signBackground)};
    const double asked = number(body, "chart_size").value_or(kDefaultWheelSize);
    // 50 becomes 200 and 5000 becomes 1000. A value that is not finite or lies beyond a billion
    // gives the default of 500, so the cast only sees numbers that fit an int.
    const int size =
        inRange(asked, -1e9, 1e9) ? static_cast<int>(std::clamp(asked, 200.0, 1000.0)) : kDefaultWheelSize;
    // Drawn before the lock is taken, so a slow drawing does not hold up other requests.
    const QByteArray png = drawWheel(chart.bodies, chart.ascendant, colors, size);
    // The name is the first 32 hex digits of the body's hash, so the same body leads to the same
    // link. A body that differs only in spacing gets another name.
    const QByteArray name =
        QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex().left(32) + ".png";

    QString address;
    {
        const QMutexLocker lock(&m_mutex);
        // A repeated request must not append its name again, or the order list would hold it
        // twice. It also keeps its old place, so pictures go by when they were first drawn, not by
        // last use.
        if (!m_pictures.contains(name)) {
            m_pictures.insert(name, png);
            m_pictureOrder.append(name);
            // The 257th picture pushes out the first, whose link then answers 404.
            while (m_pictureOrder.size() > kPicturesKept)
                m_pictures.remove(m_pictureOrder.takeFirst());
        }
        address = m_publicAddress.isEmpty() ? callerAddress(request) : m_publicAddress;
    }
    if (address.isEmpty())
        return refusal(400, "The request names no host to link the picture under");
    // Keeps a configured address that ends in "/" from giving a double slash in the link.
    while (address.endsWith('/'))
        address.chop(1);
    const QString link = address + "/astrology/charts/" + QString::fromLatin1(name);
    return reply(200, {{"status", true}, {"chart_url", link.toStdString()}, {"msg", "The wheel is drawn."}});
}

ApiResponse AstrologyService::picture(const QByteArray& name)
{
    // Held until the reply has its copy, since wheelChart may drop the entry that `found` points
    // to.
    const QMutexLocker lock(&m_mutex);
    const auto found = m_pictures.constFind(name);
    if (found == m_pictures.cend())
        return refusal(404, "There is no such picture; ask for the wheel again");
    return {.status = 200, .contentType = "image/png", .body = *found};
}

} // namespace lurova::server::astrology
