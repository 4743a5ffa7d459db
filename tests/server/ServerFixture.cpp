/*
 * Runs a server's requests inside the test process: call() hands a request straight to the
 * service's API and returns its answer. startBackend() has to come first, because it fills the
 * configuration and makes the service that the other methods use. expect() adds a status check and
 * JSON parsing to call(), and both sign-ins are built on it. Mails are read back from the outbox
 * folder, and lastLink() cuts a link down to a target that call() takes.
 */
#include "ServerFixture.h"

#include "platform/Files.h"

#include <QDir>

namespace lurova::test {

// A skip or failure returns before the service exists. Called from SetUp(), it also keeps
// googletest from running the test body. Missing binaries skip the test, while an installed server
// that did not start fails it.
void ServerFixture::startBackend(Backend backend, QByteArray localKey)
{
    config = {.dataFolder = folder.filePath("server"),
              .publicAddress = "http://lurova.test",
              .localKey = std::move(localKey),
              .threads = 4};
    if (backend == Backend::PostgreSQL) {
        ThrowawayPostgres& postgres = ThrowawayPostgres::shared();
        if (!postgres.isInstalled())
            GTEST_SKIP() << postgres.whyNot().toStdString();
        if (!postgres.isRunning())
            FAIL() << postgres.whyNot().toStdString();
        // Each PostgreSQL test gets its own database, so no test sees another's rows.
        config.database = postgres.freshDatabase();
    }
    service = std::make_unique<server::Service>(config);
    service->api().setPublicAddress(config.publicAddress);
}

// Uses the configuration kept by startBackend(), so it shares the first service's data folder and
// database.
std::unique_ptr<server::Service> ServerFixture::anotherService()
{
    auto other = std::make_unique<server::Service>(config);
    other->api().setPublicAddress(config.publicAddress);
    return other;
}

server::ApiResponse ServerFixture::call(const QByteArray& method, const QByteArray& target,
                                        const QByteArray& body, const QString& token)
{
    server::ApiRequest request{.method = method, .target = target, .body = body};
    if (!token.isEmpty())
        request.headers.insert("authorization", "Bearer " + token.toLatin1());
    return service->api().handle(request);
}

server::Json ServerFixture::expect(int status, const QByteArray& method, const QByteArray& target,
                                   const QByteArray& body, const QString& token)
{
    const server::ApiResponse response = call(method, target, body, token);
    EXPECT_EQ(response.status, status)
        << method.constData() << ' ' << target.constData() << " answered " << response.body.constData();
    // Parses without exceptions: an empty body or one that is not JSON gives a discarded value.
    return server::Json::parse(response.body.begin(), response.body.end(), nullptr, false);
}

Session ServerFixture::signInAnonymously()
{
    const server::Json answer = expect(200, "POST", "/auth/anonymous");
    return {QString::fromStdString(answer.value("uid", "")),
            QString::fromStdString(answer.value("token", ""))};
}

Session ServerFixture::signUp(const QString& email, const QString& password)
{
    const server::Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}};
    const server::Json answer = expect(200, "POST", "/auth/signup", QByteArray::fromStdString(body.dump()));
    return {QString::fromStdString(answer.value("uid", "")),
            QString::fromStdString(answer.value("token", ""))};
}

QString ServerFixture::lastMessage() const
{
    QDir outbox(service->outboxFolder());
    // Sorting by time puts the newest first.
    const QStringList names = outbox.entryList(QDir::Files, QDir::Time);
    return names.isEmpty() ? QString()
                           : QString::fromUtf8(readFile(outbox.filePath(names.first())).value_or(""));
}

QByteArray ServerFixture::lastLink() const
{
    // Matches the public address set in startBackend() and captures what follows it up to the next
    // white space. Without a match the result is empty.
    static const QRegularExpression link(R"(http://lurova\.test(\S+))");
    return link.match(lastMessage()).captured(1).toUtf8();
}

} // namespace lurova::test
