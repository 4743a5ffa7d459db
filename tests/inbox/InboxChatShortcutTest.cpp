/*
 * Checks the strip of progress rings for waiting readings. Rings are built from the player's inbox
 * entries whose mode appears in the settings, once the online content has been reported as loaded
 * and the strip is shown. Progress follows the fake clock, so run moves the rings on.
 */
#include "inbox/list/InboxChatShortcut.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "model/Inbox.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

struct StripTest : testing::Test {
    // Makes "kahve falı" the one known mode; entries of other modes get no ring.
    StripTest()
    {
        BilgiEkraniSettings::Inbox::InboxElement cup;
        cup.mod = QStringLiteral("kahve falı");
        cup.icon = QStringLiteral("home-cup");
        settings.inboxElements = {cup};
    }

    // A waiting entry made `madeAgo` seconds ago and ready in `readyIn` seconds.
    void add(const char* mod, qint64 madeAgo, qint64 readyIn)
    {
        const Moment now{fake.clock.now(), Language::Turkish};
        RenderedText::Text entry(now, QString::fromUtf8(mod), "");
        entry.uIInformation.firstTimeStamp = now.unixSeconds() - madeAgo;
        entry.uIInformation.showTimeStamp = now.unixSeconds() + readyIn;
        appendToInbox(player.datas(), entry);
    }

    FakePlatform fake;
    LocalizationManagerLurova language{fake.desktop};
    SaveData saves{fake.dataFolder};
    CurrentPlayerData player{language, fake.clock, saves, {}, {}};
    BilgiEkraniSettings::Inbox settings;
    InboxChatShortcut strip{player, fake.clock, fake.loop, settings};
};

TEST_F(StripTest, OneRingPerWaitingReadingOfAKnownModeAndTheirMean)
{
    emit player.onlineDatabaseLoadEvent();
    // Progress is elapsed time over total: 25 / (25 + 75) = 0.25 and 75 / 100 = 0.75, with a mean
    // of 0.5. The unknown mode would also give 0.5, so the element count is what shows it was left
    // out.
    add("kahve falı", 25, 75);
    add("kahve falı", 75, 25);
    add("bilinmeyen", 50, 50);
    strip.setShown(true);
    ASSERT_EQ(strip.elements().size(), 2);
    EXPECT_DOUBLE_EQ(strip.TotalProgress(), 0.5);

    // Thirty seconds on, the first stands at 55 / 100 = 0.55. The second would be 105 / 100 and is
    // held at 1.0.
    fake.run(30);
    EXPECT_DOUBLE_EQ(strip.elements()[1].toMap()["progress"].toDouble(), 1.0) << "full, with its warning";
    EXPECT_DOUBLE_EQ(strip.TotalProgress(), (0.55 + 1.0) / 2);

    strip.setShown(false);
    EXPECT_FALSE(strip.IsActive());
}

TEST_F(StripTest, StaysEmptyUntilTheContentIsLoaded)
{
    add("kahve falı", 25, 75);
    strip.setShown(true);
    EXPECT_FALSE(strip.IsActive());
    emit player.onlineDatabaseLoadEvent();
    // The content arrived while the strip was already shown, so it is hidden and shown again
    // before rings are expected.
    strip.setShown(false);
    strip.setShown(true);
    EXPECT_TRUE(strip.IsActive());
}

} // namespace
} // namespace lurova::test
