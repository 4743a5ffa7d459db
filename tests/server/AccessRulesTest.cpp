// Who may read and write what, request by request, as the app and strangers send them.
#include "ServerFixture.h"
#include "server/Secrets.h"
#include "server/TreeStore.h"

namespace lurova::test {
namespace {

using server::Json;

// The callers of a scenario.
enum class Who { Nobody, Owner, Other, Administrator };

// One request and the status it must get. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
struct Case {
    const char* name;
    Who who;
    const char* method;
    // "$me" stands for the owner's id, "$other" for the other user's.
    const char* path;
    const char* body;
    // In these rows 401 answers a caller without a session and 403 a signed-in caller whom the
    // rules refuse. 404 means that the read was allowed but the file is not there, whereas an
    // absent place in the tree reads as null with 200.
    int status;
};

// SetUp runs anew for each row, so no row may count on what another has written; whatever a row
// needs to find must be seeded here.
struct AccessRulesTest : testing::TestWithParam<Case>, ServerFixture {
    void SetUp() override
    {
        startBackend(Backend::SQLite);
        owner = signInAnonymously();
        other = signInAnonymously();
        administrator = signUp("yonetici@lurova.test");
        // Administrator rights need a verified address as well as a record under Admins, so the
        // mail is requested and its link followed before the rows run.
        expect(200, "POST", "/auth/verify-email", {}, administrator.token);
        expect(200, "GET", lastLink());
        // Writes straight into the tree, past the access rules. That is needed for places such as
        // Admins and Versions, which the table shows closed even to an administrator. The path is
        // dereferenced unchecked, so it must parse.
        const auto put = [this](const char* path, const char* json) {
            service->api().tree().write(*server::parseDatabasePath(path).path, Json::parse(json), 1);
        };
        put("Admins/yoneticilurovatest", R"({"name": "Yönetici", "email": "yonetici@lurova.test"})");
        put("Users/" + QString(owner.uid).toUtf8(), R"({"energy": 1})");
        put("Versions/Release", R"(["1.0.0"])");
        // f1 has to exist for the overwrite row to differ from the row that creates f2. In the
        // same way r1 names the owner as its author, so that its author may read it and another
        // user may not.
        put("OnlineFallar/" + owner.uid.toUtf8() + "/f1", R"({"not": "ilk"})");
        put("SohbetIncelemeleri/TariheGore/1-6-2026/r1",
            QByteArray(R"({"userID": ")" + owner.uid.toUtf8() + R"("})"));
    }

    QString tokenOf(Who who) const
    {
        switch (who) {
        case Who::Nobody:
            return {};
        case Who::Owner:
            return owner.token;
        case Who::Other:
            return other.token;
        case Who::Administrator:
            return administrator.token;
        }
        // The switch returns for each enumerator, but an enum can hold other values, and running
        // off the end of the function would be undefined.
        return {};
    }

    Session owner;
    Session other;
    Session administrator;
};

TEST_P(AccessRulesTest, AnswersAsTheTableSays)
{
    const Case& scenario = GetParam();
    // Works on copies, so the table keeps its placeholders. For the owner's id abc,
    // "/db/Users/$me/energy" is sent as "/db/Users/abc/energy". In a body "$me" alone is replaced;
    // "$other" there would be sent as it stands.
    QByteArray path =
        QByteArray(scenario.path).replace("$me", owner.uid.toUtf8()).replace("$other", other.uid.toUtf8());
    QByteArray body = QByteArray(scenario.body).replace("$me", owner.uid.toUtf8());
    const server::ApiResponse response = call(scenario.method, path, body, tokenOf(scenario.who));
    EXPECT_EQ(response.status, scenario.status) << response.body.constData();
}

// Most rules appear from both sides, as a request that passes and a near one that fails. Counters
// show the pattern: an increment at ModUsage/day/name is accepted, a plain number there is
// refused, and so is the same kind of increment one level deeper or one level higher. Readings can
// be created but not overwritten, and their owner cannot read them back. Administrators are held
// to the table too: they may neither list Users, change Bakim nor write under Admins, and a path
// that no rule names is refused to them as well.
const Case kCases[] = {
    {"AnyoneStampsTheTime", Who::Nobody, "PUT", "/db/Time/TimeStamp", R"({".sv":"timestamp"})", 200},
    {"AnyoneReadsTheTime", Who::Nobody, "GET", "/db/Time/TimeStamp", "", 200},
    {"TheTimeTakesOnlyThePlaceholder", Who::Owner, "PUT", "/db/Time/TimeStamp", "12", 403},
    {"OwnerReadsOwnRecord", Who::Owner, "GET", "/db/Users/$me", "", 200},
    {"OwnerWritesOwnRecordDeep", Who::Owner, "PUT", "/db/Users/$me/energy", "4", 200},
    {"AnotherUserCannotRead", Who::Other, "GET", "/db/Users/$me", "", 403},
    {"AnotherUserCannotWrite", Who::Other, "PUT", "/db/Users/$me", "{}", 403},
    {"NobodyCannotRead", Who::Nobody, "GET", "/db/Users/$me", "", 401},
    {"AdministratorReadsAnyRecord", Who::Administrator, "GET", "/db/Users/$me", "", 200},
    {"AdministratorWritesAnyRecord", Who::Administrator, "PUT", "/db/Users/$me/energy", "9", 200},
    {"NoOneListsTheUsers", Who::Administrator, "GET", "/db/Users", "", 403},
    {"UsersReadTheGates", Who::Owner, "GET", "/db/Versions/Release", "", 200},
    {"UsersCannotChangeTheGates", Who::Owner, "PUT", "/db/Bakim", "true", 403},
    {"AdministratorsCannotChangeTheGatesEither", Who::Administrator, "PUT", "/db/Bakim", "true", 403},
    {"AdministratorWritesOnlineTexts", Who::Administrator, "PUT", "/db/OnlineTexts/kayanYazi",
     R"(["Merhaba"])", 200},
    {"UsersCannotWriteOnlineTexts", Who::Owner, "PUT", "/db/OnlineTexts/kayanYazi", R"(["x"])", 403},
    {"UsersAddToACounter", Who::Owner, "PUT", "/db/ModUsage/1-6-2026/tarot", R"({".sv":{"increment":2}})",
     200},
    {"UsersCannotSetACounter", Who::Owner, "PUT", "/db/ModUsage/1-6-2026/tarot", "100", 403},
    {"NoOneAddsBelowACounter", Who::Owner, "PUT", "/db/ModUsage/1-6-2026/tarot/alt",
     R"({".sv":{"increment":1}})", 403},
    {"NoOneAddsToAWholeDayOfCounters", Who::Owner, "PUT", "/db/ModUsage/1-6-2026",
     R"({".sv":{"increment":1}})", 403},
    {"UsersReadOneCounter", Who::Owner, "GET", "/db/UsersInformation/meslek/öğretmen", "", 200},
    {"OnlyAdministratorsReadMoreCounters", Who::Owner, "GET", "/db/ModUsage/1-6-2026", "", 403},
    {"AdministratorsReadAllCounters", Who::Administrator, "GET", "/db/ModUsage", "", 200},
    {"OwnerCreatesAReading", Who::Owner, "PUT", "/db/OnlineFallar/$me/f2", R"({"not": "ikinci"})", 200},
    {"OwnerCannotOverwriteAReading", Who::Owner, "PUT", "/db/OnlineFallar/$me/f1", R"({"not": "x"})", 403},
    {"NoOneCreatesAReadingForAnother", Who::Other, "PUT", "/db/OnlineFallar/$me/f3", R"({"not": "x"})", 403},
    {"UsersCannotReadReadings", Who::Owner, "GET", "/db/OnlineFallar/$me/f1", "", 403},
    {"AdministratorsReadAllReadings", Who::Administrator, "GET", "/db/OnlineFallar", "", 200},
    {"OwnerReadsOwnAnswers", Who::Owner, "GET", "/db/OnlineFalYanitlari/$me", "", 200},
    {"AnotherCannotReadTheAnswers", Who::Other, "GET", "/db/OnlineFalYanitlari/$me", "", 403},
    {"AnotherCannotDeleteTheAnswers", Who::Other, "DELETE", "/db/OnlineFalYanitlari/$me", "", 403},
    {"NobodyCannotReadTheAnswers", Who::Nobody, "GET", "/db/OnlineFalYanitlari/$me", "", 401},
    {"OwnerDeletesOwnAnswers", Who::Owner, "DELETE", "/db/SohbetIncelemeleri/Yanitlar/$me", "", 200},
    {"OwnerCannotWriteAnswers", Who::Owner, "PUT", "/db/OnlineFalYanitlari/$me", R"({"a": 1})", 403},
    {"AuthorReadsOwnReview", Who::Owner, "GET", "/db/SohbetIncelemeleri/TariheGore/1-6-2026/r1", "", 200},
    {"AnotherCannotReadTheReview", Who::Other, "GET", "/db/SohbetIncelemeleri/TariheGore/1-6-2026/r1", "",
     403},
    {"AnAbsentReviewReadsNull", Who::Other, "GET", "/db/SohbetIncelemeleri/SohbeteGore/c1/r9", "", 200},
    {"UsersCreateOwnReview", Who::Owner, "PUT", "/db/SohbetIncelemeleri/SohbeteGore/c1/r2",
     R"({"userID":"$me"})", 200},
    {"UsersCannotReviewAsAnother", Who::Other, "PUT", "/db/SohbetIncelemeleri/SohbeteGore/c1/r3",
     R"({"userID":"$me"})", 403},
    {"AReviewWhoseAuthorIsNoTextIsRefused", Who::Owner, "PUT", "/db/SohbetIncelemeleri/SohbeteGore/c1/r4",
     R"({"userID": 5})", 403},
    {"OnlyAdministratorsListReviews", Who::Owner, "GET", "/db/SohbetIncelemeleri/TariheGore", "", 403},
    {"AdministratorsDeleteTheError", Who::Administrator, "DELETE", "/db/chatGpt/Error", "", 200},
    {"AdministratorsCannotWriteTheError", Who::Administrator, "PUT", "/db/chatGpt/Error", R"("x")", 403},
    {"UsersReadThePrompts", Who::Owner, "GET", "/db/chatGpt/onlineVariables", "", 200},
    {"UnlistedPathsAreRefused", Who::Administrator, "GET", "/db/Elsewhere", "", 403},
    {"AdministratorRecordsCannotBeWritten", Who::Administrator, "PUT", "/db/Admins/x", R"({"email":"x@y.z"})",
     403},
    {"UsersReadShippedFiles", Who::Owner, "GET", "/files/Images/missing.png", "", 404},
    {"NobodyCannotReadShippedFiles", Who::Nobody, "GET", "/files/Images/missing.png", "", 401},
    {"UsersCannotWriteShippedFiles", Who::Owner, "PUT", "/files/Sounds/s.mp3", "x", 403},
    {"OwnerWritesOwnPhoto", Who::Owner, "PUT", "/files/UserImages/$me.jpg", "jpeg", 200},
    {"NoOneWritesAnothersPhoto", Who::Other, "PUT", "/files/UserImages/$me.jpg", "jpeg", 403},
    {"NoOneReadsAnothersPhoto", Who::Other, "GET", "/files/UserImages/$me.jpg", "", 403},
    {"OwnerUploadsReadingPhotos", Who::Owner, "PUT", "/files/OnlineFallar/$me/f1/1.jpg", "jpeg", 200},
    {"NoOneReadsReadingPhotos", Who::Owner, "GET", "/files/OnlineFallar/$me/f1/1.jpg", "", 403},
};

// Names each test after its row instead of its index, so a failure points at the rule and rows can
// be moved without renaming tests.
INSTANTIATE_TEST_SUITE_P(, AccessRulesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

struct AdministratorTest : testing::Test, ServerFixture {
    void SetUp() override { startBackend(Backend::SQLite); }

    // The returned session dates from before the verification, and its token is used on unchanged.
    // A test that sees administrator rights with it therefore shows that they are worked out from
    // the present state and not fixed at sign-up.
    Session verified(const QString& email)
    {
        const Session session = signUp(email);
        expect(200, "POST", "/auth/verify-email", {}, session.token);
        expect(200, "GET", lastLink());
        return session;
    }

    // Key and address are given separately, so a test can store a record under a key that also
    // fits another address. The record goes straight into the tree and holds the password as a
    // hash only.
    void addAdministrator(const QString& key, const QString& email)
    {
        const Json record = {{"name", "Yönetici"},
                             {"email", email.toStdString()},
                             {"passwordHash", server::hashPassword("panel sifresi").toStdString()}};
        service->api().tree().write({{"Admins", key}}, record, 1);
    }
};

TEST_F(AdministratorTest, RestsOnExactlyTheVerifiedAddress)
{
    addAdministrator("abx", "a.b@x.co");
    const Session unverified = signUp("a.b@x.co");
    // The fallback is the opposite of what is expected, here and in the checks below, so an answer
    // without the field fails the test instead of passing unnoticed.
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, unverified.token).value("isAdministrator", true));
    EXPECT_TRUE(expect(200, "GET", "/db/Admins/abxco", {}, unverified.token).is_null());

    // Another address whose key collides is no administrator, and sees no record.
    addAdministrator("abxco", "a.b@x.co");
    const Session colliding = verified("ab@x.co");
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, colliding.token).value("isAdministrator", true));
    EXPECT_TRUE(expect(200, "GET", "/db/Admins/abxco", {}, colliding.token).is_null());

    // A record a user uploads with isAdmin set changes nothing.
    expect(200, "PUT", "/db/Users/" + colliding.uid.toUtf8(), R"({"isAdmin": true})", colliding.token);
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, colliding.token).value("isAdministrator", true));
}

TEST_F(AdministratorTest, SeesItsRecordWithoutThePasswordAndChecksThePanelPasswordAgainstAHash)
{
    addAdministrator("yoneticixco", "yonetici@x.co");
    const Session administrator = verified("yonetici@x.co");
    EXPECT_TRUE(expect(200, "GET", "/auth/user", {}, administrator.token).value("isAdministrator", false));
    const Json record = expect(200, "GET", "/db/Admins/yoneticixco", {}, administrator.token);
    // Compares the whole text, so one field too many fails as well. The keys come out sorted,
    // which puts email before name although the record was written the other way round, and
    // passwordHash is left out.
    EXPECT_EQ(record.dump(), R"({"email":"yonetici@x.co","name":"Yönetici"})");

    expect(200, "POST", "/auth/administrator", R"({"password": "panel sifresi"})", administrator.token);
    // The right password is tried first, because after five wrong ones even that is answered with
    // 429. The fifth wrong try itself still gets 403.
    for (int attempt = 0; attempt < 5; ++attempt)
        expect(403, "POST", "/auth/administrator", R"({"password": "tahmin"})", administrator.token);
    expect(429, "POST", "/auth/administrator", R"({"password": "panel sifresi"})", administrator.token);
}

} // namespace
} // namespace lurova::test
