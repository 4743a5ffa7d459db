// The control panel and its reports against a real server: who may be looked up, what is written back, and
// how the reports add up; the review's id and stars.
#include "OnlineFixture.h"
#include "core/DateTimeOperations.h"
#include "inbox/admin/KontrolPaneliManager.h"
#include "inbox/review/InAppReview.h"
#include "platform/Http.h"
#include "platform/Markup.h"

namespace lurova::test {
namespace {

// Checks the administrator's panel, its usage and review reports, and the filing of a chat review.
// The panel tests seed a record on the fixture's server, look it up by id, change its balances and
// read the server's tree again. The report tests need no server: they hand JSON text to static
// functions and compare the finished page. The filing test gives the review an account and session
// of its own, over a link that can drop chosen writes, to see what a retry leaves behind.
struct AdministrationTest : testing::Test, OnlineFixture {
    // The password check is replaced by one that accepts at once, so the tests meet no password
    // step.
    AdministrationTest()
    {
        usage.mods = {
            {"kahve", "kahve", "Kahve Falı"}, {"tarot", "tarot", "Tarot"}, {"ruya", "ruya", "Rüya"}};
        // The panel reads other users' records only for an administrator: here the server's tree is read by
        // the fixture's user, who owns the record looked up.
        panel.Init({.database = database,
                    .player = player,
                    .dates = dates,
                    .clock = clock,
                    .loop = loop,
                    .storedSettings = storedSettings,
                    .modUsageStat = usage,
                    .checkPassword = [](const QString&,
                                        std::function<void(std::optional<bool>)> done) { done(true); },
                    .setPanelIcon = {}});
    }

    // These two are declared before the panel, which is handed both in Init, so they are built
    // before it and destroyed after it.
    ModUsageStat usage;
    DateTimeOperations dates{clock};
    KontrolPaneliManager panel{loop};
};

TEST_F(AdministrationTest, AnIdThatIsNotOneKeyReadsNothingAndOnlyTheBalancesAreWritten)
{
    // Under "Users/", none of these names a single record: an empty id would mean the whole
    // branch, and "a/b" a child of another record.
    for (const char* bad : {"", "a/b", "."}) {
        panel.OnUserIDChange(bad);
        panel.GetUserData();
        EXPECT_FALSE(panel.isUserActive()) << bad;
        // The message is there as soon as GetUserData returns; no waiting is needed for a refused
        // id.
        EXPECT_EQ(panel.debug()->text(), "Girilen kullanıcı ID'si hatalı veya bu hesabın yetkisi yok.")
            << bad;
    }

    put("Users/" + uid, {{"energy", 10}, {"konsantrasyon", 1}, {"introGosterildi", true}});
    panel.OnUserIDChange(uid);
    panel.GetUserData();
    // The id is typed again before the answer arrives: the answer is dropped.
    panel.OnUserIDChange(uid + "x");
    // The text ends up equal to the id that was asked for, so comparing ids when the answer
    // arrives would not be enough to drop it.
    panel.OnUserIDChange(uid);
    // The late answer gets time to arrive; without this the next check would pass merely because
    // nothing had come yet.
    settle();
    EXPECT_FALSE(panel.isUserActive());

    // GetUserData has two roles: with no active user it looks the id up, and with one it applies
    // the typed changes.
    panel.GetUserData();
    ASSERT_TRUE(until([&] { return panel.isUserActive(); }));
    // Changes are typed as text. "-5" is shown beside the balance, and "abc", which is no number,
    // counts as +0.
    panel.OnValueChange("-5", "abc");
    EXPECT_TRUE(withoutTags(panel.userInformation()).contains("Enerji: 10 (-5)"));
    EXPECT_TRUE(panel.userInformation().contains("Konsantrsayon: 1 <color=green><b>(+0)</b></color>"));
    // Meanwhile the user's own app changes the record; the panel writes the balances alone.
    put("Users/" + uid + "/introGosterildi", false);
    panel.GetUserData();
    // 10 - 5 = 5. The change stays in place after the write, so the next press gives 5 - 5 = 0.
    ASSERT_TRUE(until([&] { return at("Users/" + uid + "/energy") == Json(5); }));
    // Each press adds the same change again.
    panel.GetUserData();
    ASSERT_TRUE(until([&] { return at("Users/" + uid + "/energy") == Json(0); }));
    // The panel had read this field as true. Writing back the whole record would have undone the
    // user's own change.
    EXPECT_EQ(at("Users/" + uid + "/introGosterildi"), Json(false));
}

TEST_F(AdministrationTest, ForMyselfTheRunningRecordIsChangedAndNothingIsWrittenOnline)
{
    // The online energy, 10, differs from the running record's 4, so each later check shows which
    // of the two was used.
    put("Users/" + uid, {{"energy", 10}, {"konsantrasyon", 1}});
    player.datas().energy = 4;
    player.AddElementToChatVariableList("isim", "deniz");
    panel.OnUserIDChange(uid);
    panel.GetUserData();
    ASSERT_TRUE(until([&] { return panel.isUserActive(); }));

    // Switched on, the looked-up record is dropped and the administrator's own is shown.
    panel.OnMyselfToggleChange(true);
    ASSERT_TRUE(panel.isUserActive());
    EXPECT_TRUE(panel.userInformation().contains("İsim: deniz"));
    EXPECT_TRUE(withoutTags(panel.userInformation()).contains("Enerji: 4 (+0)"));
    panel.OnValueChange("3", "0");
    panel.GetUserData();
    EXPECT_FLOAT_EQ(player.datas().energy, 7);
    // A write sent by mistake would need time to reach the server, so the test waits before
    // checking that 10 is still there.
    settle();
    EXPECT_EQ(at("Users/" + uid + "/energy"), Json(10));

    panel.OnMyselfToggleChange(false);
    EXPECT_FALSE(panel.isUserActive());
}

TEST(AdministrationReports, UsageAddsUpByKeyWhicheverDayComesFirst)
{
    ModUsageStat usage;
    usage.mods = {{"kahve", "kahve", "Kahve Falı"}, {"tarot", "tarot", "Tarot"}, {"ruya", "ruya", "Rüya"}};
    // The sums are kahve 3 + 2 = 5 and tarot 7. Neither day names ruya, which is still listed with
    // 0. The page runs from the highest count down.
    const char* days[] = {R"({"kahve":3})", R"({"kahve":2,"tarot":7})"};
    // The order of days matters because tarot is missing from one of them: its line is either
    // there from the start or added by the second call.
    for (const bool reversed : {false, true}) {
        std::vector<KontrolPaneliManager::DownloadedModStat> lines;
        KontrolPaneliManager::addCounters(lines, days[reversed ? 1 : 0], usage);
        KontrolPaneliManager::addCounters(lines, days[reversed ? 0 : 1], usage);
        EXPECT_EQ(KontrolPaneliManager::statsPage(lines, usage),
                  "<b>Tarot</b>: 7\n<b>Kahve Falı</b>: 5\n<b>Rüya</b>: 0\n");
    }
    // A mode whose name is part of another's is still listed: keys are compared, not text.
    std::vector<KontrolPaneliManager::DownloadedModStat> lines;
    // Without a list of modes the keys themselves serve as names.
    KontrolPaneliManager::addCounters(lines, R"({"tarot falı":4,"tarot":1})", {});
    EXPECT_EQ(KontrolPaneliManager::statsPage(lines, {}), "<b>tarot falı</b>: 4\n<b>tarot</b>: 1\n");

    // A request for 45 days is cut to 30.
    EXPECT_EQ(KontrolPaneliManager::daysOf(45, QDate(2026, 3, 2)).size(), 30);
    // Days run backwards from the given one, here across a month's end.
    EXPECT_EQ(KontrolPaneliManager::daysOf(2, QDate(2026, 3, 1)),
              (QList<QDate>{QDate(2026, 3, 1), QDate(2026, 2, 28)}));
    EXPECT_TRUE(KontrolPaneliManager::daysOf(0, QDate(2026, 3, 1)).isEmpty());
}

TEST(AdministrationReports, ReviewsWithACommentAsPlainWordsAndABadRecordSkipped)
{
    // Record "b" is a string instead of an object, and "c" has an empty comment. Both are left
    // out, and the records after them are still read.
    const QString page = KontrolPaneliManager::reviewLines(
        R"({"a":{"userName":"Selin","yildiz":4,"inceleme":"Güzel"},"b":"bozuk",)"
        R"("c":{"userName":"Boş","yildiz":5,"inceleme":""},"d":{"userName":"<b>Ece</b>","yildiz":2,"inceleme":"Kısa"}})");
    EXPECT_TRUE(page.startsWith("<b>Selin</b> | 4yildiz\nGüzel\n\n")) << page.toStdString();
    EXPECT_FALSE(page.contains("Boş"));
    // The tags in the last name were typed by the user and must stay visible as text, so they
    // survive withoutTags. The page's invisible U+2060 characters are removed only for this
    // comparison.
    EXPECT_EQ(withoutTags(page).remove(QChar(0x2060)),
              "Selin | 4yildiz\nGüzel\n\n<b>Ece</b> | 2yildiz\nKısa\n\n");
}

TEST(ReviewRecord, ItsIdAndItsStars)
{
    FakeRandom random;
    const QString id = InAppReview::reviewId(QDate(2025, 11, 9), random);
    // Day, month and year are joined without padding: 9, 11 and 2025 give seven characters, and
    // six random ones bring the length to 13.
    EXPECT_TRUE(id.startsWith("9112025")) << id.toStdString();
    EXPECT_EQ(id.size(), 13);
    for (const QChar c : id.mid(7))
        EXPECT_TRUE(InAppReview::kAlphabet.contains(c));

    const QList<QColor> colors = InAppReview::SetStarsColor(3, 5);
    const float first = InAppReview::kFirstStarColor.hsvHueF();
    const float last = InAppReview::kLastStarColor.hsvHueF();
    // The hue is spread over all five stars, not over the three lit ones, so the third star is at
    // two fifths of the way.
    for (int star = 0; star < 3; ++star)
        EXPECT_NEAR(colors[star].hsvHueF(), first + (last - first) / 5 * float(star), 0.01);
    EXPECT_EQ(colors[3], QColor(Qt::white));
    EXPECT_EQ(colors[4], QColor(Qt::white));
}

// The link to the server, losing the writes whose address holds a fragment while told to.
class LosingHttp final : public Http {
public:
    explicit LosingHttp(Http& network) : m_network(network) {}
    void send(const HttpRequest& request, QObject* owner, Done done) override
    {
        if (!losing.isEmpty() && request.url.toString().contains(losing)) {
            // The answer is queued on the owner instead of being given inside send, so the caller
            // sees it arrive later, as from a network. The request is not passed on, so nothing is
            // stored.
            QMetaObject::invokeMethod(
                owner, [done] { done(HttpResponse{.status = 503, .body = "down"}); }, Qt::QueuedConnection);
            return;
        }
        m_network.send(request, owner, std::move(done));
    }
    // While this is empty, every request passes.
    QString losing;

private:
    Http& m_network;
};

struct ReviewFiling : testing::Test, OnlineFixture {
    ReviewFiling()
    {
        const Json user = Json::parse(
            service->api().handle({.method = "POST", .target = "/auth/anonymous"}).body.toStdString());
        reviewUid = QString::fromStdString(user["uid"]);
        reviewSession.setAccount(reviewUid, QString::fromStdString(user["token"]));
        review.Init({.database = reviewDatabase,
                     .player = player,
                     .language = language,
                     .clock = clock,
                     .dates = dates,
                     .random = random,
                     .loop = loop,
                     .templates = {},
                     .uid = [this] { return reviewUid; },
                     .inboxChanged = {}},
                    {}, "kahve-yorum-3", "Fincanında bir kuş var.");
    }

    // Reviews lie two levels below the index, inside a group and under their own id. An index not
    // yet written is no object and counts as 0.
    int filed(const char* index)
    {
        const Json node = at(QString("SohbetIncelemeleri/") + index);
        int count = 0;
        if (node.is_object())
            for (const auto& [key, below] : node.items())
                count += below.is_object() ? int(below.size()) : 0;
        return count;
    }

    DateTimeOperations dates{clock};
    QString reviewUid;
    // The order from here on is needed: the session is built on this link, the database on the
    // session, and the review uses the database.
    LosingHttp losing{network};
    ServerSession reviewSession{losing, link, dataFolder};
    RealtimeDatabaseManager reviewDatabase{reviewSession};
    InAppReview review{loop};
};

TEST_F(ReviewFiling, AReviewHalfFiledIsCompletedByTheRetryAndFiledOnce)
{
    review.ClickStar(4);
    review.setComment("Çok güzeldi");
    // Only the address of the copy by chat holds this word, so the copy by day gets through.
    losing.losing = "SohbeteGore";
    review.SendReview();
    ASSERT_TRUE(until([&] { return !review.sending(); }));
    EXPECT_EQ(review.popUp()->style(), InAppPopUp::Style::Error);
    EXPECT_EQ(filed("TariheGore"), 1);
    EXPECT_EQ(filed("SohbeteGore"), 0);

    losing.losing.clear();
    // The comment changes between the attempts, so the retry must also renew the copy already
    // filed; adding the missing one alone would leave the two different.
    review.setComment("Çok güzeldi, teşekkürler");
    review.SendReview();
    ASSERT_TRUE(until([&] { return !review.sending(); }));
    EXPECT_EQ(review.popUp()->style(), InAppPopUp::Style::Success);
    EXPECT_EQ(filed("TariheGore"), 1) << "no second copy under the day" << at("SohbetIncelemeleri").dump();
    ASSERT_EQ(filed("SohbeteGore"), 1);
    // The first begin enters the only group, the second the only review in it.
    const Json byDay = at("SohbetIncelemeleri/TariheGore").begin()->begin().value();
    const Json byChat = at("SohbetIncelemeleri/SohbeteGore").begin()->begin().value();
    EXPECT_EQ(byDay, byChat) << "the same review under both";

    // A review filed whole is done: the next one is a new review.
    review.SendReview();
    ASSERT_TRUE(until([&] { return !review.sending(); }));
    EXPECT_EQ(filed("TariheGore"), 2);
    EXPECT_EQ(filed("SohbeteGore"), 2);
}

} // namespace
} // namespace lurova::test
