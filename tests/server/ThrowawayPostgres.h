// A PostgreSQL of Debian's package, started for the tests in a temporary folder and stopped after them.
#pragma once

#include <QString>

namespace lurova::test {

class ThrowawayPostgres {
public:
    // Started at the first call; not running when the binaries are missing or it could not start, with the
    // reason.
    static ThrowawayPostgres& shared();

    bool isRunning() const { return m_running; }
    // The binaries are there: a server that does not run then has failed to start.
    bool isInstalled() const { return !m_binaries.isEmpty(); }
    const QString& whyNot() const { return m_whyNot; }
    // A new, empty database on it, as a postgresql:// address.
    QString freshDatabase();
    void stop();

private:
    ThrowawayPostgres();

    QString run(const QString& program, const QStringList& arguments, bool* ok);

    bool m_running = false;
    QString m_whyNot;
    QString m_folder;
    QString m_binaries;
    int m_port = 0;
    int m_databases = 0;
};

} // namespace lurova::test
