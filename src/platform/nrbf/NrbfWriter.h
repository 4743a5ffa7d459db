// Writes a binary object-graph stream record by record. The caller decides the graph's order; the writer
// keeps the bookkeeping: object ids, the one library of user classes, each class described once and then
// borrowed by id, and each distinct string written once and then referred to.
#pragma once

#include "platform/nrbf/NrbfFormat.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace lurova::nrbf {

// A class as a writer describes it. Member types in the user library get its id when they are written.
struct ClassShape {
    std::string name;
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

class StreamWriter {
public:
    explicit StreamWriter(std::string_view libraryName);

    // Ids count up from 1; a value class written inline takes the negative of a fresh one.
    qint32 newId() { return m_nextId++; }

    void header(qint32 rootId);
    // Starts an object of `shape`; its member values follow in order. The shape must outlive the writer.
    void beginObject(const ClassShape& shape, qint32 id);
    // One primitive member or item, as raw bytes.
    template <class T>
    void primitive(T value)
    {
        const auto at = m_bytes.size();
        m_bytes.resize(at + qsizetype(sizeof(T)));
        std::memcpy(m_bytes.data() + at, &value, sizeof(T));
    }
    void boolean(bool value) { m_bytes.append(char(value ? 1 : 0)); }
    // A string member or item: the string itself the first time, a reference to it after that.
    void string(const QString& text);
    void reference(qint32 id);
    void nulls(qint32 count);

    // The start of an array; its items follow.
    void primitiveArray(qint32 id, Primitive type, qint32 length);
    void stringArray(qint32 id, qint32 length);
    void objectArray(qint32 id, const MemberType& items, qint32 length);

    // Ends the stream and hands it over.
    QByteArray finish();

private:
    void kind(RecordKind kind) { m_bytes.append(char(kind)); }
    void int32(qint32 value) { primitive(value); }
    void lengthPrefixed(std::string_view text);
    void memberTypeInfo(const MemberType& type);
    void needLibrary(const ClassShape& shape);
    void needLibrary(const MemberType& type);

    QByteArray m_bytes;
    std::string m_libraryName;
    qint32 m_nextId = 1;
    qint32 m_libraryId = 0;
    std::unordered_map<const ClassShape*, qint32> m_described;
    QHash<QString, qint32> m_strings;
};

} // namespace lurova::nrbf
