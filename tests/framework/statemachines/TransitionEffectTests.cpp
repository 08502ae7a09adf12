/*
 * Instantiates a small prefab from in-memory content, switches which of its children is active,
 * and checks the tween, effect and sound that the activation sets off. The tests change state
 * first and then step frames, because nothing fires inside SetState itself. Effects are counted as
 * EffectRoot objects and sounds through PlayingSounds, so a missed or doubled trigger shows as a
 * wrong count.
 */
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectRoot.h"
#include "framework/statemachines/ActivityState.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestContent.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

ENUM(EChest, Closed, Open, Late);

/// A screen with one bound object for each state that shows something.
class ChestScreen final : public SceneBehaviour {
    REFLECTED(ChestScreen, SceneBehaviour);

public:
    ActivityStateProperty<EChest> States;
};

REFLECT(ChestScreen, type) {
    type.FIELD(States);
}

// Closed has no entry in States, so switching to it leaves both children hidden. Both start
// inactive, which makes showing one of them a real activation.
constexpr const char* Chest = R"({
    "RectTransform": {},
    "ChestScreen": {"States": {"Open": "Loot", "Late": "Fanfare"}},
    "/Loot": {"active": false, "RectTransform": {},
              "StateTransitionTween": {"Animation": "MoveBy", "Pos2d": [100, 0], "Duration": 1, "Ease": "Linear"},
              "StateTransitionEffect": {"Effect": "./Glow.prefab"},
              "StateTransitionSound": {"Sound": "./Chime.asset"}},
    "/Fanfare": {"active": false, "RectTransform": {},
                 "StateTransitionEffect": {"Effect": "./Glow.prefab", "Delay": 0.5, "UseUnscaledTime": true},
                 "StateTransitionSound": {"Sound": "./Chime.asset", "Delay": 0.5, "UseUnscaledTime": true}}
})";

constexpr const char* Sounds = R"({
    "Mixer.mixer": {"$type": "AudioMixer", "$guid": "ce32d0cfb20bd486e98c7bcebca8321a",
                    "Parameters": [{"Name": "Volume_Music"}, {"Name": "Volume_Sfx"}, {"Name": "Volume_Voice"}]},
    "Chime.asset": {"$type": "AudioCueConfig", "Type": "Single",
                    "Clips": [{"Config": {"$type": "AudioClipConfig", "LoopClip": {}}}]}
})";

class TransitionEffectTest : public FrameworkTest {
protected:
    TransitionEffectTest() { AddListener(); }

    static std::size_t EffectCount() { return FindObjectsOfType<EffectRoot>().size(); }
    Transform& Part(std::string_view name) const { return *_Screen->GetTransform().Find(name); }

    // Build order matters here: Instantiate loads from this content, and the state below binds to
    // the screen that it yields.
    const TestContent _Content{{{"Assets/Chest.prefab", Chest},
                                {"Assets/Sounds.assets", Sounds},
                                {"Assets/Glow.prefab", R"({"EffectRoot": {"Looping": true}})"}}};
    Ref<ChestScreen> _Screen =
        ContentManager::Instantiate<SceneObject>("Assets/Chest.prefab")->GetComponent<ChestScreen>();
    ActivityState<EChest> _State{_Screen->States};
};

TEST_F(TransitionEffectTest, ShowingAnObjectFiresItsTweenEffectAndSoundOnceAtTheEndOfTheFrame) {
    _State.SetState(EChest::Open);
    _State.SetState(EChest::Closed);
    Step(2);
    // Two activations fall into one frame, yet the step below yields one effect and one sound. The
    // earlier Open, undone before its step, leaves nothing behind.
    _State.SetState(EChest::Open);
    _State.SetState(EChest::Closed);
    _State.SetState(EChest::Open);
    EXPECT_EQ(EffectCount(), 0u);
    EXPECT_EQ(PlayingSounds().size(), 0u);

    Step();
    EXPECT_EQ(EffectCount(), 1u);
    EXPECT_EQ(PlayingSounds().size(), 1u);
    StepSeconds(1.2f);
    EXPECT_THAT(Part("Loot").LocalPosition(), IsAt(100, 0, 0));
    EXPECT_EQ(EffectCount(), 1u);
    EXPECT_EQ(PlayingSounds().size(), 1u);

    // The glow is a looping prefab that is still alive after 1.2 seconds, so the test ends it by
    // hand.
    Part("Loot").GetComponent<StateTransitionEffect>()->ForceEnd();
    Step();
    EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(TransitionEffectTest, ADelayedEffectMayIgnoreTheTimeScaleAndAForcedEndButASoundWaitsForGameTime) {
    // At scale 0 game time stands still while unscaled time runs on. The delay is 0.5, so the
    // effect is absent after 0.4 seconds and present after 0.4 + 0.3 = 0.7. The sound carries the
    // same flag but needs the game time that passes below.
    Time::SetTimeScale(0);
    _State.SetState(EChest::Late);
    StepSeconds(0.4f);
    Part("Fanfare").GetComponent<StateTransitionEffect>()->ForceEnd();
    EXPECT_EQ(EffectCount(), 0u);
    StepSeconds(0.3f);
    EXPECT_EQ(EffectCount(), 1u);
    EXPECT_EQ(PlayingSounds().size(), 0u);

    Time::SetTimeScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(PlayingSounds().size(), 1u);
}

} // namespace
} // namespace Vantreel
