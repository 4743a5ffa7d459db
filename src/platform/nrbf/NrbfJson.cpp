/*
 * Walks a document's object graph from its root and builds a JSON tree. Two functions call each
 * other: one turns a value into JSON, and follows an object reference into the other, which picks
 * a string, array, list, enumeration or record form. Both share one node budget and pass a depth
 * along. A breach of either limit, or a malformed list, is thrown as an Error, and toJson catches
 * it and returns it as the refusal.
 */
#include "platform/nrbf/NrbfJson.h"

#include <charconv>
#include <cstdlib>

namespace lurova::nrbf {

namespace {

// Shared objects are written out at each use, so a small stream could ask for an enormous text. A real
// stream's JSON has about as many nodes as the stream has values.
constexpr qint64 kNodesPerValue = 8;
// Keeps small documents from being refused: with 10 values the budget is 80 + 16384 = 16464 nodes.
constexpr qint64 kSpareNodes = 1 << 14;

class JsonWriter {
public:
    explicit JsonWriter(const Document& document)
        : m_document(document), m_budget(kNodesPerValue * document.valueCount() + kSpareNodes)
    {}

    nlohmann::ordered_json value(const Value& value, int depth)
    {
        // Counted for each value written, not for each object, so an object reached by two members
        // is paid for twice, together with its contents.
        if (--m_budget < 0)
            throw Error{QStringLiteral("the stream shares its objects too often to be shown"), -1};
        switch (value.kind) {
        case Value::Kind::null:
            return nullptr;
        case Value::Kind::boolean:
            return value.boolean;
        case Value::Kind::integer:
            return value.integer;
        case Value::Kind::unsignedInteger:
            if (value.primitive == Primitive::character) {
                // A character is held as an unsigned number, so without this case it would come
                // out as its code: 65 instead of "A".
                const auto code = char32_t(value.unsignedInteger);
                return QString::fromUcs4(&code, 1).toStdString();
            }
            return value.unsignedInteger;
        case Value::Kind::real:
            return value.primitive == Primitive::float32 ? shortest(float(value.real)) : value.real;
        case Value::Kind::object:
            return object(m_document.object(value.object), depth + 1);
        }
        return nullptr;
    }

private:
    nlohmann::ordered_json object(const Object& object, int depth)
    {
        // Also ends a cycle of references, which would otherwise recurse until the stack ran out.
        if (depth > kMaxDepth)
            throw Error{QStringLiteral("objects nest deeper than %1").arg(kMaxDepth), -1};
        const auto values = m_document.values(object);
        switch (object.kind) {
        case Object::Kind::string:
            return m_document.text(object).toStdString();
        case Object::Kind::array:
            return items(values, qsizetype(values.size()), depth);
        case Object::Kind::record:
            break;
        }

        const ClassLayout& layout = m_document.layout(object);
        // The enumeration collapses to its bare number, without an object around it.
        if (layout.memberNames.size() == 1 && layout.memberNames[0] == kEnumValueMember)
            return value(values[0], depth);
        // A prefix test, because the plain name goes on with the type argument, as in
        // "List`1[[Chat]]".
        if (std::string_view(layout.plainName).starts_with(kListClass))
            return list(object, depth);
        auto record = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < values.size(); ++i)
            record[layout.memberNames[i]] = value(values[i], depth);
        return record;
    }

    nlohmann::ordered_json list(const Object& object, int depth)
    {
        // The storage array may be longer than the list. With _size 3 and four items, three
        // entries are written and the spare slot is left out. A null or absent _items is accepted
        // only with _size 0, and gives an empty array.
        const Value* items = m_document.member(object, "_items");
        const Value* size = m_document.member(object, "_size");
        const Object* storage = items ? m_document.objectOf(*items) : nullptr;
        if (!size || size->kind != Value::Kind::integer || size->integer < 0 ||
            (items && !items->isNull() && !storage) || (storage && storage->kind != Object::Kind::array))
            throw Error{QStringLiteral("a list is not made of _items and _size"), -1};
        const qint64 capacity = storage ? storage->count : 0;
        // Must precede the call below, which indexes the span up to this count without a check of
        // its own.
        if (size->integer > capacity)
            throw Error{
                QStringLiteral("a list claims %1 entries but holds %2").arg(size->integer).arg(capacity), -1};
        return this->items(storage ? m_document.values(*storage) : std::span<const Value>(),
                           qsizetype(size->integer), depth);
    }

    nlohmann::ordered_json items(std::span<const Value> values, qsizetype count, int depth)
    {
        auto array = nlohmann::ordered_json::array();
        for (qsizetype i = 0; i < count; ++i)
            array.push_back(value(values[i], depth));
        return array;
    }

    // A single-precision number as its shortest decimal text says it, not as its double widening does.
    static double shortest(float number)
    {
        // 0.1f widened to double would print as 0.10000000149011612; by way of the text "0.1" it
        // becomes the double 0.1. One byte of the buffer is kept back for the terminator that
        // strtod needs.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text - 1, number).ptr;
        *end = '\0';
        return std::strtod(text, nullptr);
    }

    const Document& m_document;
    qint64 m_budget;
};

} // namespace

Result<nlohmann::ordered_json> toJson(const Document& document)
{
    Value root;
    root.kind = Value::Kind::object;
    root.object = document.rootIndex();
    try {
        // The root is wrapped in a value so that it takes the common path; starting at -1 puts the
        // root object at depth 0.
        return JsonWriter(document).value(root, -1);
    } catch (const Error& error) {
        return error;
    }
}

} // namespace lurova::nrbf
