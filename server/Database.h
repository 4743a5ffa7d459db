// The SQL database under the server: SQLite in a folder of its own, or a PostgreSQL that several copies of
// the server share. One connection per thread; writes take turns.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <mutex>
#include <stdexcept>

class QSqlQuery;

namespace lurova::server {

// A failure of the database itself, as opposed to a refused request.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DatabaseAddress {
    // A postgresql:// address, or empty for the SQLite file.
    QUrl postgres;
    QString sqliteFile;

    // "postgresql://user:password@host:port/name"; a "host" query item may name a socket folder.
    static DatabaseAddress fromText(const QString& text, const QString& sqliteFile);
    // Without the password, for the log.
    QString description() const;
};

class Database {
public:
    explicit Database(DatabaseAddress address);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Connects and creates the tables that are missing. Throws StoreError.
    void open();
    bool isPostgres() const { return !m_address.postgres.isEmpty(); }

    // Runs `work` in one transaction that sees one state of the database; a write transaction also waits
    // for every other writer, of this process and of others on the same PostgreSQL. Throws StoreError,
    // after rolling back.
    void read(const std::function<void()>& work);
    void write(const std::function<void()>& work);

    // Within `read` or `write`.
    QSqlQuery run(const QString& statement, const QVariantList& values = {});

    // A thread that used the database calls this before it ends.
    void closeThreadConnection();

private:
    QSqlDatabase connection();
    void transaction(const QString& begin, const std::function<void()>& work);

    DatabaseAddress m_address;
    QString m_connectionPrefix;
    std::mutex m_writers;
    std::mutex m_connectionNames;
    QStringList m_openConnections;
};

} // namespace lurova::server
