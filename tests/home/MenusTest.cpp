// The suggestions strip and the fortune-rights page: what they propose, what a tap costs and where it leads.
#include "home/menus/DailyQuota.h"
#include "support/Printers.h"

#include "HomeFixture.h"

namespace lurova::test {
namespace {

using Element = BilgiEkraniSettings::HizliFalOyun::Element;

// Drives the suggestion strip, the fortune-rights page, the quick menu and the navigation bars
// through their own methods, and reads the outcome from the recorded chat calls and the two
// balances. The constructor loads the content and leaves one daily quota in place, a single "kahve
// falı"; tests then overwrite settings, preferences or player data where they stand. Those that
// read the strip's cells or the rights rows call updateUI after such a change. A tap only begins
// the switch into the chat, so settle() has to run the loop before the chat calls are read.
struct MenusTest : HomeFixture {
    MenusTest()
    {
        contentLoaded();
        home().preferences().gunlukModlarNew = {quota("kahve falı", "Kahve Falı", 1)};
    }

    // Builds the allowance side of a quota, with count as the uses a day. What the player has used
    // is the separate type PlayerData::BugunGelenMod. The texts go through fromUtf8 because they
    // hold Turkish letters.
    static PreferencesObject::BugunGelenMod quota(const char* mod, const char* title, int count)
    {
        PreferencesObject::BugunGelenMod record{QString::fromUtf8(mod)};
        record.countPlus = count;
        record.uIInformation.title = QString::fromUtf8(title);
        record.falHaklariMenusundeGoster = true;
        return record;
    }

    // Runs the home screen's switch into the chat.
    void settle() { run(0.2); }
};

TEST_F(MenusTest, AKindWhoseQuotaIsUsedUpIsNeverProposed)
{
    player().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 1)};
    FalOyunOner& strip = *home().suggestions();
    // A percentage above 100 makes the draw take from fallar whatever the random number is; 0
    // makes it take from oyunlar.
    strip.falSecmeYuzdesi = 101;
    // The draw is random, so a single pass could miss the kind by luck; twenty redraws make that
    // unlikely.
    for (int round = 0; round < 20; ++round) {
        strip.updateUI();
        for (int cell = 0; cell < FalOyunOner::kCellCount; ++cell)
            EXPECT_NE(strip.element(cell).title, "Kahve Falı") << cell;
    }
}

TEST_F(MenusTest, CellsNeverRepeatAndRunOutIntoTheDefault)
{
    FalOyunOner& strip = *home().suggestions();
    strip.falSecmeYuzdesi = 0;
    // Fewer games than cells, whatever the shipped menu holds.
    auto& games = const_cast<BilgiEkraniSettings&>(home().settings()).hizliFalOyun.oyunlar;
    // At least two cells are left without a candidate. The std::min keeps a list that is already
    // shorter from being padded with empty elements.
    games.resize(std::min(games.size(), std::size_t(FalOyunOner::kCellCount - 2)));
    strip.updateUI();
    ASSERT_LT(games.size(), std::size_t(FalOyunOner::kCellCount));
    QStringList titles;
    for (int cell = 0; cell < int(games.size()); ++cell)
        titles << strip.element(cell).title;
    // The count stays equal to games.size() only if no title occurred twice.
    titles.removeDuplicates();
    EXPECT_EQ(titles.size(), int(games.size()));
    // With no candidate left, the last cell holds the default element: an empty mod and no tap.
    EXPECT_TRUE(strip.element(FalOyunOner::kCellCount - 1).mod.isEmpty());
    EXPECT_FALSE(strip.clickable(FalOyunOner::kCellCount - 1));
}

TEST_F(MenusTest, ATapShortOfACurrencyOpensTheChatThatSaysSo)
{
    FalOyunOner& strip = *home().suggestions();
    strip.falSecmeYuzdesi = 101;
    strip.updateUI();
    const Element element = strip.element(0);
    // A free element would make the balance below -1 and could not show a shortage of energy.
    ASSERT_GT(element.energy, 0);

    setBalances(element.energy - 1, 5);
    strip.ClickButton(0);
    settle();
    EXPECT_EQ(chat.calls.last(), "start enerji bitti");
    // A shortage of energy leaves the wanted mode in reklamSonuModu, while the shortage of
    // diamonds below leaves it empty. Neither takes anything from the balance.
    EXPECT_EQ(chat.reklamSonuModu, element.mod);
    EXPECT_EQ(gold(), element.energy - 1);

    welcome().SetActive(true, false);
    setBalances(element.energy, element.kons - 1);
    // An element without a diamond price cannot run short of diamonds, so this part is skipped for
    // it.
    if (element.kons > 0) {
        strip.ClickButton(0);
        settle();
        EXPECT_EQ(chat.calls.last(), "start konsantrasyon bitti");
        EXPECT_EQ(chat.reklamSonuModu, "");
    }

    // The diamonds match the price exactly, which is enough to open. The gold is two above it, so
    // 2 must remain.
    setBalances(element.energy + 2, element.kons);
    strip.ClickButton(0);
    settle();
    EXPECT_EQ(chat.calls.last(), "start " + element.mod);
    EXPECT_EQ(gold(), 2);
    EXPECT_FALSE(welcome().shown());
}

TEST_F(MenusTest, ACellOfADiamondPriceWithTooFewDiamondsOpensTheDiamondChat)
{
    FalOyunOner& strip = *home().suggestions();
    strip.falSecmeYuzdesi = 101;
    // Priced in diamonds only.
    auto& fortunes = const_cast<BilgiEkraniSettings&>(home().settings()).hizliFalOyun.fallar;
    // With energy at 0 an empty gold balance is no obstacle, so the one diamond against a price of
    // two is the only shortage.
    for (auto& candidate : fortunes) {
        candidate.energy = 0;
        candidate.kons = 2;
    }
    strip.updateUI();
    setBalances(0, 1);
    strip.ClickButton(0);
    settle();
    EXPECT_EQ(chat.calls.last(), "start konsantrasyon bitti");
    EXPECT_EQ(chat.reklamSonuModu, "");
    EXPECT_EQ(diamonds(), 1);
}

TEST_F(MenusTest, TheWeightsDecideHowOftenAnElementIsDrawn)
{
    auto& settings = const_cast<BilgiEkraniSettings&>(home().settings());
    // The weights are relative to their sum: B has 3 of 1 + 3, so it should be drawn in 0.75 of
    // the rounds.
    settings.hizliFalOyun.fallar = {Element{.title = "A", .mod = "a", .falDegeri = 1},
                                    Element{.title = "B", .mod = "b", .falDegeri = 3}};
    FalOyunOner& strip = *home().suggestions();
    strip.falSecmeYuzdesi = 101;
    int b = 0;
    for (int round = 0; round < 400; ++round) {
        strip.updateUI();
        // Only the first cell is counted. Cells do not repeat each other, so the second would get
        // whatever the first left over.
        b += strip.element(0).title == "B";
    }
    // For 400 independent draws the standard deviation is about 0.022, so 0.07 allows a little
    // over three of them and still rules out an even 0.5.
    EXPECT_NEAR(b / 400.0, 0.75, 0.07);
}

TEST_F(MenusTest, FortuneRightsCountTheDayAndOpenOnlyWhatIsLeft)
{
    auto& preferences = home().preferences();
    auto rowWithOverride = quota("tarot falı", "Tarot", 1);
    rowWithOverride.falHaklariModu = "tarot menu";
    // The rights page takes its rows from gunlukModlar, in this order, and not from the
    // gunlukModlarNew that the constructor fills.
    preferences.gunlukModlar = {quota("kahve falı", "Kahve Falı", 5), quota("yüz falı", "Yüz Falı", 3),
                                quota("bilinmez", "Bilinmez", 2), rowWithOverride};
    // What is left is the allowance minus the uses: 5 - 5 = 0 for row 0, and 3 - 0 = 3 for row 1,
    // which has no record here.
    player().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 5),
                                       PlayerData::BugunGelenMod("tarot falı", 1)};
    FalHakkiManager& rights = *home().fortuneRights();
    rights.updateUI();
    ASSERT_EQ(rights.rowCount(), 4);
    EXPECT_EQ(rights.remaeningCount(0), 0);
    EXPECT_FALSE(rights.enabled(0));
    EXPECT_EQ(rights.remaeningCount(1), 3);
    EXPECT_TRUE(rights.enabled(1));
    // Row 2 has uses left and is still disabled, so the count alone does not decide. Row 3 is
    // enabled although "tarot falı" is used up, because its falHaklariModu leads to "tarot menu"
    // instead.
    EXPECT_FALSE(rights.enabled(2));
    EXPECT_TRUE(rights.enabled(3));

    rights.FalAcButonu(0);
    rights.FalAcButonu(2);
    settle();
    EXPECT_TRUE(chat.calls.isEmpty());

    rights.FalAcButonu(3);
    settle();
    EXPECT_EQ(chat.calls.last(), "start tarot menu");

    // The price is taken whatever the balance; a balance below it becomes 0.
    setBalances(2, 0);
    rights.FalAcButonu(1);
    settle();
    EXPECT_EQ(chat.calls.last(), "start yüz falı");
    EXPECT_EQ(gold(), 0);
}

TEST_F(MenusTest, QuickMenuCellsFollowTheirPlaceholdersAndQuotas)
{
    auto& settings = const_cast<BilgiEkraniSettings&>(home().settings());
    // An indexOffset of 2 leaves two empty cells before B, which moves it from cell 1 to cell 3.
    settings.hizliFalOyun.oyunlar = {Element{.title = "A", .mod = "a", .energy = 3},
                                     Element{.title = "B", .mod = "b", .kons = 1, .indexOffset = 2}};
    home().preferences().gunlukModlarNew = {quota("b", "B", 1)};
    HizliFalOyunManager& menu = *home().quickMenu();
    menu.SetSubMenuState("oyunlar");
    const QStringList expected = {"A", "", "", "B", ""};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(menu.element(i).title, expected[i]) << i;
    EXPECT_TRUE(menu.clickable(3));
    EXPECT_EQ(menu.cells()[3].toMap()["kons"], 1);
    EXPECT_EQ(menu.cells()[3].toMap()["energy"], 0);
    // Nothing is refreshed between this line and the check: clickable() has to see the new use by
    // itself.
    player().datas().bugunGelenMods = {PlayerData::BugunGelenMod("b", 1)};
    EXPECT_FALSE(menu.clickable(3));
    // An unknown tab name is ignored and the current tab stays.
    menu.SetSubMenuState("bilinmez");
    EXPECT_EQ(menu.state(), "oyunlar");
}

TEST_F(MenusTest, AQuickMenuTapShortOfAPriceOpensTheChatThatSaysSo)
{
    auto& settings = const_cast<BilgiEkraniSettings&>(home().settings());
    settings.hizliFalOyun.oyunlar = {Element{.title = "A", .mod = "a", .energy = 3},
                                     Element{.title = "B", .mod = "b", .kons = 2}};
    HizliFalOyunManager& menu = *home().quickMenu();
    menu.SetSubMenuState("oyunlar");
    // The rows are 2.5 gold against a price of 3, 1 diamond against 2, and a paid tap where 5 - 3
    // leaves 2 gold. The two shortages leave both balances as they were.
    const struct {
        int cell;
        float gold, diamonds;
        const char* opened;
        float goldAfter, diamondsAfter;
    } cases[] = {
        {0, 2.5f, 5, "start enerji bitti", 2.5f, 5},
        {1, 5, 1, "start konsantrasyon bitti", 5, 1},
        {0, 5, 5, "start a", 2, 5},
    };
    for (const auto& test : cases) {
        setBalances(test.gold, test.diamonds);
        // The tap of the previous row closed the menu and left for the chat, so both are shown
        // again.
        welcome().SetActive(true, false);
        menu.SetActive(true);
        menu.ClickButton(test.cell);
        settle();
        EXPECT_EQ(chat.calls.last(), test.opened);
        // Unlike the strip, the quick menu keeps the wanted mode for a shortage of diamonds too.
        if (QString(test.opened) != "start a") {
            EXPECT_EQ(chat.reklamSonuModu, menu.element(test.cell).mod) << test.opened;
        }
        EXPECT_EQ(gold(), test.goldAfter) << test.opened;
        EXPECT_EQ(diamonds(), test.diamondsAfter) << test.opened;
        EXPECT_FALSE(menu.shown());
    }
}

TEST_F(MenusTest, TheQuickMenusTabBarFollowsItsTabAlsoWhenItOpensAgain)
{
    HizliFalOyunManager& menu = *home().quickMenu();
    menu.SetActive(true);
    EXPECT_EQ(menu.tabs()->activeIndex(), 0);
    menu.SetSubMenuState("motivasyon");
    // The active index changes at once; only the indicator's position takes time.
    EXPECT_EQ(menu.tabs()->activeIndex(), 2);
    // The indicator glides there.
    run(SliderNavigationButtonManager::kAnimationDuration / 2);
    EXPECT_GT(menu.indicator()->position(), 0);
    EXPECT_LT(menu.indicator()->position(), 2);
    run(SliderNavigationButtonManager::kAnimationDuration);
    EXPECT_DOUBLE_EQ(menu.indicator()->position(), 2);
    menu.SetActive(false);
    menu.SetActive(true);
    EXPECT_EQ(menu.state(), "motivasyon");
    EXPECT_EQ(menu.tabs()->activeIndex(), 2);
    // No time has run since the menu reopened, so the indicator must stand at its tab without
    // gliding from 0.
    EXPECT_DOUBLE_EQ(menu.indicator()->position(), 2);
}

TEST_F(MenusTest, TheNavigationBarsLightOneButtonOrNone)
{
    FolderNavigationButtonsManager folders(3);
    // Each pair is the index asked for and the one that lights. Both -1 and 3, one past the last
    // button, turn every panel off.
    for (const auto& [index, lit] : {std::pair{1, 1}, std::pair{-1, -1}, std::pair{3, -1}, std::pair{2, 2}}) {
        folders.SetButtonActive(index);
        EXPECT_EQ(folders.activeIndex(), lit) << index;
        for (int panel = 0; panel < 3; ++panel)
            EXPECT_EQ(folders.panelShown(panel), panel == lit) << index << " " << panel;
    }
    SliderNavigationButtonManager slider(loop, 3);
    slider.ClickButtonWithoutAnimation(2);
    EXPECT_DOUBLE_EQ(slider.position(), 2);
    // An index outside the three buttons leaves the slider where it was, even after time has run.
    slider.ClickButton(7);
    run(1);
    EXPECT_DOUBLE_EQ(slider.position(), 2);
}

TEST_F(MenusTest, TheDuplicateCheckLogsTheFirstTwoCellsThatRepeat)
{
    auto& menus = const_cast<BilgiEkraniSettings&>(home().settings()).hizliFalOyun;
    // Six distinct fortunes: no cell repeats another, round after round.
    menus.fallar.clear();
    for (const char* title : {"A", "B", "C", "D", "E", "F"})
        menus.fallar.push_back(Element{.title = title, .mod = QString(title).toLower()});
    home().suggestions()->falSecmeYuzdesi = 101;
    // The check repeats on the loop, so it needs run() to do anything and picks up the shortened
    // list below without another call.
    home().suggestions()->startDuplicateCheck(loop);
    run(1);
    EXPECT_FALSE(log.contains("Ayni element bulundu!"));
    // One fortune: the other cells fall back to the default element, which repeats.
    menus.fallar.resize(1);
    run(0.3);
    EXPECT_TRUE(log.contains("Ayni element bulundu!"));
}

} // namespace
} // namespace lurova::test
