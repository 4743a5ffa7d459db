/*
 * Reads a stream in the .NET binary serialization format into a Document of flat tables: objects,
 * values, class layouts and texts, which refer to one another by index. Document::read runs one
 * Parser, which takes the header and then record after record up to the end marker, while
 * readObject and readValue call each other for nested records. References are kept as ids and
 * turned into indexes after the last record, because they may point forward. Broken input and
 * classes outside the known set throw a Refusal, which becomes the returned error.
 */
#include "platform/nrbf/NrbfDocument.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace lurova::nrbf {

namespace {

// Thrown inside the parser only; `Document::read` turns it into an error.
struct Refusal {
    QString message;
    // Counted in bytes from the start of the stream, or -1 where no single place can be named.
    qint64 offset;
};

bool isPrimitiveCode(std::uint8_t code)
{
    // The format leaves code 4 unassigned. Testing the byte first means that primitiveCode casts
    // only assigned codes to Primitive.
    return code >= 1 && code <= 18 && code != 4;
}

// The bytes of one primitive value, or 0 for those of varying length.
int primitiveSize(Primitive type)
{
    switch (type) {
    case Primitive::boolean:
    case Primitive::byte:
    case Primitive::sbyte:
        return 1;
    case Primitive::int16:
    case Primitive::uint16:
        return 2;
    case Primitive::int32:
    case Primitive::uint32:
    case Primitive::float32:
        return 4;
    case Primitive::int64:
    case Primitive::uint64:
    case Primitive::float64:
    case Primitive::timeSpan:
    case Primitive::dateTime:
        return 8;
    default:
        return 0;
    }
}

// Object ids as writers hand them out: mostly small positive numbers, counted up. Those are found in a table;
// any others in a map.
class IdTable {
public:
    // The limit bounds the table's memory. A huge id in a short stream goes to the map and does
    // not force a table of that size.
    explicit IdTable(qint64 denseLimit) : m_denseLimit(denseLimit) {}

    // False when the id is taken already.
    bool add(qint32 id, qint32 index)
    {
        // An index of -1 marks a free slot. A taken slot keeps its first index.
        qint32& slot = at(id);
        if (slot >= 0)
            return false;
        slot = index;
        return true;
    }

    // Unlike add, this replaces an index that is already there.
    void set(qint32 id, qint32 index) { at(id) = index; }

    qint32 find(qint32 id) const
    {
        // A lookup never grows the table: an id past its end is simply unknown and gives -1, like
        // one missing from the map.
        if (id > 0 && id < m_denseLimit)
            return std::size_t(id) < m_dense.size() ? m_dense[id] : -1;
        const auto found = m_sparse.find(id);
        return found == m_sparse.end() ? -1 : found->second;
    }

private:
    qint32& at(qint32 id)
    {
        if (id <= 0 || id >= m_denseLimit)
            return m_sparse.try_emplace(id, -1).first->second;
        // Doubling keeps growth cheap while ids count up. With 8 slots, id 8 grows the table to
        // 16, while id 100 grows it to 101. New slots start at -1, as free.
        if (std::size_t(id) >= m_dense.size())
            m_dense.resize(std::max<std::size_t>(std::size_t(id) + 1, m_dense.size() * 2), -1);
        return m_dense[id];
    }

    qint64 m_denseLimit;
    std::vector<qint32> m_dense;
    std::unordered_map<qint32, qint32> m_sparse;
};

// Objects and values beyond this share of the stream's size cannot come from a real writer: even a list keeps
// at most as many empty slots as it has entries, and every entry costs bytes.
constexpr qint64 kValuesPerByte = 2;
// A flat allowance on top, so that the share does not pinch small streams: 100 bytes may hold 200
// + 1048576 values.
constexpr qint64 kSpareValues = 1 << 20;

} // namespace

int ClassLayout::memberIndex(std::string_view memberName) const
{
    // Names must match exactly, and the first match wins.
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName)
            return int(i);
    }
    return -1;
}

const Value* Document::member(const Object& record, std::string_view name) const
{
    // Strings and arrays have no named members, so they give null, just as an unknown name does.
    if (record.kind != Object::Kind::record)
        return nullptr;
    const int index = layout(record).memberIndex(name);
    // A record's values lie side by side in the order of its layout: with first at 10, member 2 is
    // value 12. The pointer leads into the document's own table and is good only as long as that
    // table is.
    return index < 0 ? nullptr : &m_values[record.first + index];
}

class Parser {
public:
    // Every limit follows from the size of the stream. An id limit of size + 1 puts the ids from 1
    // to size in the dense tables, which is enough for a writer that counts up from 1, since an
    // object takes more than one byte.
    Parser(QByteArrayView bytes, const ClassSet& known, Document& document)
        : m_begin(reinterpret_cast<const std::uint8_t*>(bytes.data())), m_at(m_begin),
          m_end(m_begin + bytes.size()), m_known(known), m_document(document),
          m_valueBudget(kValuesPerByte * bytes.size() + kSpareValues), m_indexById(bytes.size() + 1),
          m_layoutById(bytes.size() + 1)
    {}

    void run()
    {
        const qint32 rootId = readHeader();
        for (;;) {
            const auto kind = RecordKind(byte());
            // Reading stops here; bytes after the end marker are not looked at.
            if (kind == RecordKind::messageEnd)
                break;
            if (kind == RecordKind::library) {
                readLibrary();
                continue;
            }
            // Nulls, references and bare primitives make sense only inside an object, where
            // readValue takes them.
            if (!startsObject(kind))
                refuse(QStringLiteral("record kind %1 cannot stand alone").arg(int(kind)), 1);
            readObject(kind, 0);
        }
        // This must wait for the end marker, as only then is every object's id in the table.
        resolveReferences();
        const qint32 root = m_indexById.find(rootId);
        if (root < 0)
            refuse(QStringLiteral("the root object %1 is missing").arg(rootId), 0);
        m_document.m_root = root;
    }

private:
    // `back` is the number of bytes already read past the faulty field, so that the offset points
    // to its start. A bad count, for example, has just been read as four bytes and passes 4.
    [[noreturn]] void refuse(const QString& message, qint64 back) const
    {
        throw Refusal{message, qint64(m_at - m_begin) - back};
    }

    qint64 remaining() const { return m_end - m_at; }

    void need(qint64 count) const
    {
        // Comparing with what is left, and not moving the pointer first, keeps a large count from
        // running past the end of the buffer.
        if (count > remaining())
            refuse(QStringLiteral("the stream ends inside a record"), 0);
    }

    std::uint8_t byte()
    {
        need(1);
        return *m_at++;
    }

    template <class T>
    T raw()
    {
        need(sizeof(T));
        T value;
        // Fields lie at any address, so reading through a cast pointer would be undefined. The
        // bytes are taken in the machine's own order, which has to be little-endian as in the
        // stream.
        std::memcpy(&value, m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }

    qint32 int32() { return raw<qint32>(); }

    // A count of things that each take at least `bytesEach` bytes of what follows.
    qint32 count(qint64 bytesEach)
    {
        const qint32 value = int32();
        // The product is formed in 64 bits, so it cannot overflow. Callers rely on this test
        // before they reserve memory for the count.
        if (value < 0 || qint64(value) * bytesEach > remaining())
            refuse(QStringLiteral("a count of %1 does not fit in the stream").arg(value), 4);
        return value;
    }

    std::string_view lengthPrefixed()
    {
        quint32 length = 0;
        // Each byte carries seven bits, the lowest first, and its top bit says that another
        // follows. The bytes 0xAC 0x02 give 44 + 2 * 128 = 300.
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = byte();
            // Four bytes have supplied 28 bits, so the fifth may add only three, which keeps the
            // length within 31 bits. The test also refuses a fifth byte with its top bit set, so
            // the loop ends here at the latest.
            if (shift == 28 && part > 0x07)
                refuse(QStringLiteral("a string length is out of range"), 1);
            length |= quint32(part & 0x7f) << shift;
            if (!(part & 0x80))
                break;
        }
        need(length);
        // The view points into the stream and copies nothing. Text that must outlive the input
        // needs its own copy, such as the one addString makes.
        const std::string_view text(reinterpret_cast<const char*>(m_at), length);
        m_at += length;
        return text;
    }

    qint32 readHeader()
    {
        if (byte() != std::uint8_t(RecordKind::header))
            refuse(QStringLiteral("the stream does not start with a header"), 1);
        const qint32 rootId = int32();
        int32(); // the header id, which nothing reads
        const qint32 major = int32();
        const qint32 minor = int32();
        // Stepping back 8 bytes points to the major number, the first of the two.
        if (major != 1 || minor != 0)
            refuse(QStringLiteral("version %1.%2 of the format is unknown").arg(major).arg(minor), 8);
        return rootId;
    }

    void readLibrary()
    {
        const qint32 id = int32();
        lengthPrefixed(); // any library: classes are matched by their names
        // Kept so that checkLibrary can refuse a class whose library was not declared before it.
        // Declaring the same id again changes nothing.
        m_libraries.insert(id);
    }

    static bool startsObject(RecordKind kind)
    {
        // This list has to match the cases of readObject: a kind missing here is refused before
        // readObject sees it.
        switch (kind) {
        case RecordKind::classWithId:
        case RecordKind::systemClassWithMembers:
        case RecordKind::classWithMembers:
        case RecordKind::systemClassWithMembersAndTypes:
        case RecordKind::classWithMembersAndTypes:
        case RecordKind::objectString:
        case RecordKind::binaryArray:
        case RecordKind::arraySinglePrimitive:
        case RecordKind::arraySingleObject:
        case RecordKind::arraySingleString:
            return true;
        default:
            return false;
        }
    }

    // Adds an object and, for a non-zero id, makes it reachable by reference.
    qint32 addObject(Object::Kind kind, qint32 id, qint64 count)
    {
        // The budget is charged before the tables grow, so an excessive count is refused without
        // allocating for it.
        reserveValues(count);
        const auto index = qint32(m_document.m_objects.size());
        // The last field, detail, is set afterwards for strings, to a text index, and for records,
        // to a layout index. Arrays keep the -1.
        m_document.m_objects.push_back({kind, id, quint32(m_document.m_values.size()), quint32(count), -1});
        // All slots are set aside at once, before any nested object adds its own, so they stay
        // adjacent. A record of 3 members starting at value 10 owns 10 to 12, and the next
        // object's values begin at 13.
        m_document.m_values.resize(m_document.m_values.size() + count);
        if (id != 0 && !m_indexById.add(id, index))
            refuse(QStringLiteral("object %1 appears twice").arg(id), 0);
        return index;
    }

    void reserveValues(qint64 count)
    {
        // The extra one pays for the object itself, so objects without values count too.
        m_valueBudget -= count + 1;
        if (m_valueBudget < 0)
            refuse(QStringLiteral("the stream holds more values than its size allows"), 0);
    }

    // References from here and from valueAt hold only until the next object is added, since that
    // may move the storage. Slots are therefore passed around as indexes.
    Object& objectAt(qint32 index) { return m_document.m_objects[index]; }
    Value& valueAt(qint64 index) { return m_document.m_values[index]; }

    qint32 readObject(RecordKind kind, int depth)
    {
        // Each level of nesting uses the call stack, so depth is bounded here and not left to the
        // stream.
        if (depth > kMaxDepth)
            refuse(QStringLiteral("records nest deeper than %1").arg(kMaxDepth), 1);
        switch (kind) {
        case RecordKind::objectString: {
            // The id is read in its own statement because the order in which call arguments are
            // evaluated is unspecified; only the last field may be read inside the call.
            const qint32 id = int32();
            return addString(id, lengthPrefixed());
        }
        case RecordKind::classWithId: {
            const qint32 id = int32();
            const qint32 metadataId = int32();
            // A further object of a class names an earlier object in place of repeating the member
            // list. Only the object that spelled the class out is registered, so the id of another
            // borrower is unknown here.
            const qint32 layout = m_layoutById.find(metadataId);
            if (layout < 0)
                refuse(QStringLiteral("object %1 borrows the class of unknown object %2")
                           .arg(id)
                           .arg(metadataId),
                       8);
            return readMembers(id, layout, depth);
        }
        case RecordKind::systemClassWithMembers:
        case RecordKind::classWithMembers:
        case RecordKind::systemClassWithMembersAndTypes:
        case RecordKind::classWithMembersAndTypes:
            return readClass(kind, depth);
        case RecordKind::arraySinglePrimitive: {
            const qint32 id = int32();
            const qint32 length = count(1);
            return readPrimitiveItems(id, length, primitiveCode());
        }
        case RecordKind::arraySingleObject:
        case RecordKind::arraySingleString: {
            const qint32 id = int32();
            const qint32 length = count(1);
            return readRecordItems(id, length, depth);
        }
        case RecordKind::binaryArray:
            return readBinaryArray(depth);
        default:
            refuse(QStringLiteral("record kind %1 is not an object").arg(int(kind)), 1);
        }
    }

    qint32 addString(qint32 id, std::string_view utf8)
    {
        const qint32 index = addObject(Object::Kind::string, id, 0);
        // The size before the push is the index of the text about to be added.
        objectAt(index).detail = qint32(m_document.m_texts.size());
        m_document.m_texts.push_back(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        return index;
    }

    Primitive primitiveCode()
    {
        const std::uint8_t code = byte();
        if (!isPrimitiveCode(code))
            refuse(QStringLiteral("primitive type %1 is unknown").arg(code), 1);
        return Primitive(code);
    }

    MemberType memberTypeInfo(std::uint8_t code)
    {
        if (code > std::uint8_t(BinaryType::primitiveArray))
            refuse(QStringLiteral("member type %1 is unknown").arg(code), 0);
        MemberType type{BinaryType(code)};
        switch (type.binary) {
        case BinaryType::primitive:
        case BinaryType::primitiveArray:
            type.primitive = primitiveCode();
            // Only a member stored in place is tested. For a primitive array the code describes
            // items that arrive in a record of their own, and readPrimitiveItems tests them there.
            if (type.binary == BinaryType::primitive &&
                (type.primitive == Primitive::null || type.primitive == Primitive::string))
                refuse(QStringLiteral("a member cannot be typed as primitive %1").arg(int(type.primitive)),
                       1);
            break;
        case BinaryType::systemClass:
            type.className = lengthPrefixed();
            break;
        case BinaryType::userClass:
            // User classes carry a library id after the name; system classes have the name alone.
            type.className = lengthPrefixed();
            checkLibrary(int32());
            break;
        default:
            break;
        }
        return type;
    }

    void checkLibrary(qint32 id)
    {
        if (!m_libraries.contains(id))
            refuse(QStringLiteral("library %1 has not been declared").arg(id), 4);
    }

    qint32 readClass(RecordKind kind, int depth)
    {
        const bool system =
            kind == RecordKind::systemClassWithMembers || kind == RecordKind::systemClassWithMembersAndTypes;
        const bool typed = kind == RecordKind::systemClassWithMembersAndTypes ||
                           kind == RecordKind::classWithMembersAndTypes;

        const qint32 id = int32();
        ClassLayout layout;
        layout.name = lengthPrefixed();
        layout.plainName = plainTypeName(layout.name);
        layout.system = system;
        // The class is tested by its plain name before any of its members is read, and one
        // unexpected class ends the whole read.
        if (!m_known.contains(layout.plainName))
            refuse(
                QStringLiteral("class %1 is not expected here").arg(QString::fromStdString(layout.plainName)),
                0);
        // Every member name takes at least its one length byte, hence the 1.
        const qint32 memberCount = count(1);
        layout.memberNames.reserve(memberCount);
        for (qint32 i = 0; i < memberCount; ++i)
            layout.memberNames.emplace_back(lengthPrefixed());
        // Without type information memberTypes stays empty, which readMembers takes to mean that
        // every member is a full record.
        if (typed) {
            need(memberCount);
            // All the codes come first and their details follow in the same order, so the codes
            // are set aside before memberTypeInfo reads on.
            std::vector<std::uint8_t> codes(m_at, m_at + memberCount);
            m_at += memberCount;
            layout.memberTypes.reserve(memberCount);
            for (const std::uint8_t code : codes)
                layout.memberTypes.push_back(memberTypeInfo(code));
        }
        if (!system)
            checkLibrary(int32());

        const auto layoutIndex = qint32(m_document.m_layouts.size());
        m_document.m_layouts.push_back(std::move(layout));
        // Registered before the members are read, because a nested member may borrow this very
        // class, as the next node of a linked list does.
        m_layoutById.set(id, layoutIndex);
        return readMembers(id, layoutIndex, depth);
    }

    qint32 readMembers(qint32 id, qint32 layoutIndex, int depth)
    {
        const ClassLayout& layout = m_document.m_layouts[layoutIndex];
        const auto memberCount = qint64(layout.memberNames.size());
        // A record that borrows its class takes 9 bytes but may have many members, and no count in
        // it has been tested. Every member needs at least one byte, so a larger number cannot fit.
        if (memberCount > remaining())
            refuse(QStringLiteral("object %1 has more members than bytes left").arg(id), 0);
        const qint32 index = addObject(Object::Kind::record, id, memberCount);
        objectAt(index).detail = layoutIndex;
        const qint64 first = objectAt(index).first;
        for (qint64 i = 0; i < memberCount; ++i) {
            // The layout stays where it is: layouts are only added, and this one is reached by index.
            const ClassLayout& current = m_document.m_layouts[layoutIndex];
            // Members typed as primitive are stored bare, without a record kind in front. All
            // others start with one and go through readValue.
            if (!current.memberTypes.empty() && current.memberTypes[i].binary == BinaryType::primitive)
                readPrimitive(first + i, current.memberTypes[i].primitive);
            else
                readValue(first + i, depth, false);
        }
        return index;
    }

    qint32 readBinaryArray(int depth)
    {
        const qint32 id = int32();
        const std::uint8_t shape = byte();
        if (shape > std::uint8_t(ArrayShape::rectangularOffset))
            refuse(QStringLiteral("array shape %1 is unknown").arg(shape), 1);
        const qint32 rank = int32();
        // With one dimension, exactly one length follows and at most one lower bound, which the
        // reads below count on.
        if (rank != 1)
            refuse(QStringLiteral("arrays of %1 dimensions are not supported").arg(rank), 4);
        const qint32 length = count(1);
        // Shapes from singleOffset up store lower bounds. The four bytes must be consumed, or the
        // item type would be read from the wrong place.
        if (shape >= std::uint8_t(ArrayShape::singleOffset))
            int32(); // the lower bound, which changes nothing about the items
        const MemberType items = memberTypeInfo(byte());
        if (items.binary == BinaryType::primitive)
            return readPrimitiveItems(id, length, items.primitive);
        return readRecordItems(id, length, depth);
    }

    qint32 readPrimitiveItems(qint32 id, qint32 length, Primitive type)
    {
        if (type == Primitive::null || type == Primitive::string)
            refuse(QStringLiteral("an array cannot hold primitive %1").arg(int(type)), 1);
        // Tested before the slots are set aside: 1000 items of int32 need 4000 bytes. Types of
        // varying length count as one byte each, the least they can take.
        need(qint64(length) * std::max(primitiveSize(type), 1));
        const qint32 index = addObject(Object::Kind::array, id, length);
        const qint64 first = objectAt(index).first;
        for (qint64 i = 0; i < length; ++i)
            readPrimitive(first + i, type);
        return index;
    }

    qint32 readRecordItems(qint32 id, qint32 length, int depth)
    {
        const qint32 index = addObject(Object::Kind::array, id, length);
        const qint64 first = objectAt(index).first;
        // Each call fills at least one slot and at most those left, so the loop ends exactly at
        // length. For 5 items, two strings and a run of 3 nulls take i through 1, 2 and 5.
        for (qint64 i = 0; i < length;)
            i += readValue(first + i, depth, true, length - i);
        return index;
    }

    // Reads the record that holds one value into `slot`; returns how many slots it filled, which a run of
    // nulls in an array may make more than one.
    qint64 readValue(qint64 slot, int depth, bool inArray, qint64 slotsLeft = 1)
    {
        // Library declarations may stand in front of the value; they fill no slot, so the loop
        // goes on to the next record.
        for (;;) {
            const auto kind = RecordKind(byte());
            switch (kind) {
            case RecordKind::library:
                readLibrary();
                continue;
            case RecordKind::objectNull:
                // Nothing is written: the slot keeps the state it was created with.
                return 1;
            case RecordKind::objectNullMultiple256:
            case RecordKind::objectNullMultiple: {
                // A member has a single slot, so only an array can take a run.
                if (!inArray)
                    refuse(QStringLiteral("a run of nulls outside an array"), 1);
                // The two kinds differ only in the width of their count, one byte or four.
                const qint64 nulls = kind == RecordKind::objectNullMultiple256 ? byte() : int32();
                // A run of zero or fewer would stall the caller's loop or move it backwards; one
                // that is too long would spill into another object's slots.
                if (nulls < 1 || nulls > slotsLeft)
                    refuse(QStringLiteral("a run of %1 nulls overflows its array").arg(nulls), 1);
                return nulls;
            }
            case RecordKind::memberReference: {
                const qint32 id = int32();
                Value& value = valueAt(slot);
                value.kind = Value::Kind::object;
                // This is still an id. The slot is noted so that resolveReferences can put the
                // index in its place.
                value.object = id;
                m_references.push_back(slot);
                return 1;
            }
            case RecordKind::memberPrimitiveTyped:
                readPrimitive(slot, primitiveCode());
                return 1;
            default:
                if (!startsObject(kind))
                    refuse(QStringLiteral("record kind %1 cannot hold a value").arg(int(kind)), 1);
                // The nested object is read before valueAt is called, since its own values may
                // move the table and leave an earlier reference dangling. The result is already an
                // index, so this slot is not listed among the references.
                const qint32 object = readObject(kind, depth + 1);
                Value& value = valueAt(slot);
                value.kind = Value::Kind::object;
                value.object = object;
                return 1;
            }
        }
    }

    void readPrimitive(qint64 slot, Primitive type)
    {
        // The value is built in a local and stored at the end, because addString adds to the
        // document's tables on the way.
        Value read;
        read.primitive = type;
        switch (type) {
        case Primitive::boolean:
            read.kind = Value::Kind::boolean;
            read.boolean = byte() != 0;
            break;
        case Primitive::byte:
            setUnsigned(read, raw<std::uint8_t>());
            break;
        case Primitive::uint16:
            setUnsigned(read, raw<quint16>());
            break;
        case Primitive::uint32:
            setUnsigned(read, raw<quint32>());
            break;
        case Primitive::uint64:
            setUnsigned(read, raw<quint64>());
            break;
        case Primitive::sbyte:
            setSigned(read, raw<std::int8_t>());
            break;
        case Primitive::int16:
            setSigned(read, raw<qint16>());
            break;
        case Primitive::int32:
            setSigned(read, raw<qint32>());
            break;
        // Time spans and dates keep their raw 64 bits as a signed number; only the primitive field
        // tells them from plain integers.
        case Primitive::int64:
        case Primitive::timeSpan:
        case Primitive::dateTime:
            setSigned(read, raw<qint64>());
            break;
        case Primitive::float32:
            read.kind = Value::Kind::real;
            read.real = raw<float>();
            break;
        case Primitive::float64:
            read.kind = Value::Kind::real;
            read.real = raw<double>();
            break;
        case Primitive::character:
            setUnsigned(read, character());
            break;
        // Decimals are written as text and stay text, which loses no digits. The id 0 keeps the
        // new string out of the id table, and the value leads to it directly by index.
        case Primitive::decimal:
        case Primitive::string:
            read.kind = Value::Kind::object;
            read.object = addString(0, lengthPrefixed());
            break;
        // Neither takes any bytes, so only the primitive field is set.
        case Primitive::null:
        case Primitive::none:
            break;
        }
        valueAt(slot) = read;
    }

    static void setSigned(Value& value, qint64 number)
    {
        value.kind = Value::Kind::integer;
        value.integer = number;
    }

    static void setUnsigned(Value& value, quint64 number)
    {
        value.kind = Value::Kind::unsignedInteger;
        value.unsignedInteger = number;
    }

    // One character, written as its UTF-8 bytes.
    char32_t character()
    {
        const std::uint8_t lead = byte();
        // The lead byte tells how many more follow. Values from 0x80 to 0xbf occur only inside a
        // character and cannot start one.
        const int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
        if (extra < 0)
            refuse(QStringLiteral("a character is not UTF-8"), 1);
        // The mask keeps the lead byte's payload. For 0xC3 0xA9, extra is 1 and the mask 0x1f,
        // leaving 3; the next byte adds 0x29, which gives 0xE9, the letter é.
        char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int i = 0; i < extra; ++i)
            code = (code << 6) | (byte() & 0x3f);
        return code;
    }

    void resolveReferences()
    {
        // Each slot is listed once, so no index is mistaken for an id and looked up again.
        for (const qint64 slot : m_references) {
            Value& value = valueAt(slot);
            const qint32 target = m_indexById.find(value.object);
            // Thrown directly with -1, since the read position is now at the end of the stream and
            // says nothing about where the reference stood.
            if (target < 0)
                throw Refusal{QStringLiteral("a reference leads to missing object %1").arg(value.object), -1};
            value.object = target;
        }
    }

    // These three point into the caller's bytes. The position never passes the end, because need
    // is called before every step forward.
    const std::uint8_t* m_begin;
    const std::uint8_t* m_at;
    const std::uint8_t* m_end;
    const ClassSet& m_known;
    Document& m_document;
    // This only falls, over the whole stream, so many small objects are limited just as one large
    // array is.
    qint64 m_valueBudget;
    IdTable m_indexById;
    IdTable m_layoutById;
    std::unordered_set<qint32> m_libraries;
    // The values that still hold an object id in place of an index.
    std::vector<qint64> m_references;
};

Result<Document> Document::read(QByteArrayView bytes, const ClassSet& known)
{
    // Filled in place by the parser and dropped on any error, so a caller gets a complete document
    // or none.
    Document document;
    try {
        Parser(bytes, known, document).run();
    } catch (const Refusal& refusal) {
        return Error{refusal.message, refusal.offset};
    } catch (const std::bad_alloc&) {
        // An input within the limits can still ask for more memory than there is; that too becomes
        // an ordinary error.
        return Error{QStringLiteral("the stream is too large to read"), -1};
    }
    return document;
}

} // namespace lurova::nrbf
