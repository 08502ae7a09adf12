/*
 * Loads a tutorial prefab from in-memory content and checks what its step components hold
 * afterwards. The tests cover fields read by name, numbers brought into range, and a countdown
 * that stays with its own instance. Each test instantiates the prefab anew and reaches a step
 * through the name of its child object.
 */
#include "framework/content/ContentManager.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"
#include "tutorial/TutorialShowDialogue.h"
#include "tutorial/TutorialUseCompanion.h"
#include "tutorial/steps/camera/TutorialMoveCamera.h"
#include "tutorial/steps/camera/TutorialMoveCameraToShip.h"
#include "tutorial/steps/dialogue/TutorialShowArrow.h"
#include "tutorial/steps/fight/TutorialKillZombies.h"
#include "tutorial/steps/fight/TutorialLoadSpawner.h"
#include "tutorial/steps/fight/TutorialPlayerLessons.h"
#include "tutorial/steps/island/TutorialUpgradeGachaCard.h"

namespace Vantreel {
namespace {

// Each key is the path of a child, and its value names the component there with the authored
// fields. The range test depends on Lane 0, Wave 40 and Lane 12 lying outside their ranges.
constexpr const char* Script = R"({
    "/Talk": {"TutorialShowDialogue": {"DelayTime": 1.5, "FinishFlag": "FinishedCompanion", "NpcId": 2,
                                       "CharacterOnLeftSide": false, "_ShowOnlyOnce": true}},
    "/Point": {"TutorialShowArrow": {"_ArrowIdToShow": "Arrow_Swipe", "MinCloseDelayTimeInSec": 2}},
    "/Horde": {"TutorialLoadSpawner": {"Groups": [{"Lane": 0, "Wave": 40, "Amount": 3}]}},
    "/Kill": {"TutorialKillZombies": {"KillAllSpawnedZombies": true, "Lane": 12}},
    "/Walk": {"TutorialPlayerHasToMove": {"TimeTillMoveHint": 4, "Distance": 2,
                                          "MoveHint": {"HAlign": "Right", "VAlign": "Top", "Timer": 3}}},
    "/Look": {"TutorialMoveCamera": {"_MoveType": "PointOfInterest", "Deactivate": true}},
    "/Fly": {"TutorialMoveCameraToShip": {"SpeedMove": 5, "SpeedRotate": 30}},
    "/Call": {"TutorialUseCompanion": {"AllowHordeFights": true}},
    "/Card": {"TutorialUpgradeGachaCard": {"_DestinationLevel": 3, "_TutorialFinishedFlag": "FinishedUpgradeGachaCard"}}
})";

class TutorialStepContentTest : public FrameworkTest {
protected:
    template <class T>
    static Ref<T> StepOf(const SceneObject& script, std::string_view child) {
        // The child has to exist in the script, since the result of Find is used directly.
        return script.GetTransform().Find(child)->GetComponent<T>();
    }

    // A member, so that the content is in place before a test body first instantiates the prefab.
    const TestContent _Content{{{"Assets/Tutorial/Script.prefab", Script}}};
};

TEST_F(TutorialStepContentTest, StepsAreCreatedByNameWithTheirAuthoredFields) {
    const auto script = ContentManager::Instantiate<SceneObject>("Assets/Tutorial/Script.prefab");
    const auto dialogue = StepOf<TutorialShowDialogue>(*script, "Talk");
    ASSERT_TRUE(dialogue);
    EXPECT_EQ(dialogue->DelayTime, 1.5f);
    // Authored as text, the flag has to arrive as the enum value of that name.
    EXPECT_EQ(dialogue->FinishFlag, ETutorialFlags::FinishedCompanion);
    EXPECT_EQ(dialogue->NpcId, 2);
    EXPECT_FALSE(dialogue->CharacterOnLeftSide);
    EXPECT_EQ(StepOf<TutorialShowArrow>(*script, "Point")->MinCloseDelayTimeInSec, 2.0f);

    const auto walk = StepOf<TutorialPlayerHasToMove>(*script, "Walk");
    EXPECT_EQ(walk->MoveHint.HAlign, GameplayHint::HAlignment::Right);
    EXPECT_EQ(walk->MoveHint.VAlign, GameplayHint::VAlignment::Top);
    EXPECT_EQ(walk->MoveHint.Timer, 3.0f);
    EXPECT_EQ(walk->Distance, 2.0f);
    EXPECT_TRUE(StepOf<TutorialMoveCamera>(*script, "Look")->Deactivate);
    EXPECT_EQ(StepOf<TutorialMoveCameraToShip>(*script, "Fly")->SpeedRotate, 30.0f);
    EXPECT_TRUE(StepOf<TutorialUseCompanion>(*script, "Call")->AllowHordeFights);
    EXPECT_TRUE(StepOf<TutorialUpgradeGachaCard>(*script, "Card"));
}

TEST_F(TutorialStepContentTest, AuthoredNumbersAreBroughtIntoTheirRanges) {
    const auto script = ContentManager::Instantiate<SceneObject>("Assets/Tutorial/Script.prefab");
    const TutorialLoadSpawner::Group& group = StepOf<TutorialLoadSpawner>(*script, "Horde")->Groups.at(0);
    // Lane 0 rises to 1 and Wave 40 falls to 32, while Amount 3 stays as authored. The Lane 12 of
    // the kill step falls to 8.
    EXPECT_EQ(group.Lane, 1);
    EXPECT_EQ(group.Wave, 32);
    EXPECT_EQ(group.Amount, 3);
    EXPECT_EQ(group.DisplayLabel, "None") << "no zombie kind";
    EXPECT_EQ(StepOf<TutorialKillZombies>(*script, "Kill")->Lane, 8);
}

TEST_F(TutorialStepContentTest, EachInstanceSpendsItsOwnDelay) {
    const auto first = ContentManager::Instantiate<SceneObject>("Assets/Tutorial/Script.prefab");
    const auto second = ContentManager::Instantiate<SceneObject>("Assets/Tutorial/Script.prefab");
    const auto spent = StepOf<TutorialShowDialogue>(*first, "Talk");
    // 1.5 s less 1 s leaves 0.5 s, so the step is not due and the call returns false.
    EXPECT_FALSE(spent->CountDownAndRun(1.0f));
    EXPECT_EQ(spent->DelayTime, 0.5f);
    // A countdown kept in data shared by both instances would show 0.5 here.
    EXPECT_EQ(StepOf<TutorialShowDialogue>(*second, "Talk")->DelayTime, 1.5f);

    // Brings back the authored 1.5 s rather than the 0.5 s left over.
    spent->Rearm();
    EXPECT_EQ(spent->DelayTime, 1.5f);
}

} // namespace
} // namespace Vantreel
