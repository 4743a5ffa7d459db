// The database and the files behave alike on SQLite and on PostgreSQL.
#include "ServerFixture.h"
#include "server/Database.h"
#include "server/FileStore.h"
#include "server/TreeStore.h"

#include <QSqlQuery>

#include <thread>

namespace lurova::test {
namespace {

using server::Json;

// Each test runs once for each backend, on a service and folder of its own.
struct StorageTest : testing::TestWithParam<Backend>, ServerFixture {
    void SetUp() override { startBackend(GetParam()); }

    server::TreeStore& tree() { return service->api().tree(); }
    Json read(const QString& path) { return tree().read(*server::parseDatabasePath(path).path); }
    void write(const QString& path, const Json& value)
    {
        tree().write(*server::parseDatabasePath(path).path, value, 1000);
    }

    // The raw row keys, which show how the tree is cut into rows; read() joins the rows again and
    // hides it.
    QStringList rowPaths()
    {
        QStringList paths;
        service->database().read([&] {
            QSqlQuery query = service->database().run("SELECT path FROM nodes ORDER BY path");
            while (query.next())
                paths << query.value(0).toString();
        });
        return paths;
    }
};

TEST_P(StorageTest, ReadsAndWritesAtAnyDepthWithChildrenInKeyOrder)
{
    // Numeric keys come first and by value, so 9 stands before 10 although the input has them the
    // other way round and text order would too. The other keys follow in text order, with Şehir
    // after b.
    write("Users/u1",
          Json::parse(R"({"b": 1, "a": {"10": "on", "9": "dokuz", "x y": "boşluk"}, "Şehir": "İzmir"})"));
    // A write below an existing record adds to it and leaves its other children.
    write("Users/u1/a/yeni anahtar", "eklendi");
    write("Users/u2/c", 3);

    EXPECT_EQ(
        read("Users/u1").dump(),
        R"({"a":{"9":"dokuz","10":"on","x y":"boşluk","yeni anahtar":"eklendi"},"b":1,"Şehir":"İzmir"})");
    EXPECT_EQ(read("Users/u1/Şehir"), "İzmir");
    EXPECT_EQ(read("Users/u1/a/x y"), "boşluk");
    EXPECT_EQ(read("Users").dump(),
              R"({"u1":{"a":{"9":"dokuz","10":"on","x y":"boşluk","yeni anahtar":"eklendi"},)"
              R"("b":1,"Şehir":"İzmir"},"u2":{"c":3}})");
    EXPECT_TRUE(read("Users/u3").is_null());
    // b holds a number, and a path that goes on below a plain value reads as null instead of
    // failing.
    EXPECT_TRUE(read("Users/u1/b/deeper").is_null());
}

TEST_P(StorageTest, NullDeletesAndTakesEmptyParentsAlong)
{
    write("OnlineTexts/kayanYazi", Json::array({"bir", "iki"}));
    write("OnlineTexts/kayanYaziEn", Json::array({"one"}));
    write("OnlineTexts/kayanYazi/0", nullptr);
    // Deleting an element does not move the others up: "iki" keeps key 1, and a list without its 0
    // reads as an object.
    EXPECT_EQ(read("OnlineTexts/kayanYazi").dump(), R"({"1":"iki"})");
    write("OnlineTexts/kayanYazi/1", nullptr);
    // An empty object counts as nothing, so writing it deletes the node just as null does.
    write("OnlineTexts/kayanYaziEn", Json::object());
    EXPECT_TRUE(read("OnlineTexts").is_null());
    // Also looks at the rows, since an empty row left behind could still read as null.
    EXPECT_TRUE(rowPaths().isEmpty());
}

TEST_P(StorageTest, ArecordIsOneRowAndWritingItLeavesTheOthers)
{
    // One write at Users is split into a row for each user, with the nested list inside its user's
    // row. ModUsage is cut one level deeper, so its row key has three parts.
    write("Users", Json::parse(R"({"u1": {"energy": 5, "list": [1, 2]}, "u2": {"energy": 7}})"));
    write("ModUsage/1-6-2026/fal", 4);
    EXPECT_EQ(rowPaths(), QStringList({"ModUsage/1-6-2026/fal", "Users/u1", "Users/u2"}));

    // Writes inside a record change its row and must not add one such as Users/u1/energy. The list
    // goes from [1, 2] to [1, 3], because 1 is the index.
    write("Users/u1/energy", 6);
    write("Users/u1/list/1", 3);
    EXPECT_EQ(rowPaths(), QStringList({"ModUsage/1-6-2026/fal", "Users/u1", "Users/u2"}));
    EXPECT_EQ(read("Users/u1").dump(), R"({"energy":6,"list":[1,3]})");
    EXPECT_EQ(read("Users/u2").dump(), R"({"energy":7})");
}

TEST_P(StorageTest, TheServerFillsInItsTimeAndAddsAtomically)
{
    // The last argument is the time of the write, and the timestamp placeholder is replaced by it.
    tree().write({{"Time", "TimeStamp"}}, Json::parse(R"({".sv": "timestamp"})"), 1781234567890);
    EXPECT_EQ(read("Time/TimeStamp"), 1781234567890);

    // 8 threads with 25 additions each have to give 200. If the read and the write of an addition
    // were separate steps, two threads could start from the same number and one addition would be
    // lost. The node does not exist at first and counts from 0.
    constexpr int kThreads = 8;
    constexpr int kAdds = 25;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([this] {
            for (int add = 0; add < kAdds; ++add)
                tree().write({{"ModUsage", "1-6-2026", "kahve falı"}},
                             Json::parse(R"({".sv": {"increment": 1}})"), 0);
            // A Qt database connection may be used only in the thread that opened it, so each
            // thread closes its own before it ends.
            service->database().closeThreadConnection();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(read("ModUsage/1-6-2026/kahve falı"), kThreads * kAdds);
}

TEST_P(StorageTest, FilesAreKeptByPathWhole)
{
    server::FileStore& files = service->api().files();
    const server::NodePath path = *server::parseFilePath("OnlineSohbetData/3/online.lurova").path;
    // Since 7 is odd, the pattern runs through all 256 byte values, zero included, so treating the
    // content as text or stopping at a zero byte would show.
    QByteArray content(300000, '\0');
    for (int index = 0; index < content.size(); ++index)
        content[index] = char(index * 7);
    files.write(path, content, 1);
    EXPECT_EQ(files.read(path), content);
    EXPECT_EQ(files.size(path), content.size());
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.read(path));
    // The result tells whether there was a file to remove, so the second call gives false.
    EXPECT_FALSE(files.remove(path));
}

TEST_P(StorageTest, ASignInSurvivesARestartAndSeveralCopiesShareTheData)
{
    const Session session = signUp("Ayşe@Example.com");
    expect(200, "PUT", "/db/Users/" + session.uid.toUtf8(), R"({"energy": 3})", session.token);

    // The first service is gone before the next one starts, which makes this a restart; the one
    // after it then runs beside it.
    service.reset();
    service = anotherService();
    std::unique_ptr<server::Service> beside = anotherService();
    EXPECT_EQ(expect(200, "GET", "/db/Users/" + session.uid.toUtf8(), {}, session.token).dump(),
              R"({"energy":3})");
    // call() goes to whatever service holds, so the swap sends the next requests to the other
    // copy. It has to accept a token that neither copy issued.
    std::swap(service, beside);
    EXPECT_EQ(expect(200, "GET", "/auth/user", {}, session.token).value("email", ""), "ayşe@example.com");
    const Json signedIn =
        expect(200, "POST", "/auth/signin", R"({"email": "ayşe@example.com", "password": "gizli sifre"})");
    EXPECT_EQ(signedIn.value("uid", ""), session.uid.toStdString());
}

INSTANTIATE_TEST_SUITE_P(, StorageTest, testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

} // namespace
} // namespace lurova::test
