/*
 * Reads and writes JSON records by key over the session's /db/ routes. All the SetData() overloads
 * and Increment() end in write(), which alone decides whether a write counts as done; both
 * GetData() forms share one request. The server's clock is fetched in two steps, by writing a
 * placeholder that the server replaces and then reading the record back.
 */
#include "core/online/RealtimeDatabaseManager.h"

#include "core/online/ServerSession.h"
#include "platform/Async.h"

#include <QDebug>

namespace lurova {
namespace {

constexpr const char* kTimeKey = "Time/TimeStamp";

} // namespace

RealtimeDatabaseManager::RealtimeDatabaseManager(ServerSession& session) : m_session(session) {}

// Either callback may be empty, and the outcome then passes unreported. Without an owner the
// manager itself stands in, so the request still has a receiver.
void RealtimeDatabaseManager::write(const QString& key, const QByteArray& body, QObject* owner,
                                    OnSetDatasWithSuccess onSuccess, OnSetDatasFailed onFailed)
{
    const HttpRequest request = m_session.request("PUT", ServerSession::route("/db/", key), body);
    m_session.send(
        request, owner ? owner : this,
        [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const HttpResponse& response) {
            // The server acknowledges a write with null. Any other answer, even under a good status, came
            // from something else on the way, and the write is not taken as done: sign-out would delete
            // the files of a record that never arrived.
            if (response.ok() && response.body.trimmed() == "null") {
                if (onSuccess)
                    onSuccess();
            } else if (onFailed) {
                onFailed(response.ok() ? QStringLiteral("The answer was not the server's acknowledgement")
                                       : ServerSession::describe(response));
            }
        });
}

void RealtimeDatabaseManager::SetData(const QString& key, const QString& rawJson, QObject* owner,
                                      OnSetDatasWithSuccess onSuccess, OnSetDatasFailed onFailed)
{
    write(key, rawJson.toUtf8(), owner, std::move(onSuccess), std::move(onFailed));
}

void RealtimeDatabaseManager::SetData(const QString& key, const QString& rawJson)
{
    // For callers that do not follow up: with both callbacks empty, neither success nor failure is
    // reported.
    write(key, rawJson.toUtf8(), this, {}, {});
}

void RealtimeDatabaseManager::SetData(const QString& key, const nlohmann::ordered_json& value, QObject* owner,
                                      OnSetDatasWithSuccess onSuccess, OnSetDatasFailed onFailed)
{
    write(key, QByteArray::fromStdString(value.dump()), owner, std::move(onSuccess), std::move(onFailed));
}

void RealtimeDatabaseManager::Increment(const QString& key, qint64 amount)
{
    // Sends {".sv": {"increment": 3}} for an amount of 3. The server does the adding, so two
    // devices that add at the same time do not overwrite each other, as they could by reading and
    // writing back a sum.
    const nlohmann::ordered_json step = {{".sv", {{"increment", amount}}}};
    write(key, QByteArray::fromStdString(step.dump()), this, {}, [key](const QString& reason) {
        qWarning().noquote() << "Adding to" << key << "failed:" << reason;
    });
}

// Unlike in write(), both callbacks are called unchecked and must be set. A record that does not
// exist is a success with nullopt, not a failure.
void RealtimeDatabaseManager::GetData(const QString& key, QObject* owner, OnGetDatasWithSuccess onSuccess,
                                      OnGetDatasFailed onFailed)
{
    m_session.send(
        m_session.request("GET", ServerSession::route("/db/", key)), owner ? owner : this,
        [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const HttpResponse& response) {
            if (!response.ok())
                return onFailed(ServerSession::describe(response));
            const QString text = QString::fromUtf8(response.body).trimmed();
            onSuccess(text == "null" ? std::nullopt : std::optional(text));
        });
}

void RealtimeDatabaseManager::GetData(const QString& key, QObject* owner, OnGetText onSuccess)
{
    GetData(
        key, owner,
        [onSuccess = std::move(onSuccess)](const std::optional<QString>& rawJson) {
            // A missing record arrives as the text "Null", with a capital, which differs from
            // JSON's null. On failure onSuccess is not called at all; the reason only goes to the
            // log.
            onSuccess(rawJson.value_or("Null"));
        },
        [](const QString& reason) { qCritical().noquote() << "failed: " + reason; });
}

nlohmann::ordered_json RealtimeDatabaseManager::GetCurrentTimeStampForServer()
{
    return {{".sv", "timestamp"}};
}

void RealtimeDatabaseManager::PostTimeStampToDatebase()
{
    // The acknowledgement of a write is a bare null and carries no time, so the value has to be
    // read back, and only after the write succeeded; sooner, GetTime() could get an older stamp.
    SetData(
        kTimeKey, GetCurrentTimeStampForServer(), this, [this] { GetTime(); },
        [](const QString& reason) { qWarning().noquote() << reason; });
}

void RealtimeDatabaseManager::GetTime()
{
    GetData(kTimeKey, this, [this](const QString& rawJson) {
        bool isNumber = false;
        // The "Null" of a missing record fails this conversion too, so it needs no case of its
        // own.
        const qint64 milliseconds = rawJson.toLongLong(&isNumber);
        // A reply that is not a time must not move the clock to 1970: the device's clock stands instead.
        if (!isNumber || milliseconds <= 0) {
            qWarning().noquote() << "The server's time could not be read; the device's clock stands";
            return;
        }
        if (m_serverTime)
            m_serverTime(milliseconds);
    });
}

} // namespace lurova
