/*
 * Checks the banner that announces finished readings and the toast for short messages, both timed
 * by a fake loop so that seconds pass only through run. The banner is armed from the player's
 * inbox, waits for the next entry to become ready, shows it, then moves on to the following one.
 * Entries are added before arming, and arming again makes it choose afresh.
 */
#include "inbox/notify/InAppNotifications.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "inbox/notify/InAppPopUp.h"
#include "model/Inbox.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

struct BannerTest : testing::Test {
    // Adds an entry that becomes ready the given number of seconds after the fake clock's present
    // time; the title is what the banner names.
    void addWaiting(const char* title, qint64 inSeconds)
    {
        const Moment now{fake.clock.now(), Language::Turkish};
        RenderedText::Text entry(now, "kahve falı", "");
        entry.uIInformation = RenderedText::Text::UIInformation::made(QString::fromUtf8(title),
                                                                      now.unixSeconds() + inSeconds, now);
        appendToInbox(player.datas(), entry);
    }

    FakePlatform fake;
    LocalizationManagerLurova language{fake.desktop};
    SaveData saves{fake.dataFolder};
    CurrentPlayerData player{language, fake.clock, saves, {}, {}};
    InAppNotifications banner{fake.loop, fake.clock, player, language};
    int news = 0;
};

TEST_F(BannerTest, ShowsEachReadyEntryInTurnOverTheChat)
{
    language.SetLanguage(LocalizationManagerLurova::kTurkish);
    // The later entry is added first, so the banner must choose by ready time and not by list
    // order.
    addWaiting("Tarot", 120);
    addWaiting("Kahve Falı", 60);
    QObject::connect(&banner, &InAppNotifications::inboxNews, [this] { ++news; });
    banner.FalHazirBildirimKontrol();
    banner.FalHazirBildirimKontrol(); // armed twice: still one routine, for the same entry
    EXPECT_EQ(banner.text(), "Kahve Falı hazır!");
    fake.run(59);
    EXPECT_FALSE(banner.shown());
    // The clock is now at 60.5, just past the first entry's 60. By 65.5 the banner is gone, and by
    // 66 the next entry has been taken up.
    fake.run(1.5);
    EXPECT_TRUE(banner.shown());
    fake.run(5);
    EXPECT_FALSE(banner.shown());
    fake.run(0.5);
    EXPECT_EQ(news, 1);
    EXPECT_EQ(banner.text(), "Tarot hazır!");
    fake.run(60);
    EXPECT_TRUE(banner.shown());
}

TEST_F(BannerTest, ArmedAgainWhileItShowsItGoesUpUntilTheNextEntryIsReady)
{
    language.SetLanguage(LocalizationManagerLurova::kTurkish);
    addWaiting("Kahve Falı", 10);
    addWaiting("Tarot", 600);
    banner.FalHazirBildirimKontrol();
    fake.run(11);
    ASSERT_TRUE(banner.shown());
    banner.FalHazirBildirimKontrol(); // the inbox changed while the banner showed
    EXPECT_FALSE(banner.shown());
    EXPECT_EQ(banner.text(), "Tarot hazır!");
    // The clock reaches 511, short of Tarot's 600; the 90 seconds that follow bring it to 601.
    fake.run(500);
    EXPECT_FALSE(banner.shown());
    fake.run(90);
    EXPECT_TRUE(banner.shown());
}

TEST_F(BannerTest, OnTheHomeScreenOnlyTheNewsIsSignalled)
{
    language.SetLanguage(LocalizationManagerLurova::kEnglish);
    addWaiting("Coffee Reading", 30);
    banner.setProperty("chatScreenActive", false);
    // Looks at every change signal, so a banner that appeared briefly and closed again within the
    // run would be caught too.
    bool everShown = false;
    QObject::connect(&banner, &InAppNotifications::changed, [&] { everShown = everShown || banner.shown(); });
    QObject::connect(&banner, &InAppNotifications::inboxNews, [this] { ++news; });
    banner.FalHazirBildirimKontrol();
    EXPECT_EQ(banner.text(), "Coffee Reading is ready!");
    fake.run(31);
    EXPECT_FALSE(everShown);
    EXPECT_EQ(news, 1);
}

TEST(Toast, ANewShowRestartsTheCountdownAndItClosesOnce)
{
    FakePlatform fake;
    InAppPopUp toast(fake.loop);
    int closed = 0;
    QObject::connect(&toast, &InAppPopUp::endEvent, [&closed] { ++closed; });
    toast.LogError("Bağlantı kurulamadı.");
    fake.run(2);
    toast.LogSuccess("Yorumun gönderildi.");
    EXPECT_EQ(toast.style(), InAppPopUp::Style::Success);
    // Counted from the second message, 4.9 seconds is still inside the five-second display. The
    // first message's countdown would have ended 3 seconds in.
    fake.run(4.9);
    EXPECT_TRUE(toast.shown());
    fake.run(0.2);
    EXPECT_FALSE(toast.shown());
    EXPECT_EQ(closed, 1);

    // A duration of zero means no countdown: the toast stays up.
    toast.setDuration(0);
    toast.Log("Kalıcı");
    fake.run(30);
    EXPECT_TRUE(toast.shown());
}

} // namespace
} // namespace lurova::test
