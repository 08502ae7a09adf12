/*
 * Plays the states of a sample figure and checks the events, the arm's pose, the root motion and
 * the state that result. Time reaches the animator in two ways: Evaluate advances it directly by
 * the given seconds, and Frame::Step runs a whole frame, which brings in the time scale, the
 * update mode and whether the animator is enabled. Clip events arrive at a ClipEventLog on the
 * figure's own object, whose Reaction lets a test change the animator from within an event. The
 * expected numbers rest on the sample's clips: Strike lasts one second and Move a fifth of one.
 */
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/SampleFigure.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Writes down clip events, and can react to them.
class ClipEventLog final : public Component {
    REFLECTED(ClipEventLog, Component);

public:
    std::vector<std::string> Events;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> Reaction = [] {};

private:
    // The event is written down before the reaction runs, so the log holds it whatever the
    // reaction does to the animator.
    void AnimEvent(const std::string& text) {
        Events.push_back(text);
        Reaction();
    }
};

REFLECT(ClipEventLog, type) {
    type.HANDLER(AnimEvent);
}

class AnimatorTest : public EngineTest {
protected:
    float ArmAngle() const { return Arm->LocalEulerAngles().z; }

    // Figure has to stay the first of these members: they are initialised in the order of
    // declaration, and the other two are reached through it.
    Ref<Animator> Figure = MakeSampleFigure();
    Ref<Transform> Arm = Figure->GetTransform().Find("Body/Arm");
    Ref<ClipEventLog> Heard = Figure->GetSceneObject().AddComponent<ClipEventLog>();
};

TEST_F(AnimatorTest, AOneShotFiresEachEventOnceMovesItsRootAndReturnsToIdleAtAnyFrameLength) {
    Figure->ApplyRootMotion = true;
    Figure->Speed = 8;
    // At speed 8 Strike is over in 0.125 seconds. The frames thus cut it into about 30 parts, into
    // two, or pass it whole in a single step of 2.4 clip seconds, and the outcome must be the
    // same.
    for (const float frameSeconds : {1.0f / 240, 1.0f / 16, 0.3f}) {
        // Puts the figure back for the next round. Turned by 90 degrees, its 2 units of forward
        // motion end at +x.
        Figure->GetTransform().SetPositionAndRotation({}, Quaternion::Euler(0, 90, 0));
        Figure->Play("Strike");
        for (float time = 0; time < 0.9f; time += frameSeconds) {
            Frame::Step(frameSeconds);
        }
        EXPECT_THAT(std::exchange(Heard->Events, {}), ElementsAre("Begin", "Hit", "End")) << frameSeconds;
        EXPECT_LT(Vector3::Distance(Figure->GetTransform().Position(), {2, 0, 0}), 1e-4) << frameSeconds;
        EXPECT_TRUE(Figure->CurrentState().IsName("Base Layer.Idle")) << frameSeconds;
    }
}

TEST_F(AnimatorTest, ALoopFiresItsEventInEveryRoundAndItsTimeRunsPastOne) {
    Figure->Play("Move");
    // 0.65 seconds are 3.25 rounds of 0.2 seconds, and the fourth has not reached its event yet.
    // The normalized time keeps the whole rounds.
    Figure->Evaluate(0.65f);
    EXPECT_THAT(Heard->Events, ElementsAre("Step", "Step", "Step"));
    EXPECT_NEAR(Figure->CurrentState().NormalizedTime, 3.25, 1e-4);
}

TEST_F(AnimatorTest, ACrossFadeBlendsThePoseAndSilencesTheStateThatIsLeft) {
    // Run blends within Move: the arm stands at 10 degrees in the tests that leave Run at 0, and
    // at 30 with one half.
    Figure->SetFloat("Run", 0.5f);
    Figure->Play("Move");
    Figure->Evaluate(0);
    EXPECT_NEAR(ArmAngle(), 30, 0.01);

    // Strike is entered at a quarter of its length, past "Begin". After 0.25 of the 0.5 seconds
    // both poses weigh the same, which gives (30 + 80) / 2 = 55 degrees. Move has completed a
    // round by then, yet its "Step" is not heard.
    Figure->CrossFade("Strike", 0.5f, 0, 0.25f);
    Figure->Evaluate(0.25f);
    EXPECT_TRUE(Figure->IsInTransition());
    EXPECT_TRUE(Figure->CurrentState().IsName("Move"));
    EXPECT_FLOAT_EQ(Figure->NextState().NormalizedTime, 0.5f);
    EXPECT_NEAR(ArmAngle(), (30 + 80) / 2.0, 0.01);
    EXPECT_THAT(Heard->Events, ElementsAre("Hit"));
    // Root motion is reported even though ApplyRootMotion was not switched on; the figure itself
    // stays where it is.
    EXPECT_EQ(Figure->DeltaPosition(), Vector3(0, 0, 0.5f));
    EXPECT_EQ(Figure->GetTransform().Position(), Vector3::Zero);

    Figure->Evaluate(0.25f);
    EXPECT_FALSE(Figure->IsInTransition());
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransition) {
    Figure->SetTrigger("Pose");
    Figure->Evaluate(0.1f);
    EXPECT_TRUE(Figure->CurrentState().IsName("Strike"));
    // Long enough for Strike to end and Idle to follow. A trigger that was still set would lead
    // out of Idle again.
    for (int step = 0; step < 3; ++step) {
        Figure->Evaluate(1);
    }
    EXPECT_TRUE(Figure->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, EveryParameterKeepsItsValueHoweverManyThereAre) {
    const auto name = [](int index) { return "P" + std::to_string(index); };
    for (int index = 0; index < 9; ++index) {
        Figure->SetFloat(name(index), static_cast<float>(index) + 0.5f);
    }
    // Overwrites two values out of order once all nine exist, so that a write landing in a
    // neighbour's place would show.
    Figure->SetFloat(name(7), 70);
    Figure->SetFloat(name(2), 20);
    for (int index = 0; index < 9; ++index) {
        const float set = index == 2 ? 20 : index == 7 ? 70 : static_cast<float>(index) + 0.5f;
        EXPECT_EQ(Figure->GetFloat(name(index)), set) << index;
    }
    EXPECT_EQ(Figure->GetFloat("Unset"), 0);

    Figure->SetTrigger("Pose");
    Figure->Evaluate(0.1f);
    EXPECT_TRUE(Figure->CurrentState().IsName("Strike"));
    EXPECT_FALSE(Figure->GetBool("Pose"));
}

TEST_F(AnimatorTest, LayersAddToTheAuthoredPoseWhichANewControllerFindsRestored) {
    // The name before the dot picks the layer, and without one Move is found in the base layer.
    // Flinch adds 1 to the authored y of 0 and leaves the 10 degrees of Move alone.
    Figure->Play("Move");
    Figure->Play("Upper.Flinch");
    Figure->Evaluate(0);
    EXPECT_FALSE(Figure->HasState("Flinch", 0));
    EXPECT_EQ(Arm->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_NEAR(ArmAngle(), 10, 0.01);

    // Removing the controller puts the bone back to its authored place, so that the next
    // controller does not build on a posed one.
    Figure->SetController(nullptr);
    Figure->Evaluate(1);
    EXPECT_EQ(Arm->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Figure->CurrentState().ShortNameHash, 0);
}

TEST_F(AnimatorTest, AControllerOfMoreLayersThanUsualPlaysThemAll) {
    const auto controller = DataAsset::Create<AnimatorController>();
    controller->Layers = Figure->Controller()->Layers;
    for (const std::string name : {"Second", "Third"}) {
        // The copies get names of their own, as Play finds a layer by its name. Two playing Flinch
        // layers each add 1 to y, which gives the 2 below, while the layer between them stays in
        // Calm.
        controller->Layers.push_back(controller->Layers.back());
        controller->Layers.back().Name = name;
    }
    Figure->SetController(controller);
    ASSERT_EQ(Figure->LayerCount(), 4);

    Figure->Play("Upper.Flinch");
    Figure->Play("Third.Flinch");
    Figure->Evaluate(0);
    EXPECT_EQ(Arm->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(Figure->CurrentState(3).IsName("Flinch"));
    EXPECT_TRUE(Figure->CurrentState(2).IsName("Calm"));
}

TEST_F(AnimatorTest, AHeldPoseIsSetAgainOnceAnythingElseHasMovedTheBone) {
    Figure->Play("Move");
    // Move holds the arm still, so after a few steps the animator would have nothing new to write.
    // The cases below make sure that it notices a change from outside.
    for (int step = 0; step < 3; ++step) {
        Figure->Evaluate(0.05f);
    }
    EXPECT_NEAR(ArmAngle(), 10, 0.01);

    // The figure's moves leave the pose in place, and the bone goes with the figure.
    for (const float z : {5.0f, 7.0f}) {
        Figure->GetTransform().SetPosition({0, 0, z});
        Figure->Evaluate(0.05f);
        EXPECT_EQ(Arm->Position(), Vector3(1, 0, z));
        EXPECT_NEAR(ArmAngle(), 10, 0.01);
    }

    Arm->SetLocalEulerAngles({0, 0, 45});
    Figure->Evaluate(0.05f);
    EXPECT_NEAR(ArmAngle(), 10, 0.01);

    // A second animator that poses the same bone, from the 10 degrees in which it finds it: each sets it in its turn.
    const auto inner = Arm->Parent()->GetSceneObject().AddComponent<Animator>();
    inner->SetController(Figure->Controller());
    inner->Play("Strike", 0, 0.5f);
    // Strike at its half adds 80 degrees to the 10 that the inner animator found, hence 90. The
    // second round shows that neither leaves out its write because its own pose is unchanged.
    for (int round = 0; round < 2; ++round) {
        inner->Evaluate(0);
        EXPECT_NEAR(ArmAngle(), 90, 0.01) << round;
        Figure->Evaluate(0.05f);
        EXPECT_NEAR(ArmAngle(), 10, 0.01) << round;
    }
}

TEST_F(AnimatorTest, ABoneOrAnAnimatorMayGoFirst) {
    Figure->Play("Move");
    Figure->Evaluate(0.05f);
    DestroyImmediate(Arm->GetSceneObject());
    // The bone is gone while the animator still has a pose for it; getting through this call is
    // the check.
    Figure->Evaluate(0.05f);

    const Ref<Animator> other = MakeSampleFigure("Other");
    const Ref<Transform> arm = other->GetTransform().Find("Body/Arm");
    other->Play("Move");
    other->Evaluate(0.05f);
    DestroyImmediate(other);
    Frame::Step(0.05f);
    arm->SetLocalEulerAngles({0, 0, 45});
    EXPECT_NEAR(arm->LocalEulerAngles().z, 45, 0.01);
}

TEST_F(AnimatorTest, AHandlerThatMovesOnHearsNoMoreOfTheOldState) {
    // Strike would fire three events within these two seconds, but the reaction to the first
    // replaces the state while Evaluate is running. Removing the controller must come last, since
    // the figure has nothing to play afterwards.
    const std::function<void()> reactions[] = {[&] { Figure->Play("Move"); }, [&] { Figure->SetController(nullptr); }};
    for (const auto& reaction : reactions) {
        Heard->Reaction = reaction;
        Figure->Play("Strike");
        Figure->Evaluate(2);
        EXPECT_THAT(std::exchange(Heard->Events, {}), ElementsAre("Begin"));
    }
}

TEST_F(AnimatorTest, APauseOrDisablingHoldsItAndDeactivationStartsItOver) {
    Figure->Play("Strike");
    Time::SetTimeScale(0);
    // With a time scale of 0 the frame brings no time. In unscaled mode the next one counts, and
    // the one spent disabled does not, which leaves 0.25.
    Frame::Step(0.25f);
    EXPECT_EQ(Figure->CurrentState().NormalizedTime, 0);

    Figure->UpdateMode = EAnimatorUpdateMode::UnscaledTime;
    Frame::Step(0.25f);
    Figure->SetEnabled(false);
    Frame::Step(0.25f);
    Figure->SetEnabled(true);
    EXPECT_FLOAT_EQ(Figure->CurrentState().NormalizedTime, 0.25f);

    Figure->GetSceneObject().SetActive(false);
    EXPECT_TRUE(Figure->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, AControllerThatNamesAMissingStateIsRefused) {
    // The assignment itself passes, as Then is a plain name; it is looked up when Graph() is asked
    // for.
    Figure->Controller()->Layers[0].States[1].Then = "Idel";
    EXPECT_THROW(Figure->Controller()->Graph(), FormatError);
}

} // namespace
} // namespace Engine
