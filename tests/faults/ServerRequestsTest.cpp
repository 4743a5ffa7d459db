// Damaged copies of the requests that the app sends, thrown at a server on real sockets: it answers or
// closes, never crashes, keeps answering others, and the records stay readable.
#include "Mutator.h"
#include "model/Json.h"
#include "model/PlayerData.h"
#include "server/Service.h"
#include "support/RawHttp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lurova::test {
namespace {

using Json = nlohmann::json;

TEST(MutatedRequests, TheServerAnswersOrClosesAndKeepsServing)
{
    QTemporaryDir folder;
    server::Service service(server::ServiceConfig{.dataFolder = folder.path(), .threads = 2});
    QString error;
    // Port 0 lets the system pick a free port, so parallel runs do not collide; a returned 0
    // counts as failure.
    const quint16 port = service.listen("127.0.0.1", 0, &error);
    ASSERT_NE(port, 0) << error.toStdString();

    // Parsing without exceptions turns an unreadable reply into a failed assertion below.
    const Json session =
        Json::parse(exchange(port, rawRequest("POST", "/auth/anonymous")).body.toStdString(), nullptr, false);
    ASSERT_TRUE(session.is_object() && session.contains("token"));
    const QString token = QString::fromStdString(session["token"].get<std::string>());
    const QByteArray user = "/db/Users/" + QByteArray::fromStdString(session["uid"].get<std::string>());

    PlayerData record;
    record.energy = 7;
    record.chatDegiskenleri.emplace_back("ad", "Ayşe");
    record.chatDegiskenleri.emplace_back("sehir", "İzmir");
    const QByteArray whole = toJsonText(record);
    // The record must be stored before the rounds begin, since several samples and the final read
    // address it.
    ASSERT_EQ(exchange(port, rawRequest("PUT", user, whole, token)).status, 200);

    struct Sample {
        QByteArray method;
        QByteArray target;
        QByteArray body;
    };
    const Sample samples[] = {
        {"GET", "/health", {}},
        {"POST", "/auth/anonymous", {}},
        {"POST", "/auth/signup", R"({"email":"ayse@example.com","password":"gizli sifre"})"},
        {"POST", "/auth/signin", R"({"email":"ayse@example.com","password":"gizli sifre"})"},
        {"PUT", user, whole},
        {"PUT", user + "/adds", R"({".sv": {"increment": 1}})"},
        {"PUT", user + "/chatDegiskenleri/0", R"({"degiskenAdi":"ad","degiskenDegeri":"Zeynep"})"},
        {"GET", user + "/chatDegiskenleri", {}},
        {"GET", "/db/Versions/Release", {}},
        {"PUT", "/files/Users/profile.jpg", QByteArray(300, '\xff')},
    };

    // One generator serves all rounds, so the damage in round 120 depends on the draws of the 120
    // before it. Repeating a failure means running from round 0.
    Mutator mutate(9);
    const int rounds = faultRounds(300);
    for (int round = 0; round < rounds; ++round) {
        // The ten samples take turns: round 23 uses the fourth, the sign-in, and a short run gives
        // each 30 turns.
        const Sample& sample = samples[round % std::size(samples)];
        QByteArray raw;
        // About half of the JSON bodies are damaged alone, inside an intact request, so that the
        // damage gets past the HTTP parsing. Otherwise the whole request is damaged, request line
        // and headers included. The file upload and the requests without a body take this second
        // way each time.
        if (!sample.body.isEmpty() && sample.body.startsWith('{') && mutate.below(2) == 0)
            raw = rawRequest(sample.method, sample.target, mutate.json(sample.body), token);
        else
            raw = mutate.bytes(rawRequest(sample.method, sample.target, sample.body, token));
        // A request cut short leaves the server waiting for the rest; the test does not wait with it.
        const RawReply reply = exchange(port, raw, 200);
        // Status 0 stands for no answer, which is allowed here.
        if (reply.status != 0) {
            EXPECT_TRUE(reply.status >= 200 && reply.status < 600) << raw.left(200).toStdString();
        }
        // Rounds 49, 99 and so on to 299 check an undamaged request. It gets 5000 instead of 200
        // to answer, because here an answer is required.
        if (round % 50 == 49) {
            ASSERT_EQ(exchange(port, rawRequest("GET", "/health"), 5000).status, 200) << "round " << round;
        }
    }

    // Damaged writes may have changed the record, so its values are not compared; it only has to
    // be found and parse as JSON.
    const RawReply stored = exchange(port, rawRequest("GET", user, {}, token));
    ASSERT_EQ(stored.status, 200);
    EXPECT_TRUE(Json::accept(stored.body.toStdString())) << stored.body.left(200).toStdString();
}

} // namespace
} // namespace lurova::test
