/*
 * Reads the render arguments in one pass into PreviewSettings and one text, then writes the filled
 * text to out. The first bad argument, or a missing required one, ends in usage, which explains on
 * err and returns 2; out stays untouched until everything is accepted.
 */
#include "content/Render.h"

#include "templates/TemplatePreview.h"

#include <QRandomGenerator>

namespace lurova::content {
namespace {

constexpr int kUsage = 2;

int usage(QTextStream& err, const QString& why)
{
    err << why
        << "\nusage: lurova-content render --lang tr|en --now 2026-06-17T16:42:00 [--var NAME=VALUE]... "
           "TEXT\n";
    return kUsage;
}

} // namespace

int runRender(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    PreviewSettings settings;
    // Drawn anew on each run; no argument can fix it.
    settings.seed = QRandomGenerator::global()->generate();
    std::optional<QString> text;
    bool languageGiven = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        // False on the last argument, so a trailing --lang without its value falls through to the
        // "--" check and is reported as unexpected.
        const bool hasValue = at + 1 < arguments.size();
        if (argument == u"--lang" && hasValue) {
            const QString language = arguments[++at];
            if (language != u"tr" && language != u"en")
                return usage(err, "unknown language: " + language);
            settings.language = language == u"tr" ? Language::Turkish : Language::English;
            languageGiven = true;
        } else if (argument == u"--now" && hasValue) {
            settings.now = QDateTime::fromString(arguments[++at], Qt::ISODate);
            if (!settings.now.isValid())
                return usage(err, "not a date and time: " + arguments[at]);
        } else if (argument == u"--var" && hasValue) {
            const QString variable = arguments[++at];
            const qsizetype equals = variable.indexOf(u'=');
            // 0 means an empty name, -1 no equals sign. The split is at the first one: A=b=c gives
            // A the value b=c.
            if (equals <= 0)
                return usage(err, "a variable is written NAME=VALUE: " + variable);
            settings.variables.emplace_back(variable.left(equals), variable.mid(equals + 1));
        } else if (argument.startsWith(u"--") || text) {
            return usage(err, "unexpected: " + argument);
        } else {
            text = argument;
        }
    }
    if (!languageGiven || !settings.now.isValid() || !text)
        return usage(err, "the language, the moment and the text are all needed");

    out << previewTemplate(*text, settings) << '\n';
    return 0;
}

} // namespace lurova::content
