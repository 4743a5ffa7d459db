/*
 * Checks the home screen settings: which modes cost coins, which language a text comes from, how a
 * quick menu tab is found and when an inbox entry becomes ready. The settings are filled in by
 * hand and questioned through their own methods, apart from readyTime, which also needs a clock
 * value and a random source.
 */
#include "model/BilgiEkraniSettings.h"
#include "model/Inbox.h"
#include "support/FakeBasics.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Inbox = BilgiEkraniSettings::Inbox;

TEST(HomeSettingsTest, AModeIsACoinModeOnlyThroughAnElementWithAPrice)
{
    Inbox inbox;
    EXPECT_FALSE(inbox.IsCoinMod("kahve"));
    inbox.inboxElements.resize(2);
    inbox.inboxElements[0].mod = QStringLiteral("ruya");
    // This element has no price, so neither its mod nor its list counts. "ruya" is still a coin
    // mode because the priced second element lists it; "ruya ek" is not.
    inbox.inboxElements[0].coinMods = {"ruya ek"};
    inbox.inboxElements[1].mod = QStringLiteral("kahve");
    inbox.inboxElements[1].coin = 3;
    inbox.inboxElements[1].coinMods = {"kahve ek", "ruya"};

    const struct {
        const char* mod;
        bool coin;
    } cases[] = {{"kahve", true},    {"kahve ek", true}, {"ruya", true},
                 {"ruya ek", false}, {"Kahve", false},   {"", false}};
    for (const auto& test : cases) {
        EXPECT_EQ(inbox.IsCoinMod(test.mod), test.coin) << test.mod;
    }
}

// A missing English text comes back empty here, unlike the built-in chats, whose answers fall back
// to Turkish.
TEST(HomeSettingsTest, TextsFollowTheInterfaceLanguageWithoutFallingBack)
{
    const BilgiEkraniSettings::BilgiEkraniUyari warning("İsim eksik", "Lütfen adını yaz.");
    EXPECT_EQ(warning.GetTitle(Language::Turkish), "İsim eksik");
    EXPECT_EQ(warning.GetTitle(Language::English), "");
    EXPECT_EQ(warning.GetDescreption(Language::English), "");

    Inbox::InboxElement element;
    element.notReadyText = QStringLiteral("Hazırlanıyor");
    element.notReadyTextEn = QStringLiteral("Being prepared");
    EXPECT_EQ(element.GetNotReadyText(Language::English), "Being prepared");

    BilgiEkraniSettings::Aciklama explanation;
    // Text() hands out the list itself, so what is pushed through it lands in textEn.
    explanation.Text(Language::English).push_back("Your sign");
    EXPECT_EQ(explanation.textEn, std::vector<QString>{"Your sign"});
    EXPECT_TRUE(explanation.Text(Language::Turkish).empty());
}

TEST(HomeSettingsTest, AQuickMenuTabIsFoundByItsKey)
{
    BilgiEkraniSettings::HizliFalOyun menu;
    menu.motivasyonColor = QStringLiteral("#9B7BFF");
    menu.motivasyon.resize(2);
    menu.oyunlar.resize(1);

    const auto motivation = menu.tab(u"motivasyon");
    ASSERT_TRUE(motivation);
    EXPECT_EQ(motivation->color, "#9B7BFF");
    // The tab refers to the menu's own list instead of copying it, so the menu must outlive the
    // tab.
    EXPECT_EQ(&motivation->elements, &menu.motivasyon);
    EXPECT_EQ(menu.tab(u"oyunlar")->elements.size(), 1u);
    EXPECT_FALSE(menu.tab(u"Fallar"));
}

TEST(HomeSettingsTest, AnEntryIsReadyWithinTheDelayRangeOrAtOnce)
{
    const Moment now{QDateTime(QDate(2024, 2, 3), QTime(9, 0), Qt::UTC), Language::Turkish};
    FakeRandom random;
    Inbox::InboxElement element;
    element.delay = {10, 30};
    for (double draw : {0.0, 0.25, 0.999}) {
        random.script = {draw};
        const qint64 ready = readyTime(element, now, random);
        // The delay is in minutes and the time in seconds. A draw of 0.25 gives 10 + 0.25 × 20 =
        // 15 minutes; the end of the range is not reached, as draws stay below 1.
        EXPECT_GE(ready, now.unixSeconds() + 10 * 60);
        EXPECT_LT(ready, now.unixSeconds() + 30 * 60);
    }
    // With an end of 0 the start of 10 is not used: the result is 0, not a moment ten minutes
    // away.
    element.delay = {10, 0};
    EXPECT_EQ(readyTime(element, now, random), 0);
}

} // namespace
} // namespace lurova::test
