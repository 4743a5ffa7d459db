// Records in the binary object-graph stream of the save file and the content packages: a record is a class
// of our library, named by its record info, with its fields as members in declaration order; an enumeration
// is a class with the one member "value__"; a std::vector is a generic list (_items, _size, _version), a
// lurova::Array a single-dimensional array, and std::optional or a null std::shared_ptr a null.
//
//     QByteArray bytes = nrbf::writeNrbf(player);
//     nrbf::Result<PlayerData> back = nrbf::readNrbf<PlayerData>(bytes);
//
// Reading accepts only the classes that the target type can hold, and matches members to fields by name:
// a member that the record lacks is skipped, a field that the stream lacks keeps its default.
#pragma once

#include "model/Record.h"
#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfWriter.h"

#include <functional>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace lurova::nrbf {

// The library that our streams name for every record class.
inline constexpr std::string_view kRecordLibrary =
    "Lurova.Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace detail {

// The stream tells a list from an array.
template <class T>
using IsList = IsVector<T>;

// What an optional value or a shared pointer holds.
template <class T>
struct Held {
    using type = T;
};
// One layer is taken off at a time; the naming templates call themselves on the held type, so
// nested wrappers come off in turn.
template <class T>
struct Held<std::optional<T>> {
    using type = T;
};
template <class T>
struct Held<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
using HeldType = typename Held<T>::type;

// Matches the exact type, with no conversions. Strings, enumerations, records and containers give
// `none`, which is what sends them to the other branches of the templates below.
template <class T>
constexpr Primitive primitiveOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return Primitive::boolean;
    else if constexpr (std::is_same_v<T, quint8>)
        return Primitive::byte;
    else if constexpr (std::is_same_v<T, qint8>)
        return Primitive::sbyte;
    else if constexpr (std::is_same_v<T, qint16>)
        return Primitive::int16;
    else if constexpr (std::is_same_v<T, quint16>)
        return Primitive::uint16;
    else if constexpr (std::is_same_v<T, qint32>)
        return Primitive::int32;
    else if constexpr (std::is_same_v<T, quint32>)
        return Primitive::uint32;
    else if constexpr (std::is_same_v<T, qint64>)
        return Primitive::int64;
    else if constexpr (std::is_same_v<T, quint64>)
        return Primitive::uint64;
    else if constexpr (std::is_same_v<T, float>)
        return Primitive::float32;
    else if constexpr (std::is_same_v<T, double>)
        return Primitive::float64;
    else
        return Primitive::none;
}

template <class T>
concept PrimitiveField = primitiveOf<T>()
!= Primitive::none;

// What a null in the stream can stand for.
template <class T>
concept Nullable = IsOptional<T>::value || IsShared<T>::value;

template <class T>
constexpr std::string_view systemName()
{
    constexpr Primitive type = primitiveOf<T>();
    if constexpr (std::is_same_v<T, QString>)
        return "System.String";
    else if constexpr (type == Primitive::boolean)
        return "System.Boolean";
    else if constexpr (type == Primitive::byte)
        return "System.Byte";
    else if constexpr (type == Primitive::sbyte)
        return "System.SByte";
    else if constexpr (type == Primitive::int16)
        return "System.Int16";
    else if constexpr (type == Primitive::uint16)
        return "System.UInt16";
    else if constexpr (type == Primitive::int32)
        return "System.Int32";
    else if constexpr (type == Primitive::uint32)
        return "System.UInt32";
    else if constexpr (type == Primitive::int64)
        return "System.Int64";
    else if constexpr (type == Primitive::uint64)
        return "System.UInt64";
    else if constexpr (type == Primitive::float32)
        return "System.Single";
    else
        return "System.Double";
}

// Joins pieces of a name. (GCC 12 warns falsely on chains of std::string additions.)
inline std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string whole;
    for (const std::string_view piece : pieces)
        whole.append(piece);
    return whole;
}

// Declared ahead because the naming is mutually recursive: a list's name holds its item's
// qualified name, and that item may itself be a list. The calls pass no function arguments, so the
// templates must be visible before `qualifiedName` uses them.
template <class T>
std::string typeName();
template <class T>
bool inSystemLibrary();

// The name that a generic argument carries: the type's full name and its assembly.
template <class T>
std::string qualifiedName()
{
    return joined({typeName<T>(), ", ", inSystemLibrary<T>() ? kSystemLibrary : kRecordLibrary});
}

// For an item type QString this gives kListClass, then "[[System.String, ", then kSystemLibrary,
// then "]]". The item's library is part of the list's name, so changing kRecordLibrary also
// changes the names of all lists of records.
template <class T>
std::string listName()
{
    return joined({kListClass, "[[", qualifiedName<T>(), "]]"});
}

// The full name of a type, as a class record or an array's item type names it.
template <class T>
std::string typeName()
{
    // An optional or shared value goes by the name of what it holds, since the stream marks
    // absence with a null and not with a type of its own. An Array derives from std::vector but
    // does not match IsList, which looks at the exact type, so it reaches its own branch.
    if constexpr (Nullable<T>)
        return typeName<HeldType<T>>();
    else if constexpr (Record<T>)
        return std::string(RecordInfo<T>::className);
    else if constexpr (NamedEnum<T>)
        return std::string(EnumInfo<T>::className);
    else if constexpr (IsList<T>::value)
        return listName<typename T::value_type>();
    else if constexpr (IsArray<T>::value)
        return joined({typeName<typename T::value_type>(), "[]"});
    else
        return std::string(systemName<T>());
}

// A list belongs to the system library whatever it holds, while an array belongs where its item
// does. So a std::vector of a record gives true and a lurova::Array of the same record gives
// false.
template <class T>
bool inSystemLibrary()
{
    if constexpr (Nullable<T>)
        return inSystemLibrary<HeldType<T>>();
    else if constexpr (Record<T> || NamedEnum<T>)
        return false;
    else if constexpr (IsArray<T>::value)
        return inSystemLibrary<typename T::value_type>();
    else
        return true;
}

template <class T>
MemberType classType()
{
    return {inSystemLibrary<T>() ? BinaryType::systemClass : BinaryType::userClass, Primitive::none,
            typeName<T>()};
}

// Tells how a member or an array's item is declared, which must agree with what
// GraphWriter::member writes for the same type. Enumerations, records, lists and arrays of
// anything but strings and primitives are declared by class name.
template <class T>
MemberType memberType()
{
    if constexpr (Nullable<T>) {
        // A std::optional<int> field therefore stops the build here instead of producing a stream
        // that cannot express its absence.
        static_assert(!PrimitiveField<HeldType<T>> && !NamedEnum<HeldType<T>>,
                      "the stream writes numbers, flags and enumerations in place, where null cannot stand");
        return memberType<HeldType<T>>();
    } else if constexpr (PrimitiveField<T>) {
        return {BinaryType::primitive, primitiveOf<T>()};
    } else if constexpr (std::is_same_v<T, QString>) {
        return {BinaryType::string};
    } else if constexpr (IsArray<T>::value) {
        using Item = typename T::value_type;
        if constexpr (std::is_same_v<Item, QString>)
            return {BinaryType::stringArray};
        else if constexpr (PrimitiveField<Item>)
            return {BinaryType::primitiveArray, primitiveOf<Item>()};
        else
            return classType<T>();
    } else {
        return classType<T>();
    }
}

// Built once for each type and handed out by reference from then on. The members stand in the
// order in which GraphWriter::object writes the values, so the two must change together. Only the
// names of member types are asked for, never their shapes, so a record that holds a list of itself
// does not re-enter its own initialisation.
template <class T>
const ClassShape& shapeOf()
{
    static const ClassShape shape = [] {
        ClassShape made;
        if constexpr (Record<T>) {
            made.name = RecordInfo<T>::className;
            std::apply(
                [&](const auto&... fields) {
                    ((made.memberNames.emplace_back(fields.name),
                      made.memberTypes.push_back(
                          memberType<typename std::decay_t<decltype(fields)>::Type>())),
                     ...);
                },
                RecordInfo<T>::fields());
        } else if constexpr (NamedEnum<T>) {
            made.name = EnumInfo<T>::className;
            made.memberNames = {std::string(kEnumValueMember)};
            // Declared as a 32-bit number whatever the enumeration's underlying type, to match the
            // qint32 that the writer puts out.
            made.memberTypes = {{BinaryType::primitive, Primitive::int32}};
        } else {
            static_assert(IsList<T>::value);
            made.name = listName<typename T::value_type>();
            made.system = true;
            // The writer follows this order with a reference to the entries, the count and a zero.
            // The reader looks up only the first two, by name.
            made.memberNames = {"_items", "_size", "_version"};
            made.memberTypes = {memberType<lurova::Array<typename T::value_type>>(),
                                {BinaryType::primitive, Primitive::int32},
                                {BinaryType::primitive, Primitive::int32}};
        }
        return made;
    }();
    return shape;
}

// Walks the type, not a value, so the set covers each class that a T could hold even when a given
// stream has none of it. Strings and primitives add nothing.
template <class T>
void collectClasses(ClassSet& classes)
{
    if constexpr (Nullable<T>) {
        collectClasses<HeldType<T>>(classes);
    } else if constexpr (Record<T>) {
        // A class already in the set ends the walk here. Without this, a record that reaches
        // itself through a list or a shared pointer would recurse without end.
        if (!classes.emplace(RecordInfo<T>::className).second)
            return;
        std::apply(
            [&](const auto&... fields) {
                (collectClasses<typename std::decay_t<decltype(fields)>::Type>(classes), ...);
            },
            RecordInfo<T>::fields());
    } else if constexpr (NamedEnum<T>) {
        classes.emplace(EnumInfo<T>::className);
    } else if constexpr (IsList<T>::value) {
        // Stored in the shortened form that plainTypeName gives, the same form that
        // GraphReader::list compares with a layout's plain name.
        classes.insert(plainTypeName(typeName<T>()));
        collectClasses<typename T::value_type>(classes);
    } else if constexpr (IsArray<T>::value) {
        collectClasses<typename T::value_type>(classes);
    }
}

// Lays a value out object by object: each object is followed by the objects that it refers to, in the order
// of its references, each with its own. A reader that fills records in the same order then walks the stream
// from front to back, which keeps a large package quick to read.
class GraphWriter {
public:
    // The root's id is taken first because the header names it. Queued writes refer to `root` by
    // address, and all of them run before `finish`, so the caller's object need only stay
    // unchanged during this call.
    template <class T>
    QByteArray write(const T& root)
    {
        const qint32 id = m_out.newId();
        m_out.header(id);
        withReferred([&] { object(id, root); });
        return m_out.finish();
    }

private:
    // Writes what stands in the owner's own place: the value itself for primitives, strings and
    // enumerations, a reference for anything else. Referred objects are only queued here, since
    // another object cannot start while the owner's members are still being written.
    template <class T>
    void member(const T& value)
    {
        if constexpr (PrimitiveField<T>) {
            if constexpr (std::is_same_v<T, bool>)
                m_out.boolean(value);
            else
                m_out.primitive(value);
        } else if constexpr (std::is_same_v<T, QString>) {
            m_out.string(value);
        } else if constexpr (NamedEnum<T>) {
            // The enumeration is written at once inside its owner, under a negated id, with no
            // reference to it and nothing queued.
            m_out.beginObject(shapeOf<T>(), -m_out.newId());
            m_out.primitive(qint32(value));
        } else if constexpr (IsOptional<T>::value) {
            if (value)
                member(*value);
            else
                m_out.nulls(1);
        } else if constexpr (IsShared<T>::value) {
            if (!value) {
                m_out.nulls(1);
                return;
            }
            // Keyed by the address held, so two holders of one object produce one object and two
            // references. The id is stored before the object is written, so a cycle of shared
            // pointers ends in a reference here; GraphReader refuses such a cycle when it reads it
            // back.
            const auto [known, added] = m_shared.try_emplace(value.get(), 0);
            if (added) {
                // `later` only queues work and does not touch m_shared, so `known` is still valid
                // when the id is stored.
                known->second = later(*value);
            }
            m_out.reference(known->second);
        } else {
            m_out.reference(later(value));
        }
    }

    // Gives `value` an id now and writes it after the object that refers to it.
    template <class T>
    qint32 later(const T& value)
    {
        const qint32 id = m_out.newId();
        // The closure keeps the address of `value`, not a copy, so callers must pass something
        // that lives inside the graph and never a temporary.
        m_pending.push_back([this, id, &value] { withReferred([&] { object(id, value); }); });
        return id;
    }

    // Writes one object, then the objects that its references gave ids to.
    template <class Write>
    void withReferred(const Write& write)
    {
        // Example: A refers to B and C, and B refers to D. Writing A queues B and C; B is written
        // and queues D, which is written before the loop returns to C. The stream's order is A, B,
        // D, C.
        const std::size_t mark = m_pending.size();
        write();
        // Moved into a local list because each of these writes queues more entries in m_pending,
        // and that can reallocate the vector while it is being walked.
        std::vector<std::function<void()>> referred(
            std::make_move_iterator(m_pending.begin() + qsizetype(mark)),
            std::make_move_iterator(m_pending.end()));
        m_pending.resize(mark);
        for (const auto& next : referred)
            next();
    }

    template <class T>
    void object(qint32 id, const T& value)
    {
        if constexpr (Record<T>) {
            m_out.beginObject(shapeOf<T>(), id);
            forEachField(value, [this](std::string_view, const auto& field) { member(field); });
        } else if constexpr (IsList<T>::value) {
            // A list takes two objects: the list itself, and the array that holds its entries. The
            // array's id is drawn now because `_items` comes first, but its contents wait in the
            // queue like any other referred object.
            m_out.beginObject(shapeOf<T>(), id);
            const qint32 items = m_out.newId();
            m_out.reference(items);
            m_out.primitive(qint32(value.size()));
            // The `_version` member, written as zero for each list.
            m_out.primitive(qint32(0));
            m_pending.push_back([this, items, &value] { withReferred([&] { array(items, value); }); });
        } else {
            static_assert(IsArray<T>::value, "the stream holds records, lists and arrays as objects");
            array(id, value);
        }
    }

    // Serves both a bare lurova::Array and the storage behind a list, whose length is exactly the
    // number of entries, with no spare room.
    template <class Items>
    void array(qint32 id, const Items& items)
    {
        using Item = typename Items::value_type;
        const auto length = qint32(items.size());
        if constexpr (std::is_same_v<Item, QString>) {
            m_out.stringArray(id, length);
            for (const QString& item : items)
                m_out.string(item);
        } else if constexpr (PrimitiveField<Item>) {
            m_out.primitiveArray(id, primitiveOf<Item>(), length);
            // Entries may be copied here because a primitive goes straight into the stream. The
            // branch below must walk by reference, since `later` keeps the address of what it is
            // given.
            for (const Item item : items)
                member(item);
        } else {
            m_out.objectArray(id, memberType<Item>(), length);
            // Neighbouring nulls are gathered into one entry: a, null, null, b, null is written as
            // a, nulls(2), b, nulls(1). A run must be written out before the next present entry,
            // or that entry would land at the wrong index.
            qint32 nulls = 0;
            for (const Item& item : items) {
                if constexpr (Nullable<Item>) {
                    if (!item) {
                        ++nulls;
                        continue;
                    }
                }
                if (nulls > 0)
                    m_out.nulls(std::exchange(nulls, 0));
                member(item);
            }
            // A run that reaches the end has no later entry to push it out, and the declared
            // length counts those nulls too.
            if (nulls > 0)
                m_out.nulls(nulls);
        }
    }

    StreamWriter m_out{kRecordLibrary};
    // Writes that are queued but not yet run; each one points into the value being written.
    std::vector<std::function<void()>> m_pending;
    // From an object's address to its id. It lasts as long as the writer, so ids are shared across
    // the whole stream and not just within one owner.
    std::unordered_map<const void*, qint32> m_shared;
};

// Fills values from a document that the reader accepted.
class GraphReader {
public:
    // Both allowances grow with the size of the document. A stream of 1000 values may make 8 *
    // 1000 + 16384 = 24384 visits and fill 256 * 1000 + 16777216 = 17033216 bytes of entries. The
    // document is held by reference and must outlive the reader.
    explicit GraphReader(const Document& document)
        : m_document(document), m_layouts(std::size_t(document.layoutCount())),
          m_visits(kVisitsPerValue * document.valueCount() + kSpareVisits),
          m_memory(kBytesPerValue * document.valueCount() + kSpareBytes)
    {}

    // Wraps the root's index in a reference made on the spot, so that the root goes through the
    // same kind and class checks as any field.
    template <class T>
    bool root(T& out)
    {
        Value root;
        root.kind = Value::Kind::object;
        root.object = m_document.rootIndex();
        return value(root, out, 0);
    }

    const Error& error() const { return m_error; }

private:
    // A shared or repeated object is filled at each use that is not a shared pointer; this bounds the work
    // that a small stream can ask for.
    static constexpr qint64 kVisitsPerValue = 8;
    static constexpr qint64 kSpareVisits = 1 << 14;
    // Entries that the stream leaves null still take a whole record each when they are filled in.
    static constexpr qint64 kBytesPerValue = 256;
    static constexpr qint64 kSpareBytes = 16 << 20;

    static QString text(std::string_view name)
    {
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }

    bool fail(const QString& message)
    {
        m_error.message = message;
        return false;
    }

    // The one way into each target, so depth and visits are checked for all of them. Kinds must
    // match exactly: a whole number is not accepted for a float field, nor a number for a flag. On
    // failure the target may be left partly filled.
    template <class T>
    bool value(const Value& in, T& out, int depth)
    {
        if (depth > kMaxDepth)
            return fail(QStringLiteral("objects nest deeper than %1").arg(kMaxDepth));
        if (--m_visits < 0)
            return fail(QStringLiteral("the stream refers to its objects too often"));

        if constexpr (std::is_same_v<T, bool>) {
            if (in.kind != Value::Kind::boolean)
                return fail(QStringLiteral("a flag holds something else"));
            out = in.boolean;
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (in.kind != Value::Kind::real)
                return fail(QStringLiteral("a number with a fraction holds something else"));
            out = T(in.real);
            return true;
        } else if constexpr (PrimitiveField<T>) {
            return integer(in, out);
        } else if constexpr (std::is_same_v<T, QString>) {
            if (in.isNull()) {
                out.clear();
                return true;
            }
            const Object* string = m_document.objectOf(in);
            if (!string || string->kind != Object::Kind::string)
                return fail(QStringLiteral("a text holds something else"));
            // A text used in one place is decoded directly. One that is used repeatedly is decoded
            // once and kept in m_texts, and the later copies share its characters, as QString
            // copies do.
            if (!Document::isShared(*string)) {
                out = m_document.text(*string);
                return true;
            }
            const auto [known, added] = m_texts.try_emplace(in.object);
            if (added)
                known->second = m_document.text(*string);
            out = known->second;
            return true;
        } else if constexpr (NamedEnum<T>) {
            return enumeration(in, out);
        } else if constexpr (IsOptional<T>::value) {
            if (in.isNull()) {
                out.reset();
                return true;
            }
            // Starts from a default-made value, so members that the stream lacks have their
            // defaults. The depth stays the same because the wrapper is not a level of nesting,
            // though it does cost a visit.
            out = typename T::value_type{};
            return value(in, *out, depth);
        } else if constexpr (IsShared<T>::value) {
            return shared(in, out, depth);
        } else if constexpr (Record<T>) {
            return record(in, out, depth);
        } else if constexpr (IsList<T>::value) {
            return list(in, out, depth);
        } else {
            static_assert(IsArray<T>::value, "a field of a type that the stream cannot hold");
            if (in.isNull()) {
                out.clear();
                return true;
            }
            const Object* array = m_document.objectOf(in);
            if (!array || array->kind != Object::Kind::array)
                return fail(QStringLiteral("an array holds something else"));
            return items(m_document.values(*array), array->count, out, depth);
        }
    }

    template <class T>
    bool integer(const Value& in, T& out)
    {
        using Limits = std::numeric_limits<T>;
        // True for qint64 and quint64. For quint64 the upper bound cast to qint64 would become -1
        // and refuse every number from zero up, so the comparison is skipped; a qint64 value
        // cannot exceed either type's maximum anyway.
        constexpr bool widest = quint64(Limits::max()) >= quint64(std::numeric_limits<qint64>::max());
        if (in.kind == Value::Kind::integer && in.integer >= qint64(Limits::min()) &&
            (widest || in.integer <= qint64(Limits::max()))) {
            out = T(in.integer);
            return true;
        }
        // Unsigned values need only the upper check. 3000000000 fits a quint32, but is refused for
        // a qint32, whose maximum is 2147483647.
        if (in.kind == Value::Kind::unsignedInteger && in.unsignedInteger <= quint64(Limits::max())) {
            out = T(in.unsignedInteger);
            return true;
        }
        return fail(QStringLiteral("a whole number holds something else or is out of range"));
    }

    // Accepts either a bare number or an object of the enumeration's class, whose "value__" member
    // is then read in its place. `out` changes only once the number has passed the range check.
    template <class T>
    bool enumeration(const Value& in, T& out)
    {
        static constexpr std::array<std::string_view, 1> kMembers{kEnumValueMember};
        const Value* number = &in;
        if (const Object* boxed = m_document.objectOf(in)) {
            const std::vector<int>* found = boxed->kind == Object::Kind::record
                                                ? positions<T>(*boxed, EnumInfo<T>::className, kMembers)
                                                : nullptr;
            if (!found || found->at(0) < 0)
                return fail(QStringLiteral("an enumeration holds something else"));
            number = &m_document.values(*boxed)[found->at(0)];
        }
        // A stream may hold a number that names no enumerator. A scoped enumeration holds every value of its
        // underlying type, so the number is kept as it is, and the rules that read it treat it as unknown.
        static_assert(!std::is_convertible_v<T, std::underlying_type_t<T>>,
                      "stored enumerations are scoped, so that any stored number is a valid value");
        qint32 raw = 0;
        if (!integer(*number, raw))
            return false;
        out = static_cast<T>(raw);
        return true;
    }

    // Gives all holders of one stream object the same C++ object, so sharing survives a write and
    // a read.
    template <class T>
    bool shared(const Value& in, std::shared_ptr<T>& out, int depth)
    {
        if (in.isNull()) {
            out.reset();
            return true;
        }
        if (in.kind != Value::Kind::object)
            return fail(QStringLiteral("an object holds something else"));
        // Each instantiation has its own static, so its address serves as an identity for T. The
        // stored pointer has lost its type, and the cast below is valid only when this tag
        // matches.
        static constexpr char kTag = 0;
        const auto known = m_shared.find(in.object);
        if (known != m_shared.end()) {
            if (known->second.tag != &kTag)
                return fail(QStringLiteral("one object stands for two kinds of thing"));
            out = std::static_pointer_cast<T>(known->second.object);
            return true;
        }
        // The object is noted as being filled before its members are read, so a reference back to
        // it is caught here. Otherwise the two would own each other and never be freed.
        if (!m_filling.insert(in.object).second)
            return fail(QStringLiteral("an object contains itself"));
        auto made = std::make_shared<T>();
        const bool filled = value(in, *made, depth);
        m_filling.erase(in.object);
        if (!filled)
            return false;
        // Entered only when complete, so no other holder receives a half-filled object. The entry
        // is looked up afresh because filling may have added others to m_shared and made `known`
        // stale.
        m_shared.emplace(in.object, SharedObject{made, &kTag});
        out = std::move(made);
        return true;
    }

    template <class T>
    bool record(const Value& in, T& out, int depth)
    {
        if (in.isNull()) {
            // A record held by value cannot be null, so a null reference becomes a record with its
            // defaults.
            out = T{};
            return true;
        }
        const Object* object = m_document.objectOf(in);
        if (!object || object->kind != Object::Kind::record)
            return fail(QStringLiteral("a %1 holds something else").arg(text(RecordInfo<T>::className)));
        const std::vector<int>* found = positions<T>(*object, RecordInfo<T>::className, fieldNames<T>());
        if (!found)
            return fail(QStringLiteral("a %1 holds a %2")
                            .arg(text(RecordInfo<T>::className),
                                 QString::fromStdString(m_document.layout(*object).name)));
        const auto values = m_document.values(*object);
        // The shared answer for a second target of the class may change while the fields are filled.
        std::vector<int> copy;
        // `positions` may answer with m_scratch, which a nested record can overwrite while this
        // one is being filled; that answer is copied. Any other answer stays put, because
        // m_layouts never changes its size and an owner's list is filled only once.
        const std::vector<int>& members = found == &m_scratch ? (copy = *found) : *found;
        bool ok = true;
        std::size_t field = 0;
        forEachField(out, [&](std::string_view name, auto& target) {
            // The positions and the fields both follow the record's `fields()` order, so one
            // running index pairs them. The visit cannot be broken off, so after a failure `ok`
            // makes the remaining fields pass untouched.
            const int member = members[field++];
            if (ok && member >= 0 && !value(values[member], target, depth + 1)) {
                // Each level puts its own name in front, giving a path such as
                // "ReadingLocks.locks: ReadingLocks+Lock.gold: " before the reason. The three
                // texts go to one `arg` call, so a "%1" inside a name from the stream is not
                // replaced in turn.
                m_error.message = QStringLiteral("%1.%2: %3")
                                      .arg(text(RecordInfo<T>::className), text(name), m_error.message);
                ok = false;
            }
        });
        return ok;
    }

    // Where this object's class keeps the named members (-1 for one that it lacks), or nullptr when the class
    // is not `className`. Worked out once per class of the stream and kind of target.
    template <class Target, class Names>
    const std::vector<int>* positions(const Object& object, std::string_view className, const Names& names)
    {
        static constexpr char kTag = 0;
        LayoutOwner& owner = m_layouts[object.detail];
        // The first target that matched this class owns the slot, and its later objects skip both
        // the name comparison and the member search.
        if (owner.tag == &kTag)
            return &owner.members;
        const ClassLayout& layout = m_document.layout(object);
        // A mismatch leaves the slot unclaimed, so a later target of the right class can still
        // take it.
        if (layout.plainName != className)
            return nullptr;
        if (owner.tag != nullptr) {
            // Two targets of one class name: rare enough to work out each time.
            m_scratch.clear();
            for (const std::string_view name : names)
                m_scratch.push_back(layout.memberIndex(name));
            return &m_scratch;
        }
        owner.tag = &kTag;
        for (const std::string_view name : names)
            owner.members.push_back(layout.memberIndex(name));
        return &owner.members;
    }

    // Built once for each record type, in the order that `forEachField` visits, which `record`
    // relies on when it pairs positions with fields.
    template <class T>
    static const std::array<std::string_view, fieldCount<T>()>& fieldNames()
    {
        static const auto names = std::apply(
            [](const auto&... fields) {
                return std::array<std::string_view, fieldCount<T>()>{fields.name...};
            },
            RecordInfo<T>::fields());
        return names;
    }

    // Reads the two-object form: the list gives its size and a reference to an array, and the
    // entries come from that array. A null list becomes an empty one.
    template <class T>
    bool list(const Value& in, std::vector<T>& out, int depth)
    {
        if (in.isNull()) {
            out.clear();
            return true;
        }
        static const std::string kName = plainTypeName(listName<T>());
        static constexpr std::array<std::string_view, 2> kMembers{"_items", "_size"};
        const Object* object = m_document.objectOf(in);
        const std::vector<int>* found = object && object->kind == Object::Kind::record
                                            ? positions<std::vector<T>>(*object, kName, kMembers)
                                            : nullptr;
        if (!found)
            return fail(QStringLiteral("a list holds something else"));
        const auto values = m_document.values(*object);
        // Both positions are used up before the entries are filled, since `found` may point to
        // m_scratch and filling can change it.
        const Value* stored = found->at(0) < 0 ? nullptr : &values[found->at(0)];
        const Value* size = found->at(1) < 0 ? nullptr : &values[found->at(1)];
        qint32 count = 0;
        if (!size || !integer(*size, count) || count < 0)
            return fail(QStringLiteral("a list has no size"));
        const Object* storage = stored ? m_document.objectOf(*stored) : nullptr;
        if (storage && storage->kind != Object::Kind::array)
            return fail(QStringLiteral("a list keeps its entries in something else"));
        // The array may be longer than the list: a size of 3 over an array of 4 reads the first
        // three entries, while a size of 5 is refused. With no array, only a size of 0 passes.
        if (count > (storage ? qint32(storage->count) : 0))
            return fail(QStringLiteral("a list claims %1 entries but holds %2")
                            .arg(count)
                            .arg(storage ? storage->count : 0));
        return items(storage ? m_document.values(*storage) : std::span<const Value>(), quint32(count), out,
                     depth);
    }

    template <class Items>
    bool items(std::span<const Value> values, quint32 count, Items& out, int depth)
    {
        out.clear();
        // Charged before the resize, so an excessive count is refused without allocating for it.
        // The charge covers the items' own size, not what they go on to hold, and it is never
        // given back.
        m_memory -= qint64(count) * qint64(sizeof(typename Items::value_type));
        if (m_memory < 0)
            return fail(QStringLiteral("the stream asks for more memory than its size allows"));
        out.resize(count);
        for (quint32 i = 0; i < count; ++i) {
            // std::vector<bool> hands out proxies that cannot bind to a bool reference, so its
            // entries are read into a local first.
            if constexpr (std::is_same_v<typename Items::value_type, bool>) {
                bool item = false;
                if (!value(values[i], item, depth + 1))
                    return false;
                out[i] = item;
            } else if (!value(values[i], out[i], depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // Keeps the object alive with its type erased; the tag records which type it must be cast back
    // to.
    struct SharedObject {
        std::shared_ptr<void> object;
        const void* tag = nullptr;
    };
    // One for each class layout in the document. A null tag means that no target has claimed the
    // layout, and `members` is meaningful only once one has.
    struct LayoutOwner {
        const void* tag = nullptr;
        std::vector<int> members;
    };

    const Document& m_document;
    std::vector<LayoutOwner> m_layouts;
    // Holds the latest answer of `positions` for a second target of an already claimed class; the
    // next such answer replaces it.
    std::vector<int> m_scratch;
    // Counts down over the whole read, as m_memory does, and dropping below zero ends the read
    // with an error.
    qint64 m_visits;
    qint64 m_memory;
    Error m_error;
    std::unordered_map<qint32, SharedObject> m_shared;
    std::unordered_map<qint32, QString> m_texts;
    // The objects being filled at this moment, from the outermost shared one inwards; each is
    // taken out again whether or not its filling succeeds.
    std::unordered_set<qint32> m_filling;
};

} // namespace detail

// The plain names of every class that a stream of T may hold.
template <class T>
const ClassSet& nrbfClasses()
{
    // Depends on the type alone, so it is gathered once for each T and reused by later reads.
    static const ClassSet classes = [] {
        ClassSet made;
        detail::collectClasses<T>(made);
        return made;
    }();
    return classes;
}

// A record, or an array or list of records, as a whole stream.
template <class T>
QByteArray writeNrbf(const T& root)
{
    // A fresh writer for each call, so that ids and the record of shared addresses start empty.
    return detail::GraphWriter().write(root);
}

// Reads a stream whose root is a T. Anything else, or anything broken, is an error and no value.
template <class T>
Result<T> readNrbf(const QByteArray& bytes)
{
    // The document is parsed against the allowed classes first, and only an accepted one is turned
    // into values. It stays in this scope while the reader refers to it.
    auto document = Document::read(bytes, nrbfClasses<T>());
    if (!document)
        return document.error();
    detail::GraphReader reader(*document);
    T value{};
    // On failure the partly filled value is dropped and only the error goes back to the caller.
    if (!reader.root(value))
        return reader.error();
    return value;
}

} // namespace lurova::nrbf
