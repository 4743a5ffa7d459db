/*
 * Feeds finger positions to a ScrollRect and steps the simulated loop to see how the content
 * moves. A drag moves the content directly, and its release leaves a speed that later frames use
 * up. The same drags also steer the surrounding chrome: vertical ones hide or show the top bar,
 * and quick sideways ones press a button. FakeChrome stands in for that part and records the
 * presses.
 */
#include "core/scroller/ScrollRect.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

struct FakeChrome : ChatChrome {
    bool topBarShown() const override { return topBar; }
    void setTopBarShown(bool shown) override { topBar = shown; }
    bool sideButtonsShown() const override { return sideButtons; }
    void pressBottomButton(int number) override { pressed.push_back(number); }

    bool topBar = true;
    bool sideButtons = true;
    std::vector<int> pressed;
};

struct ScrollerTest : testing::Test, FakePlatform {
    ScrollerTest()
    {
        scroller.setChrome(&chrome);
        // A content of 3000 in a view of 800 leaves 2200 to scroll, enough for the flings below.
        scroller.setViewHeight(800);
        scroller.setContentHeight(3000);
    }

    // Moves the finger from y to y + dy over the frames, and lifts it.
    void flick(double y, double dy, int frames = 10)
    {
        // The last drag point and the release are the same position, so lifting the finger adds no
        // movement.
        scroller.beginDrag({250, y});
        for (int frame = 1; frame <= frames; ++frame) {
            scroller.drag({250, y + dy * frame / frames});
            step();
        }
        scroller.endDrag({250, y + dy});
    }

    FakeChrome chrome;
    ScrollRect scroller{loop};
};

TEST_F(ScrollerTest, AReleaseFlingsOnWithTheSpeedOfTheLastFivePoints)
{
    struct Case {
        const char* name;
        double screenWidth;
        double speed;
    };
    // The last five points lie 120 units below the release on average.
    for (const Case& each : {Case{"a phone 1080 wide", 1080, -30}, Case{"twice as wide", 2160, -60}}) {
        // From 900 the finger moves 60 a frame. The last five points are 540, 480, 420, 360 and
        // 300, on average 420, against a release at 300. The same drag on a screen twice as wide
        // gives twice the speed.
        SCOPED_TRACE(each.name);
        scroller.setScreen(1, each.screenWidth);
        flick(900, -600);
        EXPECT_DOUBLE_EQ(scroller.speed(), each.speed);
    }
    // The points 1300 to 6100 average 3700, which is 2400 from the release and 20 times the
    // distance above, so the speed is capped.
    flick(100, 6000, 5);
    EXPECT_EQ(scroller.speed(), ScrollRect::maxSpeed);
}

TEST_F(ScrollerTest, AFlingSlowsToAStopAndKeepsWithinTheLimits)
{
    scroller.setScreen(1, 1080);
    // A fling of 30 a frame at 60 frames a second runs 18 frames and about 255 units.
    scroller.setSpeed(-30);
    const double from = scroller.contentY();
    int frames = 0;
    // The bound of 100 turns a fling that never stops into a failed count instead of an endless
    // loop.
    while (scroller.speed() < 0 && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, 18);
    // The speed falls by about 1.67 a frame, so the steps are 28.3, 26.7 and so on down to 0,
    // which add up to 255.
    EXPECT_NEAR(from - scroller.contentY(), 255, 1);

    flick(100, 900, 5);
    run(3);
    // 0 is the upper limit: neither the long pull nor the fling after it carries the content past
    // it.
    EXPECT_DOUBLE_EQ(scroller.contentY(), 0);

    scroller.setSpeed(-50);
    scroller.beginDrag({250, 500});
    EXPECT_EQ(scroller.speed(), 0);
}

TEST_F(ScrollerTest, AShortContentMovesHalfTheDifferenceAndShowsTheTopBar)
{
    scroller.setContentHeight(600);
    chrome.topBar = false;
    scroller.beginDrag({250, 500});
    scroller.drag({250, 900});
    // The finger moves 400. The result of 200 is half of that, and also the room that 600 leaves
    // in a view of 800.
    EXPECT_DOUBLE_EQ(scroller.contentY(), 200);
    EXPECT_TRUE(chrome.topBar);
    scroller.drag({250, 100});
    EXPECT_DOUBLE_EQ(scroller.contentY(), 0);

    scroller.setContentHeight(800);
    scroller.drag({250, 400});
    // A content exactly as tall as the view has no room, so it doesn't move at all.
    EXPECT_DOUBLE_EQ(scroller.contentY(), 0);
}

TEST_F(ScrollerTest, VerticalDragsHideAndShowTheTopBar)
{
    scroller.beginDrag({250, 500});
    scroller.drag({250, 440});
    EXPECT_FALSE(chrome.topBar);
    scroller.drag({250, 520});
    // Distance counts from where the drag began, not from the last point: 520 is 80 past 440 but
    // just 20 past the start, too little to show the bar. 560 is 60 past it and does.
    EXPECT_FALSE(chrome.topBar);
    scroller.drag({250, 560});
    EXPECT_TRUE(chrome.topBar);
}

TEST_F(ScrollerTest, AQuickSidewaysSwipePressesASideButtonOnce)
{
    struct Case {
        const char* name;
        double dx;
        double seconds;
        bool buttons;
        std::vector<int> pressed;
    };
    const Case cases[] = {
        {"to the right", 60, 0.2, true, {2}},
        {"to the left", -60, 0.2, true, {3}},
        {"too slow", 60, 0.5, true, {}},
        {"too short", 20, 0.2, true, {}},
        {"the buttons are hidden", 60, 0.2, false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        chrome.pressed.clear();
        chrome.sideButtons = each.buttons;
        scroller.beginDrag({250, 500});
        // The time passes between touch and first movement, so it is the whole swipe that must be
        // quick, not the movement alone.
        run(each.seconds);
        scroller.drag({250 + each.dx, 510});
        // Still in time and further out, this second point would press again if a drag were not
        // limited to one press. In the short case it reaches 40, which is still not enough.
        scroller.drag({250 + 2 * each.dx, 515});
        scroller.endDrag({250 + 2 * each.dx, 515});
        EXPECT_EQ(chrome.pressed, each.pressed);
    }
}

TEST_F(ScrollerTest, SwitchingOnStopsAFling)
{
    scroller.setSpeed(-50);
    scroller.setEnabled(false);
    scroller.setEnabled(true);
    EXPECT_EQ(scroller.speed(), 0);
}

} // namespace
} // namespace lurova::test
