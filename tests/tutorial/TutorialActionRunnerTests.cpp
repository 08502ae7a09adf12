/*
 * Tests how a tutorial script plays frame by frame: a queue of steps taken from the head, and
 * conditions that can hold it up. MakeScript builds an inactive parent, AddChild fills it in play
 * order, and Activate lets it gather its children. After that a runner still needs Switch before
 * frames have an effect, and a collection needs StartTutorial. The scripted parts count their
 * calls, so a check can compare a count with the frames stepped. The trap count and the cutscene
 * flag are static, so the tests that change them put them back.
 */
#include "tutorial/TutorialActionRunner.h"

#include "support/FrameworkTest.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialActionsCollection.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "tutorial/conditions/TutorialBuildAction.h"

namespace Vantreel {

/// A runner that runs from its first frame.
class RunningTutorialRunner final : public TutorialActionRunner {
    REFLECTED(RunningTutorialRunner, TutorialActionRunner);

public:
    // Both flags are off until this is called, so a runner that is merely activated plays nothing.
    // They are separate, so conditions can run while the runner's own steps stand still, or the
    // other way round.
    void Switch(bool actions, bool conditions) {
        _RunActions = actions;
        _RunConditions = conditions;
    }
};

REFLECT(RunningTutorialRunner, type) {}

/// A collection that counts its endings.
class CountingCollection final : public TutorialActionsCollection {
    REFLECTED(CountingCollection, TutorialActionsCollection);

public:
    int Finishes = 0;
    std::size_t Remaining() const { return _Actions.size(); }

private:
    void Finished() override { ++Finishes; }
};

REFLECT(CountingCollection, type) {}

namespace {

class TutorialActionRunnerTest : public FrameworkTest {
protected:
    /// An inactive parent, so that the runner collects the children added before `Activate`.
    template <class Runner>
    Ref<Runner> MakeScript() {
        const Ref<SceneObject> script = SceneObject::Create("Script");
        script->SetActive(false);
        return script->AddComponent<Runner>();
    }

    template <class Part>
    static Ref<Part> AddChild(const Ref<SceneBehaviour>& script, std::string name) {
        // Children are added in the order of these calls, which gives the play order of the steps
        // and the precedence of the conditions.
        return Make<Part>(std::move(name), &script->GetTransform());
    }

    static void Activate(const Ref<SceneBehaviour>& script) { script->GetSceneObject().SetActive(true); }
};

TEST_F(TutorialActionRunnerTest, StepsRunInChildOrderOnceTheirDelayIsSpentEachLookedAtFirstOnTheNextFrame) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialStep> first = AddChild<ScriptedTutorialStep>(runner, "First");
    // An object without a step component, placed between the two steps to show that it is passed
    // over: the runner holds 2 actions, not 3.
    SceneObject::Create("Empty", &runner->GetTransform());
    const Ref<ScriptedTutorialStep> second = AddChild<ScriptedTutorialStep>(runner, "Second");
    second->DelayTime = 1.5f;
    Activate(runner);
    runner->Switch(true, false);
    ASSERT_EQ(runner->Actions().size(), 2u);

    Step(1, 0.25f);
    EXPECT_EQ(first->Runs, 1);
    EXPECT_EQ(second->Runs, 0);
    // The first frame went to First alone, so Second's delay starts now: 5 x 0.25 = 1.25 s falls
    // short of 1.5 s, and the seventh frame reaches it. Quarters are exact in binary, so the sum
    // has no rounding error.
    Step(5, 0.25f);
    EXPECT_EQ(second->Runs, 0) << "1.25 s of 1.5 s";
    Step(1, 0.25f);
    EXPECT_EQ(second->Runs, 1);
    EXPECT_TRUE(runner->Actions().empty());
    EXPECT_EQ(first->Finishes + second->Finishes, 0) << "completion is the step's own business";
}

TEST_F(TutorialActionRunnerTest, ARunnerWithoutItsSwitchesRunsNothing) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialStep> step = AddChild<ScriptedTutorialStep>(runner, "Step");
    const Ref<ScriptedTutorialCondition> condition = AddChild<ScriptedTutorialCondition>(runner, "Condition");
    condition->Holds = true;
    Activate(runner);
    Step(3);
    EXPECT_EQ(step->Runs, 0);
    EXPECT_FALSE(condition->IsActive());
}

TEST_F(TutorialActionRunnerTest, AnEarlierConditionTakesOverFromALaterOneAndTheOneLeftIsDeactivated) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialCondition> first = AddChild<ScriptedTutorialCondition>(runner, "A");
    const Ref<ScriptedTutorialCondition> second = AddChild<ScriptedTutorialCondition>(runner, "B");
    const Ref<ScriptedTutorialStep> step = AddChild<ScriptedTutorialStep>(runner, "Step");
    // A condition left at the default is disabled once it resolves, and A has to come back later
    // in this test.
    first->ActivateOnlyOnce = false;
    // This never completes, so Runs counts the frames in which the steps were allowed to go on.
    step->Work = [] { return false; };
    Activate(runner);
    runner->Switch(true, true);

    first->Holds = true;
    second->Holds = true;
    Step(3);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive()) << "conditions after the active one are not run";
    EXPECT_EQ(step->Runs, 0) << "a blocking condition holds the steps";

    first->Resolved = true;
    first->Holds = false;
    second->Holds = false;
    Step();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsDisabled());
    // A ended by resolving. Deactivated is not called for that but when another condition takes
    // over, so the count rises only once B becomes active.
    EXPECT_EQ(first->Deactivations, 0);
    second->Holds = true;
    Step();
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(first->Deactivations, 1) << "B took over from A";

    first->Resolved = false;
    first->Holds = true;
    Step();
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(second->Deactivations, 1) << "A took over from B";
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(second->IsHintVisible());
    // Six frames in all: three with A, one with none, one with B and one with A again, so the step
    // ran once.
    EXPECT_EQ(step->Runs, 1) << "only in the frame in which no condition was active";
}

TEST_F(TutorialActionRunnerTest, ANonBlockingConditionLetsTheStepsGoOnAndAOnceOnlyConditionNeverReturns) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialCondition> condition = AddChild<ScriptedTutorialCondition>(runner, "Condition");
    const Ref<ScriptedTutorialStep> step = AddChild<ScriptedTutorialStep>(runner, "Step");
    condition->ShowsHint("Mind the gate");
    condition->Blocking = false;
    step->Work = [] { return false; };
    Activate(runner);
    runner->Switch(true, true);

    condition->Holds = true;
    Step(2);
    EXPECT_TRUE(condition->IsActive());
    EXPECT_TRUE(condition->IsHintVisible());
    EXPECT_EQ(step->Runs, 2);

    condition->Resolved = true;
    Step();
    EXPECT_TRUE(condition->IsDisabled());
    EXPECT_FALSE(condition->IsHintVisible());
    // Holds is still true and nothing resolves the condition now, so it is the disabled mark that
    // keeps it from coming back.
    condition->Resolved = false;
    Step(3);
    EXPECT_FALSE(condition->IsActive()) << "a once-only condition is off for good";
}

TEST_F(TutorialActionRunnerTest,
       AConditionBecomesActiveOnlyAfterItsSituationHeldForItsDelayAndItsHintWaitsOutCutscenes) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialCondition> condition = AddChild<ScriptedTutorialCondition>(runner, "Condition");
    condition->ShowsHint("Mind the gate");
    condition->InitialDelay = 1.0f;
    Activate(runner);
    runner->Switch(true, true);

    condition->Holds = true;
    Step(3, 0.25f);
    condition->Holds = false;
    Step(1, 0.25f);
    condition->Holds = true;
    // Had the 0.75 s before the lapse still counted, these four frames would have been enough.
    // Counted afresh they make 1.0 s, and the condition becomes active on the fifth frame.
    Step(4, 0.25f);
    EXPECT_FALSE(condition->IsActive()) << "the delay starts again when the situation lapses";
    Step(1, 0.25f);
    EXPECT_TRUE(condition->IsActive());
    EXPECT_TRUE(condition->IsHintVisible());

    TutorialCutsceneMode::IsActive = true;
    Step();
    // A cutscene hides the hint but leaves the condition active, so the hint returns afterwards
    // without a new delay.
    EXPECT_FALSE(condition->IsHintVisible());
    EXPECT_TRUE(condition->IsActive());
    TutorialCutsceneMode::IsActive = false;
    Step();
    EXPECT_TRUE(condition->IsHintVisible());
}

TEST_F(TutorialActionRunnerTest, ABuildActionIsPendingUntilItsStepsAreDoneWhileTheConditionsAreOn) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<TutorialBuildAction> build = AddChild<TutorialBuildAction>(runner, "Build");
    const Ref<ScriptedTutorialStep> step = AddChild<ScriptedTutorialStep>(build, "Step");
    bool done = false;
    step->Work = [&done] { return done; };
    build->_CheckTrapCounts = true;
    build->_ExpectedTrapCount = 1;
    Tutorial::TrapCount = 0;
    Activate(runner);
    Step();
    EXPECT_FALSE(runner->HasPendingBuildActions()) << "the conditions are off";
    // The runner's steps stay off: the build action plays its own child step, so running the
    // conditions is enough to finish it.
    runner->Switch(false, true);
    Step();
    EXPECT_EQ(step->Runs, 0);
    EXPECT_TRUE(runner->HasPendingBuildActions()) << "its gate does not hold yet, but it is still to come";
    Tutorial::TrapCount = 1;
    Step();
    EXPECT_TRUE(runner->HasPendingBuildActions());
    done = true;
    Step(2);
    EXPECT_FALSE(runner->HasPendingBuildActions());
    Tutorial::TrapCount = 0;
}

TEST_F(TutorialActionRunnerTest, SkippingFinishesTheHeadButNeverTheLastStep) {
    const Ref<RunningTutorialRunner> runner = MakeScript<RunningTutorialRunner>();
    const Ref<ScriptedTutorialStep> first = AddChild<ScriptedTutorialStep>(runner, "First");
    const Ref<ScriptedTutorialStep> second = AddChild<ScriptedTutorialStep>(runner, "Second");
    Activate(runner);
    // Skipping needs neither Switch nor a frame. It calls Finish on the head and removes it,
    // whereas a step that completes by itself gets no Finish call from the runner.
    EXPECT_TRUE(runner->SkipStep());
    EXPECT_EQ(first->Finishes, 1);
    EXPECT_FALSE(runner->SkipStep());
    EXPECT_EQ(second->Finishes, 0);
    EXPECT_EQ(runner->Actions().size(), 1u);
}

TEST_F(TutorialActionRunnerTest, AHeadThatChangesItsScriptIsNotRemovedAgain) {
    const Ref<ScriptedTutorialStep> first = Make<ScriptedTutorialStep>("First");
    const Ref<ScriptedTutorialStep> second = Make<ScriptedTutorialStep>("Second");
    const Ref<ScriptedTutorialStep> third = Make<ScriptedTutorialStep>("Third");
    std::vector<Ref<TutorialBase>> actions{first, second};
    // This runs while its step is the head and swaps the vector under the caller. Removing the
    // front afterwards without a check would drop one of the two new entries and leave a size of
    // 1.
    first->Work = [&actions, third] {
        actions = {third, third};
        return true;
    };
    EXPECT_TRUE(RunHeadAction(actions, 0.1f));
    EXPECT_EQ(actions.size(), 2u) << "the new script is kept whole";
    // Erasing the front of a vector emptied here would be undefined behaviour, so the caller must
    // notice that its head is gone.
    first->Work = [&actions] {
        actions.clear();
        return true;
    };
    actions = {first};
    EXPECT_TRUE(RunHeadAction(actions, 0.1f));
    EXPECT_TRUE(actions.empty());
    actions = {second, first};
    EXPECT_TRUE(RunHeadAction(actions, 0.1f));
    EXPECT_EQ(actions, std::vector<Ref<TutorialBase>>{first});
}

TEST_F(TutorialActionRunnerTest, ACollectionPlaysWhatItWasStartedWithAndEndsOnceOnTheFrameAfterItsLastStep) {
    const Ref<CountingCollection> collection = MakeScript<CountingCollection>();
    const Ref<ScriptedTutorialStep> step = AddChild<ScriptedTutorialStep>(collection, "Step");
    Activate(collection);
    Step();
    EXPECT_EQ(step->Runs, 0) << "idle until started";
    collection->StartTutorial();
    collection->StartTutorial();
    EXPECT_EQ(collection->Remaining(), 2u) << "each start appends the children";
    // The two starts queued the same child twice, so two frames run it twice and empty the queue.
    // The third frame finds nothing left and calls Finished, and the fourth does not call it
    // again.
    Step(2);
    EXPECT_EQ(step->Runs, 2);
    EXPECT_EQ(collection->Finishes, 0);
    Step();
    EXPECT_EQ(collection->Finishes, 1);
    EXPECT_FALSE(collection->IsRunning());
    Step();
    EXPECT_EQ(collection->Finishes, 1);
}

} // namespace
} // namespace Vantreel
