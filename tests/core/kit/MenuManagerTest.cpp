/*
 * Opens, closes and replaces menus through a MenuManager on a simulated loop. Full-screen menus
 * live in one container and slide menus in another, which also holds the dim behind them. Opening
 * goes by class: the manager looks for a matching template and returns null when it can't open
 * one. Some effects are immediate and others need frames, so the places where a test steps the
 * loop are part of what it checks.
 */
#include "Menus.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

using testing::ElementsAre;

struct MenuManagerTest : testing::Test, FakePlatform {
    // The order of the templates matters, since a test picks one by index: at(1) is StoreMenu.
    MenuManager menus{loop,
                      {MenuTemplate::of<ProfileMenu>({}), MenuTemplate::of<StoreMenu>({}),
                       MenuTemplate::of<ShareSheet>({}), MenuTemplate::of<ConversationMenu>({})}};
    MenuContainer& content = *menus.content();
    MenuContainer& slides = *menus.slideMenuContent();
};

TEST_F(MenuManagerTest, AFullScreenMenuReplacesTheOthersAndNeverComesTwice)
{
    ProfileMenu* profile = menus.OpenMenu<ProfileMenu>();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->active());
    // A second open of a menu that is already there gives null, not the existing instance.
    EXPECT_FALSE(menus.OpenMenu<ProfileMenu>());

    StoreMenu* store = menus.OpenMenu<StoreMenu>();
    step();
    EXPECT_THAT(content.menus(), ElementsAre(store));
    // Passing false keeps the menus that are already open, so the profile joins the store and the
    // count becomes 2.
    EXPECT_TRUE(menus.OpenMenu<ProfileMenu>(false));
    EXPECT_EQ(content.menus().size(), 2);

    store->Close();
    EXPECT_EQ(content.menus().size(), 1);
    // Builds from a template instead of a class, and the menus before it are gone without a step
    // in between.
    MenuContent* instant = menus.CreateMenuInstant(menus.menus().at(1));
    EXPECT_THAT(content.menus(), ElementsAre(instant));
    EXPECT_TRUE(qobject_cast<StoreMenu*>(instant));
}

TEST_F(MenuManagerTest, SlideMenusStackOverOneDimThatComesAndGoesWithTheFirst)
{
    ShareSheet* first = menus.OpenMenu<ShareSheet>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(slides.shown());
    // lowered() runs from 1, fully down, to 0, fully raised.
    EXPECT_EQ(first->lowered(), 1);
    run(SlideMenuContent::kSlideSeconds);
    EXPECT_EQ(first->lowered(), 0);
    EXPECT_LT(slides.dim(), SlideMenuContent::kDimmed);
    // The dim takes longer than the slide, so the remaining time is the difference of the two
    // constants. Making the fade the shorter one would break this step.
    run(SlideMenuContent::kFadeSeconds - SlideMenuContent::kSlideSeconds);
    EXPECT_DOUBLE_EQ(slides.dim(), SlideMenuContent::kDimmed);

    auto* second = menus.OpenMenu<ConversationMenu>();
    ASSERT_TRUE(second);
    // Three children are the dim and two sheets; a second sheet adds no dim of its own.
    EXPECT_EQ(slides.childCount(), 3);
    run(1);
    EXPECT_DOUBLE_EQ(slides.dim(), SlideMenuContent::kDimmed);

    QSignalSpy closed(second, &SlideMenuContent::onClose);
    second->Close();
    run(SlideMenuContent::kSlideSeconds);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_THAT(slides.menus(), ElementsAre(first));
    // With the first sheet still open, closing the second leaves the container shown and the dim
    // at full strength.
    EXPECT_TRUE(slides.shown());
    EXPECT_DOUBLE_EQ(slides.dim(), SlideMenuContent::kDimmed);

    first->Close();
    run(SlideMenuContent::kSlideSeconds / 2);
    EXPECT_GT(first->lowered(), 0);
    EXPECT_LT(slides.dim(), SlideMenuContent::kDimmed);
    // The container must stay visible while the last sheet slides down, or the movement would be
    // cut off. It hides once the full slide time has passed.
    EXPECT_TRUE(slides.shown());
    run(SlideMenuContent::kSlideSeconds / 2);
    EXPECT_FALSE(slides.shown());
    EXPECT_TRUE(slides.menus().isEmpty());
    run(1);
    EXPECT_EQ(slides.dim(), 0);
}

TEST_F(MenuManagerTest, ShowingASlideMenuAgainRaisesItAgain)
{
    ShareSheet* sheet = menus.OpenMenu<ShareSheet>();
    run(1);
    sheet->SetActive(false);
    sheet->SetActive(true);
    // Activating puts the sheet back at the bottom at once, so the slide replays instead of the
    // sheet appearing already raised.
    EXPECT_EQ(sheet->lowered(), 1);
    run(SlideMenuContent::kSlideSeconds);
    EXPECT_EQ(sheet->lowered(), 0);
}

TEST_F(MenuManagerTest, WhatCannotBeOpenedGivesNoneAndChangesNothing)
{
    menus.OpenMenu<ProfileMenu>();
    EXPECT_FALSE(menus.OpenMenu<HelpMenu>());
    EXPECT_EQ(content.menus().size(), 1);
    EXPECT_FALSE(menus.OpenMenu<NoteSheet>());
    EXPECT_FALSE(slides.shown());
    // A class without a template fails quietly. The log line is kept for the base classes below,
    // which name no concrete menu, and appears once for each of the three.
    EXPECT_FALSE(log.contains("Unexpected class type"));

    EXPECT_FALSE(menus.OpenMenu<FullScreenContent>());
    EXPECT_FALSE(menus.OpenMenu<SlideMenuContent>(true));
    EXPECT_FALSE(menus.OpenMenu<MenuContent>());
    EXPECT_EQ(log.lines().filter("Unexpected class type").size(), 3);
    // The failed calls must not clear the place first: the profile opened at the start is still
    // there.
    EXPECT_EQ(content.menus().size(), 1);
    EXPECT_FALSE(slides.shown());
}

TEST_F(MenuManagerTest, ClosingEveryMenuOfAPlaceKeepsItsDim)
{
    menus.OpenMenu<ShareSheet>();
    // Passing true removes the sheet opened before, which leaves one menu and two children, the
    // new sheet and the dim.
    menus.OpenSlideMenu<ConversationMenu>(true);
    EXPECT_EQ(slides.menus().size(), 1);
    EXPECT_EQ(slides.childCount(), 2);
    menus.DestroyAllMenus(slides);
    EXPECT_EQ(slides.childCount(), 1);
}

// The answer goes out as soon as it is given, while the menu stays listed until its slide ends. In
// that interval further answers have to be ignored, so the second Accept and the Cancel emit
// nothing.
TEST_F(MenuManagerTest, AConfirmationAnswersOnceAtOnceAndSlidesAway)
{
    auto* question = menus.OpenMenu<ConversationMenu>();
    ASSERT_TRUE(question);
    question->Init("Emin misin?", "Bu fal silinecek.");
    QSignalSpy accepted(question, &ConversationMenu::OnAccepted);
    QSignalSpy canceled(question, &ConversationMenu::OnCanceled);
    run(1);

    question->Accept();
    question->Accept();
    question->Cancel();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(canceled.count(), 0);
    EXPECT_EQ(slides.menus().size(), 1);
    run(SlideMenuContent::kSlideSeconds);
    EXPECT_TRUE(slides.menus().isEmpty());
    EXPECT_FALSE(slides.shown());
}

// Opening alone does not refresh. The first frame does so once, later frames add nothing, and
// UpdateAll refreshes again without waiting for a frame.
TEST_F(MenuManagerTest, AMenuRefreshesOnItsFirstFrameAndWhenAllAre)
{
    ProfileMenu* profile = menus.OpenMenu<ProfileMenu>();
    EXPECT_EQ(profile->refreshes, 0);
    step();
    EXPECT_EQ(profile->refreshes, 1);
    run(1);
    EXPECT_EQ(profile->refreshes, 1);
    menus.UpdateAll();
    EXPECT_EQ(profile->refreshes, 2);
}

} // namespace
} // namespace lurova::test
