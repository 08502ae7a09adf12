/*
 * Checks how objects bound to a state are shown and hidden, and how the handlers on them react.
 * ActivityState swaps objects at once, while TransitioningActivityState keeps the leaving ones
 * until their tweens end. Both work on the same light prefab, whose active children Shown joins
 * into one string in child order.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/statemachines/StateTransitionTween.h"
#include "framework/statemachines/TransitioningActivityState.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

ENUM(ESignal, Off = -1, Red, Green, Amber);

class TrafficLight final : public SceneBehaviour {
    REFLECTED(TrafficLight, SceneBehaviour);

public:
    ActivityStateProperty<ESignal> Lamps;
};

REFLECT(TrafficLight, type) {
    type.FIELD(Lamps);
}

/// Counts its triggers and lets a test act inside them.
class Chime final : public StateTransitionHandler {
    REFLECTED(Chime, StateTransitionHandler);

public:
    int Rung = 0;
    Callback<void()> WhenRung;

    void ForceEnd() override {}

private:
    // Counting comes before the callback, so a callback that throws still leaves its ring
    // recorded.
    void OnTrigger() override {
        ++Rung;
        WhenRung();
    }
};

REFLECT(Chime, type) {}

// Pole is bound to both Red and Green and so stays active across that switch, which is what its
// Chime listens for. Red has a one second tween for leaving, the delay that the transitioning
// tests wait on. No child is marked inactive, so all five show before a binding.
constexpr const char* LightTemplate = R"({
    "RectTransform": {},
    "TrafficLight": {"Lamps": {"Red": ["Pole", "Red"], "Green": ["Pole", "Green"], "Amber": "Amber", "Off": "Sign"}},
    "/Pole": {"RectTransform": {}, "Chime": {"Trigger": "ActivityTransition", "Transition": "OnRemainActiveFromState", "FromState": "red"}},
    "/Red": {"CanvasGroup": {},
             "StateTransitionTween": {"Trigger": "ActivityTransition", "Transition": "OnDeactivate", "Duration": 1}},
    "/Green": {"StateTransitionTween": {"Trigger": "ActivityTransition", "Animation": "Scale", "Scaling": 2}},
    "/Amber": {},
    "/Sign": {"StateTransitionTween": {"Animation": "MoveBy", "Pos2d": [100, 0], "Duration": 1, "Ease": "Linear",
                                       "ForceStopType": "Kill"}}
})";

class Transitions : public FrameworkTest {
protected:
    Transform& Lamp(std::string_view name) const { return *_Light->GetTransform().Find(name); }

    std::string Shown() const {
        std::string names;
        for (const Ref<Transform>& lamp : _Light->GetTransform().Children()) {
            names += lamp->GetSceneObject().ActiveSelf() ? lamp->Name() : "";
        }
        return names;
    }

    const TestContent _Content{{{"Assets/Light.prefab", LightTemplate}}};
    Ref<TrafficLight> _Light =
        ContentManager::Instantiate<SceneObject>("Assets/Light.prefab")->GetComponent<TrafficLight>();
};

TEST_F(Transitions, APlainBindingHidesAllUntilItsFirstStateAndIgnoresARepeat) {
    ActivityState state(_Light->Lamps);
    EXPECT_EQ(Shown(), "");
    state.SetState(ESignal::Red);
    // Switching Amber on by hand reveals whether the repeated Red applies the binding again, since
    // that would hide Amber.
    Lamp("Amber").GetSceneObject().SetActive(true);
    state.SetState(ESignal::Red);
    EXPECT_EQ(Shown(), "PoleRedAmber");
    // Red is still listed in the binding when it is destroyed, so the next switch has to pass over
    // it.
    DestroyImmediate(Lamp("Red").GetSceneObject());
    state.SetState(ESignal::Off);
    EXPECT_EQ(Shown(), "Sign");
}

TEST_F(Transitions, AStateSetBeforeTheBindingIsShownOnceTheBindingComes) {
    ActivityState<ESignal> state;
    state.SetState(ESignal::Green);
    EXPECT_EQ(Shown(), "PoleRedGreenAmberSign");
    state = ActivityState(_Light->Lamps);
    EXPECT_EQ(state.State(), ESignal::Green);
    EXPECT_EQ(Shown(), "PoleGreen");

    // The first assignment carried Green over from an unbound state. Here the left side is already
    // bound, and the new binding starts with everything hidden.
    state = ActivityState(_Light->Lamps);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Transitions, AnEnabledTweenRestartsFromItsPoseAndAKillFreezesIt) {
    ActivityState state(_Light->Lamps);
    const auto tween = Lamp("Sign").GetComponent<StateTransitionTween>();
    state.SetState(ESignal::Off);
    state.SetState(ESignal::Amber);
    Step();
    EXPECT_FALSE(tween->IsTransitioning());

    for (int showing = 0; showing < 2; ++showing) {
        state.SetState(ESignal::Off);
        EXPECT_FALSE(tween->IsTransitioning());
        // A frame lasts 1/30 second. The first step starts the tween and the other 15 move it for
        // 0.5 seconds, half of 100. The second round gives 50 again, so the tween starts from the
        // original pose and not from where the kill left it.
        Step(16);
        EXPECT_NEAR(Lamp("Sign").LocalPosition().x, 50.0f, 0.1f);
        tween->ForceEnd();
        Step(5);
        EXPECT_NEAR(Lamp("Sign").LocalPosition().x, 50.0f, 0.1f);
        EXPECT_FALSE(tween->IsTransitioning());
        state.SetState(ESignal::Amber);
    }
}

TEST_F(Transitions, ACompletedTweenJumpsToItsEnd) {
    const auto tween = Lamp("Green").GetComponent<StateTransitionTween>();
    tween->DoTrigger();
    StepSeconds(0.1f);
    EXPECT_TRUE(tween->IsTransitioning());
    EXPECT_GT(Lamp("Green").LocalScale().x, 1.0f);
    EXPECT_LT(Lamp("Green").LocalScale().x, 1.5f);
    // Green sets no ForceStopType, unlike Sign with Kill, and so it jumps to the full scale.
    tween->ForceEnd();
    EXPECT_FALSE(tween->IsTransitioning());
    EXPECT_EQ(Lamp("Green").LocalScale(), Vector3::One * 2.0f);
}

TEST_F(Transitions, ARetargetedTweenPlaysInsideASequence) {
    const auto window = Make<RectTransform>("Window");
    const auto tween = Lamp("Green").GetComponent<StateTransitionTween>();
    tween->SetTargetForWindow(window);
    const Tween sequence = Tweens::Sequence();
    tween->JoinTweenerInSequence(sequence);
    StepSeconds(0.2f);
    EXPECT_TRUE(tween->IsTransitioning());
    StepSeconds(0.4f);
    EXPECT_FALSE(tween->IsTransitioning() || sequence.IsActive());
    EXPECT_EQ(window->LocalScale(), Vector3::One * 2.0f);
    EXPECT_EQ(Lamp("Green").LocalScale(), Vector3::One);
}

TEST_F(Transitions, AFailingHandlerFiresOnceAndANewcomerInTheNextFrame) {
    const auto first = Make<Chime>();
    const auto second = Make<Chime>();
    Ref<Chime> newcomer;
    // Runs while triggers are being handled: the newcomer has to wait for the next step, and the
    // throw must not keep second from ringing.
    first->WhenRung = [&] {
        newcomer = Make<Chime>();
        throw Error("cracked");
    };
    second->SetEnabled(false);
    second->SetEnabled(true);
    Step();
    ExpectError("cracked");
    EXPECT_EQ(std::tuple(first->Rung, second->Rung, newcomer->Rung), std::tuple(1, 1, 0));
    Step();
    EXPECT_EQ(std::tuple(first->Rung, second->Rung, newcomer->Rung), std::tuple(1, 1, 1));
}

TEST_F(Transitions, ALeavingObjectStaysUntilItsTweenEndsThenAllSwapAtOnce) {
    TransitioningActivityState state(_Light->Lamps);
    state.Init(ESignal::Red);
    state.SwitchTo(ESignal::Green);
    // The chime rings inside SwitchTo, before any step, as Pole belongs to both states.
    EXPECT_EQ(Lamp("Pole").GetComponent<Chime>()->Rung, 1);
    StepSeconds(0.9f);
    EXPECT_EQ(Shown(), "PoleRed");
    EXPECT_LT(Lamp("Red").GetComponent<CanvasGroup>()->Alpha(), 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Shown() != "PoleRed"; }, 0.3f));
    EXPECT_EQ(Shown(), "PoleGreen");
    // The swap is done but Green's own tween still runs, so the transition still counts as coming
    // from Red.
    EXPECT_EQ(state.TransitionFromState(), ESignal::Red);
    StepSeconds(0.7f);
    EXPECT_EQ(Lamp("Green").LocalScale(), Vector3::One * 2.0f);
    EXPECT_EQ(state.TransitionFromState(), ESignal::Green);
}

TEST_F(Transitions, ASecondSwitchInAnyFrameEndsWithExactlyTheLastStatesObjects) {
    TransitioningActivityState state(_Light->Lamps);
    // At 30 frames a second, 0 to 54 frames reach 1.8 seconds, so the second switch falls within
    // Red's fade, around the swap, and after it. With 0 frames Red has its whole second left, yet
    // Amber stands alone after 0.2 seconds.
    for (int frames = 0; frames < 55; ++frames) {
        state.Init(ESignal::Red);
        state.SwitchTo(ESignal::Green);
        Step(frames);
        state.SwitchTo(ESignal::Amber);
        StepSeconds(0.2f);
        ASSERT_EQ(Shown(), "Amber") << frames;
    }
    state.SwitchTo(ESignal::Off);
    EXPECT_EQ(Shown(), "Sign");
}

TEST_F(Transitions, AFailingSwitchStillShowsTheNewStateAndADroppedBindingStops) {
    auto state = std::make_unique<TransitioningActivityState<ESignal>>(_Light->Lamps);
    // The error is reported but Red is taken as the state all the same: the switch to Green then
    // rings the chime, which needs Red as its source.
    state->SwitchTo(ESignal::Red);
    ExpectError("Initialize state before switching");
    Lamp("Pole").GetComponent<Chime>()->WhenRung = [] { throw Error("cracked"); };
    state->SwitchTo(ESignal::Green);
    ExpectError("cracked");
    EXPECT_EQ(Shown(), "PoleGreen");
    EXPECT_FALSE(state->IsInTransition());

    state->Init(ESignal::Red);
    state->SwitchTo(ESignal::Amber);
    // Dropping the state in mid transition cancels the swap, so Pole and Red stay even after Red's
    // second has passed.
    state.reset();
    StepSeconds(2.0f);
    EXPECT_EQ(Shown(), "PoleRed");
}

} // namespace
} // namespace Vantreel
