/*
 * Sets up one PostgreSQL server for the whole test process and creates a new database on it for
 * each caller. The first call of shared() runs the constructor, which finds the binaries, runs
 * initdb and starts the server; a failure is kept as text in whyNot() and not thrown. Callers
 * check isRunning() before freshDatabase(). A googletest environment calls stop() after the last
 * test.
 */
#include "ThrowawayPostgres.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace lurova::test {
namespace {

bool isRoot()
{
    return geteuid() == 0;
}

// Port 0 lets the system choose a free port, and the probe gives it back on return.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Stops the server once all tests have run.
class Stopper : public testing::Environment {
public:
    void TearDown() override { ThrowawayPostgres::shared().stop(); }
};

} // namespace

ThrowawayPostgres& ThrowawayPostgres::shared()
{
    static ThrowawayPostgres* instance = [] {
        // Registered at first use, so a run that never asks for PostgreSQL has nothing to stop.
        // Googletest owns the environment and deletes it.
        testing::AddGlobalTestEnvironment(new Stopper);
        return new ThrowawayPostgres;
    }();
    return *instance;
}

// ok is true only when the program ended by itself with code 0 within a minute. The result holds
// both output streams, so it can serve as the reason for a failure.
QString ThrowawayPostgres::run(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // PostgreSQL refuses to run as root; then it runs as its own user.
    if (isRoot())
        process.start("runuser",
                      QStringList{"-u", "postgres", "--", m_binaries + u'/' + program} + arguments);
    else
        process.start(m_binaries + u'/' + program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

ThrowawayPostgres::ThrowawayPostgres()
{
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    versions.sort();
    if (versions.isEmpty() || !QFileInfo::exists("/usr/lib/postgresql/" + versions.last() + "/bin/initdb")) {
        m_whyNot = "PostgreSQL's binaries are not installed (Debian package postgresql)";
        return;
    }
    // Set only once initdb was found, because isInstalled() tests it; failures further down leave
    // it set and count as a failed start.
    m_binaries = "/usr/lib/postgresql/" + versions.last() + "/bin";
    // The process id keeps test programs that run side by side apart.
    m_folder = QDir::tempPath() + "/lurova-postgres-" + QString::number(QCoreApplication::applicationPid());
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    if (isRoot()) {
        QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777));
        // initdb will run as postgres, which has to own the folder to create the data in it.
        QProcess::execute("chown", {"postgres", m_folder});
    }
    bool ok = false;
    const QString data = m_folder + "/data";
    const QString initLog =
        run("initdb", {"-D", data, "-A", "trust", "-U", "lurova", "-E", "UTF8", "--locale=C"}, &ok);
    if (!ok) {
        m_whyNot = "initdb failed: " + initLog;
        return;
    }
    m_port = freePort();
    // No TCP address is opened, so the server is reached only through the socket in m_folder.
    // Syncing to disk is off, as the data is thrown away anyway.
    const QString options =
        QString("-p %1 -k %2 -c listen_addresses='' -c fsync=off").arg(m_port).arg(m_folder);
    // -w waits until the server takes connections, so m_running also means ready.
    const QString startLog =
        run("pg_ctl", {"-D", data, "-o", options, "-l", m_folder + "/log", "-w", "start"}, &ok);
    if (!ok) {
        m_whyNot = "pg_ctl start failed: " + startLog;
        return;
    }
    m_running = true;
}

QString ThrowawayPostgres::freshDatabase()
{
    const QString name = QString("lurova_test_%1").arg(++m_databases);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "throwaway-admin");
        // A folder as host name makes the PostgreSQL client use the socket in it.
        admin.setHostName(m_folder);
        admin.setPort(m_port);
        admin.setUserName("lurova");
        admin.setDatabaseName("postgres");
        if (!admin.open())
            ADD_FAILURE() << admin.lastError().text().toStdString();
        QSqlQuery(admin).exec("CREATE DATABASE " + name);
        admin.close();
    }
    // Comes after the block, because Qt wants no QSqlDatabase object of a connection left when it
    // is removed.
    QSqlDatabase::removeDatabase("throwaway-admin");
    return QString("postgresql://lurova@localhost:%1/%2?host=%3").arg(m_port).arg(name, m_folder);
}

void ThrowawayPostgres::stop()
{
    // Also covers a server that never started and a second call.
    if (!m_running)
        return;
    bool ok = false;
    // Waits for the end, so the server no longer uses the folder when it is deleted.
    run("pg_ctl", {"-D", m_folder + "/data", "-m", "immediate", "-w", "stop"}, &ok);
    m_running = false;
    QDir(m_folder).removeRecursively();
}

} // namespace lurova::test
