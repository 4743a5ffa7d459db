/*
 * Checks two small controls: a button that turns two close clicks into one double click, and a
 * manager that shows one panel out of a list. The button runs on simulated time so that the gaps
 * between clicks are exact, while the panel manager needs no clock.
 */
#include "core/kit/DoubleTapButton.h"
#include "core/kit/UIPanelManager.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

struct DoubleTapCase {
    const char* name;
    // Moments counted from the start, not gaps, and in rising order, because the test runs the
    // loop by the difference between neighbours.
    QList<double> clicksAt;
    int doubleTaps;
};

class DoubleTapTest : public testing::TestWithParam<DoubleTapCase>, public FakePlatform {};

TEST_P(DoubleTapTest, CountsThePairs)
{
    DoubleTapButton button(loop);
    QSignalSpy doubleTaps(&button, &DoubleTapButton::onDoubleClick);
    double now = 0;
    for (const double at : GetParam().clicksAt) {
        run(at - now);
        now = at;
        button.click();
    }
    EXPECT_EQ(doubleTaps.count(), GetParam().doubleTaps);
}

// A gap of 0.05 makes a pair and one of 0.2 does not. A click that completed a pair can't begin
// the next: clicks at 0, 0.05 and 0.1 give 1, and four quick ones give 2, not 3.
INSTANTIATE_TEST_SUITE_P(Clicks, DoubleTapTest,
                         testing::Values(DoubleTapCase{"OneClick", {0}, 0},
                                         DoubleTapCase{"QuickPair", {0, 0.05}, 1},
                                         DoubleTapCase{"SlowPair", {0, 0.2}, 0},
                                         DoubleTapCase{"ThirdStartsANewPair", {0, 0.05, 0.1}, 1},
                                         DoubleTapCase{"FourQuick", {0, 0.03, 0.06, 0.09}, 2}),
                         [](const auto& info) { return info.param.name; });

TEST(UIPanelManager, ShowsOnlyThePanelAtTheIndex)
{
    // Plain QObjects have no "visible" property of their own, so the values read below exist
    // because the manager wrote them.
    QObject summary, inbox, rights;
    UIPanelManager panels;
    panels.panels = {&summary, &inbox, &rights};
    QSignalSpy changed(&panels, &UIPanelManager::activePanelChanged);

    panels.SetActivePanelIndex(1);
    EXPECT_EQ(panels.ActivePanelIndex(), 1);
    EXPECT_EQ(summary.property("visible"), false);
    EXPECT_EQ(inbox.property("visible"), true);
    EXPECT_EQ(rights.property("visible"), false);

    // Out of range, every panel hides.
    panels.setProperty("ActivePanelIndex", 7);
    EXPECT_EQ(inbox.property("visible"), false);
    // One signal for the move to 1 and one for the move to 7: an index beyond the panels is still
    // a change.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace lurova::test
