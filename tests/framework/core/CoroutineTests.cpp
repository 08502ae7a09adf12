/*
 * Checks when routines take their steps and how they end: by finishing, failing, being stopped or
 * yielding a result. Routines and callbacks append letters to Trace, so one string shows both what
 * ran and in which order. Tests start routines through CoroutineManager, a CoroutineRunner or the
 * behaviour extension, and move time on with Step and StepSeconds. Waiting in frames, scaled time
 * and real time is told apart by controlling the time scale.
 */
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/SceneBehaviourExtension.h"
#include "framework/util/CoroutineUtils.h"
#include "framework/util/TimeScaleManager.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class Coroutines : public FrameworkTest {
protected:
    std::string Trace;

    Callback<void()> Note(char letter) {
        return [this, letter] { Trace += letter; };
    }

    CoroutineErrorCallback NoteError() {
        return [this](const std::exception& exception) { Trace += exception.what(); };
    }

    // The wait is taken by value and so lives in the coroutine's own frame. Its letter appears
    // only if the wait ends without an exception.
    Routine NoteAfter(Yield wait, char letter) {
        co_yield wait;
        Trace += letter;
    }

    Routine NoteEveryFrame() {
        while (true) {
            Trace += '.';
            co_yield NextFrame;
        }
    }

    // With 0 frames the exception comes in the very first step; otherwise the routine first yields
    // that many times.
    static Routine FailAfter(int frames) {
        for (; frames > 0; --frames) {
            co_yield NextFrame;
        }
        throw Error("!");
    }
};

TEST_F(Coroutines, AFailureIsLoggedOnceReportedAndReleasesTheWaiters) {
    // The failure passes through the outer routine, so x is never written. The callback notes the
    // error before the waiting routine goes on, which gives "!w".
    const auto failing = CoroutineManager::StartSafeCoroutine(NoteAfter(FailAfter(3), 'x'), NoteError());
    CoroutineManager::StartSafeCoroutine(NoteAfter(failing, 'w'));
    ChangeLevel();
    // Both routines survive the level change.
    EXPECT_EQ(CoroutineManager::Instance()->RunningCoroutines(), 2);

    Step(4);
    EXPECT_EQ(Trace, "!w");
    EXPECT_TRUE(failing->ThrownException);
    EXPECT_EQ(CoroutineManager::Instance()->RunningCoroutines(), 0);
    ExpectError("SafeCoroutine stopped because of Exception");
}

TEST_F(Coroutines, ARoutineWaitsForALoadRequest) {
    const TestContent content({{"Assets/Crate.prefab", "{}"}});
    const auto request = ContentManager::LoadAsync<SceneObject>("Assets/Crate.prefab");
    const auto waiting = CoroutineManager::StartSafeCoroutine(NoteAfter(request, 'a'));
    ASSERT_TRUE(StepUntil([&] { return !waiting->KeepWaiting(); }));
    EXPECT_FALSE(request->KeepWaiting());
    EXPECT_EQ(Trace, "a");
}

TEST_F(Coroutines, RethrowingPassesAFailedFirstStepToTheStarter) {
    // The starter receives a general error, while the callback and the log get the original one.
    EXPECT_THAT([&] { CoroutineManager::StartSafeCoroutine(FailAfter(0), NoteError(), true); },
                ThrowsMessage<Error>(StrEq("Exception during StartCoroutine")));
    EXPECT_EQ(Trace, "!");
    ExpectError("!");
}

TEST_F(Coroutines, TheFirstResultEndsTheRoutine) {
    // Trace is passed as a parameter because parameters are copied into the coroutine's frame,
    // whereas captures stay in the lambda object. The float does not count as an int result, so
    // the routine goes on to 7 and is ended there, before x.
    const auto compute = [](std::string* trace) -> Routine {
        co_yield Yield::Value(1.5f);
        co_yield CoroutineWithResult<int>::Return(7);
        *trace += 'x';
    };
    const auto answer = CoroutineManager::StartCoroutineWithResult<int>(compute(&Trace));
    const auto failed = StartCoroutineWithResult<int>(CoroutineManager::Instance(), FailAfter(1));
    EXPECT_TRUE(answer->KeepWaiting());
    Step(3);
    EXPECT_FALSE(answer->KeepWaiting());
    EXPECT_EQ(answer->Result(), 7);
    EXPECT_EQ(Trace, "");
    EXPECT_THROW(failed->Result(), Error);
    ExpectError("CoroutineWithResult stopped because of Exception");
}

TEST_F(Coroutines, AStoppedRoutineTakesNoStepAndItsWaitersStay) {
    const Routine ticking = NoteEveryFrame();
    const auto running = CoroutineManager::StartSafeCoroutine(ticking);
    CoroutineManager::StartSafeCoroutine(NoteAfter(running, 'x'));
    CoroutineManager::StartSafeCoroutine(NoteAfter(NextFrame, 'a'));
    // The first step ran at the start and left one dot. Stopping prevents the next one and, unlike
    // a failure, does not release the waiter, so x never appears.
    CoroutineManager::StopCoroutineEx(ticking);
    Step(3);
    EXPECT_EQ(Trace, ".a");

    // A weak pointer keeps the test from holding the routine alive, so it can show that the
    // restart let go of it.
    const std::weak_ptr<SafeCoroutine> restarted = CoroutineManager::StartSafeCoroutine(NoteAfter(Seconds(1), 'x'));
    RestartApplication();
    StepSeconds(2);
    EXPECT_EQ(Trace, ".a");
    EXPECT_TRUE(restarted.expired());
}

TEST_F(Coroutines, TheRunnerGivesEachJobOneOutcomeInOrder) {
    const auto runner = SceneObject::Create("Runner")->AddComponent<CoroutineRunner>();
    runner->AddCoroutine(NoteAfter(Seconds(0.2f), 'a'), Note('A'), NoteError());
    runner->AddCoroutine(FailAfter(1), Note('B'), NoteError());
    runner->AddCoroutine(NoteAfter(NextFrame, 'c'), Note('C'));
    runner->Run();
    StepSeconds(1);
    // Jobs run one after another. The second fails and reports its error in place of its B, and
    // the third still gets its turn.
    EXPECT_EQ(Trace, "aA!cC");
    EXPECT_FALSE(runner->HasJobs());

    // Run has already been called, so a job added to the idle runner starts without another call.
    runner->AddCoroutine(NoteAfter(NextFrame, 'd'));
    Step(3);
    EXPECT_EQ(Trace, "aA!cCd");
    ExpectError("SafeCoroutine stopped");
}

TEST_F(Coroutines, AGatedRoutineRestsWhileItsOwnerIsDisabled) {
    const auto owner = SceneObject::Create("Owner")->AddComponent<CoroutineRunner>();
    SceneBehaviourExtension::StartCoroutineExt(owner, NoteEveryFrame());
    owner->SetEnabled(false);
    StepSeconds(0.5f);
    owner->SetEnabled(true);
    StepSeconds(0.4f);
    // The single dot is from the first step at the start. Even 0.4 seconds after enabling, the
    // routine has not moved; it goes on within the next 0.4.
    EXPECT_EQ(Trace, ".");
    StepSeconds(0.4f);
    EXPECT_THAT(Trace, StartsWith(".."));
}

TEST_F(Coroutines, DeferredCallsComeAtTheEndOfTheRightFrame) {
    using namespace CoroutineUtils;
    CoroutineManager::StartSafeCoroutine(CallAfterNFrames(-1, Note('a')));
    CoroutineManager::StartSafeCoroutine(CallAfterNFrames(0, Note('b')));
    CoroutineManager::StartSafeCoroutine(CallAfterNFrames(1, [&](char letter) { Trace += letter; }, 'c'));
    // The condition turns true when c is written and is met in that same frame, so c and d appear
    // together.
    CoroutineManager::StartSafeCoroutine(CallAfterTrueCondition([&] { return Trace.ends_with('c'); }, Note('d')));
    // Each text is compared before its step: a at once, b after one frame, c and d after two.
    for (const char* expected : {"a", "ab", "abcd"}) {
        EXPECT_EQ(Trace, expected);
        Step();
    }
}

TEST_F(Coroutines, WhileTimeIsStoppedOnlyRealTimeWaitsEnd) {
    using namespace CoroutineUtils;
    CoroutineManager::StartSafeCoroutine(CallAfterDelay(0.3f, Note('g')));
    CoroutineManager::StartSafeCoroutine(CallAfterRealtimeDelay(0.3f, Note('r')));
    CoroutineManager::StartSafeCoroutine(NoteAfter(WaitUnscaledTime(0.5f), 'u'));
    for (int frame = 0; frame < 120; ++frame) {
        // A scale request lasts one frame, so it must be repeated to keep time stopped. The scaled
        // delay g can end only after the loop.
        TimeScaleManager::AddScale(0);
        Step();
    }
    EXPECT_EQ(Trace, "ru");
    StepSeconds(0.5f);
    EXPECT_EQ(Trace, "rug");
}

TEST_F(Coroutines, TimeScaleRequestsMultiplyAndLastOneFrame) {
    TimeScaleManager::AddScale(0.5f);
    TimeScaleManager::AddScale(0.5f);
    Step();
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.01f);

    TimeScaleManager::SetPermanentTimeScale(2);
    Step();
    // The two halves lasted one frame. Had they stayed, the result would be 2 × 0.25 = 0.5.
    EXPECT_EQ(Time::TimeScale(), 2);

    TimeScaleManager::AddScale(0);
    // The reset sets the scale to 1 at once but leaves the pending request of 0, which takes
    // effect with the next step.
    TimeScaleManager::ResetToDefault();
    EXPECT_EQ(Time::TimeScale(), 1);
    Step();
    EXPECT_EQ(Time::TimeScale(), 0);
}

} // namespace
} // namespace Vantreel
