#include "platform/Settings.h"

#include "platform/Files.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace lurova {
namespace {

struct Option {
    const char* name;
    const char* meaning;
};

constexpr Option kOptions[] = {
    {"server.address", "A shared lurova-server, as https://host. Empty: the app runs its own."},
    {"server.listen", "Where lurova-server serve answers, as HOST:PORT. Empty: 127.0.0.1:8470."},
    {"server.database",
     "lurova-server's PostgreSQL, as postgresql://user:password@host:port/name. Empty: SQLite."},
    {"server.public-address",
     "Where the links in lurova-server's mails lead. Empty: the address it listens on."},
    {"server.outbox-command",
     "Sends lurova-server's mails and texts: run as COMMAND -- KIND TO, the text on input."},
    {"server.threads", "How many threads of lurova-server answer requests. Empty: 4."},
    {"server.connections",
     "How many connections lurova-server keeps open at once; more are closed as they come. Empty: 1000."},
    {"server.record-limit", "The largest record that one user may store, in bytes of JSON. Empty: 1048576."},
    {"server.files-limit", "The bytes of files that one user may store in all. Empty: 67108864."},
    {"server.files-count", "How many files one user may store. Empty: 100."},
    {"server.signups-per-address", "New accounts that lurova-server makes for one address in an hour. 0: no "
                                   "limit. Empty: 20."},
    {"server.signups-per-hour", "New accounts that lurova-server makes in an hour in all. 0: no limit. "
                                "Empty: 2000."},
    {"server.trusted-proxy",
     "The address of a proxy in front of lurova-server whose X-Forwarded-For names the client. Empty: none."},

    {"ai.address",
     "A chat-completions service, without the /v1/... path. lurova-server passes the AI readings of "
     "signed-in users on to it; the app hands it to its own server."},
    {"ai.key", "Its key. It stays with the server: users get a token that opens only the AI service."},
    {"ai.limit", "How many AI requests lurova-server passes on for one user in a day. Empty: 60."},
    {"ai.limit-per-address", "How many AI requests lurova-server passes on from one address in a day, "
                             "whichever accounts send them. 0: no limit. Empty: 240."},
    {"ai.concurrent", "How many AI requests lurova-server waits on at once; more are told to come back. "
                      "Empty: 16."},
    {"ai.timeout", "Seconds that one AI request may take in all, to the last byte of the answer. Empty: 60."},
    {"support.address", "The e-mail address that the app's failure notices give."},

    {"astrology.address", "An astrology service. Empty: lurova-server computes the charts."},
    {"astrology.user", "Its user id."},
    {"astrology.key", "Its key."},

    {"weather.address", "A weather service. Empty: Lurova does not speak of the weather."},
    {"weather.key", "Its application id."},

    {"geocoding.address", "A reverse-geocoding service. Empty: the nearest listed city."},
    {"geocoding.key", "Its key."},

    {"classification.address", "An image-classification service. Empty: lurova-server's stand-in."},
    {"classification.client", "Its client id."},
    {"classification.secret", "Its client secret."},
    {"classification.functions",
     "Its classifier ids, as kahve=ID,yuz=ID,el=ID,sacRengi=ID,... Empty: each is called by its name."},
    {"gallery.folder", "The folder whose pictures the photo readings offer. Empty: the Pictures folder."},

    {"gif.address", "An animated-picture service for the scratch quizzes. Empty: the server's own pictures."},

    {"position", "Latitude and longitude, as 41.01,28.98, for a device with no position source."},

    {"links.store", "The page that rating, sharing and updating lead to."},
    {"links.instagram", "The app's page on Instagram."},
    {"links.twitter", "The app's page on Twitter."},
    {"links.facebook", "The app's page on Facebook."},
    {"links.tiktok", "The app's page on TikTok."},

    {"developer.code", "The code that opens the developer info. Empty turns it off."},
    {"developer.suggestions",
     "1: the suggestions are drawn again and again, and a cell that repeats another is logged."},
};

bool isKnown(const QString& name)
{
    return std::ranges::any_of(kOptions, [&](const Option& option) { return name == option.name; });
}

QString variableOf(const Option& option)
{
    return "LUROVA_" + QString(option.name).toUpper().replace(u'.', u'_').replace(u'-', u'_');
}

void writeCommentedFile(const QString& path)
{
    QString text = "# Lurova's settings. Each can also be given by the environment variable in brackets.\n";
    for (const Option& option : kOptions)
        text += QString("\n# %1 [%2]\n%3 =\n").arg(option.meaning, variableOf(option), option.name);
    if (writeAtomically(path, text.toUtf8()))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    else
        qWarning().noquote() << "Cannot write" << path;
}

} // namespace

Settings Settings::load(const QString& path, const QProcessEnvironment& environment)
{
    if (!QFile::exists(path))
        writeCommentedFile(path);

    Settings settings;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(readFile(path).value_or("")).split(u'\n')) {
        ++lineNumber;
        const QString name = line.section(u'=', 0, 0).trimmed();
        if (isKnown(name))
            settings.set(name, line.section(u'=', 1).trimmed());
        else if (!name.isEmpty() && !name.startsWith(u'#')) // The line itself may be a key: it is not logged.
            qWarning().noquote() << QString("%1:%2: not a known setting").arg(path).arg(lineNumber);
    }
    for (const Option& option : kOptions) {
        if (environment.contains(variableOf(option)))
            settings.set(option.name, environment.value(variableOf(option)));
    }
    return settings;
}

QString Settings::describe()
{
    QString text;
    for (const Option& option : kOptions)
        text += QString("  %1 [%2]\n      %3\n").arg(option.name, variableOf(option), option.meaning);
    return text;
}

QString Settings::value(const QString& name) const
{
    if (!isKnown(name))
        qCritical().noquote() << "No setting is named" << name;
    return m_values.value(name);
}

} // namespace lurova
