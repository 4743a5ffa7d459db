// The player on the fake platform, speaking real HTTP to a real server of its own, whose tree a test fills
// and reads directly.
#pragma once

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "core/online/CloudStorage.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "core/online/ServerSession.h"
#include "platform/linux/QtHttp.h"
#include "server/Api.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {

struct OnlineFixture : FakePlatform {
    using Json = nlohmann::ordered_json;

    OnlineFixture()
    {
        service = std::make_unique<server::Service>(
            server::ServiceConfig{.dataFolder = temporary.filePath("server"), .threads = 2});
        QString error;
        const quint16 port = service->listen("127.0.0.1", 0, &error);
        EXPECT_NE(port, 0) << error.toStdString();
        link.address = QUrl(QString("http://127.0.0.1:%1").arg(port));
        const server::ApiResponse signedIn =
            service->api().handle({.method = "POST", .target = "/auth/anonymous"});
        const Json user = Json::parse(signedIn.body.toStdString());
        uid = QString::fromStdString(user["uid"]);
        session.setAccount(uid, QString::fromStdString(user["token"]));
    }

    // Writes straight into the server's tree, as staff would.
    void put(const QString& path, const Json& value)
    {
        service->api().tree().write({path.split(u'/')}, value, 0);
    }
    Json at(const QString& path) { return service->api().tree().read({path.split(u'/')}); }

    // Until the condition holds, with the sockets served.
    bool until(const std::function<bool()>& condition) { return runInRealTimeUntil(condition, 10); }
    // Long enough for every request in flight to be answered.
    void settle()
    {
        (void)runInRealTimeUntil([] { return false; }, 0.3);
    }

    std::unique_ptr<server::Service> service;
    ServerLink link;
    QString uid;
    QtHttp network;
    ServerSession session{network, link, dataFolder};
    RealtimeDatabaseManager database{session};
    CloudStorage storage{session};
    LocalizationManagerLurova language{desktop};
    SaveData saves{dataFolder};
    CurrentPlayerData player{language, clock, saves, {}, {}};
};

} // namespace lurova::test
