// The vocabulary of the binary object-graph stream that the save file and the content packages use: its
// record kinds, type codes, the names of the system classes, and how a reader reports a refusal.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>

namespace lurova::nrbf {

// The first byte of every record.
enum class RecordKind : std::uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembers = 2,
    classWithMembers = 3,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    library = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

// How a class describes the type of one member, or an array the type of its items.
enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    userClass = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    none = 0,
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

enum class ArrayShape : std::uint8_t {
    single = 0,
    jagged = 1,
    rectangular = 2,
    singleOffset = 3,
    jaggedOffset = 4,
    rectangularOffset = 5,
};

// The type of a member: for a class, its full name as the stream writes it.
struct MemberType {
    BinaryType binary = BinaryType::object;
    Primitive primitive = Primitive::none;
    std::string className;
};

inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kEnumValueMember = "value__";

// Inline records nest no deeper than this, and neither do the objects that a reader follows from the root.
inline constexpr int kMaxDepth = 64;

// A class name as readers compare it: generic arguments keep their type names and lose their assembly names,
// so "List`1[[Chat, Tool, Version=2.0.0.0]]" becomes "List`1[[Chat]]".
std::string plainTypeName(std::string_view name);

// The plain names of the classes that a reader accepts. Any other class in a stream refuses the stream.
struct ClassSetHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using ClassSet = std::unordered_set<std::string, ClassSetHash, std::equal_to<>>;

// Why a stream was refused, and where.
struct Error {
    QString message;
    qint64 offset = -1;

    QString toString() const;
};

// A value, or the reason that there is none.
template <class T>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

} // namespace lurova::nrbf
