// Reading a content package: how the time grows with its size, and how it compares with the C# runtime's
// standard formatter reading the same bytes into classes of the same shape.
#include "Bench.h"
#include "model/OnlineSohbetData.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <map>
#include <set>

namespace lurova::bench {
namespace {

using Package = lurova::Array<SharedChat>;
using namespace nrbf::detail;

constexpr int kSmall = 2'000;
constexpr int kLarge = 20'000;
constexpr int kRuns = 5;
constexpr int kPeerMilliseconds = 300'000;

// A chat of the size that authored chats have: a few message variations, three answers with conditions and
// variables, bottom-button labels. Mode names repeat across chats, as they do in the packages.
SharedChat chat(int number)
{
    static const QString kModes[] = {"kahve", "tarot", "burc", "ana menu", "ruya"};
    const QString id = QStringLiteral("sohbet-%1").arg(number);
    const QString mode = kModes[number % std::size(kModes)];
    auto made = std::make_shared<OnlineSohbetData>();
    made->ID = id;
    made->imageID = QStringLiteral("resim-%1").arg(number % 300);
    made->soundData.id = QStringLiteral("ses-%1").arg(number % 40);
    for (int variation = 0; variation < 3; ++variation)
        made->aciklamalar.push_back(
            QStringLiteral("Fincanın dibinde %1 bir yol görüyorum, {{isim}}; %2. sohbetin %3. hâli bu.")
                .arg(mode)
                .arg(number)
                .arg(variation));
    made->gerekliDegiskenler = {
        {"mod", mode},
        {"yas", QString::number(18 + number % 40), Sohbet::GerekenDegisken::Kontrol::buyukEsit}};
    made->ayarlananDegiskenler = {{"son sohbet", id}};
    for (int answer = 0; answer < 3; ++answer) {
        OnlineCevapSohbetData reply;
        reply.cevapVaryasyonlari = {QStringLiteral("Evet, devam et (%1)").arg(answer),
                                    QStringLiteral("Anlat bakalım %1").arg(number)};
        reply.sonrakiSohbetID = QStringLiteral("sohbet-%1").arg(number + answer + 1);
        reply.gerekenEnerjiKons.enerji = float(answer);
        reply.ayarlananDegiskenler = {{"mod", kModes[(number + answer) % std::size(kModes)]}};
        made->cevaplar.push_back(std::move(reply));
    }
    made->bottomButtonText = QStringLiteral("Gelen kutusu");
    made->bottomButtonTextEng = QStringLiteral("Inbox");
    return made;
}

QByteArray package(int chats)
{
    Package made;
    for (int number = 0; number < chats; ++number)
        made.push_back(chat(number));
    return nrbf::writeNrbf(made);
}

double secondsToRead(const QByteArray& bytes)
{
    return fastestSeconds(kRuns, [&] {
        const auto read = nrbf::readNrbf<Package>(bytes);
        if (!read)
            qFatal("the package does not read: %s", qPrintable(read.error().toString()));
    });
}

// C# declarations of the classes that a stream of T holds, nested as their names say, so that the peer
// formatter has classes of exactly the record's shape.
class Mirror {
public:
    template <class T>
    void add()
    {
        if constexpr (Nullable<T> && !std::is_same_v<HeldType<T>, T>) {
            add<HeldType<T>>();
        } else if constexpr (Record<T>) {
            const std::string name(RecordInfo<T>::className);
            if (m_types.contains(name))
                return;
            auto& body = m_types[name];
            std::apply(
                [&](const auto&... fields) {
                    ((body += joined({"public ", csharp<typename std::decay_t<decltype(fields)>::Type>(),
                                      " @", fields.name, ";\n"}),
                      add<typename std::decay_t<decltype(fields)>::Type>()),
                     ...);
                },
                RecordInfo<T>::fields());
        } else if constexpr (NamedEnum<T>) {
            std::string values;
            for (const std::string_view value : EnumInfo<T>::names)
                values += joined({value, ", "});
            m_types[std::string(EnumInfo<T>::className)] = values;
            m_enums.insert(std::string(EnumInfo<T>::className));
        } else if constexpr (IsList<T>::value || IsArray<T>::value) {
            add<typename T::value_type>();
        }
    }

    // The declarations and a program that reads a file N times and prints the fastest read's seconds.
    std::string source() const
    {
        std::string text = "using System; using System.Collections.Generic; using System.Diagnostics;\n"
                           "using System.IO; using System.Reflection;\n"
                           "using System.Runtime.Serialization.Formatters.Binary;\n"
                           "[assembly: AssemblyVersion(\"1.0.0.0\")]\n";
        for (const std::string& top : names(""))
            text += declaration(top);
        text += "public static class Reader { public static int Main(string[] args) {\n"
                "  var bytes = File.ReadAllBytes(args[0]); var fastest = double.MaxValue;\n"
                "  for (int run = 0; run < int.Parse(args[1]); ++run) {\n"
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
        if constexpr (Nullable<T>)
            return csharp<HeldType<T>>();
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
        else if constexpr (IsList<T>::value)
            return joined({"List<", csharp<typename T::value_type>(), ">"});
        else
            return joined({csharp<typename T::value_type>(), "[]"});
    }

    static std::string path(std::string_view className)
    {
        std::string dotted = joined({"global::", className});
        std::replace(dotted.begin(), dotted.end(), '+', '.');
        return dotted;
    }

    // The names of the types directly inside `outer` ("" for the top level), including containers that are
    // not records themselves.
    std::set<std::string> names(const std::string& outer) const
    {
        std::set<std::string> inside;
        const std::string prefix = outer.empty() ? "" : joined({outer, "+"});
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
            return joined({"public enum ", shortName, " { ", own->second, "}\n"});
        std::string text = joined({"[Serializable] public class ", shortName, " {\n"});
        if (own != m_types.end())
            text += own->second;
        for (const std::string& inner : names(name))
            text += declaration(inner);
        return text.append("}\n");
    }

    std::map<std::string, std::string> m_types;
    std::set<std::string> m_enums;
};

// The peer's fastest read of the file, or a negative number when the peer cannot run here.
double peerSecondsToRead(const QByteArray& bytes)
{
    if (QStandardPaths::findExecutable("mcs").isEmpty() || QStandardPaths::findExecutable("mono").isEmpty())
        return -1;
    const QString folder = QCoreApplication::applicationDirPath() + "/../nrbf-bench-peer";
    QDir().mkpath(folder);
    Mirror mirror;
    mirror.add<OnlineSohbetData>();
    const QByteArray source = QByteArray::fromStdString(mirror.source());
    if (!writeAtomically(folder + "/Mirror.cs", source) || !writeAtomically(folder + "/package.bin", bytes))
        return -1;

    const auto run = [](const QString& program, const QStringList& arguments, QByteArray* output) {
        QProcess process;
        process.start(program, arguments);
        const bool ok = process.waitForFinished(kPeerMilliseconds) && process.exitCode() == 0;
        if (output)
            *output = process.readAllStandardOutput();
        if (!ok)
            std::fprintf(stderr, "%s\n", process.readAllStandardError().constData());
        return ok;
    };
    QByteArray seconds;
    if (!run("mcs", {"-nologo", "-out:" + folder + "/Lurova.Records.exe", folder + "/Mirror.cs"}, nullptr) ||
        !run("mono", {folder + "/Lurova.Records.exe", folder + "/package.bin", QString::number(kRuns)},
             &seconds))
        return -1;
    return seconds.trimmed().toDouble();
}

void run(Report& report)
{
    const QByteArray small = package(kSmall);
    const QByteArray large = package(kLarge);
    const double smallSeconds = secondsToRead(small);
    const double largeSeconds = secondsToRead(large);
    report.atMost("package: 20,000 chats take at most 13 times as long as 2,000", largeSeconds / smallSeconds,
                  13);

    const double peerSeconds = peerSecondsToRead(small);
    if (peerSeconds < 0) {
        std::printf("skip package: the peer formatter (mono) cannot run here\n");
        return;
    }
    report.atLeast("package: 2,000 chats read this many times faster than the peer formatter",
                   peerSeconds / smallSeconds, 10);
}

const Benchmark registered("nrbf", run);

} // namespace
} // namespace lurova::bench
