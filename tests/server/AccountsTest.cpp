// Accounts: the mailed and texted links and codes really work, and guessing is throttled.
#include "server/Accounts.h"
#include "ServerFixture.h"
#include "server/TreeStore.h"

namespace lurova::test {
namespace {

using server::Json;

struct AccountsTest : testing::TestWithParam<Backend>, ServerFixture {
    void SetUp() override { startBackend(GetParam(), "the app's key"); }

    QString verificationId(const char* phone)
    {
        const Json sent =
            expect(200, "POST", "/auth/phone", QByteArray(R"({"phoneNumber": ")") + phone + "\"}");
        return QString::fromStdString(sent.value("verificationId", ""));
    }

    QByteArray codeBody(const QString& id, const QString& code)
    {
        return QByteArray::fromStdString(
            Json({{"verificationId", id.toStdString()}, {"code", code.toStdString()}}).dump());
    }

    QString lastCode() const { return lastMessage().right(7).trimmed(); }

    QByteArray localBody(const char* provider, const char* email, const QByteArray& key)
    {
        const QString proof = server::Accounts::localProof(key, provider, email);
        return QByteArray::fromStdString(
            Json({{"provider", provider}, {"email", email}, {"proof", proof.toStdString()}}).dump());
    }

    QStringList providers(const QString& token)
    {
        QStringList names;
        const Json user = expect(200, "GET", "/auth/user", {}, token);
        for (const Json& name : user["providers"])
            names << QString::fromStdString(name.get<std::string>());
        return names;
    }
};

TEST_P(AccountsTest, TheVerificationLinkVerifiesOnceAndTheResetLinkSetsANewPassword)
{
    const Session session = signUp("deniz@lurova.test");
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, session.token).value("emailVerified", true));
    expect(200, "POST", "/auth/verify-email", {}, session.token);
    const QByteArray link = lastLink();
    ASSERT_TRUE(link.startsWith("/auth/action?mode=verifyEmail&code="));
    EXPECT_EQ(call("GET", link).status, 200);
    EXPECT_EQ(call("GET", link).status, 400);
    EXPECT_TRUE(expect(200, "GET", "/auth/user", {}, session.token).value("emailVerified", false));

    expect(200, "POST", "/auth/reset", R"({"email": "deniz@lurova.test"})");
    const QByteArray reset = lastLink();
    const server::ApiResponse form = call("GET", reset);
    EXPECT_TRUE(form.body.contains("<form method=\"post\"")) << form.body.constData();
    const QByteArray code = reset.mid(reset.indexOf("code=") + 5);
    EXPECT_EQ(call("POST", "/auth/action", "mode=resetPassword&code=" + code + "&password=yeni+sifre").status,
              200);
    expect(401, "GET", "/auth/user", {}, session.token);
    expect(401, "POST", "/auth/signin", R"({"email": "deniz@lurova.test", "password": "gizli sifre"})");
    expect(200, "POST", "/auth/signin", R"({"email": "deniz@lurova.test", "password": "yeni sifre"})");
}

TEST_P(AccountsTest, GuessingPasswordsAndCodesIsThrottled)
{
    signUp("can@lurova.test");
    for (int attempt = 0; attempt < 5; ++attempt)
        expect(401, "POST", "/auth/signin", R"({"email": "can@lurova.test", "password": "yanlis"})");
    expect(429, "POST", "/auth/signin", R"({"email": "can@lurova.test", "password": "gizli sifre"})");

    const QString id = verificationId("+905551112233");
    const QString code = lastCode();
    for (int attempt = 0; attempt < 5; ++attempt)
        expect(401, "POST", "/auth/phone/signin", codeBody(id, code == "000000" ? "111111" : "000000"));
    expect(429, "POST", "/auth/phone/signin", codeBody(id, code));
}

TEST_P(AccountsTest, APhoneCodeSignsInAndLinksAndTheLastProviderStays)
{
    const QString id = verificationId("+905551112233");
    const Json signedIn = expect(200, "POST", "/auth/phone/signin", codeBody(id, lastCode()));
    const QString token = QString::fromStdString(signedIn.value("token", ""));
    EXPECT_EQ(providers(token), QStringList{"phone"});
    // A code is good for one use.
    expect(400, "POST", "/auth/phone/signin", codeBody(id, lastCode()));

    expect(409, "POST", "/auth/unlink", R"({"provider": "phone"})", token);
    expect(200, "POST", "/auth/link",
           R"({"provider": "password", "email": "ece@lurova.test", "password": "sifre12"})", token);
    EXPECT_EQ(providers(token), QStringList({"password", "phone"}));
    EXPECT_EQ(expect(200, "GET", "/auth/providers?email=ece%40lurova.test", {}, token)["providers"].dump(),
              R"(["password"])");
    expect(200, "POST", "/auth/unlink", R"({"provider": "phone"})", token);
    EXPECT_EQ(providers(token), QStringList{"password"});
}

TEST_P(AccountsTest, LocalProvidersAcceptOnlyCredentialsOfTheAppsOwnKey)
{
    const Json first =
        expect(200, "POST", "/auth/local", localBody("google.com", "Ece@Gmail.com", "the app's key"));
    const Json again =
        expect(200, "POST", "/auth/local", localBody("google.com", "ece@gmail.com", "the app's key"));
    EXPECT_EQ(first.value("uid", ""), again.value("uid", ""));
    expect(401, "POST", "/auth/local", localBody("google.com", "ece@gmail.com", "a guessed key"));
    expect(401, "POST", "/auth/local", localBody("example.com", "ece@gmail.com", "the app's key"));

    const Session anonymous = signInAnonymously();
    expect(409, "POST", "/auth/link", localBody("google.com", "ece@gmail.com", "the app's key"),
           anonymous.token);
    expect(200, "POST", "/auth/link", localBody("apple.com", "ece@icloud.com", "the app's key"),
           anonymous.token);
    EXPECT_EQ(providers(anonymous.token), QStringList{"apple.com"});

    // A stand-alone server has no key and refuses them all.
    service.reset();
    config.localKey.clear();
    service = anotherService();
    expect(403, "POST", "/auth/local", localBody("google.com", "ece@gmail.com", "the app's key"));
}

TEST_P(AccountsTest, TokensAndCodesExpire)
{
    qint64 now = 1781000000000;
    service.reset();
    config.now = [&now] { return now; };
    service = anotherService();
    constexpr qint64 kMinute = 60 * 1000;

    const Session session = signInAnonymously();
    const QString id = verificationId("+905551112233");
    const QString code = lastCode();
    now += 11 * kMinute;
    expect(400, "POST", "/auth/phone/signin", codeBody(id, code));
    expect(200, "GET", "/auth/user", {}, session.token);
    now += 61LL * 24 * 60 * kMinute;
    expect(401, "GET", "/auth/user", {}, session.token);
}

TEST_P(AccountsTest, DeletingAnAccountEndsItsSessionsAndKeepsItsRecord)
{
    const Session session = signInAnonymously();
    expect(200, "PUT", "/db/Users/" + session.uid.toUtf8(), R"({"energy": 2})", session.token);
    expect(200, "DELETE", "/auth/user", {}, session.token);
    expect(401, "GET", "/auth/user", {}, session.token);
    // The app still holds the old token when it signs in again.
    expect(200, "POST", "/auth/anonymous", {}, session.token);
    EXPECT_EQ(service->api().tree().read({{"Users", session.uid}}).dump(), R"({"energy":2})");
}

INSTANTIATE_TEST_SUITE_P(, AccountsTest, testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

} // namespace
} // namespace lurova::test
