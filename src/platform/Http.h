// Web requests, completed on the main thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace lurova {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // For the whole exchange, however slowly the bytes drip in.
    double timeoutSeconds = 20;
    qint64 maxReplyBytes = 64 << 20;
};

struct HttpResponse {
    // 0 when no complete reply came.
    int status = 0;
    QByteArray body;
    // Why the request failed. It never holds the address, which may carry a key.
    QString error;

    bool ok() const { return status >= 200 && status < 300; }
};

class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // Calls `done` exactly once, later, unless `owner` is destroyed first. Only http and https are spoken.
    virtual void send(const HttpRequest& request, QObject* owner, Done done) = 0;
};

} // namespace lurova
