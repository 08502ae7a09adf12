/*
 * Runs the fight lessons of a tutorial with a real hero in an arena and checks what ends each
 * lesson, when its hint or arrow appears and whether game time stands still meanwhile. A test adds
 * a lesson to a script, starts it, steps frames and mostly plays the player's part through taps
 * and gestures. Hints, arrows and the time scale are shared by the lessons, so several tests also
 * check that a finished lesson has put them back.
 */
#include "engine/time/Time.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TimeScaleManager.h"
#include "support/HeroTest.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialUseCompanion.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/fight/TutorialHeroSetupSteps.h"
#include "tutorial/steps/fight/TutorialPlayerLessons.h"
#include "tutorial/steps/fight/TutorialSpecial03.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {
namespace {

class TutorialHeroLessonTest : public HeroTest {
protected:
    // Health is raised here, before a test spawns a walker, so that an attack is unlikely to kill
    // it and the lesson's end has to come from the damage itself.
    TutorialHeroLessonTest() {
        OpenArena();
        ZombieKind("Walker")->Health.Set(10000.0f);
    }

    static GameplayHint::Setup Hint() {
        return {.TextLocalized = ContentManager::Load<LocalizeTextAsset>(
                    "Assets/GameDesign/Localization/Mentor/Mentor_Welcome.asset")};
    }

    // A missing holder, a missing hint and an inactive hint all count as not shown, so this can be
    // asked before a hint was ever made.
    static bool IsHintShown() {
        const Ref<GamePlayHintUI> holder = GamePlayHintUI::Instance();
        return holder && holder->Hint && holder->Hint->GetSceneObject().ActiveSelf();
    }

    TutorialScript Script{"Fight"};
};

TEST_F(TutorialHeroLessonTest, TheWalkingLessonEndsOnMovementOrOnlyAtItsMarker) {
    const auto hero = SpawnPlayer();
    const auto walk = Script.Add<TutorialPlayerHasToMove>("Walk");
    const auto marker = SceneObject::Create("Marker");
    // Switched off first, so that finding it active after the start proves that the lesson turned
    // it on.
    marker->SetActive(false);
    marker->GetTransform().SetPosition(Ahead(9));
    walk->TargetPos = marker;
    walk->MoveHint = Hint();
    Script.Start();
    Step(2);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_FALSE(IsHintShown()) << "a second of game time first";

    // Sends the hero somewhere other than the marker at Ahead(9), so he moves without arriving.
    Gesture(EInputGestures::Tap, Ahead(0, 6));
    StepSeconds(1);
    EXPECT_TRUE(hero->IsMoving());
    EXPECT_TRUE(Script.IsRunning()) << "mere movement does not count with a marker";

    EXPECT_TRUE(IsHintShown());
    Gesture(EInputGestures::Tap, Ahead(9));
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }));
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(IsHintShown());
    // The hero has to come to rest first; otherwise the walk he is still on would end the next
    // lesson straight away.
    ASSERT_TRUE(StepUntil([&] { return !hero->IsMoving(); }));

    // This lesson has no TargetPos, so it is over as soon as the hero moves, wherever he goes.
    Script.Add<TutorialPlayerHasToMove>("Walk on");
    Script.Start();
    StepSeconds(2);
    EXPECT_TRUE(Script.IsRunning());
    Gesture(EInputGestures::Tap, Ahead(0));
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 2.0f));
}

TEST_F(TutorialHeroLessonTest, TheAttackLessonWaitsForTheHeroToDamageAZombie) {
    SpawnPlayer();
    const auto zombie = SpawnIdleZombie("Walker", Ahead(2));
    Script.Add<TutorialPlayerHasToAttack>("Attack")->AttackHint = Hint();
    Script.Start();
    // StepSeconds goes on stepping while the scale is 0, but no game time passes. The same six
    // seconds at scale 1 then bring up the hint.
    TimeScaleManager::SetPermanentTimeScale(0.0f);
    StepSeconds(6);
    EXPECT_FALSE(IsHintShown()) << "its delay is game time, which stood still";
    TimeScaleManager::SetPermanentTimeScale(1.0f);
    StepSeconds(6);
    EXPECT_TRUE(Script.IsRunning());
    EXPECT_TRUE(IsHintShown());

    Tap(*zombie);
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 3.0f));
    EXPECT_FALSE(IsHintShown());
}

// A lesson authored without delay shows its hint at once rather than never.
TEST_F(TutorialHeroLessonTest, ALessonWithoutDelayShowsItsHintInItsFirstFrame) {
    SpawnPlayer();
    const auto walk = Script.Add<TutorialPlayerHasToMove>("Walk");
    walk->TimeTillMoveHint = 0.0f;
    walk->MoveHint = Hint();
    walk->TargetPos = SceneObject::Create("Marker");
    walk->TargetPos->GetTransform().SetPosition(Ahead(9));
    const auto attack = Script.Add<TutorialPlayerHasToAttack>("Attack");
    attack->TimeTillAttackHint = 0.0f;
    attack->AttackHint = Hint();
    Script.Start();
    Step(2);
    EXPECT_TRUE(IsHintShown());

    // From here the lessons are driven by hand instead of by frames: the walk is finished, one
    // more Run of it must not bring its hint back, and the first Run of the attack lesson must
    // show its own at once.
    walk->Finish();
    EXPECT_FALSE(IsHintShown());
    EXPECT_FALSE(walk->Run());
    EXPECT_FALSE(IsHintShown()) << "once";
    EXPECT_FALSE(attack->Run());
    EXPECT_TRUE(IsHintShown());
}

TEST_F(TutorialHeroLessonTest, TheSwipeLessonHoldsTheGameNearAZombieUntilTheHeroSwipes) {
    const auto hero = SpawnPlayer();
    Script.Add<TutorialSpecial03>("Swipe");
    Script.Start();
    StepSeconds(1);
    EXPECT_FALSE(hero->WaitForSwipe) << "no zombie near";
    EXPECT_EQ(Time::TimeScale(), 1);

    const auto zombie = SpawnIdleZombie("Walker", Ahead(1.5f));
    Step(3);
    EXPECT_TRUE(hero->WaitForSwipe);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_Swipe));
    // Taken while the time scale is 0 and later compared exactly, so even a tiny movement before
    // the swipe would show up.
    const Vector3 frozen = zombie->Position();

    Gesture(EInputGestures::Swipe, zombie->Position());
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 1.0f));
    EXPECT_TRUE(hero->UsedSwipeAttack);
    EXPECT_FALSE(hero->WaitForSwipe);
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_Swipe));
    EXPECT_EQ(zombie->Position(), frozen) << "the game stood still until the swipe";
    Step(2);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TutorialHeroLessonTest, TheSwipeLessonGivesUpAfterTenSecondsOfRealTime) {
    const auto hero = SpawnPlayer();
    SpawnIdleZombie("Walker", Ahead(1.5f));
    Script.Add<TutorialSpecial03>("Swipe");
    Script.Start();
    // Nine seconds must not be enough and eleven must be, which brackets the limit of ten. A
    // zombie this near halts game time, so the wait has to be measured in real time.
    StepSeconds(9);
    EXPECT_TRUE(Script.IsRunning());
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 2.0f));
    EXPECT_FALSE(hero->WaitForSwipe);
    // Exactly one line is expected, so the message must not be repeated from frame to frame.
    EXPECT_EQ(LinesWith("Swipe attack skipped due to being too long").size(), 1u);
}

TEST_F(TutorialHeroLessonTest, AMinimumHealthKeepsTheHeroAlive) {
    const auto hero = SpawnPlayer();
    // The threshold is a percentage of full health: 30 leaves a hero with 200 health at 60,
    // however hard the hit.
    Script.Add<TutorialSetMinHealth>("Keep alive")->HealthThreshold = 30;
    Script.Start();
    // The step must have run before the hit, or the minimum would not be in force yet.
    Step(2);
    Hit(hero, 100000.0f);
    Step();
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_NEAR(hero->Health(), 0.3f * hero->MaxHealth(), 0.01f);
}

TEST_F(TutorialHeroLessonTest, TheCompanionLessonHoldsTheGameUntilACompanionIsPlacedAndStaysLearnt) {
    SpawnPlayer();
    // A static mark that outlives script and test, so it is reset here in case it was already set.
    TutorialUseCompanion::HasUsedCompanion = false;
    Script.Add<TutorialUseCompanion>("Call");
    Script.Start();
    Step(3);
    EXPECT_TRUE(Script.IsRunning());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_Companion));

    // Setting the mark stands in for placing a companion; the lesson watches the mark and ends on
    // it.
    TutorialUseCompanion::HasUsedCompanion = true;
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 1.0f));
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_Companion));

    // The mark is never cleared, so a second lesson ends as soon as its hint has shown.
    Script.Add<TutorialUseCompanion>("Call again");
    Script.Start();
    Step(3);
    EXPECT_FALSE(Script.IsRunning());
}

} // namespace
} // namespace Vantreel
