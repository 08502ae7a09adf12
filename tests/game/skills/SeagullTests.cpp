/*
 * Steps a seagull through time and reads the outcome from its state name, its place, its renderer
 * and a count of scare signals. The tests on the plain fixture build a scene of just the bird and
 * at most a camera, and cover the timed flight, the return and birds with a part left out. Those
 * on the camp fixture open a level, because taps need its camera and floor, and the fight needs
 * its hero. Time moves when a test steps it, so every check of a state follows a step.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/signals/Signal.h"
#include "framework/util/TransformUtils.h"
#include "game/actors/hero/Hero.h"
#include "game/operations/ScaredSeagullEvent.h"
#include "game/session/InputController.h"
#include "game/skills/effects/Seagull.h"
#include "support/ActionLevelTest.h"
#include "support/FrameworkTest.h"
#include "support/TestFinger.h"

namespace Vantreel {
namespace {

/// A bird with its animator, its skinned model and its pelvis bone, each of which can be left out.
Ref<Seagull> MakeBird(Vector3 position, bool withAnimator = true, bool withRenderer = true, bool withBone = true) {
    const auto controller = DataAsset::Create<AnimatorController>();
    AnimatorLayer& layer = controller->Layers.emplace_back();
    // Each clip lasts one second. Take_Off is the one that does not loop, so it can come to an
    // end.
    for (const auto& [name, loop] : {std::pair{"Idle", true}, {"Take_Off", false}, {"Empty", true}}) {
        AnimatorState& state = layer.States.emplace_back();
        state.Name = name;
        state.Length = 1.0f;
        state.Loop = loop;
    }

    const Ref<SceneObject> bird = SceneObject::Create("Seagull");
    bird->GetTransform().SetPosition(position);
    const Ref<SceneObject> model = SceneObject::Create("Model", bird->GetTransform());
    if (withAnimator) {
        model->AddComponent<Animator>()->SetController(controller);
    }
    if (withRenderer) {
        model->AddComponent<SkinnedMeshRenderer>();
    }
    // The bone is found by its name. The variant without a pelvis keeps a child in the same place
    // under another name, so the hierarchy differs in nothing else.
    SceneObject::Create(withBone ? "Bip001 Pelvis" : "Bip001 Spine", model->GetTransform());
    // The component comes last, when the spot and the children are in place: the bird returns to
    // that spot, and it stays off if a part is lacking.
    return bird->AddComponent<Seagull>();
}

/// Counts the birds scared away.
struct ScareCounter {
    ScareCounter() {
        // The handler holds its own share of the count, so a signal fired after the counter has
        // gone out of scope still writes to live memory. Count has its value by now, since members
        // are initialised before the constructor's body runs.
        Signal<ScaredSeagullEvent>::Event += [count = Count](const ScaredSeagullEvent&) { ++*count; };
    }
    int Value() const { return *Count; }
    Shared<int> Count = MakeShared<int>(0);
};

/// Steps in quarter seconds until the condition holds; the seconds that took, or infinity.
float SecondsUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first step, so one that already holds gives 0. Results
    // are multiples of 0.25, rounded up to the step that met the condition. Infinity on a timeout
    // makes the callers' upper bounds fail.
    for (float seconds = 0.0f; seconds <= maxSeconds; seconds += 0.25f) {
        if (condition()) {
            return seconds;
        }
        EngineTest::Step(1, 0.25f);
    }
    return Math::Infinity;
}

bool IsShown(const Seagull& bird) {
    // The renderer is taken for granted, so this is for birds made with their model.
    return bird.GetComponentInChildren<SkinnedMeshRenderer>()->Enabled();
}

using SeagullTest = FrameworkTest;

TEST_F(SeagullTest, ABirdFliesOffUnscaredWhenItsIdleTimeIsUpAndComesBackOnceItsSpotIsUnseen) {
    const ScareCounter scares;
    const Vector3 spot{3.0f, 0.0f, 4.0f};
    const Ref<Seagull> bird = MakeBird(spot);
    const Ref<Camera> camera = Make<Camera>("Camera");
    camera->GetSceneObject().SetTag("MainCamera");
    // Ten metres up and ten back, the camera looks down on the spot at 45 degrees.
    camera->GetTransform().SetPosition(spot + Vector3(0.0f, 10.0f, -10.0f));
    camera->GetTransform().LookAt(spot);

    const float idle = SecondsUntil([&] { return bird->StateName() == "Escape"; }, 200.0f);
    EXPECT_GE(idle, 60.0f);
    // The idle time lies between 60 and 180 seconds. The extra half second leaves room for two of
    // the quarter-second steps.
    EXPECT_LE(idle, 180.5f);
    EXPECT_EQ(scares.Value(), 0);

    EXPECT_LT(SecondsUntil([&] { return bird->StateName() == "Wait"; }, 60.0f), 60.0f);
    EXPECT_GT(bird->GetTransform().Position().y, 30.0f);
    EXPECT_FALSE(IsShown(*bird));

    // A hidden bird waits 60 seconds at most, as the next test shows, so 61 put the wait behind
    // it. What still holds it back is the camera.
    Step(1, 61.0f);
    Step(4);
    EXPECT_EQ(bird->StateName(), "Wait") << "its spot is still on screen";

    // The camera stands 10 behind the spot and now looks at a point 40 behind it, so the spot is
    // at its back.
    camera->GetTransform().LookAt(spot + Vector3(0.0f, 0.0f, -40.0f));
    Step(2);
    EXPECT_EQ(bird->StateName(), "Idle");
    EXPECT_EQ(bird->GetTransform().Position(), spot);
    EXPECT_TRUE(IsShown(*bird));
}

TEST_F(SeagullTest, WithoutACameraAHiddenBirdReturnsWhenItsWaitIsOver) {
    const Ref<Seagull> bird = MakeBird({});
    ASSERT_LT(SecondsUntil([&] { return bird->StateName() == "Wait"; }, 300.0f), 300.0f);
    const float hidden = SecondsUntil([&] { return bird->StateName() == "Idle"; }, 100.0f);
    EXPECT_GE(hidden, 30.0f);
    EXPECT_LE(hidden, 60.0f);
}

TEST_F(SeagullTest, ABirdThatLacksAnimatorModelOrPelvisStaysOff) {
    for (const auto& [animator, renderer, bone] :
         {std::tuple{false, true, true}, {true, false, true}, {true, true, false}}) {
        const Ref<Seagull> bird = MakeBird({}, animator, renderer, bone);
        // Longer than the longest idle time, so a bird that was running would have taken off by
        // now.
        Step(1, 200.0f);
        Step(2);
        EXPECT_FALSE(bird->Enabled());
        EXPECT_EQ(bird->StateName(), "");
        EXPECT_EQ(bird->GetTransform().Position(), Vector3());
    }
}

/// The build phase of the beach, with a bird in the middle of the camera's view.
class SeagullInTheCampTest : public ActionLevelTest {
protected:
    Ref<Seagull> BirdInView() {
        OpenLevel();
        // The level must be open first, for the point is where the middle of its view meets the
        // floor. The result is dereferenced at once, so that meeting is a precondition.
        const Vector3 spot = *InputController::GetFloorPointFromViewportPoint({0.5f, 0.5f});
        return MakeBird(spot);
    }

    /// Taps the point that lies so many metres in front of the bird's pelvis.
    static void TapAhead(const Seagull& bird, float metres) {
        // The bone is looked up and projected anew at every tap, so the tap follows a bird in
        // flight.
        const Ref<Transform> bone = TransformUtils::FindChildRecursive(&bird.GetTransform(), "Bip001 Pelvis");
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(bone->Position() + Vector3::Forward * metres);
        TestFinger::Tap({screen.x, screen.y});
    }
};

TEST_F(SeagullInTheCampTest, ATapOnTheBirdScaresItOffOnceAndATapBesideItMakesItHop) {
    const Ref<Seagull> bird = BirdInView();
    const ScareCounter scares;
    const Vector3 spot = bird->GetTransform().Position();
    Step(2);
    ASSERT_EQ(bird->StateName(), "Idle");

    // A point 1.5 metres from the pelvis is close enough to startle the bird and too far off to
    // count as a hit.
    TapAhead(*bird, 1.5f);
    Step();
    ASSERT_EQ(bird->StateName(), "Jump");
    EXPECT_EQ(scares.Value(), 0);
    float hop = 0.0f;
    // The second condition ends the loop after one second if the bird never lands; the range check
    // on the hop then fails.
    while (bird->StateName() == "Jump" && hop < 1.0f) {
        Step();
        hop += FrameSeconds;
        EXPECT_GE(bird->GetTransform().Position().y, spot.y);
    }
    EXPECT_GE(hop, 0.15f);
    EXPECT_LE(hop, 0.3f);
    EXPECT_EQ(bird->GetTransform().Position(), spot);

    TapAhead(*bird, 0.0f);
    Step();
    EXPECT_EQ(bird->StateName(), "Escape");
    EXPECT_EQ(scares.Value(), 1);
    Step(10);
    EXPECT_EQ(scares.Value(), 1);
}

TEST_F(SeagullInTheCampTest, TheFourthTapOnAFlyingBirdBringsItDown) {
    const Ref<Seagull> bird = BirdInView();
    Step(2);
    TapAhead(*bird, 0.0f);
    Step();
    ASSERT_EQ(bird->StateName(), "Escape");

    // Taps in quicker succession would make a double tap.
    for (int tap = 1; tap <= 3; ++tap) {
        Step(8);
        TapAhead(*bird, 0.0f);
        Step();
        EXPECT_EQ(bird->StateName(), "Escape") << "after tap " << tap;
    }
    // The tap that scared the bird off does not count towards the four. Three more leave it
    // flying, and this one sends it hidden into its wait.
    Step(8);
    TapAhead(*bird, 0.0f);
    Step();
    EXPECT_EQ(bird->StateName(), "Wait");
    EXPECT_FALSE(IsShown(*bird));
}

TEST_F(SeagullInTheCampTest, InAFightOnlyTheHeroComingCloseScaresIt) {
    StartFight();
    const Ref<Hero> hero = Hero::Player();
    ASSERT_TRUE(hero);
    // Three metres are outside the distance at which the hero scares the bird, and the one metre
    // further down is inside it. The tap in between has no effect during a fight.
    const Ref<Seagull> bird = MakeBird(hero->Position() + Vector3(3.0f, 0.0f, 0.0f));
    const ScareCounter scares;
    Step(2);
    TapAhead(*bird, 0.0f);
    Step();
    EXPECT_EQ(bird->StateName(), "Idle");

    bird->GetTransform().SetPosition(hero->Position() + Vector3(1.0f, 0.0f, 0.0f));
    Step(2);
    EXPECT_EQ(bird->StateName(), "Escape");
    EXPECT_EQ(scares.Value(), 1);
}

} // namespace
} // namespace Vantreel
