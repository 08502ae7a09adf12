/*
 * Runs tutorial conditions and level steps by hand, calling Run directly where a script would, and
 * checks the answer and its side effects. For a condition, true means that it holds the script;
 * for a level step, true means that it is done. Much of the state is static and shared: trap
 * counts and UI flags in Tutorial, booked flags in TutorialTracker, requested arrows in
 * TutorialArrow and the cutscene mode. The tests therefore set what a part reads before calling
 * Run, and wake objects only after their fields and children are in place.
 */
#include "game/level/LevelLogicBrush.h"
#include "metagame/api/ServerSavegame.h"
#include "support/FrameworkTest.h"
#include "support/HudTest.h"
#include "tutorial/ScriptedTutorialParts.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "tutorial/TutorialHint.h"
#include "tutorial/TutorialHintSpawner.h"
#include "tutorial/conditions/TutorialBuildAction.h"
#include "tutorial/conditions/TutorialBuildConditions.h"
#include "tutorial/conditions/TutorialConfigUI.h"
#include "tutorial/conditions/TutorialFightConditions.h"
#include "tutorial/level/TutorialLevelSteps.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;
using enum TutorialArrowId;

class TutorialConditionsTest : public FrameworkTest {
protected:
    // Flags are cleared here, after the savegame is loaded, and again in the destructor, so that a
    // flag booked by one test is not met by the next.
    TutorialConditionsTest() {
        ServerSavegame::Load();
        TutorialTracker::UnsetAll();
    }
    ~TutorialConditionsTest() override { TutorialTracker::UnsetAll(); }

    /// A condition on an inactive object, so that children can be added before it is created.
    template <class Condition>
    static Ref<Condition> MakeCondition() {
        // The caller must activate the object once its fields and children are set.
        const Ref<SceneObject> object = SceneObject::Create("Condition");
        object->SetActive(false);
        return object->AddComponent<Condition>();
    }
};

TEST_F(TutorialConditionsTest, AUiRecordIsAppliedThroughTheDelayAndTheConditionNeverHoldsTheScript) {
    const Ref<TutorialConfigUI> condition = MakeCondition<TutorialConfigUI>();
    condition->InitialDelay = 0.25f;
    condition->_Config.HideActionButton = true;
    condition->_Config.HintShowBackToIslandButton = true;
    condition->GetSceneObject().SetActive(true);

    // With steps of 0.1 s the 0.25 s delay runs out after the third, so ten frames cover both the
    // waiting and the time after it.
    for (int frame = 0; frame < 10; ++frame) {
        // Reset in each frame, so that the check below sees whether this very Run applied the
        // record again; once the condition is disabled, it no longer has to.
        Tutorial::UIHideActionButton = false;
        EXPECT_FALSE(condition->Run()) << frame;
        EXPECT_TRUE(Tutorial::UIHideActionButton || condition->ConditionDisabled()) << frame;
        Step(1, 0.1f);
    }
    EXPECT_TRUE(condition->ConditionDisabled()) << "once only";
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_BackToIsland));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_ActionBtn)) << "the button is hidden";
}

TEST_F(TutorialConditionsTest, ABuildActionPlaysItsStepsOnlyWhileItsGatesHoldAndEndsWithItsLastStep) {
    const Ref<TutorialBuildAction> condition = MakeCondition<TutorialBuildAction>();
    // The action plays steps found among its children, so this one is attached before the action
    // is activated.
    const Ref<ScriptedTutorialStep> step = Make<ScriptedTutorialStep>("Step", &condition->GetTransform());
    condition->_CheckExactTrapCounts = true;
    condition->_ExactTrapCount = 1;
    // Without the item in the inventory the upgrade gate stays open.
    condition->_CheckUpgradedItem = true;
    condition->GetSceneObject().SetActive(true);

    // Two traps are not the exact count of one, so the gate is shut and the step must not run at
    // all.
    Tutorial::TrapCount = 2;
    EXPECT_FALSE(condition->Run());
    EXPECT_EQ(step->Runs, 0);

    Tutorial::TrapCount = 1;
    EXPECT_FALSE(condition->Run()) << "its only step completed in this frame";
    EXPECT_EQ(step->Runs, 1);
    EXPECT_TRUE(condition->ConditionDisabled());
}

TEST_F(TutorialConditionsTest, TheConfirmArrowShowsWhileAPurchaseWaitsForTheTrapDueAndGoesWithTheNextTrap) {
    const Ref<TutorialBuildConfirmPlacement> condition = MakeCondition<TutorialBuildConfirmPlacement>();
    // Compared with the traps already standing: at a count of 1 the purchase of the next trap is
    // awaited, and at 2 that trap has been built.
    condition->_TrapToBuild = 1;
    condition->GetSceneObject().SetActive(true);
    Tutorial::TrapCount = 1;
    Tutorial::IsBuyDecision = true;
    EXPECT_TRUE(condition->Run());
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_B01_ConfirmPurchase));

    // IsBuyDecision stays true, so the count alone must end the condition and take the arrow away.
    Tutorial::TrapCount = 2;
    EXPECT_FALSE(condition->Run());
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_ConfirmPurchase));
}

TEST_F(TutorialConditionsTest, AHintWithoutAnArrowSwitchesItselfOffAndAHandBouncesWhateverTheDirection) {
    const Ref<TutorialHint> bare = Make<TutorialHint>("Bare");
    bare->Init({}, nullptr, false);
    EXPECT_FALSE(bare->GetSceneObject().ActiveSelf());

    const Ref<SceneObject> object = SceneObject::Create("Hint");
    object->SetActive(false);
    const Ref<TutorialArrow> arrow = object->AddComponent<TutorialArrow>();
    arrow->RegisterArrow = false;
    const Ref<TutorialHint> hint = object->AddComponent<TutorialHint>();
    // Only the hand and the left arrow are given; the other direction parts stay unset, so the
    // parameters below must choose one of these two.
    hint->_Hand = SceneObject::Create("Hand", &object->GetTransform());
    hint->_LeftArrow = SceneObject::Create("Left", &object->GetTransform());
    object->SetActive(true);

    TutorialHint::Parameters parameters;
    parameters.Dir = TutorialHint::Direction::Left;
    parameters.ArrowId = Arrow_Swipe;
    parameters.BounceTime = 0.75f;
    parameters.HideText = true;
    hint->Init(parameters, nullptr, false);
    EXPECT_EQ(arrow->TweenTarget, hint->_LeftArrow);
    EXPECT_EQ(arrow->ArrowId, Arrow_Swipe);
    EXPECT_FLOAT_EQ(arrow->BounceTime, 0.75f);
    EXPECT_EQ(hint->CurrentShowText(), TutorialHint::ShowText::Off);

    // Dir is still Left from the first Init, which shows that the hand element takes precedence
    // over the direction and that a hint can be set up again.
    parameters.Element = TutorialHint::EElement::Hand;
    hint->Init(parameters, nullptr, false);
    EXPECT_EQ(arrow->TweenTarget, hint->_Hand);
}

TEST_F(TutorialConditionsTest, ASpawnerPlacesTheHintTemplateAtItsOwnPlaceAndRegistersItsArrow) {
    ASSERT_TRUE(TutorialHintSpawner::Verify());
    const Ref<SceneObject> object = SceneObject::Create("Spawner");
    object->SetActive(false);
    // A layer set on the spawner alone, so that finding it on the hint below proves that it was
    // passed on.
    object->SetLayer(5);
    const Ref<TutorialHintSpawner> spawner = object->AddComponent<TutorialHintSpawner>();
    spawner->Params.ArrowId = Arrow_OpenBox;
    spawner->Params.Dir = TutorialHint::Direction::Bottom;
    // Asked for while the spawner is inactive and no arrow has this id. The hint spawned on
    // activation must pick up the waiting request when its arrow registers.
    TutorialArrow::ShowArrow(Arrow_OpenBox);
    object->SetActive(true);

    const Ref<TutorialHint> hint = spawner->Hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetTransform().Parent(), &object->GetTransform());
    EXPECT_EQ(hint->GetTransform().LocalPosition(), Vector3::Zero);
    EXPECT_EQ(hint->GetSceneObject().Layer(), 5);
    EXPECT_EQ(TutorialArrow::Registered(Arrow_OpenBox), hint->GetComponent<TutorialArrow>());
    EXPECT_EQ(hint->CurrentDirection(), TutorialHint::Direction::Bottom);
    EXPECT_TRUE(hint->GetSceneObject().ActiveSelf()) << "its id was shown before it registered";
    EXPECT_TRUE(hint->_BottomArrow->ActiveSelf());
    EXPECT_FALSE(hint->_TopArrow->ActiveSelf());
}

/// A script of level steps, run by hand.
class TutorialLevelStepsTest : public TutorialConditionsTest {};

TEST_F(TutorialLevelStepsTest, ACutsceneStepTakesHalfASecondAndLeavingItSwitchesTheModeOffAgain) {
    const Ref<TutorialCutsceneMode> enter = Make<TutorialCutsceneMode>("Enter");
    Step(1, 0.125f);
    // The first Run only starts the change and switches the mode on at once; the half second is
    // counted from here.
    EXPECT_FALSE(enter->Run()) << "starts";
    EXPECT_TRUE(TutorialCutsceneMode::IsActive);
    int frames = 0;
    // Steps before asking, so `frames` counts the frames since the start: 0.5 s / 0.125 s = 4. The
    // limit of 20 ends the loop if the step never completes.
    do {
        Step(1, 0.125f);
        ++frames;
    } while (!enter->Run() && frames < 20);
    EXPECT_EQ(frames, 4) << "half a second of frames of 0.125 s";

    // The mode is a static flag, so a separate step object finds it already on.
    const Ref<TutorialCutsceneMode> again = Make<TutorialCutsceneMode>("Again");
    again->Run();
    EXPECT_TRUE(TutorialCutsceneMode::IsActive) << "already on: nothing changes";

    const Ref<TutorialCutsceneMode> leave = Make<TutorialCutsceneMode>("Leave");
    leave->EnableCutsceneMode = false;
    leave->Run();
    EXPECT_FALSE(TutorialCutsceneMode::IsActive);
    // Finish is the way a step is skipped; called after the mode is off, it must leave it off.
    leave->Finish();
    EXPECT_FALSE(TutorialCutsceneMode::IsActive) << "skipping changes no mode";
}

TEST_F(TutorialLevelStepsTest, TheFinishStepBooksItsFlagAndOutsideAFightEndsNothing) {
    const Ref<TutorialFinish> finish = Make<TutorialFinish>("Finish");
    // The fixture cleared all flags, so the one checked below can come only from this Run, which
    // completes at once although no fight is open.
    EXPECT_TRUE(finish->Run());
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedTutorialCombat));
}

TEST_F(TutorialLevelStepsTest, ALevelLogicStepWithoutABrushIsDoneAndOneWithABrushWaitsForTheLevel) {
    const Ref<TutorialChangeLevelLogic> step = Make<TutorialChangeLevelLogic>("Paint");
    EXPECT_TRUE(step->Run());
    // The same step, done a moment ago, now has work to do and answers false, as no level has been
    // opened here to take the brush.
    step->LevelLogic = Make<LevelLogicBrush>("Brush");
    EXPECT_FALSE(step->Run());
}

/// The low-health hint over a real hero.
class TutorialHealthConditionTest : public HudTest {
protected:
    TutorialHealthConditionTest() { _Condition = Make<TutorialConditionHealth>("Health"); }

    Ref<TutorialConditionHealth> _Condition;
};

TEST_F(TutorialHealthConditionTest, TheHintComesOnlyBelowHalfTheHealthAndDoesNotHoldTheScript) {
    Step();
    // The limit is exclusive: 0.5 does not bring the hint, 0.45 does, and falling further to 0.3
    // keeps it.
    HurtHeroTo(0.5f);
    _Condition->Run();
    EXPECT_FALSE(_Condition->IsActive()) << "exactly half";
    HurtHeroTo(0.45f);
    _Condition->Run();
    EXPECT_TRUE(_Condition->IsActive());
    HurtHeroTo(0.3f);
    _Condition->Run();
    EXPECT_TRUE(_Condition->IsActive());
    // Being active and holding the script are separate answers: the hint is up, yet the script may
    // go on.
    EXPECT_FALSE(_Condition->IsBlockingActions());
}

} // namespace
} // namespace Vantreel
