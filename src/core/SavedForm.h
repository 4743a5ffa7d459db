// The two stored forms of the player's records: the binary object graph of the save file, the packages and
// other saved objects, and the JSON of the device file. Each is one call, so that the formats live in one
// place.
#pragma once

#include "model/Json.h"
#include "model/LocalPlayerData.h"
#include "model/RecordNrbf.h"

#include <QByteArray>

#include <optional>

namespace lurova {

template <class T>
QByteArray toSavedForm(const T& root)
{
    return nrbf::writeNrbf(root);
}

// Nothing when the bytes are not a whole stream whose root is a T.
template <class T>
std::optional<T> fromSavedForm(const QByteArray& bytes)
{
    auto read = nrbf::readNrbf<T>(bytes);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

inline QByteArray toDeviceForm(const LocalPlayerData& data)
{
    return toJsonText(data);
}

// Nothing when the text is not a JSON object of the record; missing keys keep their new values.
inline std::optional<LocalPlayerData> fromDeviceForm(const QByteArray& json)
{
    return fromJsonText<LocalPlayerData>(json);
}

} // namespace lurova
