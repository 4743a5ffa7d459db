// The seed puts the shipped content in, and a later seed keeps what users and operators changed.
#include "server/Seed.h"
#include "ServerFixture.h"
#include "platform/Files.h"
#include "server/FileStore.h"
#include "server/TreeStore.h"
#include "support/TestEnvironment.h"

#include <QProcess>

namespace lurova::test {
namespace {

using server::Json;

// Each test gets an empty SQLite server and a folder of its own that stands for the shipped
// content, so a test can ship a new edition by writing to that folder again.
struct SeedTest : testing::Test, ServerFixture {
    void SetUp() override
    {
        startBackend(Backend::SQLite);
        shared = folder.filePath("shared");
        ship("packages/online.lurova", "main package");
        ship("packages/smallOnline.lurova", "small package");
        ship("online/database/OnlineTexts.json", R"({"kayanYazi": ["Merhaba"]})");
        ship("online/files/Sounds/zil.mp3", "ring");
    }

    void ship(const QString& relative, const QByteArray& content)
    {
        ASSERT_TRUE(writeAtomically(shared + u'/' + relative, content));
    }

    Json node(const QString& path)
    {
        // The path has to be a valid one, as the parsed result is used unchecked; a path with
        // nothing stored reads as JSON null.
        return service->api().tree().read(*server::parseDatabasePath(path).path);
    }
    std::optional<QByteArray> file(const QString& path)
    {
        return service->api().files().read(*server::parseFilePath(path).path);
    }

    QString shared;
};

TEST_F(SeedTest, PutsInTheShippedContentAndKeepsLaterEdits)
{
    // First seed, into an empty store: it writes the defaults, opens data version 1 and copies the
    // packages, texts and files.
    server::seed(service->api(), shared, "1.0.0");
    EXPECT_EQ(node("Versions/Release").dump(), R"(["1.0.0"])");
    EXPECT_EQ(node("Bakim"), false);
    EXPECT_EQ(node("Versions/OnlineDataVersion"), 1);
    EXPECT_EQ(file("OnlineSohbetData/1/online.lurova"), "main package");
    EXPECT_EQ(file("OnlineSohbetData/1/smallOnline.lurova"), "small package");
    EXPECT_EQ(node("OnlineTexts/kayanYazi").dump(), R"(["Merhaba"])");
    EXPECT_EQ(file("Sounds/zil.mp3"), "ring");
    // Same content and same release again: the seed has to recognise its own earlier work and
    // write nothing.
    EXPECT_TRUE(server::seed(service->api(), shared, "1.0.0").nothingChanged);

    // The operator sets maintenance, a user has a record; then new content ships.
    service->api().tree().write({{"Bakim"}}, true, 1);
    // Written straight to the tree, so no session is needed. The seed has no content for this path
    // and must leave it alone.
    service->api().tree().write({{"Users", "u1"}}, Json::parse(R"({"energy": 4})"), 1);
    // Only this package and the texts change; smallOnline.lurova stays as it was shipped first.
    ship("packages/online.lurova", "main package, second edition");
    ship("online/database/OnlineTexts.json", R"({"kayanYazi": ["Merhaba", "Yeni"]})");
    const server::SeedReport report = server::seed(service->api(), shared, "1.1.0");

    // The first seed wrote false here and the operator made it true. The value is no longer the
    // seed's own, so it is kept and named in the report.
    EXPECT_EQ(node("Bakim"), true);
    EXPECT_TRUE(report.kept.contains("Bakim"));
    EXPECT_EQ(node("Users/u1/energy"), 4);
    EXPECT_EQ(node("Versions/Release").dump(), R"(["1.1.0"])");
    // A changed package raises the data version from 1 to 2. The new edition goes under 2, while
    // the one under 1 keeps its bytes for whoever still reads that version.
    EXPECT_EQ(node("Versions/OnlineDataVersion"), 2);
    EXPECT_EQ(file("OnlineSohbetData/2/online.lurova"), "main package, second edition");
    EXPECT_EQ(file("OnlineSohbetData/1/online.lurova"), "main package");
    // Nobody edited this text after the first seed, so the new edition replaces it, unlike Bakim.
    EXPECT_EQ(node("OnlineTexts/kayanYazi").dump(), R"(["Merhaba","Yeni"])");
}

TEST_F(SeedTest, TheQuizzesAnimatedPicturesAreServedToAnyoneUnderTheirMediaPath)
{
    // The file name without .gif becomes the middle part of the media path: ay-evreleri.gif is
    // served as /media/ay-evreleri/giphy.gif.
    ship("online/files/Gifs/ay-evreleri.gif", "GIF89a moon");
    server::seed(service->api(), shared, "1.0.0");
    // A picture element sends no token.
    const server::ApiResponse picture = call("GET", "/media/ay-evreleri/giphy.gif");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/gif");
    EXPECT_EQ(picture.body, "GIF89a moon");
    // In turn: a name that was not shipped, a step out of the folder, a wrong last part, and an
    // escaped slash that would point into another folder. All get the same 404.
    for (const QByteArray target : {"/media/yok/giphy.gif", "/media/../Users/giphy.gif",
                                    "/media/ay-evreleri/other.gif", "/media/Sounds%2Fzil/giphy.gif"})
        EXPECT_EQ(call("GET", target).status, 404) << target.constData();
    // The route is for reading only, and the file has to be unchanged after the refused write.
    EXPECT_EQ(call("PUT", "/media/ay-evreleri/giphy.gif", "other").status, 405);
    EXPECT_EQ(file("Gifs/ay-evreleri.gif"), "GIF89a moon");
}

// The operator's commands, as an operator types them, on the data of a server.
TEST(OperatorTest, CommandsWorkOnTheSameData)
{
    QTemporaryDir folder;
    // Runs the real program once for each command, so a command sees earlier changes only through
    // the data folder. A non-zero exit fails the test with the program's error output.
    const auto run = [&](const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(programPath("lurova-server"), arguments + QStringList{"--data-dir", folder.path()});
        process.write(input);
        // Ends the program's standard input, so a command that reads it to the end does not wait
        // for more.
        process.closeWriteChannel();
        process.waitForFinished(30000);
        EXPECT_EQ(process.exitCode(), 0)
            << arguments.join(u' ').toStdString() << ": " << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    };
    run({"set", "OnlineFalYanitlari/u1/f1", R"({"cevap": "Fincanında bir yol görünüyor."})"});
    EXPECT_EQ(Json::parse(run({"get", "OnlineFalYanitlari/u1"}).toStdString()).dump(),
              R"({"f1":{"cevap":"Fincanında bir yol görünüyor."}})");
    run({"delete", "OnlineFalYanitlari/u1/f1"});
    // f1 was the only child of u1, and u1 the only child here, so deleting it empties the whole
    // branch.
    EXPECT_EQ(run({"get", "OnlineFalYanitlari"}).trimmed(), "null");

    ASSERT_TRUE(writeAtomically(folder.filePath("yildiz.png"), "png bytes"));
    run({"put-file", "SystemMessages/m1.png", folder.filePath("yildiz.png")});
    // Compared without trimming, unlike the JSON above: a file has to come out byte for byte.
    EXPECT_EQ(run({"get-file", "SystemMessages/m1.png"}), "png bytes");

    // The password goes in through standard input and not as an argument; the two arguments after
    // the address are joined to one name.
    run({"add-admin", "Yonetici@Lurova.test", "Yönetici", "Hanım"}, "uzun panel sifresi\n");
    const Json record = Json::parse(run({"get", "Admins/yoneticilurovatest"}).toStdString());
    EXPECT_EQ(record.value("email", ""), "yonetici@lurova.test");
    EXPECT_EQ(record.value("name", ""), "Yönetici Hanım");
    EXPECT_TRUE(record.value("passwordHash", "").starts_with("$argon2id$"));
    EXPECT_FALSE(record.contains("password"));
}

} // namespace
} // namespace lurova::test
