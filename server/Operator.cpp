/*
 * Turns a command line into one call on a Service. Options, settings and built-in values are
 * merged into the service's configuration, and a table of commands picks the function that runs.
 * All commands share one signature; serve opens the network, while the others work directly on the
 * tree and the files behind service.api(). The exit code is 0 when the work is done, 2 for
 * arguments that cannot be used and 1 for work that failed. Results go to the output and
 * complaints to the error stream, so a script can read one without the other.
 */
#include "server/Operator.h"

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"
#include "server/AccessRules.h"
#include "server/Api.h"
#include "server/Database.h"
#include "server/FileStore.h"
#include "server/JsonTree.h"
#include "server/Secrets.h"
#include "server/Seed.h"
#include "server/Service.h"
#include "server/TreeStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace lurova::server {
namespace {

// A loopback address: unless told otherwise, the server is reached from its own machine alone.
constexpr const char* kDefaultListen = "127.0.0.1:8470";

// The options that a command may need, after the settings file filled in what was not given.
struct Options {
    QString listen;
    QString shared;
};

// One row of the command table. run gets the words after the command's name and gives the exit
// code.
struct Command {
    const char* name;
    const char* arguments;
    const char* meaning;
    int (*run)(Service& service, const QStringList& arguments, const Options& options);
};

void print(const QString& text)
{
    // fputs rather than printf, so a percent sign in a path or in JSON stays plain text.
    std::fputs(qPrintable(text + u'\n'), stdout);
}

void complain(const QString& text)
{
    std::fputs(qPrintable("lurova-server: " + text + u'\n'), stderr);
}

// Complains by itself, so a caller that gets nothing just returns 2. An empty text is not an error
// here: it is the root.
std::optional<NodePath> databasePath(const QString& text)
{
    const ParsedPath parsed = parseDatabasePath(text);
    if (!parsed.path)
        complain(parsed.error);
    return parsed.path;
}

// Like databasePath, but the root is refused, so a missing argument ends in a complaint.
std::optional<NodePath> filePath(const QString& text)
{
    const ParsedPath parsed = parseFilePath(text);
    if (!parsed.path)
        complain(parsed.error);
    return parsed.path;
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// A signal handler may do little more than set a flag of this type. The handlers in serve set it
// and the loop there reads it.
volatile std::sig_atomic_t g_stopRequested = 0;

// Starts the service and then keeps this thread asleep until a signal asks for the stop, so
// nothing that needs this thread's event loop would run meanwhile.
int serve(Service& service, const QStringList&, const Options& options)
{
    const QString& listen = options.listen;
    // The last colon divides the two, so a host may hold colons itself: "::1:8470" gives the host
    // "::1" and the port 8470. Without a colon this is -1, and with an empty host 0; both are
    // refused below.
    const qsizetype colon = listen.lastIndexOf(u':');
    bool portIsNumber = false;
    const int port = listen.mid(colon + 1).toInt(&portIsNumber);
    if (colon <= 0 || !portIsNumber || port < 0 || port > 65535) {
        complain("--listen takes HOST:PORT, such as " + QString(kDefaultListen));
        return 2;
    }
    // Each connection holds a descriptor: take all that the system allows the process.
    rlimit descriptors{};
    // Raises the soft limit to the hard one, which a process may do without privileges. A failure
    // is ignored and leaves the old limit in force.
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    // A stop asked for as soon as the first request can be served is a clean stop too.
    std::signal(SIGINT, [](int) { g_stopRequested = 1; });
    std::signal(SIGTERM, [](int) { g_stopRequested = 1; });
    QString error;
    const quint16 bound = service.listen(listen.left(colon), quint16(port), &error);
    if (bound == 0) {
        complain(error);
        return 1;
    }
    // Prints the port that listen gave back, which tells the operator the real one when port 0 was
    // asked for.
    print(QString("Serving on %1:%2 with %3; mail goes to %4")
              .arg(listen.left(colon))
              .arg(bound)
              .arg(DatabaseAddress::fromText(service.config().database, "lurova.sqlite").description(),
                   service.config().outboxCommand.isEmpty() ? service.outboxFolder() : "the outbox command"));
    // Output into a pipe or a file is buffered in blocks. Without the flush, a script waiting for
    // this line would not see it while the server runs.
    std::fflush(stdout);
    // Polling bounds the delay: the loop ends about a tenth of a second after the signal at the
    // latest.
    while (!g_stopRequested)
        QThread::msleep(100);
    service.stop();
    return 0;
}

// Items that were kept are listed but are no failure, so the exit code is 0 with them too.
int seedCommand(Service& service, const QStringList&, const Options& options)
{
    const SeedReport report = seed(service.api(), options.shared, Desktop::version());
    if (report.nothingChanged)
        print("The shipped content has not changed since the last seed.");
    for (const QString& path : report.written)
        print("seeded " + path);
    for (const QString& path : report.kept)
        print("kept " + path + " (changed since the last seed)");
    return 0;
}

int get(Service& service, const QStringList& arguments, const Options&)
{
    const auto path = databasePath(arguments.value(0));
    if (!path)
        return 2;
    // Indented by two spaces. Without PATH the argument is empty, so the whole tree is printed.
    print(QString::fromStdString(service.api().tree().read(*path).dump(2)));
    return 0;
}

int set(Service& service, const QStringList& arguments, const Options&)
{
    const auto path = databasePath(arguments.value(0));
    if (!path)
        return 2;
    // The JSON has to be one argument, since later words are not read. Without it the text is
    // empty, which is malformed JSON and gives 2.
    QByteArray text = arguments.value(1).toUtf8();
    // Takes the input to its end with its line breaks, so the JSON may span many lines.
    if (arguments.value(1) == "-")
        text = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    const ParsedJson value = parseJson(text);
    if (!value.value) {
        complain(value.error);
        return 2;
    }
    service.api().tree().write(*path, *value.value, now());
    return 0;
}

int remove(Service& service, const QStringList& arguments, const Options&)
{
    const auto path = databasePath(arguments.value(0));
    if (!path)
        return 2;
    // Writing null is how the tree deletes, so "set PATH null" makes the same call.
    service.api().tree().write(*path, nullptr, now());
    return 0;
}

int putFile(Service& service, const QStringList& arguments, const Options&)
{
    const auto path = filePath(arguments.value(0));
    // FILE is read before the path is checked, but a bad path is reported first.
    const std::optional<QByteArray> content = readFile(arguments.value(1));
    if (!path)
        return 2;
    if (!content) {
        complain("Cannot read " + arguments.value(1));
        return 1;
    }
    service.api().files().write(*path, *content, now());
    return 0;
}

int getFile(Service& service, const QStringList& arguments, const Options&)
{
    const auto path = filePath(arguments.value(0));
    if (!path)
        return 2;
    const std::optional<QByteArray> content = service.api().files().read(*path);
    if (!content) {
        complain("There is no file " + path->text());
        return 1;
    }
    // A missing FILE means the same as "-".
    if (arguments.value(1, "-") == "-") {
        // Written by length, since the content may hold zero bytes, and without print, which would
        // add a line break to the file.
        std::fwrite(content->constData(), 1, std::size_t(content->size()), stdout);
        return 0;
    }
    if (!writeAtomically(arguments.value(1), *content)) {
        complain("Cannot write " + arguments.value(1));
        return 1;
    }
    return 0;
}

int addAdministrator(Service& service, const QStringList& arguments, const Options&)
{
    // The record's key is made from this trimmed, lower-case form, so two spellings of one address
    // lead to the same record.
    const QString email = arguments.value(0).trimmed().toLower();
    // All words after the address form the name, so it needs no quotes.
    const QString name = arguments.mid(1).join(u' ');
    if (!email.contains(u'@') || name.isEmpty()) {
        complain("add-admin takes an e-mail and a name; the panel password comes on the input");
        return 2;
    }
    // Arguments can be seen in the process list and stay in the shell's history; the input does
    // not. The first line counts, without its line break.
    std::string password;
    std::getline(std::cin, password);
    if (password.size() < 8) {
        complain("The panel password needs at least 8 characters, on the first line of the input");
        return 2;
    }
    const QString hash = hashPassword(QString::fromStdString(password));
    const Json record = {
        {"name", name.toStdString()}, {"email", email.toStdString()}, {"passwordHash", hash.toStdString()}};
    service.api().tree().write({{"Admins", administratorKey(email)}}, record, now());
    print(QString("%1 administers once the account of %2 has verified that address.").arg(name, email));
    return 0;
}

// The help lists the rows in this order, and runCommandLine looks a command up by its exact name.
// A new command needs a row here and a function with the signature of Command::run.
const Command kCommands[] = {
    {"serve", "", "answers the app over HTTP until stopped", serve},
    {"seed", "", "puts the shipped content in, keeping what was changed since", seedCommand},
    {"get", "PATH", "prints the node at PATH as JSON", get},
    {"set", "PATH JSON", "replaces the node at PATH (JSON \"-\" reads the input)", set},
    {"delete", "PATH", "deletes the node at PATH", remove},
    {"put-file", "PATH FILE", "stores FILE at PATH", putFile},
    {"get-file", "PATH [FILE]", "writes the file at PATH to FILE, or to the output", getFile},
    {"add-admin", "EMAIL NAME", "makes EMAIL an administrator; the panel password is read from the input",
     addAdministrator},
};

// The settings that the server reads, out of all of the app's.
QString serverSettings()
{
    // Reads the description as pairs of lines, the setting's name on the first. A pair is taken or
    // left as a whole, so this depends on describe() giving exactly two lines for a setting.
    const QStringList lines = Settings::describe().split(u'\n');
    QString text;
    for (qsizetype index = 0; index + 1 < lines.size(); index += 2) {
        if ((lines[index].trimmed().startsWith("server.") || lines[index].trimmed().startsWith("ai.")) &&
            !lines[index].trimmed().startsWith("server.address"))
            text += lines[index] + u'\n' + lines[index + 1] + u'\n';
    }
    return text;
}

QString commandList()
{
    QString text = "Commands:\n";
    for (const Command& command : kCommands)
        text += QString("  %1 %2\n      %3\n").arg(command.name, command.arguments, command.meaning);
    return text;
}

} // namespace

// The order matters: the command is checked before the data folder is made, so a mistyped name
// creates nothing, and the settings are read from that folder before the service is configured
// with them.
int runCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "lurova-server: Lurova's accounts, database and files.\n\n" + commandList() +
        "\nSettings also come from settings.conf in the data folder:\n" + serverSettings().chopped(1));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir("data-dir", "The folder of the SQLite database and the outbox.", "DIR",
                                     ".");
    const QCommandLineOption listen("listen", "Where serve answers.", "HOST:PORT");
    const QCommandLineOption database("database", "A PostgreSQL database in place of SQLite.",
                                      "postgresql://...");
    const QCommandLineOption publicAddress("public-address",
                                           "Where links in mails lead, such as https://host.", "URL");
    const QCommandLineOption outbox(
        "outbox-command", "Sends each mail and text: COMMAND -- KIND TO, text on input.", "COMMAND");
    // This "4" is what the help shows. isSet is false for a default, so the value in use comes
    // from the setting or from the "4" given to pick below; change both together.
    const QCommandLineOption threads("threads", "Threads that answer requests.", "N", "4");
    const QCommandLineOption shared("shared", "The shipped files to seed from.", "DIR",
                                    ShippedFiles().root());
    const QCommandLineOption aiLimit("ai-limit", "AI requests that one user may send in a day.", "N");
    parser.addOptions({dataDir, listen, database, publicAddress, outbox, threads, shared, aiLimit});
    parser.addPositionalArgument("command", "One of the commands above.");
    // process() expects the program's name in front. It ends the program by itself after --help,
    // --version or an unknown option.
    parser.process(QStringList{"lurova-server"} + arguments);

    const QStringList positional = parser.positionalArguments();
    const Command* command = nullptr;
    for (const Command& candidate : kCommands) {
        if (positional.value(0) == candidate.name)
            command = &candidate;
    }
    if (!command) {
        complain(positional.isEmpty() ? "Name a command; --help lists them"
                                      : "There is no command " + positional.first());
        return 2;
    }

    // On a first run the folder may not exist yet.
    QDir().mkpath(parser.value(dataDir));
    const Settings settings = Settings::load(QDir(parser.value(dataDir)).filePath(Settings::kFileName),
                                             QProcessEnvironment::systemEnvironment());
    // The option comes first, then the setting, then the fallback. An option given with an empty
    // value still wins, so --database "" overrides a database named in the settings.
    const auto pick = [&](const QCommandLineOption& option, const char* setting,
                          const QString& fallback = {}) {
        if (parser.isSet(option))
            return parser.value(option);
        const QString value = settings.value(setting);
        return value.isEmpty() ? fallback : value;
    };
    const Options options{.listen = pick(listen, "server.listen", kDefaultListen),
                          .shared = parser.value(shared)};

    // A setting's number, or the built-in value when it is empty or not a number.
    const auto count = [&](const char* setting, auto fallback) {
        bool isNumber = false;
        const double value = settings.value(setting).toDouble(&isNumber);
        // The fallback's type decides the result's: 2.9 becomes 2 for a count but stays 2.9 for
        // aiSeconds. "-5" and "abc" both give the fallback, while 0 is kept.
        return isNumber && value >= 0 ? decltype(fallback)(std::min(value, 1e15)) : fallback;
    };
    const Limits defaults;
    // Connections, aiConcurrent and aiSeconds are raised to at least 1, so 0 does not turn these
    // off. The fields must stay in the order in which Limits declares them, as designated
    // initializers require.
    const Limits limits{
        .connections = std::max(1, count("server.connections", defaults.connections)),
        .recordBytes = count("server.record-limit", defaults.recordBytes),
        .userFileBytes = count("server.files-limit", defaults.userFileBytes),
        .userFiles = count("server.files-count", defaults.userFiles),
        .signUpsPerAddress = count("server.signups-per-address", defaults.signUpsPerAddress),
        .signUpsPerHour = count("server.signups-per-hour", defaults.signUpsPerHour),
        .aiPerAddress = count("ai.limit-per-address", defaults.aiPerAddress),
        .aiConcurrent = std::clamp(count("ai.concurrent", defaults.aiConcurrent), 1, 256),
        .aiSeconds = std::max(1.0, count("ai.timeout", defaults.aiSeconds)),
    };

    try {
        // toInt gives 0 for text that is not a number, so such a setting leads to 1 thread, or to
        // a daily AI limit of 0, and not to the fallback.
        Service service({
            .dataFolder = parser.value(dataDir),
            .database = pick(database, "server.database"),
            .publicAddress = pick(publicAddress, "server.public-address"),
            .outboxCommand = pick(outbox, "server.outbox-command"),
            .threads = std::clamp(pick(threads, "server.threads", "4").toInt(), 1, 64),
            .aiAddress = settings.value("ai.address"),
            .aiKey = settings.value("ai.key"),
            .aiDailyLimit = std::max(0, pick(aiLimit, "ai.limit", "60").toInt()),
            .limits = limits,
            .trustedProxy = settings.value("server.trusted-proxy"),
        });
        return command->run(service, positional.mid(1), options);
    } catch (const StoreError& error) {
        // A StoreError from building the service or from the command itself ends here, which is
        // why the commands do not catch it.
        complain(error.what());
        return 1;
    }
}

} // namespace lurova::server
