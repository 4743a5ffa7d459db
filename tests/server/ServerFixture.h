// A backend for a test: the server's requests on SQLite or on the throw-away PostgreSQL, without sockets
// unless the test listens.
#pragma once

#include "ThrowawayPostgres.h"
#include "server/Api.h"
#include "server/JsonTree.h"
#include "server/Service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lurova::test {

enum class Backend { SQLite, PostgreSQL };

inline std::string backendName(const testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

struct Session {
    QString uid;
    QString token;
};

class ServerFixture {
public:
    // Skips the test when the backend is a PostgreSQL that cannot run here.
    void startBackend(Backend backend, QByteArray localKey = {});
    // A second server on the same database: a restart, or another copy beside it.
    std::unique_ptr<server::Service> anotherService();

    server::ApiResponse call(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                             const QString& token = {});
    // The JSON of the answer; fails the test on a status other than `status`.
    server::Json expect(int status, const QByteArray& method, const QByteArray& target,
                        const QByteArray& body = {}, const QString& token = {});
    Session signInAnonymously();
    Session signUp(const QString& email, const QString& password = "gizli sifre");
    // The newest mail or text in the outbox.
    QString lastMessage() const;
    // The link of the newest mail, as a target for call().
    QByteArray lastLink() const;

    QTemporaryDir folder;
    server::ServiceConfig config;
    std::unique_ptr<server::Service> service;
};

} // namespace lurova::test
