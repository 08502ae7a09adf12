/*
 * Plays effects built from small in-memory prefabs and checks which controllers are called, in
 * what order, with which parameters and for how long. EffectSpy controllers append their calls to
 * one shared string, which TakeCalls returns and empties. Take fetches an instance from the pool
 * as a handle; the handle turns false when the instance goes back, and the tests measure lifetimes
 * by that. Further tests cover pool limits, visibility, parameter collections and attachment
 * points.
 */
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectRoot.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

std::string calls;

/// Writes its calls into `calls`.
class EffectSpy final : public AbstractEffectController {
    REFLECTED(EffectSpy, AbstractEffectController);

public:
    std::string Label;
    EffectCallOrder Order = EffectCallOrder::Normal;

    // One order serves both play and stop, so the expected stop strings follow the same sequence
    // as the play strings.
    void InitializeEffect(InitializeEffectArgs& args) override { args.PlayOrder = args.StopOrder = Order; }
    // Writes for example "+high7" for the label "high" and a Power of 7; without that parameter
    // the number is 0.
    void PlayEffect() override { calls += Format("+{0}{1}", Label, Parameters().TryGetInt32("Power").value_or(0)); }
    // A minus marks a stop as authored, an exclamation mark an immediate one.
    void StopEffect(bool asAuthored) override { calls += (asAuthored ? "-" : "!") + Label; }
};

REFLECT(EffectSpy, type) {
    type.FIELD(Label).FIELD(Order);
}

// Mixes cases that must not disturb one another: spies of different order on the root, a spy of
// the highest order on a child, a disabled spy, two ways of starting another prefab and a particle
// system that emits nothing. Paths beginning with "./" are relative to the folder of this prefab.
constexpr const char* Fireball = R"({
    "EffectRoot": {"Looping": true},
    "EffectSpy": {"Label": "low", "Order": "Lowest"},
    "AddPrefabEffectController": {"Prefab": "./Added.prefab", "AttachmentPoint": "Trail"},
    "EffectCueController": {"Variation": "Parallel", "Playlist": ["./Cued.prefab"]},
    "AttachEffectController": {"Position": "Glue"},
    "EffectSpy#2": {"Label": "high", "Order": "High"},
    "/Flames": {"ParticleSystem": {"Looping": true, "Rate": 60}, "EffectSpy": {"Label": "deep", "Order": "Highest"}},
    "/Trail": {"TrailRenderer": {"AutoDestruct": true}, "EffectSpy": {"Label": "off", "Enabled": false}},
    "/Dud": {"ParticleSystem": {"EmissionEnabled": false}}
})";

// FadeIn lasts 0.2 s and moves on to Loop by itself. Loop leaves for FadeOut once the Playing
// parameter is false; the test does not touch that parameter, so stopping the effect has to.
constexpr const char* Animated = R"({
    "EffectRoot": {"Looping": true, "StopDuration": 1},
    "AnimatorEffectController": {},
    "Animator": {"Controller": {"Layers": [{"States": [
        {"Name": "FadeOut", "Length": 1},
        {"Name": "FadeIn", "Length": 0.2, "Then": "Loop"},
        {"Name": "Loop", "Length": 1, "Loop": true,
         "Transitions": [{"To": "FadeOut", "Conditions": [{"Parameter": "Playing", "Test": "IfNot"}]}]}]}]}}
})";

class EffectTest : public FrameworkTest {
protected:
    static Ref<SceneObject> Template(const std::string& name) {
        return ContentManager::Load<SceneObject>("Assets/" + name + ".prefab");
    }

    // The instance is not playing yet. Its position of (1, 2, 3) later tells effects that stayed
    // in place from those that followed a target.
    static EffectHandle Take(const std::string& name) {
        return EffectManager::CreateInstance(Template(name), {1, 2, 3}, Quaternion::Identity);
    }

    template <class T = EffectRoot>
    static Ref<T> PartOf(const EffectHandle& effect) {
        // Inactive objects are included because a fetched instance stays inactive until it is
        // played.
        return effect.GetComponentInChildren<T>(EInactive::Include);
    }

    static std::string TakeCalls() { return std::exchange(calls, {}); }

    static EffectParameterCollection Power(int power) {
        EffectParameterCollection parameters;
        parameters.SetInt32("Power", power);
        return parameters;
    }

    /// Game seconds until the effect is back in its pool.
    static float SecondsLeft(const EffectHandle& effect) {
        const float start = Time::GameTime();
        // Watches the handle, not the object, because the object lives on in the pool for the next
        // use.
        EXPECT_TRUE(StepUntil([&] { return !effect; }));
        return Time::GameTime() - start;
    }

    // In Lottery the shares are 30 and 70, and the entry between them has none. Rootless has no
    // EffectRoot but a pool limit of 2.
    const TestContent _Content{{
        {"Assets/GameDesign/Global_Sound_Config.asset", R"({"$type": "GlobalSoundConfig"})"},
        {"Assets/Fireball.prefab", Fireball},
        {"Assets/Animated.prefab", Animated},
        {"Assets/Added.prefab",
         R"({"EffectRoot": {"Looping": true, "StopDuration": 0.1}, "EffectSpy": {"Label": "added"}})"},
        {"Assets/Cued.prefab", R"({"EffectRoot": {}, "EffectSpy": {"Label": "cued"}})"},
        {"Assets/Plain.prefab", R"({"EffectRoot": {}, "EffectSpy": {}})"},
        {"Assets/Lottery.prefab",
         R"({"EffectRoot": {}, "EffectCueController": {"Variation": "Probability", "Playlist": [
            {"Prefab": "./Cued.prefab", "Probability": 30}, "./Added.prefab", {"Prefab": "./Plain.prefab", "Probability": 70}]}})"},
        {"Assets/Confetti.prefab",
         R"({"EffectRoot": {"UpdateMode": "UnscaledTime", "UIEffect": true, "StartDelay": 0.2},
                                       "ParticleSystem": {"Burst": 5}})"},
        {"Assets/Dud.prefab", R"({"EffectRoot": {}, "ParticleSystem": {"EmissionEnabled": false}})"},
        {"Assets/Rootless.prefab", R"({"GameObjectPoolLimit": {"Limit": 2}})"},
    }};
};

TEST_F(EffectTest, APooledEffectCallsItsControllersByDepthAndOrderPassesParametersOnAndReturns) {
    Transform& target = SceneObject::Create("Target")->GetTransform();
    EffectParameterCollection parameters = Power(7);
    parameters.SetTransform("AttachTo", target);

    const EffectHandle fireball = Take("Fireball");
    const Ref<EffectRoot> root = PartOf(fireball);
    const Ref<ParticleSystem> flames = PartOf<ParticleSystem>(fireball);
    EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
    fireball.Play(parameters);
    // The effect is already playing, so this call changes nothing: the string below contains 7 and
    // no 8.
    fireball.Play(Power(8));
    // Depth comes before order: "deep" is last in spite of its highest order because it sits on a
    // child. On the root the order decides: high, then the two normal controllers, then low. The
    // disabled spy is absent.
    EXPECT_EQ(TakeCalls(), "+high7+added7+cued7+low7+deep7");

    target.SetPositionAndRotation({9, 0, 0}, Quaternion::Euler(0, 90, 0));
    StepSeconds(0.8f);
    // The root is glued to the target and takes the added effect along to (9, 0, 0). The cued
    // effect stays where it was started, and the root keeps its rotation although the target has
    // turned.
    EXPECT_THAT(FindObjectByName("Added(Clone)")->GetTransform().Position(), IsAt(9, 0, 0));
    EXPECT_THAT(FindObjectByName("Cued(Clone)")->GetTransform().Position(), IsAt(1, 2, 3));
    EXPECT_THAT(root->GetTransform().Forward(), IsAt(0, 0, 1));
    EXPECT_GT(flames->ParticleCount(), 0);
    EXPECT_FALSE(root->GetTransform().Find("Dud"));
    // The prefab sets this to true, but a trail that destroyed its own object would ruin an
    // instance meant for reuse.
    EXPECT_FALSE(PartOf<TrailRenderer>(fireball)->AutoDestruct);

    EXPECT_TRUE(fireball.StopLooping(true));
    EXPECT_EQ(TakeCalls(), "-high-added-cued-low-deep");
    // Controllers hear of the stop at once, whereas the particles go on until the next step.
    EXPECT_TRUE(flames->IsPlaying());
    Step();
    EXPECT_FALSE(flames->IsPlaying());
    EXPECT_NEAR(SecondsLeft(fireball), 0.5f, 0.05f);

    const EffectHandle next = Take("Fireball");
    // The pool hands out the same instance again, yet the handles differ. The old one therefore
    // cannot stop the new play.
    EXPECT_EQ(PartOf(next), root);
    EXPECT_NE(next, fireball);
    next.Play();
    EXPECT_FALSE(fireball.Stop(false));
    // Played without parameters, the reused instance reports 0: the 7 of its earlier play is gone.
    EXPECT_EQ(TakeCalls(), "+high0+added0+cued0+low0+deep0");

    ChangeLevel();
    EXPECT_FALSE(next);
}

TEST_F(EffectTest, DelaysAndStopsDecideWhatIsCalledAndWhenTheInstanceReturns) {
    // The times fit a play time of 1 s and a stop time of 0.5 s. Without a stop the first row
    // takes 0.4 + 1 + 0.3 + 0.5 = 2.2 s, of which 0.2 s pass before measuring. A stop as authored
    // at 0.2 s with a stop delay of 0.3 s leaves 0.3 + 0.5 = 0.8 s; with no stop delay the effect
    // runs its full 1.5 s. A stop before the start leaves out the play call.
    const struct {
        float StartDelay;
        float StopDelay;
        std::optional<bool> StopAsAuthored;
        std::string Calls;
        float SecondsLeft;
    } cases[] = {
        {0.4f, 0.3f, std::nullopt, "+0-", 2.0f},
        {0, 0, true, "+0-", 1.3f},
        {0, 0.3f, true, "+0-", 0.8f},
        {0, 0.3f, false, "+0!", 0},
        {1, 0.3f, true, "-", 0.5f},
        {1, 0.3f, false, "", 0},
        {1, 0, true, "", 0},
    };
    for (const auto& [startDelay, stopDelay, asAuthored, expectedCalls, left] : cases) {
        SCOPED_TRACE(Format("start delay {0}, stop delay {1}", startDelay, stopDelay));
        const EffectHandle effect = Take("Plain");
        PartOf(effect)->StartDelay = startDelay;
        PartOf(effect)->StopDelay = stopDelay;
        effect.Play();
        // A one-shot has no loop to end, so the call returns false and the times below stay as
        // they are.
        EXPECT_FALSE(effect.StopLooping(false));
        StepSeconds(0.2f);
        // Without a value the row lets the effect run to its own end.
        if (asAuthored) {
            effect.Stop(*asAuthored);
        }
        EXPECT_NEAR(SecondsLeft(effect), left, 0.08f);
        EXPECT_EQ(TakeCalls(), expectedCalls);
    }
}

TEST_F(EffectTest, OnlyAnUnscaledEffectRunsWhileTheGameStandsStill) {
    Time::SetTimeScale(0);
    Step();
    const EffectHandle scaled = Take("Plain");
    const EffectHandle confetti = Take("Confetti");
    scaled.Play();
    confetti.Play();
    Step(3);
    // Three frames are shorter than the start delay of 0.2 s, so the burst is still to come.
    EXPECT_EQ(PartOf<ParticleSystem>(confetti)->ParticleCount(), 0);
    StepSeconds(0.5f);
    ASSERT_EQ(PartOf<ParticleSystem>(confetti)->ParticleCount(), 5);
    // Of the 0.5 s and three frames, 0.2 s went into the start delay, which leaves the particles a
    // little over 0.3 s old.
    EXPECT_GT(PartOf<ParticleSystem>(confetti)->Particles()[0].Age, 0.3f);
    EXPECT_TRUE(PartOf<ParticleRenderer>(confetti)->SharedMaterial()->IsKeywordEnabled("VANT_IGNORE_CURVATURE"));

    StepSeconds(1.3f);
    EXPECT_FALSE(confetti);
    // The same unscaled time would have been enough to finish this effect too, but its clock has
    // stood still.
    EXPECT_EQ(PartOf(scaled)->State(), EffectState::Playing);
}

TEST_F(EffectTest, AQueuedParticleStopDoesNotHitTheNextPlay) {
    // A particle stop that waits for a fixed step stays pending longer when steps are half a
    // second apart, so the instance can come back and be played again before it is due.
    Time::SetFixedDeltaTime(0.5f);
    const EffectHandle first = Take("Fireball");
    first.Play();
    first.Stop(false);
    Step();
    ASSERT_FALSE(first);

    const EffectHandle second = Take("Fireball");
    second.Play();
    // Spans two fixed steps, time enough for a leftover stop to strike the second play.
    StepSeconds(1);
    EXPECT_TRUE(PartOf<ParticleSystem>(second)->IsPlaying());
}

TEST_F(EffectTest, AnAnimatorFadesInLoopsAndFadesOut) {
    const EffectHandle effect = Take("Animated");
    const Ref<Animator> animator = PartOf<Animator>(effect);
    effect.Play();
    EXPECT_TRUE(animator->CurrentState().IsName("FadeIn"));
    StepSeconds(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Loop"));
    effect.Stop(true);
    // FadeOut lasts 1 s, as long as the effect's StopDuration, so 0.3 s after the stop it is still
    // running.
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->CurrentState().IsName("FadeOut"));
}

TEST_F(EffectTest, SharesThatAddUpToAHundredAlwaysPlayOneEntry) {
    constexpr int Plays = 1500;
    std::map<std::string, int> played;
    for (int play = 0; play < Plays; ++play) {
        const EffectHandle lottery = Take("Lottery");
        lottery.Play();
        // Counts by the calls heard: "+cued0" is the entry with 30, "+0" the unlabelled Plain with
        // 70.
        ++played[TakeCalls()];
        lottery.Stop(false);
        Step();
        // Throws away what the stop wrote, so that the next key holds nothing but play calls.
        TakeCalls();
    }
    // The entry without a share would be counted under another key, so the sum reaches Plays only
    // if it was not picked.
    EXPECT_EQ(played["+cued0"] + played["+0"], Plays);
    // Expects 450 hits give or take 105, about six standard deviations, so chance alone hardly
    // fails the test.
    EXPECT_NEAR(played["+cued0"], Plays * 0.3, Plays * 0.07);
}

TEST_F(EffectTest, LimitsAndOddTemplatesGiveNoEffectAndLoseNoInstance) {
    EffectManager::LimitPool(Template("Plain"), 1);
    EXPECT_EQ(EffectManager::CreatePool(Template("Plain"), 5), 1);
    EXPECT_TRUE(Take("Plain"));
    // Dropping the handle above did not give the instance back; it still uses up the limit of 1.
    EXPECT_FALSE(Take("Plain"));
    EXPECT_FALSE(EffectManager::CreateInstance(WeakAssetReference::Empty, {}, {}));

    EXPECT_FALSE(Take("Rootless"));
    EXPECT_FALSE(Take("Rootless"));
    // With a limit of 2, one more instance fits only if the failed takes left a single one behind.
    // Had each lost its own, the result would be 0.
    EXPECT_EQ(EffectManager::CreatePool(Template("Rootless"), 5), 1) << "both takes used the same instance";

    const EffectHandle dud = Take("Dud");
    Step();
    EXPECT_TRUE(dud);
    // The particle system that emits nothing is removed, here from the root itself, while the
    // effect keeps a valid handle.
    EXPECT_FALSE(PartOf<ParticleSystem>(dud));

    EffectManager::Enabled = false;
    // Cued has not been taken in this test, so no used-up pool explains the missing effect.
    EXPECT_FALSE(Take("Cued"));
}

TEST_F(EffectTest, ARootInASceneKeepsItsFirstParametersAndCanBePlayedAgain) {
    const Ref<EffectRoot> root = Instantiate(Template("Plain"))->GetComponent<EffectRoot>();
    root->Play(Power(3));
    StepSeconds(1.6f);
    // The first play has ended by itself after 1.5 s, which gives the "-". This play passes no
    // parameters and reports 0 instead of the earlier 3.
    root->Play();
    EXPECT_EQ(TakeCalls(), "+3-+0");
}

TEST_F(EffectTest, ControllersBeyondTheCapAreReportedAndLeftOut) {
    const Ref<EffectRoot> root = Make<EffectRoot>("Swarm");
    // One spy more than gets played: the error is logged, the last one is left out and the other
    // 101 are still called.
    for (int count = 0; count < 102; ++count) {
        root->GetSceneObject().AddComponent<EffectSpy>();
    }
    root->Play();
    ExpectError("EffectRoot: Infinite loop detected in");
    EXPECT_EQ(std::ranges::count(TakeCalls(), '+'), 101);
}

TEST_F(EffectTest, AnEffectIsVisibleWhenAPointOneRadiusBeyondItIsInView) {
    const Ref<EffectRoot> root = Make<EffectRoot>();
    EXPECT_FALSE(root->IsVisible({}));

    const Ref<Camera> camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    camera->FieldOfView = 90;
    // From a height of 10 with a 90 degree view, the camera sees the floor up to z = 10. The
    // limits fit a radius of 1.5: 8.4 + 1.5 = 9.9 is in view, 8.6 + 1.5 = 10.1 is not. The height
    // of 50, above the camera, plays no part.
    EXPECT_TRUE(root->IsVisible({0, 50, 8.4f}));
    EXPECT_FALSE(root->IsVisible({0, 0, 8.6f}));
    root->CullingEnabled = false;
    EXPECT_TRUE(root->IsVisible({0, 0, 8.6f}));
}

TEST_F(EffectTest, ParametersAreTypedAndSharedWithCopiesUntilCleared) {
    const Ref<EffectRoot> object = Make<EffectRoot>();
    EffectParameterCollection source = Power(1);
    // Same name, other type: the two values are kept apart.
    source.SetSingle("Power", 0.5f);
    source.SetObject("Caster", object);
    EffectParameterCollection copy;
    copy.Copy(source);

    // Reaches the copy as well, because the integers are shared since Copy. The boolean below does
    // not: the source held none when it was copied.
    source.SetInt32("Power", 2);
    source.SetBoolean("Late", true);
    // Ends the sharing from the source's side, so the copy keeps its 2 and does not see the 3 set
    // afterwards.
    source.Clear();
    source.SetInt32("Power", 3);
    EXPECT_EQ(copy.TryGetInt32("Power"), 2);
    EXPECT_EQ(copy.TryGetSingle("Power"), 0.5f);
    EXPECT_FALSE(copy.TryGetBoolean("Late"));
    EXPECT_EQ(copy.TryGetObject<EffectRoot>("Caster"), object);
    // A stored object is handed out only as a type it has, and not as a transform, which is a
    // parameter type of its own.
    EXPECT_FALSE(copy.TryGetObject<Camera>("Caster"));
    EXPECT_FALSE(copy.TryGetTransform("Caster"));
    EXPECT_TRUE(copy.Find(EffectParameterType::Object, "Caster"));
}

TEST_F(EffectTest, AttachmentPointsAreMadeBelowTheirBonesAndTheOldestOfANameWins) {
    const auto provider = Make<AttachmentPointProvider>("Hero");
    provider->GetTransform().SetPosition({10, 0, 0});
    SceneObject::Create("Hand", provider->GetTransform())->GetTransform().SetLocalPosition({0, 1, 0});
    const auto config = DataAsset::Create<AttachmentPointConfig>();
    config->List = {{"Muzzle", "HAND", {0, 0, 1}, {0, 90, 0}}, {"Muzzle", "", {}, {}}, {"Lost", "Tail", {0, 2, 0}, {}}};

    provider->Add(provider->GetTransform(), *config);
    ExpectError("Could not find bone '#Tail#' in GameObject '#Hero#'.");
    // The bone is found regardless of case: (10, 0, 0) plus the hand's (0, 1, 0) plus the offset
    // (0, 0, 1). The later entry of the same name does not replace this one.
    EXPECT_THAT(provider->Find("Muzzle")->Position(), IsAt(10, 1, 1));
    EXPECT_THAT(provider->Find("Muzzle")->Rotation() * Vector3::Forward, IsAt(1, 0, 0));
    // Without its bone the point is still made, but not below the provider: it stands at its bare
    // offset instead of (10, 2, 0).
    EXPECT_THAT(provider->Find("Lost")->Position(), IsAt(0, 2, 0));
    EXPECT_FALSE(provider->Find("Head"));
}

} // namespace
} // namespace Vantreel
