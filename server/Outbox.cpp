/*
 * Builds a message's text once and either pipes it to the configured command or saves it as a new
 * file, blocking the caller until the outcome is known.
 */
#include "server/Outbox.h"

#include "platform/Files.h"
#include "server/Secrets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace lurova::server {
namespace {

// Applies to the start and to the finish separately, so one send may block for about a minute.
constexpr int kCommandMilliseconds = 30000;

} // namespace

bool Outbox::send(const Message& message) const
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside a subject or text is
    // left as it is.
    const QString content =
        QString("To: %1\nSubject: %2\n\n%3\n").arg(message.to, message.subject, message.text);
    if (!m_command.isEmpty()) {
        const QStringList words = QProcess::splitCommand(m_command);
        if (words.isEmpty() || message.to.startsWith(u'-'))
            return false;
        // The operator's own options end before the kind and the recipient, which are never options.
        const QString program = words.first();
        const QStringList arguments = words.mid(1) + QStringList{"--", message.kind, message.to};
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(kCommandMilliseconds))
            return false;
        process.write(content.toUtf8());
        // Tells the command that its input has ended; one that reads to the end would otherwise
        // wait until the time is up.
        process.closeWriteChannel();
        // On a timeout this is false, and the destructor of QProcess kills the command.
        return process.waitForFinished(kCommandMilliseconds) &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    if (!QFileInfo::exists(m_folder)) {
        QDir().mkpath(m_folder);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The time has whole seconds, so the random digits keep apart messages of one kind sent within
    // the same second.
    const QString name =
        QString("%1-%2-%3.txt")
            .arg(QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss"), message.kind, randomDigits(6));
    const QString path = QDir(m_folder).filePath(name);
    if (!writeAtomically(path, content.toUtf8()))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace lurova::server
