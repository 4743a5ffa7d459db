// A binary object-graph stream, read into a table of its objects: strings, class records and arrays, with
// every reference resolved. The reader trusts nothing in the stream: it accepts only the classes that it is
// given, every length and count must fit in the bytes that are really there, and a reference must lead to an
// object of the stream.
#pragma once

#include "platform/nrbf/NrbfFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>
#include <vector>

namespace lurova::nrbf {

// One member of a class record or one item of an array.
struct Value {
    enum class Kind : std::uint8_t { null, boolean, integer, unsignedInteger, real, object };

    Kind kind = Kind::null;
    // The type that the stream gave it, for a primitive.
    Primitive primitive = Primitive::none;
    union {
        bool boolean;
        qint64 integer = 0;
        quint64 unsignedInteger;
        double real;
        // The index of the object in the document (not its id in the stream).
        qint32 object;
    };

    bool isNull() const { return kind == Kind::null; }
};

// How the stream describes one class: its name, and its members' names and, when given, their types.
struct ClassLayout {
    std::string name;
    std::string plainName;
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;

    // The position of a member, or -1.
    int memberIndex(std::string_view memberName) const;
};

struct Object {
    enum class Kind : std::uint8_t { string, record, array };

    Kind kind = Kind::string;
    qint32 id = 0;
    // A record's members, in the order of its layout, or an array's items.
    quint32 first = 0;
    quint32 count = 0;
    // A record's class, or a string's text: an index into the document's tables.
    qint32 detail = -1;
};

class Document {
public:
    // Reads a whole stream. Any class outside `known` refuses it.
    static Result<Document> read(QByteArrayView bytes, const ClassSet& known);

    const Object& root() const { return m_objects[m_root]; }
    qint32 rootIndex() const { return m_root; }
    const Object& object(qint32 index) const { return m_objects[index]; }
    qsizetype objectCount() const { return qsizetype(m_objects.size()); }
    qsizetype valueCount() const { return qsizetype(m_values.size()); }
    qsizetype layoutCount() const { return qsizetype(m_layouts.size()); }

    std::span<const Value> values(const Object& object) const
    {
        return {m_values.data() + object.first, object.count};
    }
    const ClassLayout& layout(const Object& record) const { return m_layouts[record.detail]; }
    const QString& text(const Object& string) const { return m_texts[string.detail]; }
    // A record's member by name, or nullptr.
    const Value* member(const Object& record, std::string_view name) const;
    // The object that a value refers to, or nullptr when it is null or a primitive.
    const Object* objectOf(const Value& value) const
    {
        return value.kind == Value::Kind::object ? &m_objects[value.object] : nullptr;
    }

private:
    friend class Parser;

    std::vector<Object> m_objects;
    std::vector<Value> m_values;
    std::vector<ClassLayout> m_layouts;
    std::vector<QString> m_texts;
    qint32 m_root = -1;
};

} // namespace lurova::nrbf
