/*
 * Drives an AdvancedGraph, whose segments fill in turn, through simulated frames and compares its
 * angles at chosen moments. The graph is enabled, the loop runs, and sweeps() shows how far the
 * segments have come. A finished segment spans its share of 360 degrees less a gap of 5, so 0.5
 * ends at 175.
 */
#include "core/kit/AdvancedGraph.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

struct AdvancedGraphTest : testing::Test, FakePlatform {
    // Measures on the loop's simulated clock, not real time. If the graph is not complete within
    // the limit of 5, the check fails but the elapsed time still comes back.
    double fillingTime(AdvancedGraph& graph)
    {
        const double begun = loop.time();
        EXPECT_TRUE(runUntil([&] { return graph.isAnimationCompleted; }, 5));
        return loop.time() - begun;
    }
};

TEST_F(AdvancedGraphTest, SegmentsFillOneAfterAnotherWithGapsBetween)
{
    AdvancedGraph graph(loop, {0.5, 0.3, 0.2}, true);
    step();
    graph.enable();
    EXPECT_DOUBLE_EQ(graph.totalUsableAngle, 345);
    EXPECT_THAT(graph.starts(), ElementsAre(5, 185, 293));

    run(0.3);
    // The fill advances 360 degrees a second: 0.3 s gives 108, and 0.6 s gives 216, of which the
    // first segment takes 175 and the second 41.
    EXPECT_THAT(graph.sweeps(), Pointwise(DoubleNear(1), {108.0, 0.0, 0.0}));
    run(0.3);
    EXPECT_THAT(graph.sweeps(), Pointwise(DoubleNear(6), {175.0, 41.0, 0.0}));

    EXPECT_NEAR(fillingTime(graph) + 0.6, 0.96, 0.05);
    EXPECT_THAT(graph.sweeps(), Pointwise(DoubleNear(1e-9), {175.0, 103.0, 67.0}));
}

TEST_F(AdvancedGraphTest, ASegmentSmallerThanItsGapCountsAsFullAtOnce)
{
    AdvancedGraph graph(loop, {0, 0.01, 0.99}, true);
    step();
    graph.enable();
    step();
    // The 0.01 segment is 3.6 degrees wide, less than the gap of 5, so it stays at 0 and the third
    // one starts without waiting.
    EXPECT_THAT(graph.sweeps(), ElementsAre(0, 0, testing::Gt(0)));
    fillingTime(graph);
    EXPECT_THAT(graph.sweeps(), Pointwise(DoubleNear(1e-9), {0.0, 0.0, 351.4}));
}

TEST_F(AdvancedGraphTest, ItWaitsEmptyUntilShownAfterItsFirstFrame)
{
    AdvancedGraph waiting(loop, {0.6, 0.4}, true);
    // Enabled before any frame has passed, the graph does not start, however long the loop then
    // runs. The second call, after those frames, starts it.
    waiting.enable();
    run(2);
    EXPECT_THAT(waiting.sweeps(), ElementsAre(0, 0));
    waiting.enable();
    fillingTime(waiting);
    EXPECT_GT(waiting.sweeps().at(1), 0);

    // Without, the values start at 0 until they are given.
    AdvancedGraph unset(loop, {0.6, 0.4});
    EXPECT_EQ(unset.elements.at(0).value, 0);
    unset.setValues({0.25, 0.75});
    unset.Initialaze(true);
    fillingTime(unset);
    EXPECT_THAT(unset.sweeps(), Pointwise(DoubleNear(1e-9), {85.0, 265.0}));
}

} // namespace
} // namespace lurova::test
