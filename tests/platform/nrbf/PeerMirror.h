// C# classes of exactly a record's shape, for the C# runtime's standard formatter to read and write our
// streams of real records with. Generated from the record info, so they never drift from the records.
#pragma once

#include "model/RecordNrbf.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace lurova::test {

// C# declarations of the classes that a stream of T holds, nested as their names say, so that the peer
// formatter has classes of exactly the record's shape.
class PeerMirror {
public:
    template <class T>
    void add()
    {
        if constexpr (nrbf::detail::Nullable<T> && !std::is_same_v<nrbf::detail::HeldType<T>, T>) {
            add<nrbf::detail::HeldType<T>>();
        } else if constexpr (Record<T>) {
            const std::string name(RecordInfo<T>::className);
            if (m_types.contains(name))
                return;
            auto& body = m_types[name];
            std::apply(
                [&](const auto&... fields) {
                    ((body += nrbf::detail::joined({"public ",
                                                    csharp<typename std::decay_t<decltype(fields)>::Type>(),
                                                    " @", fields.name, ";\n"}),
                      add<typename std::decay_t<decltype(fields)>::Type>()),
                     ...);
                },
                RecordInfo<T>::fields());
        } else if constexpr (NamedEnum<T>) {
            std::string values;
            for (const std::string_view value : EnumInfo<T>::names)
                values += nrbf::detail::joined({value, ", "});
            m_types[std::string(EnumInfo<T>::className)] = values;
            m_enums.insert(std::string(EnumInfo<T>::className));
        } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
            add<typename T::value_type>();
        }
    }

    // The declarations and a program of two commands:
    //     echo IN OUT    reads IN and writes what it read to OUT
    //     time FILE N    reads FILE N times and prints the seconds that the fastest read took
    std::string source() const
    {
        std::string text = "using System; using System.Collections.Generic; using System.Diagnostics;\n"
                           "using System.IO; using System.Reflection;\n"
                           "using System.Runtime.Serialization.Formatters.Binary;\n"
                           "[assembly: AssemblyVersion(\"1.0.0.0\")]\n";
        for (const std::string& top : names(""))
            text += declaration(top);
        text +=
            "public static class Peer { public static int Main(string[] args) {\n"
            "  if (args[0] == \"echo\") {\n"
            "    object read; using (var input = File.OpenRead(args[1])) read = new "
            "BinaryFormatter().Deserialize(input);\n"
            "    using (var output = File.Create(args[2])) new BinaryFormatter().Serialize(output, read);\n"
            "    return 0; }\n"
            "  var bytes = File.ReadAllBytes(args[1]); var fastest = double.MaxValue;\n"
            "  for (int run = 0; run < int.Parse(args[2]); ++run) {\n"
            "    var watch = Stopwatch.StartNew();\n"
            "    new BinaryFormatter().Deserialize(new MemoryStream(bytes));\n"
            "    fastest = Math.Min(fastest, watch.Elapsed.TotalSeconds); }\n"
            "  Console.WriteLine(fastest.ToString(\"R\", "
            "System.Globalization.CultureInfo.InvariantCulture));\n"
            "  return 0; } }\n";
        return text;
    }

private:
    template <class T>
    static std::string csharp()
    {
        if constexpr (nrbf::detail::Nullable<T>)
            return csharp<nrbf::detail::HeldType<T>>();
        else if constexpr (std::is_same_v<T, QString>)
            return "string";
        else if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, qint32>)
            return "int";
        else if constexpr (std::is_same_v<T, qint64>)
            return "long";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else if constexpr (Record<T>)
            return path(RecordInfo<T>::className);
        else if constexpr (NamedEnum<T>)
            return path(EnumInfo<T>::className);
        else if constexpr (IsVector<T>::value)
            return nrbf::detail::joined({"List<", csharp<typename T::value_type>(), ">"});
        else
            return nrbf::detail::joined({csharp<typename T::value_type>(), "[]"});
    }

    static std::string path(std::string_view className)
    {
        std::string dotted = nrbf::detail::joined({"global::", className});
        std::replace(dotted.begin(), dotted.end(), '+', '.');
        return dotted;
    }

    // The names of the types directly inside `outer` ("" for the top level), including containers that are
    // not records themselves.
    std::set<std::string> names(const std::string& outer) const
    {
        std::set<std::string> inside;
        const std::string prefix = outer.empty() ? "" : nrbf::detail::joined({outer, "+"});
        for (const auto& [name, body] : m_types) {
            if (name.size() > prefix.size() && name.starts_with(prefix)) {
                const std::size_t end = name.find('+', prefix.size());
                inside.insert(name.substr(0, end));
            }
        }
        return inside;
    }

    std::string declaration(const std::string& name) const
    {
        const std::string shortName =
            name.substr(name.rfind('+') == std::string::npos ? 0 : name.rfind('+') + 1);
        const auto own = m_types.find(name);
        if (m_enums.contains(name))
            return nrbf::detail::joined({"public enum ", shortName, " { ", own->second, "}\n"});
        std::string text = nrbf::detail::joined({"[Serializable] public class ", shortName, " {\n"});
        if (own != m_types.end())
            text += own->second;
        for (const std::string& inner : names(name))
            text += declaration(inner);
        return text.append("}\n");
    }

    std::map<std::string, std::string> m_types;
    std::set<std::string> m_enums;
};

} // namespace lurova::test
