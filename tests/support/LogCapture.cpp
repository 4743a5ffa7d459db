/*
 * Passes each Qt message to all captures alive at that moment. One mutex guards both the list of
 * captures and their lines, since messages may come from several threads. The handler stays
 * installed after the last capture has gone.
 */
#include "support/LogCapture.h"

#include <cstdio>
#include <mutex>

namespace lurova::test {
namespace {

std::mutex logMutex;
QList<LogCapture*> listening;

} // namespace

LogCapture::LogCapture()
{
    const std::scoped_lock lock(logMutex);
    listening.append(this);
    qInstallMessageHandler(handle);
}

LogCapture::~LogCapture()
{
    // Waits for a message being delivered on another thread, so handle() cannot append to a
    // capture that is being destroyed.
    const std::scoped_lock lock(logMutex);
    listening.removeOne(this);
}

QStringList LogCapture::lines() const
{
    const std::scoped_lock lock(logMutex);
    return m_lines;
}

bool LogCapture::contains(const QString& fragment) const
{
    // lines() takes the mutex itself and it is not recursive, so it must not be held here.
    return !lines().filter(fragment).isEmpty();
}

QStringList LogCapture::qmlWarnings() const
{
    const std::scoped_lock lock(logMutex);
    return m_qmlWarnings;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt ends the process after a fatal message, so it is printed before that.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("LUROVA_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));

    const bool fromQml = message.contains(".qml") || QByteArray(context.file).endsWith(".qml") ||
                         message.contains("QML ") || message.startsWith("QQml");
    const std::scoped_lock lock(logMutex);
    for (LogCapture* capture : std::as_const(listening)) {
        capture->m_lines.append(message);
        if (fromQml && type != QtDebugMsg && type != QtInfoMsg)
            capture->m_qmlWarnings.append(message);
    }
}

} // namespace lurova::test
