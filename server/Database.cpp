#include "server/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrlQuery>

#include <atomic>

namespace lurova::server {
namespace {

// Every copy of the server takes this PostgreSQL lock to write, so that counters and creations are atomic.
constexpr qint64 kWriterLock = 0x4c75726f7661;
constexpr int kBusyMilliseconds = 10000;

const char* const kTables[] = {
    // One row per record: a user's record, a reading, a counter; see TreeStore for where a tree is cut.
    "CREATE TABLE IF NOT EXISTS nodes (path TEXT %1 PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS files (path TEXT %1 PRIMARY KEY, content %2 NOT NULL, updated BIGINT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT UNIQUE, email_verified INTEGER "
    "NOT NULL,"
    " password_hash TEXT, phone TEXT UNIQUE, created BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS linked_providers (uid TEXT NOT NULL, provider TEXT NOT NULL, subject TEXT "
    "NOT NULL,"
    " PRIMARY KEY (uid, provider))",
    // Tokens, mailed links and texted codes, all by the hash of the secret.
    "CREATE TABLE IF NOT EXISTS secrets (hash TEXT PRIMARY KEY, kind TEXT NOT NULL, uid TEXT NOT NULL,"
    " detail TEXT NOT NULL, expires BIGINT NOT NULL, tries INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS attempts (name TEXT PRIMARY KEY, failures INTEGER NOT NULL, since BIGINT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS seeded (path TEXT PRIMARY KEY, digest TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS secrets_by_user ON secrets (uid)",
};

std::atomic<int> g_databaseCount{0};

// The first line only: PostgreSQL's details quote the values of the row, which may be personal.
std::string reasonOf(const QSqlError& error)
{
    return error.text().section(u'\n', 0, 0).toStdString();
}

} // namespace

DatabaseAddress DatabaseAddress::fromText(const QString& text, const QString& sqliteFile)
{
    DatabaseAddress address;
    if (text.isEmpty())
        address.sqliteFile = sqliteFile;
    else
        address.postgres = QUrl(text);
    return address;
}

QString DatabaseAddress::description() const
{
    return postgres.isEmpty() ? "SQLite " + sqliteFile : postgres.toDisplayString(QUrl::RemovePassword);
}

Database::Database(DatabaseAddress address)
    : m_address(std::move(address)), m_connectionPrefix(QString("lurova-db%1-").arg(g_databaseCount++))
{}

Database::~Database()
{
    const std::lock_guard lock(m_connectionNames);
    for (const QString& name : std::as_const(m_openConnections)) {
        {
            QSqlDatabase::database(name, false).close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase Database::connection()
{
    const QString name =
        m_connectionPrefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()));
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen())
            return database;
    }
    QSqlDatabase database;
    if (isPostgres()) {
        database = QSqlDatabase::addDatabase("QPSQL", name);
        const QUrl& url = m_address.postgres;
        const QString socketFolder = QUrlQuery(url).queryItemValue("host", QUrl::FullyDecoded);
        database.setHostName(socketFolder.isEmpty() ? url.host() : socketFolder);
        if (url.port() > 0)
            database.setPort(url.port());
        database.setUserName(url.userName(QUrl::FullyDecoded));
        database.setPassword(url.password(QUrl::FullyDecoded));
        database.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
    } else {
        database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(m_address.sqliteFile);
        database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyMilliseconds));
    }
    if (!database.open())
        throw StoreError("Cannot open the database: " + reasonOf(database.lastError()));
    if (!isPostgres()) {
        // Acknowledged writes survive a crash and a power cut; readers do not wait for the writer.
        QSqlQuery(database).exec("PRAGMA journal_mode=WAL");
        QSqlQuery(database).exec("PRAGMA synchronous=FULL");
    }
    {
        const std::lock_guard lock(m_connectionNames);
        if (!m_openConnections.contains(name))
            m_openConnections << name;
    }
    return database;
}

void Database::closeThreadConnection()
{
    const QString name =
        m_connectionPrefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()));
    {
        const std::lock_guard lock(m_connectionNames);
        if (!m_openConnections.removeOne(name))
            return;
    }
    {
        QSqlDatabase::database(name, false).close();
    }
    QSqlDatabase::removeDatabase(name);
}

void Database::open()
{
    write([this] {
        for (const char* table : kTables)
            run(QString(table)
                    .replace("%1", isPostgres() ? "COLLATE \"C\"" : "")
                    .replace("%2", isPostgres() ? "BYTEA" : "BLOB"));
    });
}

QSqlQuery Database::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // PostgreSQL cannot prepare a statement that defines tables; one without values needs no preparing.
    if (values.isEmpty()) {
        if (!query.exec(statement))
            throw StoreError("A statement failed: " + reasonOf(query.lastError()));
        return query;
    }
    if (!query.prepare(statement))
        throw StoreError("Cannot prepare a statement: " + reasonOf(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw StoreError("A statement failed: " + reasonOf(query.lastError()));
    return query;
}

void Database::transaction(const QString& begin, const std::function<void()>& work)
{
    QSqlDatabase database = connection();
    if (!QSqlQuery(database).exec(begin))
        throw StoreError("Cannot begin a transaction: " + reasonOf(database.lastError()));
    try {
        work();
        if (!QSqlQuery(database).exec("COMMIT"))
            throw StoreError("Cannot commit: " + reasonOf(database.lastError()));
    } catch (...) {
        QSqlQuery(database).exec("ROLLBACK");
        throw;
    }
}

void Database::read(const std::function<void()>& work)
{
    transaction(isPostgres() ? "BEGIN ISOLATION LEVEL REPEATABLE READ" : "BEGIN", work);
}

void Database::write(const std::function<void()>& work)
{
    const std::lock_guard lock(m_writers);
    transaction(isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE", [&] {
        if (isPostgres())
            run("SELECT pg_advisory_xact_lock(?)", {kWriterLock});
        work();
    });
}

} // namespace lurova::server
