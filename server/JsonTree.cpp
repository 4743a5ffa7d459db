#include "server/JsonTree.h"

#include "platform/SafeNames.h"

#include <algorithm>
#include <charconv>

namespace lurova::server {
namespace {

std::optional<qint64> integerKey(const std::string& key)
{
    if (key.empty() || key.size() > 18 || (key.size() > 1 && key[0] == '0'))
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value < 0)
        return std::nullopt;
    return value;
}

// Counts brackets outside strings, so that the parser never recurses past the limit.
bool nestsTooDeeply(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (character == '\\')
                escaped = true;
            else if (character == '"')
                inString = false;
        } else if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            if (++depth > kDeepestJson)
                return true;
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
    return false;
}

bool keysAreValid(const Json& value, QString& badKey)
{
    if (value.is_array())
        return std::ranges::all_of(value, [&](const Json& item) { return keysAreValid(item, badKey); });
    if (!value.is_object() || holdsPlaceholder(value))
        return true;
    for (const auto& [key, child] : value.items()) {
        if (!isDatabaseKey(QString::fromStdString(key))) {
            badKey = QString::fromStdString(key);
            return false;
        }
        if (!keysAreValid(child, badKey))
            return false;
    }
    return true;
}

Json arrayAsObject(const Json& array)
{
    Json object = Json::object();
    for (std::size_t index = 0; index < array.size(); ++index)
        object[std::to_string(index)] = array[index];
    return object;
}

// An object whose keys are exactly 0 to n-1 reads back as the array it was.
Json objectAsArrayWhenDense(Json object)
{
    if (!object.is_object() || object.empty())
        return object;
    std::size_t expected = 0;
    for (const auto& [key, child] : object.items()) {
        if (integerKey(key) != static_cast<qint64>(expected++))
            return object;
    }
    Json array = Json::array();
    for (auto& [key, child] : object.items())
        array.push_back(std::move(child));
    return array;
}

} // namespace

ParsedJson parseJson(const QByteArray& text)
{
    if (nestsTooDeeply(text))
        return {.error = QString("The JSON nests deeper than %1 levels").arg(kDeepestJson)};
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return {.error = "The body is not valid JSON"};
    QString badKey;
    if (!keysAreValid(value, badKey))
        return {.error = QString("\"%1\" is not a valid key").arg(badKey)};
    return {.value = std::move(value)};
}

bool keyBefore(const std::string& left, const std::string& right)
{
    const auto leftNumber = integerKey(left);
    const auto rightNumber = integerKey(right);
    if (leftNumber && rightNumber)
        return *leftNumber < *rightNumber;
    if (leftNumber || rightNumber)
        return leftNumber.has_value();
    return left < right;
}

Json normalized(const Json& value)
{
    if (value.is_array()) {
        Json array = Json::array();
        for (const Json& item : value)
            array.push_back(normalized(item));
        return array;
    }
    if (!value.is_object())
        return value;
    std::vector<std::string> keys;
    for (const auto& [key, child] : value.items())
        keys.push_back(key);
    std::ranges::sort(keys, keyBefore);
    Json object = Json::object();
    for (const std::string& key : keys) {
        Json child = normalized(value[key]);
        if (!child.is_null() && !(child.is_object() && child.empty()))
            object[key] = std::move(child);
    }
    return object;
}

Json nodeAt(const Json& root, const QStringList& keys)
{
    const Json* node = &root;
    for (const QString& key : keys) {
        const std::string name = toKey(key);
        if (node->is_object() && node->contains(name)) {
            node = &(*node)[name];
        } else if (const auto index = integerKey(name);
                   node->is_array() && index && *index < qint64(node->size())) {
            node = &(*node)[static_cast<std::size_t>(*index)];
        } else {
            return nullptr;
        }
    }
    return *node;
}

void setNodeAt(Json& root, const QStringList& keys, Json value)
{
    if (keys.isEmpty()) {
        root = normalized(value);
        return;
    }
    const bool wasArray = root.is_array();
    if (wasArray)
        root = arrayAsObject(root);
    else if (!root.is_object())
        root = Json::object();

    const std::string key = toKey(keys.first());
    Json child = root.contains(key) ? root[key] : Json();
    setNodeAt(child, keys.mid(1), std::move(value));
    if (child.is_null() || (child.is_object() && child.empty()))
        root.erase(key);
    else
        root[key] = std::move(child);
    root = normalized(root);
    if (wasArray)
        root = objectAsArrayWhenDense(std::move(root));
    if (root.is_object() && root.empty())
        root = nullptr;
}

bool isTimestampPlaceholder(const Json& value)
{
    return value.is_object() && value.size() == 1 && value.contains(".sv") && value[".sv"] == "timestamp";
}

bool isIncrementPlaceholder(const Json& value)
{
    if (!value.is_object() || value.size() != 1 || !value.contains(".sv"))
        return false;
    const Json& inner = value[".sv"];
    return inner.is_object() && inner.size() == 1 && inner.contains("increment") &&
           inner["increment"].is_number();
}

bool holdsPlaceholder(const Json& value)
{
    return isTimestampPlaceholder(value) || isIncrementPlaceholder(value);
}

bool containsPlaceholder(const Json& value)
{
    return holdsPlaceholder(value) ||
           (value.is_structured() &&
            std::ranges::any_of(value, [](const Json& child) { return containsPlaceholder(child); }));
}

Json resolvePlaceholders(const Json& value, const Json& current, qint64 nowMilliseconds)
{
    if (isTimestampPlaceholder(value))
        return nowMilliseconds;
    if (isIncrementPlaceholder(value)) {
        const Json& step = value[".sv"]["increment"];
        const bool integers = step.is_number_integer() && (current.is_null() || current.is_number_integer());
        qint64 sum = 0;
        if (integers && !__builtin_add_overflow(current.is_number_integer() ? current.get<qint64>() : 0,
                                                step.get<qint64>(), &sum))
            return sum;
        return (current.is_number() ? current.get<double>() : 0.0) + step.get<double>();
    }
    if (!value.is_object())
        return value;
    Json resolved = Json::object();
    for (const auto& [key, child] : value.items())
        resolved[key] = resolvePlaceholders(
            child, current.is_object() && current.contains(key) ? current[key] : Json(), nowMilliseconds);
    return resolved;
}

} // namespace lurova::server
