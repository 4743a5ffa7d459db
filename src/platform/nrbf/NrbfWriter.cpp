/*
 * Appends the records of an object-graph stream to one byte buffer, in the order of the calls. A
 * caller starts with the header, then begins objects and arrays and writes their contents straight
 * after each, and ends with finish. Class descriptions, strings and the library are remembered by
 * id, so a later use writes only a short record that points back.
 */
#include "platform/nrbf/NrbfWriter.h"

namespace lurova::nrbf {

namespace {

// Tells which types are followed by more bytes: a primitive code or a class name. The others are
// complete with their type byte.
bool hasExtraInfo(BinaryType type)
{
    return type == BinaryType::primitive || type == BinaryType::primitiveArray ||
           type == BinaryType::systemClass || type == BinaryType::userClass;
}

} // namespace

StreamWriter::StreamWriter(std::string_view libraryName) : m_libraryName(libraryName) {}

void StreamWriter::header(qint32 rootId)
{
    kind(RecordKind::header);
    int32(rootId);
    int32(-1);
    int32(1);
    int32(0);
}

// Shapes are recognised by address, not by content: two equal shapes at different addresses are
// each described in full. The id of the first object of a shape doubles as the id of its
// description.
void StreamWriter::beginObject(const ClassShape& shape, qint32 id)
{
    const auto described = m_described.find(&shape);
    if (described != m_described.end()) {
        kind(RecordKind::classWithId);
        int32(id);
        int32(described->second);
        return;
    }
    // Comes before the record's kind byte, because it may write a whole library record, which must
    // not land inside the class record.
    needLibrary(shape);
    m_described.emplace(&shape, id);
    kind(shape.system ? RecordKind::systemClassWithMembersAndTypes : RecordKind::classWithMembersAndTypes);
    int32(id);
    lengthPrefixed(shape.name);
    int32(qint32(shape.memberNames.size()));
    for (const std::string& name : shape.memberNames)
        lengthPrefixed(name);
    // All type bytes come first and all extra information after them, so the two loops can't be
    // merged.
    for (const MemberType& type : shape.memberTypes)
        m_bytes.append(char(type.binary));
    for (const MemberType& type : shape.memberTypes)
        memberTypeInfo(type);
    if (!shape.system)
        int32(m_libraryId);
}

void StreamWriter::string(const QString& text)
{
    // Ids start at 1, so 0 can stand for a string not yet written.
    const qint32 known = m_strings.value(text, 0);
    if (known != 0) {
        reference(known);
        return;
    }
    const qint32 id = newId();
    m_strings.insert(text, id);
    kind(RecordKind::objectString);
    int32(id);
    const QByteArray utf8 = text.toUtf8();
    lengthPrefixed(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void StreamWriter::reference(qint32 id)
{
    kind(RecordKind::memberReference);
    int32(id);
}

// Picks the shortest form: one null takes 1 byte, 20 take 2 bytes, and 300 take 5, since that
// count no longer fits in a byte.
void StreamWriter::nulls(qint32 count)
{
    if (count == 1) {
        kind(RecordKind::objectNull);
    } else if (count < 256) {
        kind(RecordKind::objectNullMultiple256);
        m_bytes.append(char(count));
    } else {
        kind(RecordKind::objectNullMultiple);
        int32(count);
    }
}

// Writes only the head; the caller must follow it with exactly `length` raw items of that type,
// which carry no record kinds of their own.
void StreamWriter::primitiveArray(qint32 id, Primitive type, qint32 length)
{
    kind(RecordKind::arraySinglePrimitive);
    int32(id);
    int32(length);
    m_bytes.append(char(type));
}

void StreamWriter::stringArray(qint32 id, qint32 length)
{
    kind(RecordKind::arraySingleString);
    int32(id);
    int32(length);
}

void StreamWriter::objectArray(qint32 id, const MemberType& items, qint32 length)
{
    needLibrary(items);
    kind(RecordKind::binaryArray);
    int32(id);
    const bool ofArrays =
        items.binary == BinaryType::stringArray || items.binary == BinaryType::primitiveArray ||
        items.binary == BinaryType::objectArray || std::string_view(items.className).ends_with("]");
    m_bytes.append(char(ofArrays ? ArrayShape::jagged : ArrayShape::single));
    int32(1);
    int32(length);
    m_bytes.append(char(items.binary));
    memberTypeInfo(items);
}

// Must be the last call: the buffer is moved out, while the ids and remembered strings stay
// behind.
QByteArray StreamWriter::finish()
{
    kind(RecordKind::messageEnd);
    return std::move(m_bytes);
}

// The length counts bytes, not characters, and goes out seven bits at a time, lowest first, with
// the high bit set while more follow. 300 becomes 0xAC 0x02. The loop runs at least once, so empty
// text still writes a zero byte.
void StreamWriter::lengthPrefixed(std::string_view text)
{
    auto length = quint32(text.size());
    do {
        const auto part = std::uint8_t(length & 0x7f);
        length >>= 7;
        m_bytes.append(char(length ? part | 0x80 : part));
    } while (length);
    m_bytes.append(text.data(), qsizetype(text.size()));
}

void StreamWriter::memberTypeInfo(const MemberType& type)
{
    if (!hasExtraInfo(type.binary))
        return;
    if (type.binary == BinaryType::primitive || type.binary == BinaryType::primitiveArray) {
        m_bytes.append(char(type.primitive));
        return;
    }
    lengthPrefixed(type.className);
    if (type.binary == BinaryType::userClass)
        int32(m_libraryId);
}

void StreamWriter::needLibrary(const ClassShape& shape)
{
    if (!shape.system)
        needLibrary(MemberType{BinaryType::userClass});
    for (const MemberType& type : shape.memberTypes)
        needLibrary(type);
}

// Writes the library at most once, just before the first record that needs it; a stream of system
// classes alone gets none.
void StreamWriter::needLibrary(const MemberType& type)
{
    if (type.binary != BinaryType::userClass || m_libraryId != 0)
        return;
    m_libraryId = newId();
    kind(RecordKind::library);
    int32(m_libraryId);
    lengthPrefixed(m_libraryName);
}

} // namespace lurova::nrbf
