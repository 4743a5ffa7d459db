/*
 * Holds the parts of the JSON forms that need no template: number conversion, error wording and
 * text parsing. The templates in the header call them for each field and add the path that an
 * error names.
 */
#include "model/Json.h"
#include "platform/OutsideJson.h"

#include <cmath>

namespace lurova::json_detail {

// The shortest decimal that reads back as the same float, so that 0.1f is written 0.1.
Json floatJson(float value)
{
    // JSON has no infinity or NaN; the null written here leaves the field's default when read
    // back.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Widening 0.1f directly would print 0.10000000149011612; parsing its short form "0.1" as a
    // double prints 0.1.
    double wide = value;
    std::from_chars(buffer, written.ptr, wide);
    return wide;
}

std::string kindOf(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return json.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "the number " + json.dump();
    }
}

void fail(const std::string& path, const std::string& expected, const Json& found)
{
    // Callers use the value right after their check, so this must not return.
    throw JsonRecordError(path, "expected " + expected + ", found " + kindOf(found));
}

std::optional<qint64> wholeNumber(const Json& json)
{
    // The library counts unsigned numbers as integers too, so they are excluded here and
    // range-checked below.
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        return json.get<qint64>();
    }
    if (json.is_number_unsigned()) {
        const auto number = json.get<quint64>();
        return number <= quint64(std::numeric_limits<qint64>::max()) ? std::optional(qint64(number))
                                                                     : std::nullopt;
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // Just under 2^63, which keeps the cast in range. 3.0 is read as 3, while 3.5 gives
        // nothing.
        constexpr double kLimit = 9.2e18;
        if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < kLimit) {
            return static_cast<qint64>(number);
        }
    }
    return std::nullopt;
}

} // namespace lurova::json_detail

namespace lurova {

Json parseJson(QByteArrayView text, QString* error)
{
    // Failure comes back as a discarded value, which fromJsonText tests before reading.
    Json json = parseOutsideJson<Json>(std::string_view(text.data(), std::size_t(text.size())));
    if (json.is_discarded() && error) {
        *error = QStringLiteral("not JSON, or nested deeper than %1 levels").arg(kDeepestOutsideJson);
    }
    return json;
}

} // namespace lurova
