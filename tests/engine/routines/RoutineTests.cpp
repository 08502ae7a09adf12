/*
 * Checks when routines resume, what ends them and how long they keep memory. A worker runs a list
 * of waits and records the frame in which each ended, counted from the frame where its body began.
 * StartRoutine runs the body at once up to its first wait, so later frames count from the start.
 * The expected numbers rest on thirty simulated frames to the second.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Worker final : public SceneBehaviour {
    REFLECTED(Worker, SceneBehaviour);

public:
    std::vector<int> Frames;
    Shared<int> Output = MakeShared<int>(0);

    // The list is taken by value so that it lives in the coroutine's own frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine WaitThrough(std::vector<Yield> waits) {
        const int first = Time::FrameCount();
        for (const Yield& wait : waits) {
            co_yield wait;
            Frames.push_back(Time::FrameCount() - first);
        }
    }

    Routine Fail() {
        co_yield NextFrame;
        throw Error("out of oil");
    }

    // The parameter lives in the coroutine's frame, so the caller can tell from the use count
    // whether that frame has been freed.
    Routine Count(Shared<int> keptByTheRoutine) {
        for (*keptByTheRoutine = 0;; co_yield NextFrame) {
            if (++*Output == 3) {
                // Stops the routine from inside itself; it still runs on to its next co_yield and
                // is not resumed from there.
                StopAllRoutines();
            }
        }
    }
};

REFLECT(Worker, type) {}

class Routines : public EngineTest {
protected:
    Ref<Worker> _Worker = Make<Worker>();
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    const auto atFrame40 = [last = Time::FrameCount() + 40] { return Time::FrameCount() >= last; };
    _Worker->StartRoutine(
        _Worker->WaitThrough({NextFrame, EndOfFrame, EndOfFrame, Seconds(1.0f), RealSeconds(0.0f), Until(atFrame40)}));
    Step(50);
    // The first EndOfFrame still falls in frame 1, the second has to wait for frame 2. One second
    // adds 30 frames and gives 32. A real wait of zero still costs a frame, and the condition
    // holds from frame 40.
    EXPECT_THAT(_Worker->Frames, ElementsAre(1, 1, 2, 32, 33, 40));
}

TEST_F(Routines, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    bool called = false;
    _Worker->CallAfter(0.1f, [&] { called = true; });
    _Worker->StartRoutine(_Worker->WaitThrough({RealSeconds(0.1f), Seconds(0.1f)}));
    Step(30);
    // The real wait of 0.1 seconds ends after three frames, while the scaled wait behind it and
    // CallAfter stand still.
    EXPECT_THAT(_Worker->Frames, ElementsAre(3));
    EXPECT_FALSE(called);
    Time::SetTimeScale(1.0f);
    Step(4);
    EXPECT_TRUE(called);
}

TEST_F(Routines, WaitersResumeInTheFrameInWhichTheOtherEndsButNotWhenItIsStopped) {
    const auto other = Make<Worker>();
    const RoutineHandle started = other->StartRoutine(other->WaitThrough({NextFrame, NextFrame, NextFrame}));
    const RoutineHandle stopped = other->StartRoutine(other->WaitThrough({Seconds(0.2f)}));
    // The nested routine ends in frame 1 and the started one in frame 3. The last would need six
    // frames but is stopped after four, so its waiter never records a third entry.
    _Worker->StartRoutine(_Worker->WaitThrough({other->WaitThrough({NextFrame}), started, stopped}));
    Step(4);
    stopped.Stop();
    Step(10);
    EXPECT_THAT(_Worker->Frames, ElementsAre(1, 3));
}

TEST_F(Routines, AFailureEndsTheNestingRoutineAndIsLoggedOnceWithTheClass) {
    const RoutineHandle failing = _Worker->StartRoutine(_Worker->WaitThrough({_Worker->Fail(), NextFrame}));
    const auto other = Make<Worker>();
    other->StartRoutine(other->WaitThrough({NextFrame}));
    Step();
    ExpectError("out of oil (in Worker routine)");
    EXPECT_FALSE(failing.IsRunning());
    // The exception passes through the nesting routine before it can record the wait, while the
    // other worker still gets its turn in the same frame.
    EXPECT_TRUE(_Worker->Frames.empty());
    EXPECT_THAT(other->Frames, ElementsAre(1));
}

TEST_F(Routines, DisablingKeepsThemWhileDeactivatingOrStoppingFreesThem) {
    const auto local = MakeShared<int>(0);
    _Worker->StartRoutine(_Worker->Count(local));
    _Worker->SetEnabled(false);
    Step(10);
    // The disabled worker's routine goes on until it stops itself at 3.
    EXPECT_EQ(*_Worker->Output, 3);
    EXPECT_EQ(local.use_count(), 1);

    _Worker->StartRoutine(_Worker->Count(local));
    _Worker->GetSceneObject().SetActive(false);
    _Worker->GetSceneObject().SetActive(true);
    Step(10);
    // Starting adds one at once. Deactivating then ends the routine for good, as activating the
    // object again does not resume it.
    EXPECT_EQ(*_Worker->Output, 4);
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(Routines, AMemberRoutineKeepsItsDestroyedObjectInMemory) {
    const auto manager = Make<Worker>();
    manager->StartRoutine(_Worker->WaitThrough({Seconds(0.1f), Seconds(0.1f)}));
    Destroy(_Worker->GetSceneObject());
    Step(4);
    EXPECT_FALSE(_Worker);
    // The handle already counts as missing, yet the running routine keeps the worker's memory, so
    // its fields can still be read.
    EXPECT_THAT(_Worker->Frames, ElementsAre(3));
    // Completes the second wait in frame 6. With the routine over nothing holds the worker any
    // longer, and access throws.
    Step(2);
    EXPECT_THROW(_Worker->Name(), MissingReferenceError);
}

TEST_F(Routines, CanBeFinishedByHandWhileScheduled) {
    const Routine routine = _Worker->WaitThrough({Seconds(5.0f), Yield::Value(7)});
    _Worker->StartRoutine(routine);
    // Stepping by hand skips the rest of the five seconds. Both waits thus end in frame 0, and the
    // scheduler must not resume the finished routine later.
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(*routine.Current().ValueIf<int>(), 7);
    EXPECT_FALSE(routine.Step());
    StepSeconds(6.0f);
    EXPECT_THAT(_Worker->Frames, ElementsAre(0, 0));
}

} // namespace
} // namespace Engine
