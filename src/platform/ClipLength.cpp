/*
 * Finds a clip's running time by walking the nested elements at the start of its bytes.
 * clipSeconds reads the head of the file and passes it to webmSeconds, which moves one Reader
 * forward through the ids and sizes until it reaches the info element. Bytes that are cut short or
 * malformed end the walk, and a duration not found by then counts as 0.
 */
#include "platform/ClipLength.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace lurova {
namespace {

// The header of a clip sits in its first bytes; the rest is pictures.
constexpr qint64 kHeaderBytes = 256 * 1024;

constexpr quint32 kSegment = 0x18538067;
constexpr quint32 kInfo = 0x1549A966;
constexpr quint32 kTimecodeScale = 0x2AD7B1;
constexpr quint32 kDuration = 0x4489;
constexpr quint64 kUnknownSize = ~quint64(0);

// A cursor over bytes that it only references, so they must outlive it. number and element move
// the cursor; unsignedValue and floatValue leave it in place, and the caller then skips the value
// by its size.
struct Reader {
    const QByteArray& bytes;
    qint64 at = 0;

    bool more(qint64 end) const { return at < end && at < bytes.size(); }
    quint8 byte(qint64 index) const { return quint8(bytes[index]); }

    // A variable-length number: its first byte's leading zeros tell how many bytes follow. An id keeps its
    // length marker, a size drops it; a size of all ones is unknown.
    bool number(bool keepMarker, quint64& value)
    {
        if (at >= bytes.size())
            return false;
        const quint8 first = byte(at);
        int length = 1;
        // The bytes 42 86 have one leading zero bit, so the length is 2: as an id they give
        // 0x4286, as a size 0x286, which is 646. A first byte of 0 finds no marker and fails.
        while (length <= 8 && !(first & (0x80 >> (length - 1))))
            ++length;
        if (length > 8 || at + length > bytes.size())
            return false;
        value = keepMarker ? first : first & (0xFF >> length);
        bool allOnes = value == quint64(0xFF >> length);
        for (int index = 1; index < length; ++index) {
            value = value << 8 | byte(at + index);
            allOnes = allOnes && byte(at + index) == 0xFF;
        }
        // A known size has at most 56 bits, so it can't collide with this value.
        if (!keepMarker && allOnes)
            value = kUnknownSize;
        at += length;
        return true;
    }

    bool element(quint64& id, quint64& size) { return number(true, id) && number(false, size); }

    quint64 unsignedValue(quint64 size) const
    {
        quint64 value = 0;
        // Big-endian: 0F 42 40 gives 1000000. Stops early where the bytes end.
        for (quint64 index = 0; index < size && at + qint64(index) < bytes.size(); ++index)
            value = value << 8 | byte(at + qint64(index));
        return value;
    }

    double floatValue(quint64 size) const
    {
        if (at + qint64(size) > bytes.size())
            return 0;
        if (size == 4) {
            const quint32 raw = qFromBigEndian<quint32>(bytes.constData() + at);
            float value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        if (size == 8) {
            const quint64 raw = qFromBigEndian<quint64>(bytes.constData() + at);
            double value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        return 0;
    }
};

} // namespace

double webmSeconds(const QByteArray& bytes)
{
    Reader reader{bytes};
    qint64 end = bytes.size();
    quint64 id = 0;
    quint64 size = 0;
    while (reader.more(end) && reader.element(id, size)) {
        if (id == kSegment) {
            // The segment holds everything else; its own length is often left unknown.
            if (size != kUnknownSize && reader.at + qint64(size) < end)
                end = reader.at + qint64(size);
            // Goes on to the first child instead of skipping the content.
            continue;
        }
        // Without a size there is no telling where the next element starts.
        if (size == kUnknownSize)
            return 0;
        if (id != kInfo) {
            reader.at += qint64(size);
            continue;
        }
        const qint64 infoEnd = reader.at + qint64(size);
        // The scale is in nanoseconds per tick, and this default stands when the element is
        // absent.
        quint64 scale = 1000000;
        double duration = 0;
        while (reader.more(infoEnd) && reader.element(id, size) && size != kUnknownSize) {
            if (id == kTimecodeScale)
                scale = reader.unsignedValue(size);
            else if (id == kDuration)
                duration = reader.floatValue(size);
            reader.at += qint64(size);
        }
        // Worked out after the loop because the two values may come in either order. A duration of
        // 5000 at the default scale gives 5 seconds.
        return duration > 0 ? duration * double(scale) / 1e9 : 0;
    }
    return 0;
}

double clipSeconds(const QUrl& clip)
{
    QFile file(clip.isLocalFile() ? clip.toLocalFile() : clip.toString());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return webmSeconds(file.read(kHeaderBytes));
}

} // namespace lurova
