// How a record lists its fields once, for every format that stores it (binary save, JSON, YAML).
//
// A record is a plain struct with default member initialisers. Beside it, one line names its class and its
// fields in declaration order:
//
//     struct Scratch { KazimaModuEnum kazimaTipi = KazimaModuEnum::kapali; QString imageId; int kazimaOrani =
//     50; }; LUROVA_RECORD(Scratch, "OnlineSohbetData+Scratch", kazimaTipi, imageId, kazimaOrani)
//
// An enumeration names its class and its values, in order of their numbers:
//
//     enum class KazimaModuEnum { kapali, panel, quiz };
//     LUROVA_ENUM(KazimaModuEnum, "Sohbet+Scratch+KazimaModuEnum", kapali, panel, quiz)
//
// Member types that the formats understand:
//   QString, bool, qint32 (int), qint64, float, double, an enumeration, another record,
//   std::vector<T>    a list (a generic list in the binary form: _items, _size, _version),
//   lurova::Array<T>  a single-dimensional array,
//   std::optional<T>  a value that may be absent (JSON null, a null reference),
//   std::shared_ptr<T> a record shared between several holders; null when absent.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace lurova {

// A single-dimensional array, as opposed to a list. Only the binary form tells them apart.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array() = default;
    Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// What the bindings of the stored forms ask of a field's type: a list, an array, an optional value, a shared
// one.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<Array<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Defined for each record by LUROVA_RECORD, and for each enumeration by LUROVA_ENUM.
template <class T>
struct RecordInfo;
template <class T>
struct EnumInfo;

template <class T>
concept Record = requires
{
    RecordInfo<T>::className;
};
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires
{
    EnumInfo<T>::className;
};

// One field: its external name and where it lives.
template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
    using Type = Member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view name, Member Owner::*member)
{
    return {name, member};
}

// Calls `visit(name, member)` for each field of `record`, in declaration order. Works on const records too.
template <Record T, class Visit>
void forEachField(T& record, Visit&& visit)
{
    std::apply([&](const auto&... fields) { (visit(fields.name, record.*(fields.member)), ...); },
               RecordInfo<std::remove_const_t<T>>::fields());
}
template <Record T, class Visit>
void forEachField(const T& record, Visit&& visit)
{
    std::apply([&](const auto&... fields) { (visit(fields.name, record.*(fields.member)), ...); },
               RecordInfo<T>::fields());
}

// The number of fields of a record type.
template <Record T>
constexpr std::size_t fieldCount()
{
    return std::tuple_size_v<decltype(RecordInfo<T>::fields())>;
}

// The value names of an enumeration, indexed by number. Values outside the list have no name.
template <NamedEnum E>
constexpr std::string_view enumName(E value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < EnumInfo<E>::names.size() ? EnumInfo<E>::names[index] : std::string_view{};
}
template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view name)
{
    for (std::size_t i = 0; i < EnumInfo<E>::names.size(); ++i) {
        if (EnumInfo<E>::names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

namespace detail {
constexpr std::size_t countNames(std::string_view list)
{
    std::size_t count = list.empty() ? 0 : 1;
    for (char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}
template <std::size_t N>
constexpr std::array<std::string_view, N> splitNames(std::string_view list)
{
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    while (index < N) {
        const auto comma = list.find(',');
        auto name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        names[index++] = name;
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return names;
}
} // namespace detail

} // namespace lurova

#define LUROVA_DETAIL_FIELD(member) ::lurova::field(#member, &Self::member),
// Applies m to each argument, up to 256 of them, by rescanning.
#define LUROVA_DETAIL_PARENS ()
#define LUROVA_DETAIL_EXPAND(...)                                                                            \
    LUROVA_DETAIL_E3(LUROVA_DETAIL_E3(LUROVA_DETAIL_E3(LUROVA_DETAIL_E3(__VA_ARGS__))))
#define LUROVA_DETAIL_E3(...)                                                                                \
    LUROVA_DETAIL_E2(LUROVA_DETAIL_E2(LUROVA_DETAIL_E2(LUROVA_DETAIL_E2(__VA_ARGS__))))
#define LUROVA_DETAIL_E2(...)                                                                                \
    LUROVA_DETAIL_E1(LUROVA_DETAIL_E1(LUROVA_DETAIL_E1(LUROVA_DETAIL_E1(__VA_ARGS__))))
#define LUROVA_DETAIL_E1(...) __VA_ARGS__
#define LUROVA_DETAIL_FOR_EACH(m, ...)                                                                       \
    __VA_OPT__(LUROVA_DETAIL_EXPAND(LUROVA_DETAIL_FOR_EACH_STEP(m, __VA_ARGS__)))
#define LUROVA_DETAIL_FOR_EACH_STEP(m, first, ...)                                                           \
    m(first) __VA_OPT__(LUROVA_DETAIL_FOR_EACH_AGAIN LUROVA_DETAIL_PARENS(m, __VA_ARGS__))
#define LUROVA_DETAIL_FOR_EACH_AGAIN() LUROVA_DETAIL_FOR_EACH_STEP

// Names a record's class (outer+Inner for a nested one) and lists its fields. Use at namespace scope
// outside any namespace, with the type named in full.
#define LUROVA_RECORD(Type, ClassName, ...)                                                                  \
    template <>                                                                                              \
    struct lurova::RecordInfo<Type> {                                                                        \
        using Self = Type;                                                                                   \
        static constexpr std::string_view className = ClassName;                                             \
        static constexpr auto fields()                                                                       \
        {                                                                                                    \
            return std::tuple{LUROVA_DETAIL_FOR_EACH(LUROVA_DETAIL_FIELD, __VA_ARGS__)};                     \
        }                                                                                                    \
    };

// Names an enumeration's class and its values in order of their numbers, starting at 0.
#define LUROVA_ENUM(Type, ClassName, ...)                                                                    \
    template <>                                                                                              \
    struct lurova::EnumInfo<Type> {                                                                          \
        static constexpr std::string_view className = ClassName;                                             \
        static constexpr auto names =                                                                        \
            ::lurova::detail::splitNames<::lurova::detail::countNames(#__VA_ARGS__)>(#__VA_ARGS__);          \
    };
