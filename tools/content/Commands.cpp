/*
 * Runs one command of the content tool and returns its exit code: 0 for success, 1 when the work
 * fails, 2 when the arguments are wrong. Rendering branches off first with arguments of its own;
 * the other commands share one parser. Dumping needs just a file, while building and checking both
 * load the content folder and stop at the first failed check, so nothing is written from content
 * with problems. Results go to stdout, problems to stderr.
 */
#include "content/Commands.h"

#include "content/Build.h"
#include "content/Content.h"
#include "content/Dump.h"
#include "content/Render.h"
#include "content/Rules.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

namespace lurova::content {
namespace {

const char* const kUsage = R"(usage:
  lurova-content build [--content DIR] --out DIR   the packages and settings assets into DIR/packages, DIR/settings
  lurova-content check [--content DIR]             the checks alone; problems as file:line: message, else
                                                   the chats, modes and words of each language
  lurova-content dump FILE                         a package or save file as JSON
  lurova-content render --lang tr|en --now 2026-06-17T16:42:00 [--var NAME=VALUE]... TEXT
                                                   a text filled with those saved variables alone
DIR of --content defaults to ./content.
)";

// The parsed command line. The defaults stand for options not given; valid turns false on the
// first argument that does not fit and stays so.
struct Options {
    QString command;
    QString content = QStringLiteral("content");
    QString out;
    QString file;
    bool valid = true;
};

// Reads in two steps: the loop sorts the arguments, then the command decides which of them it
// needs. Nothing is printed here; the caller shows the usage.
Options parse(const QStringList& arguments)
{
    Options options;
    // With no command, value(1) gives an empty string, which matches no command below and makes
    // the options invalid.
    options.command = arguments.value(1);
    for (qsizetype index = 2; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        // An option needs a value after it. In "build --out" the last word falls through to the
        // final branch and is refused, as is a second file name.
        if ((argument == "--content" || argument == "--out") && index + 1 < arguments.size())
            (argument == "--content" ? options.content : options.out) = arguments[++index];
        else if (!argument.startsWith("--") && options.file.isEmpty())
            options.file = argument;
        else
            options.valid = false;
    }
    if (options.command == "build")
        options.valid = options.valid && !options.out.isEmpty() && options.file.isEmpty();
    else if (options.command == "check")
        options.valid = options.valid && options.file.isEmpty();
    else if (options.command == "dump")
        options.valid = options.valid && !options.file.isEmpty();
    else
        options.valid = false;
    return options;
}

// Returns an exit code, not a truth value: 0 means that the content passed.
int check(Content& content, QTextStream& err)
{
    // The engine's notes for developers, on conditions that fail while texts are tried, would bury the
    // problems.
    QLoggingCategory::setFilterRules(QStringLiteral("lurova.templates.debug=false"));
    if (checkContent(content))
        return 0;
    for (const QString& line : content.report().lines())
        err << line << '\n';
    return 1;
}

// The main package of each language: how much there is to read.
void printSummary(const Content& content)
{
    QTextStream out(stdout);
    for (const Package& package : packagesOf(content)) {
        // The small packages are left out, as their chats are a selection of those in the main
        // ones and would be counted again.
        if (package.fileName != u"online.lurova" && package.fileName != u"onlineEng.lurova")
            continue;
        const PackageSummary summary = summaryOf(package.chats);
        out << (package.fileName == u"online.lurova" ? "Turkish" : "English") << ": " << summary.chats
            << " chats, " << summary.modes << " modes, " << summary.words << " words\n";
    }
}

// Nothing reaches stdout until the whole stream has been decoded and turned into text, so a
// failure leaves no partial JSON there.
int dump(const QString& file)
{
    QTextStream err(stderr);
    const std::optional<QByteArray> bytes = readFile(file);
    if (!bytes) {
        err << file << ": cannot be read\n";
        return 1;
    }
    QString problem;
    const auto json = dumpStream(*bytes, problem);
    if (!json) {
        err << file << ": not a package or save file: " << problem << '\n';
        return 1;
    }
    std::string text;
    // The JSON library throws on text that is not UTF-8 when it is written out, not when it is
    // stored, so decoding can succeed and this step still fail.
    try {
        text = json->dump(2);
    } catch (const nlohmann::ordered_json::exception&) {
        // A damaged stream may hold text that is no UTF-8.
        err << file << ": not a package or save file: a text in it is not valid UTF-8\n";
        return 1;
    }
    QTextStream(stdout) << QString::fromStdString(text) << '\n';
    return 0;
}

} // namespace

int runCommand(const QStringList& arguments)
{
    // Must come before parse, which would refuse --lang, --now and --var. mid(2) drops the program
    // and command names.
    if (arguments.value(1) == u"render") {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runRender(arguments.mid(2), out, err);
    }
    QTextStream err(stderr);
    const Options options = parse(arguments);
    if (!options.valid) {
        err << kUsage;
        return 2;
    }
    // Handled before the folder test, since a dump must work where there is no content folder.
    if (options.command == "dump")
        return dump(options.file);

    if (!QFileInfo(options.content + "/chats").isDir()) {
        err << options.content << ": no content folder (it holds chats/)\n";
        return 1;
    }
    Content content(options.content);
    // A nonzero code ends the run here, for build as well as check, before any file is written.
    if (const int problems = check(content, err))
        return problems;
    if (options.command == "build")
        return writeBuild(content, options.out) ? 0 : 1;
    printSummary(content);
    return 0;
}

} // namespace lurova::content
