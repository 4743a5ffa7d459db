// A returning user in the days around her birthday: the chat opens on the birthday week's greeting and its
// present, as she taps through from the home screen.
#include "app/AppTree.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "support/WindowHarness.h"

#include "Profile.h"

namespace lurova::test {
namespace {

// İpek was born on 9 August; on the 7th her birthday week has begun. She comes back and talks to Lurova.
void comeBackOnThe7thOfAugust(WindowHarness& app, bool english)
{
    app.clock.set(QDateTime(QDate(2026, 8, 7), QTime(10, 0)));
    // The language is her device's, as it was when she met Lurova.
    app.desktop.language = english ? Language::English : Language::Turkish;
    app.startAtHome([&] {
        CurrentPlayerData& player = *app.tree().state->playerData();
        giveProfile(player);
        player.AddElementToChatVariableList("language", english ? "1" : "0");
        player.datas().dahaOnceGeldi = true;
        player.datas().introGosterildi = true;
    });
    ASSERT_TRUE(app.runUntil([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }, 10));
    app.tap("talkButton");
}

TEST(SpecialDay, TheBirthdayWeekGreetsWithItsPresent)
{
    WindowHarness app;
    comeBackOnThe7thOfAugust(app, false);
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Dileğimi tutuyorum") != nullptr; }, 30));
    EXPECT_EQ(app.tree().state->playerData()->Mod(), "özelgün");
    EXPECT_TRUE(app.findText("fal haklarını yeniledim") || app.findText("fal hakları yeniden senin") ||
                app.findText("fal hakların yenilendi") || app.findText("fal hakları yine senin") ||
                app.findText("fal haklarını sana yeniden açtım"));
    app.run(1);
    app.screenshot("birthday-week-tr");
}

TEST(SpecialDay, TheEnglishBirthdayWeekGreetsInEnglish)
{
    WindowHarness app;
    comeBackOnThe7thOfAugust(app, true);
    ASSERT_TRUE(app.runUntil([&] { return app.findText("making my wish") != nullptr; }, 30));
    EXPECT_EQ(app.tree().state->playerData()->Mod(), "özelgün");
    app.run(1);
    app.screenshot("birthday-week-en");
}

} // namespace
} // namespace lurova::test
