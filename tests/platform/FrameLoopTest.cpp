/*
 * Drives coroutine routines by hand through the fake platform's frame loop and records in which
 * order they resume. Routines append to a shared list of notes, while the tests move time on with
 * single steps or runs of seconds. A group or a slot holds the routines, and the tests show that a
 * routine ends with its holder.
 */
#include "platform/Async.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

using testing::ElementsAre;

struct FrameLoopTest : testing::Test, FakePlatform {
    Routine note(QString name, FrameLoop::Wait wait)
    {
        co_await wait;
        notes << name;
    }

    // The second wait is made only once the first note is done, so the notes fall at one and at
    // two seconds.
    Routine twoInARow()
    {
        co_await note("first", loop.seconds(1));
        co_await note("second", loop.seconds(1));
    }

    Routine replaceItself()
    {
        co_await loop.frame();
        // The slot holds this very routine, so starting the successor stops it. The code still
        // runs on to its next co_await and is dropped there, which is why the last note must not
        // appear.
        slot.start(note("successor", loop.frame()));
        notes << "ran on to its next wait";
        co_await loop.frame();
        notes << "outlived its stop";
    }

    // Declared before the group and the slot, so it is destroyed after them and outlives the
    // routines that write to it.
    QStringList notes;
    RoutineGroup group;
    RoutineSlot slot;
};

TEST_F(FrameLoopTest, AFrameTicksThenResumesInWaitingOrderThenEnds)
{
    // Started first yet noted last: the end of the frame comes after all other waits. "at once" is
    // started last yet noted first, since its condition already holds and it does not wait for the
    // tick.
    group.start(note("end", loop.endOfFrame()));
    group.start(note("seconds", loop.seconds(0)));
    group.start(note("frame", loop.frame()));
    group.start(note("at once", loop.until([] { return true; })));
    QObject::connect(&loop, &FrameLoop::ticked, [this] { notes << "tick"; });
    step();
    EXPECT_THAT(notes, ElementsAre("at once", "tick", "seconds", "frame", "end"));
    EXPECT_FALSE(group.running());
}

TEST_F(FrameLoopTest, AStoppedClockHoldsScaledWaitsOnly)
{
    group.start(note("scaled", loop.seconds(1)));
    group.start(note("real", loop.realSeconds(1)));
    // The second argument limits the wait, so a condition that never holds still ends, even while
    // the scaled clock stands.
    group.start(note("gave up", loop.until([] { return false; }, 2)));
    loop.setTimeScale(0);
    run(5);
    loop.setTimeScale(1);
    // The five seconds at scale 0 counted nothing for the scaled wait. This run stops one frame
    // short of its second, and the next step completes it.
    run(1 - kFrame);
    EXPECT_THAT(notes, ElementsAre("real", "gave up"));
    step();
    EXPECT_EQ(notes.last(), "scaled");
}

TEST_F(FrameLoopTest, ARoutineDiesWithItsHolderEvenInsideAnother)
{
    {
        RoutineGroup owner;
        owner.start(twoInARow());
        // The owner dies at 1.5 seconds, between the first note at one second and the second at
        // two. The nested note that is waiting then must go with it.
        run(1.5);
    }
    run(5);
    EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(FrameLoopTest, ARoutineMayReplaceItself)
{
    slot.start(replaceItself());
    run(1);
    EXPECT_THAT(notes, ElementsAre("ran on to its next wait", "successor"));
}

TEST_F(FrameLoopTest, BackgroundWorkReachesOnlyALivingOwner)
{
    QObject living;
    auto dying = std::make_unique<QObject>();
    const auto receive = [this](const QString& result) { notes << result; };
    runInBackground([] { return QString("living"); }, &living, receive);
    runInBackground([] { return QString("dying"); }, dying.get(), receive);
    // Destroyed before its result is handed over, so the receiver must not be called for it.
    dying.reset();
    step();
    EXPECT_THAT(notes, ElementsAre("living"));
}

} // namespace
} // namespace lurova::test
