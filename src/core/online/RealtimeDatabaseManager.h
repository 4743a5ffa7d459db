// The app's one door to the online database: reads and writes JSON at a path, and fetches the server's
// clock at start. Every callback runs on the main thread, and none after its owner is gone.
#pragma once

#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace lurova {

class ServerSession;

class RealtimeDatabaseManager : public QObject {
    Q_OBJECT

public:
    using OnSetDatasWithSuccess = std::function<void()>;
    using OnSetDatasFailed = std::function<void(const QString& reason)>;
    // Absent when the node holds nothing.
    using OnGetDatasWithSuccess = std::function<void(const std::optional<QString>& rawJson)>;
    using OnGetDatasFailed = std::function<void(const QString& reason)>;
    // The one-callback read gives "Null" for an empty node.
    using OnGetText = std::function<void(const QString& rawJson)>;
    // The server's clock in milliseconds since 1970 UTC, once it has been read.
    using OnServerTime = std::function<void(qint64 milliseconds)>;

    explicit RealtimeDatabaseManager(ServerSession& session);

    // Replaces the node at `key` and everything below it with the JSON text.
    void SetData(const QString& key, const QString& rawJson, QObject* owner, OnSetDatasWithSuccess onSuccess,
                 OnSetDatasFailed onFailed);
    // JSON text, not a text value.
    void SetData(const QString& key, const char* rawJson, QObject* owner, OnSetDatasWithSuccess onSuccess,
                 OnSetDatasFailed onFailed)
    {
        SetData(key, QString::fromUtf8(rawJson), owner, std::move(onSuccess), std::move(onFailed));
    }
    // The same, its outcome ignored.
    void SetData(const QString& key, const QString& rawJson);
    // A value in place of JSON text: a number, text, truth value, map or GetCurrentTimeStampForServer().
    void SetData(const QString& key, const nlohmann::ordered_json& value, QObject* owner,
                 OnSetDatasWithSuccess onSuccess, OnSetDatasFailed onFailed);
    // Adds to the number at `key` on the server, atomically; an empty node counts as 0.
    void Increment(const QString& key, qint64 amount);

    void GetData(const QString& key, QObject* owner, OnGetDatasWithSuccess onSuccess,
                 OnGetDatasFailed onFailed);
    // Failures are only logged.
    void GetData(const QString& key, QObject* owner, OnGetText onSuccess);

    // Makes the server store its time at "Time/TimeStamp", then reads it back.
    void PostTimeStampToDatebase();
    void GetTime();
    static nlohmann::ordered_json GetCurrentTimeStampForServer();

    // Told the server's time each time it is read; the device clock stands until then.
    void setServerTimeReceiver(OnServerTime receiver) { m_serverTime = std::move(receiver); }

private:
    void write(const QString& key, const QByteArray& body, QObject* owner, OnSetDatasWithSuccess onSuccess,
               OnSetDatasFailed onFailed);

    ServerSession& m_session;
    OnServerTime m_serverTime;
};

} // namespace lurova
