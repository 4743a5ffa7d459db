// Accounts: the mailed and texted links and codes really work, and guessing is throttled.
#include "server/Accounts.h"
#include "ServerFixture.h"
#include "platform/Files.h"
#include "server/Outbox.h"
#include "server/TreeStore.h"

#include <QElapsedTimer>
#include <QFile>

namespace lurova::test {
namespace {

using server::Json;

// Plays the user of the account requests: a test posts JSON, takes the link or code out of the
// latest outgoing message and sends it back. The message helpers see the newest message alone, so
// a link or code has to be read before the next one is sent. The tests share the fixture's service
// and config; one that changes config drops the service first and then builds another, which
// starts with the new values. Later groups call the API directly to choose the sending address,
// and the last test runs a real command with no server at all.
struct AccountsTest : testing::TestWithParam<Backend>, ServerFixture {
    void SetUp() override { startBackend(GetParam(), "the app's key"); }

    // Asks for a code and returns the id that has to go back with it. The code itself travels only
    // in the message, so call lastCode() after this and before anything else is sent. The phone
    // text is pasted into the JSON without escaping and must hold no quotes or backslashes.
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

    // Seven characters are cut and then trimmed, so a six-digit code comes out whether the message
    // ends in a line break or not: "123456\n" and " 123456" both give "123456".
    QString lastCode() const { return lastMessage().right(7).trimmed(); }

    QByteArray localBody(const char* provider, const char* email, const QByteArray& key)
    {
        // The proof comes from the server's own function, so these tests check which key, provider
        // and address are accepted and not how a proof is built. A key other than the one given in
        // SetUp yields a well-formed body that is refused.
        const QString proof = server::Accounts::localProof(key, provider, email);
        return QByteArray::fromStdString(
            Json({{"provider", provider}, {"email", email}, {"proof", proof.toStdString()}}).dump());
    }

    // Lists the sign-in methods in the order of the reply, and the comparisons below depend on
    // that order. The request must succeed, so the token has to belong to a live session.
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
    // The fallback given to value() is the opposite of what is expected, here and in the checks
    // below, so a reply that lacks the field fails the test instead of passing by default.
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, session.token).value("emailVerified", true));
    expect(200, "POST", "/auth/verify-email", {}, session.token);
    const QByteArray link = lastLink();
    ASSERT_TRUE(link.startsWith("/auth/action?mode=verifyEmail&code="));
    EXPECT_EQ(call("GET", link).status, 200);
    // The first visit spent the code, so the same link is refused, while the address stays
    // verified.
    EXPECT_EQ(call("GET", link).status, 400);
    EXPECT_TRUE(expect(200, "GET", "/auth/user", {}, session.token).value("emailVerified", false));

    expect(200, "POST", "/auth/reset", R"({"email": "deniz@lurova.test"})");
    const QByteArray reset = lastLink();
    // Opening the reset link shows a form and leaves the code unspent. The password changes with
    // the POST that follows, which needs the same code.
    const server::ApiResponse form = call("GET", reset);
    EXPECT_TRUE(form.body.contains("<form method=\"post\"")) << form.body.constData();
    // Skips the five characters of "code=" and takes all the rest, which works because the code is
    // the last parameter of the link.
    const QByteArray code = reset.mid(reset.indexOf("code=") + 5);
    // The body is form-encoded, where a plus stands for a space: "yeni+sifre" sets the password
    // "yeni sifre" that the last sign-in uses.
    EXPECT_EQ(call("POST", "/auth/action", "mode=resetPassword&code=" + code + "&password=yeni+sifre").status,
              200);
    // A reset also ends the sessions opened before it, so someone who was already signed in is put
    // out.
    expect(401, "GET", "/auth/user", {}, session.token);
    expect(401, "POST", "/auth/signin", R"({"email": "deniz@lurova.test", "password": "gizli sifre"})");
    expect(200, "POST", "/auth/signin", R"({"email": "deniz@lurova.test", "password": "yeni sifre"})");
}

TEST_P(AccountsTest, GuessingPasswordsAndCodesIsThrottled)
{
    signUp("can@lurova.test");
    for (int attempt = 0; attempt < 5; ++attempt)
        expect(401, "POST", "/auth/signin", R"({"email": "can@lurova.test", "password": "yanlis"})");
    // This password is the right one. A 429 here shows that the limit is applied before a match
    // can let the caller in; otherwise a guesser would still get through on the sixth try.
    expect(429, "POST", "/auth/signin", R"({"email": "can@lurova.test", "password": "gizli sifre"})");

    const QString id = verificationId("+905551112233");
    const QString code = lastCode();
    // The wrong guess is chosen against the real code: if that happens to be "000000", "111111" is
    // sent, so the loop cannot sign in by chance.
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

    // The phone is the account's one way in, and removing it would lock the user out, hence the
    // conflict. The same request succeeds at the end, once a password is linked.
    expect(409, "POST", "/auth/unlink", R"({"provider": "phone"})", token);
    expect(200, "POST", "/auth/link",
           R"({"provider": "password", "email": "ece@lurova.test", "password": "sifre12"})", token);
    // The address counts once its mailed link is opened.
    EXPECT_EQ(providers(token), QStringList({"phone"}));
    // Opening the mailed link does two things at once: it adds the password to the account and
    // marks the address as verified.
    EXPECT_EQ(call("GET", lastLink()).status, 200);
    EXPECT_EQ(providers(token), QStringList({"password", "phone"}));
    EXPECT_TRUE(expect(200, "GET", "/auth/user", {}, token).value("emailVerified", false));
    EXPECT_EQ(expect(200, "GET", "/auth/providers?email=ece%40lurova.test", {}, token)["providers"].dump(),
              R"(["password"])");
    expect(200, "POST", "/auth/unlink", R"({"provider": "phone"})", token);
    EXPECT_EQ(providers(token), QStringList{"password"});
}

TEST_P(AccountsTest, LocalProvidersAcceptOnlyCredentialsOfTheAppsOwnKey)
{
    const Json first =
        expect(200, "POST", "/auth/local", localBody("google.com", "Ece@Gmail.com", "the app's key"));
    // The same address in other letter case must lead to the same account. Its proof is made anew
    // from the lower-case spelling, so both requests carry valid proofs and differ only in how the
    // address is written.
    const Json again =
        expect(200, "POST", "/auth/local", localBody("google.com", "ece@gmail.com", "the app's key"));
    EXPECT_EQ(first.value("uid", ""), again.value("uid", ""));
    expect(401, "POST", "/auth/local", localBody("google.com", "ece@gmail.com", "a guessed key"));
    // The proof is correct for its own text, so it is the provider's name that gets this refused.
    expect(401, "POST", "/auth/local", localBody("example.com", "ece@gmail.com", "the app's key"));

    const Session anonymous = signInAnonymously();
    // This identity already has the account made above, so it cannot be attached to a second one.
    // The conflict leaves the anonymous account free to link another provider.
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
    // The clock is captured by reference, so adding to now moves the server's time at once,
    // without another restart.
    config.now = [&now] { return now; };
    service = anotherService();
    constexpr qint64 kMinute = 60 * 1000;

    const Session session = signInAnonymously();
    const QString id = verificationId("+905551112233");
    const QString code = lastCode();
    // Eleven minutes outlast the code but not the session, which shows that the two have separate
    // lifetimes.
    now += 11 * kMinute;
    expect(400, "POST", "/auth/phone/signin", codeBody(id, code));
    expect(200, "GET", "/auth/user", {}, session.token);
    // 61 days are 5,270,400,000 milliseconds, more than a 32-bit int can hold, so the product is
    // worked out in 64 bits.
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
    // Read straight from the tree and not by a request, so the check needs no session and does not
    // depend on access rules.
    EXPECT_EQ(service->api().tree().read({{"Users", session.uid}}).dump(), R"({"energy":2})");
}

TEST_P(AccountsTest, AnAddressBelongsToWhoeverProvesIt)
{
    // An administrator's address, not yet signed up by its owner.
    service->api().tree().write({{"Admins", "sahiplurovatest"}},
                                Json{{"name", "Sahip"}, {"email", "sahip@lurova.test"}}, 1);
    const QByteArray theirs =
        R"({"provider": "password", "email": "sahip@lurova.test", "password": "hirsiz1"})";

    // A stranger who links it without the mail gains nothing and blocks nothing.
    const Session stranger = signInAnonymously();
    expect(200, "POST", "/auth/link", theirs, stranger.token);
    EXPECT_EQ(providers(stranger.token), QStringList());
    // The unproved link gives no way in, and the sign-up that follows succeeds, so a pending link
    // does not reserve the address.
    expect(401, "POST", "/auth/signin", R"({"email": "sahip@lurova.test", "password": "hirsiz1"})");
    const Session owner = signUp("sahip@lurova.test");

    // A stranger who signs up with it first and adds a phone loses the account to the owner's reset.
    const Session early = signUp("erken@lurova.test", "hirsiz12");
    const QString id = verificationId("+905550001122");
    const Json phoneLink = {
        {"provider", "phone"}, {"verificationId", id.toStdString()}, {"code", lastCode().toStdString()}};
    expect(200, "POST", "/auth/link", QByteArray::fromStdString(phoneLink.dump()), early.token);
    // Unlike a link, a sign-up lists its password at once, before the address is verified. That is
    // why the reset below has to clear out what the early comer added.
    EXPECT_EQ(providers(early.token), QStringList({"password", "phone"}));
    expect(200, "POST", "/auth/reset", R"({"email": "erken@lurova.test"})");
    const QByteArray reset = lastLink();
    EXPECT_EQ(
        call("POST", "/auth/action",
             "mode=resetPassword&code=" + reset.mid(reset.indexOf("code=") + 5) + "&password=sahibin+sifresi")
            .status,
        200);
    expect(401, "GET", "/auth/user", {}, early.token);
    const QString again = verificationId("+905550001122");
    const Json byPhone = expect(200, "POST", "/auth/phone/signin", codeBody(again, lastCode()));
    // The number opens a different account now, so the reset took the phone off the old one. Had
    // it stayed, its holder could have walked back in past the new password.
    EXPECT_NE(byPhone.value("uid", ""), early.uid.toStdString());
    const Json signedIn = expect(200, "POST", "/auth/signin",
                                 R"({"email": "erken@lurova.test", "password": "sahibin sifresi"})");
    EXPECT_EQ(providers(QString::fromStdString(signedIn.value("token", ""))), QStringList{"password"});

    // Administrator rights come only with the proved address.
    EXPECT_FALSE(expect(200, "GET", "/auth/user", {}, owner.token).value("isAdministrator", true));
    expect(200, "POST", "/auth/verify-email", {}, owner.token);
    expect(200, "GET", lastLink());
    EXPECT_TRUE(expect(200, "GET", "/auth/user", {}, owner.token).value("isAdministrator", false));
    // The stranger's old link now finds the address proved by another and changes nothing.
    EXPECT_EQ(providers(stranger.token), QStringList());
}

// What strangers try on a shared server, told apart by the address that they send from.
struct AccountAbuseTest : testing::Test, ServerFixture {
    // The service is built a second time so that it takes up the small limits: three new accounts
    // for one sending address and five for the whole server.
    void SetUp() override
    {
        startBackend(Backend::SQLite);
        service.reset();
        config.limits.signUpsPerAddress = 3;
        config.limits.signUpsPerHour = 5;
        service = anotherService();
    }

    // Sends a POST from a chosen address by filling in the request's source by hand, and returns
    // the status alone.
    int from(const QString& source, const QByteArray& target, const QByteArray& body = {})
    {
        server::ApiRequest request{.method = "POST", .target = target, .body = body, .source = source};
        return service->api().handle(request).status;
    }

    static QByteArray credentials(const QString& email, const char* password)
    {
        return QByteArray::fromStdString(Json{{"email", email.toStdString()}, {"password", password}}.dump());
    }
};

TEST_F(AccountAbuseTest, NewAccountsAreCountedPerAddressAndForTheWholeServer)
{
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(from("203.0.113.1", "/auth/anonymous"), 200);
    EXPECT_EQ(from("203.0.113.1", "/auth/anonymous"), 429);
    EXPECT_EQ(from("203.0.113.1", "/auth/signup", credentials("yeni@lurova.test", "gizli sifre")), 429);
    // Three accounts exist at this point and this makes four. The two refusals before it do not
    // count towards the total of five; if they did, this sign-up would be turned away.
    EXPECT_EQ(from("203.0.113.2", "/auth/signup", credentials("yeni@lurova.test", "gizli sifre")), 200);
    EXPECT_EQ(from("203.0.113.3", "/auth/anonymous"), 200);
    // This address has made no account yet, so it is the server-wide limit that stops it: 3 + 1 +
    // 1 = 5.
    EXPECT_EQ(from("203.0.113.4", "/auth/anonymous"), 429);
}

TEST_F(AccountAbuseTest, StrangersGuessingAnAddressHoldBackThemselvesAndNotItsOwner)
{
    const Session owner = signUp("sahip@lurova.test");
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(from("198.51.100.9", "/auth/signin", credentials("sahip@lurova.test", "tahmin")), 401);
    EXPECT_EQ(from("198.51.100.9", "/auth/signin", credentials("sahip@lurova.test", "gizli sifre")), 429);
    // The same account and password work from elsewhere, so the block is tied to the guessing
    // address. If it were tied to the account, anyone could shut the owner out.
    EXPECT_EQ(from("192.0.2.1", "/auth/signin", credentials("sahip@lurova.test", "gizli sifre")), 200);

    // One source spraying one guess over many addresses is stopped too.
    int evaluated = 0;
    // Each address is tried once, so a count kept per address would not notice. The comparison
    // adds 1 for a 401, and the total shows that 20 of the 40 guesses were judged before the
    // source was held back.
    for (int index = 0; index < 40; ++index)
        evaluated += from("198.51.100.10", "/auth/signin",
                          credentials(QString("kisi%1@lurova.test").arg(index), "123456")) == 401;
    EXPECT_EQ(evaluated, 20);
}

TEST_F(AccountAbuseTest, AKnownAndAnUnknownAddressAreRefusedAlike)
{
    signUp("bilinen@lurova.test");
    // Times three wrong sign-ins and returns the middle one, so a single slow or quick run does
    // not decide. Each round comes from another source, which keeps the guessing limit out of the
    // measurement.
    const auto timed = [&](const char* email) {
        std::vector<qint64> took;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            server::ApiRequest request{.method = "POST",
                                       .target = "/auth/signin",
                                       .body = credentials(email, "yanlis sifre"),
                                       .source = QString("192.0.2.%1").arg(round)};
            const server::ApiResponse answer = service->api().handle(request);
            took.push_back(timer.elapsed());
            EXPECT_EQ(answer.status, 401);
            EXPECT_TRUE(answer.body.contains("No account matches that e-mail and password"));
        }
        std::ranges::sort(took);
        return took[1];
    };
    const qint64 known = timed("bilinen@lurova.test");
    const qint64 unknown = timed("bilinmeyen@lurova.test");
    // An unknown address must take more than a third of the time of a known one: against 90 ms, 31
    // ms passes and 30 ms fails. A much quicker refusal would tell a stranger that the address has
    // no account.
    EXPECT_GT(unknown * 3, known) << known << " ms against " << unknown << " ms";
}

TEST_F(AccountAbuseTest, AnAddressThatReadsAsAnOptionIsRefused)
{
    EXPECT_EQ(from("192.0.2.7", "/auth/signup", credentials("-oq/tmp/x@evil.example", "gizli sifre")), 400);
    EXPECT_EQ(from("192.0.2.7", "/auth/reset", R"({"email": "-oq/tmp/x@evil.example"})"), 400);
}

TEST(OutboxCommand, GetsItsOwnOptionsThenTheKindAndTheRecipientAsOperands)
{
    QTemporaryDir folder;
    const QString script = folder.filePath("stand-in-outbox");
    ASSERT_TRUE(
        writeAtomically(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\ncat > \"$0.text\"\n"));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The quotes keep the script's path one word even if the temporary folder has a space in it.
    const server::Outbox outbox(folder.filePath("unused"), '"' + script + "\" --quiet");
    ASSERT_TRUE(
        outbox.send({.kind = "mail", .to = "kisi@lurova.test", .subject = "Konu", .text = "Merhaba"}));
    // The "--" ends the options, so a command that follows that custom reads the kind and
    // recipient as plain operands.
    EXPECT_EQ(readFile(script + ".arguments").value_or(""), "--quiet\n--\nmail\nkisi@lurova.test\n");
    EXPECT_TRUE(readFile(script + ".text").value_or("").startsWith("To: kisi@lurova.test\nSubject: Konu"))
        << readFile(script + ".text").value_or("").toStdString();
    // A recipient that would read as an option never reaches the command.
    EXPECT_FALSE(outbox.send({.kind = "mail", .to = "-oq/tmp/x@evil.example", .subject = "", .text = ""}));
}

// Runs every AccountsTest once on each backend. The prefix is empty, so backendName alone tells
// the two runs apart.
INSTANTIATE_TEST_SUITE_P(, AccountsTest, testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

} // namespace
} // namespace lurova::test
