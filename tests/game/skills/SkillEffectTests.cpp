/*
 * Plays effects between two actors and checks what their controllers do to the scene: sounds,
 * attachment, lines, time scale, zoom, scale, animation speed and canvas. Most tests describe an
 * effect as a JSON fragment of components, which Play completes, starts with Caster and Victim as
 * its parameters and steps once. The controllers share global state such as the time scale and the
 * actors' own speed and scale. Many tests therefore check that the old value comes back, whether
 * the effect ran out, was stopped midway or overlapped another.
 */
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/effects/EffectHandle.h"
#include "framework/effects/EffectRoot.h"
#include "framework/signals/Signal.h"
#include "game/operations/AudioWeaponDamageTypeConfig.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/CameraMove.h"
#include "game/session/GS_Action.h"
#include "game/skills/SkillEffectUtil.h"
#include "game/skills/effects/EffectAnimationTrigger.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

class SkillEffectTest : public SkillTest {
protected:
    // The height of the hand sets the two figures apart: 1 for the caster, 3 for the victim. A
    // wrong actor or attachment point thus shows in the y of a result.
    static Ref<Actor> Figure(Vector3 offset, float handHeight) {
        const auto config = NewConfig();
        config->AttachmentPoints = NewAsset<AttachmentPointConfig>();
        config->AttachmentPoints->List = {{.Name = "Hand", .Position = {0, handHeight, 0}}};
        return Spawn(config, Centre + offset);
    }

    /// A looping effect with these components, played by the caster on the victim.
    Ref<EffectRoot> Play(const std::string& components) {
        // The fragment goes inside an object that is already open, so it must be one or more
        // complete members, with no braces round them and no comma at the end.
        const auto root = Place(R"({"EffectRoot": {"Looping": true}, )" + components + "}")->GetComponent<EffectRoot>();
        EffectParameterCollection parameters;
        parameters.SetObject(EffectParameterNames::SelfActor, Caster);
        parameters.SetObject(EffectParameterNames::TargetActor, Victim);
        root->Play(parameters);
        // One frame passes before the effect is returned, so its controllers have had a first
        // update when a test looks at it or stops it.
        Step();
        return root;
    }

    const Ref<Actor> Caster = Figure({}, 1);
    const Ref<Actor> Victim = Figure({4, 0, 0}, 3);
};

TEST_F(SkillEffectTest, OnlyAShortOneShotIsLeftOutOffScreen) {
    const auto camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    const auto plays = [&](std::string_view name, Vector3 position) {
        const auto guid = ContentManager::ToGuid(Format("Assets/Effects/Common/{0}.prefab", name));
        EffectHandle handle;
        const bool played = SkillEffectUtil::Play(handle, WeakAssetReference::CreateFromGUID(guid),
                                                  SkillEffectPlayArgs::At(position, OperationContext(Caster)));
        // The handle must agree with the result: valid for an effect that was played, not valid
        // for one that was left out.
        EXPECT_EQ(handle.IsValid(), played);
        return played;
    };
    EXPECT_TRUE(plays("Hit", {0, 0, 20}));
    // At a depth of 20, a point 200 to the side is far outside the view. The same place serves for
    // Fire below, so the kind of effect alone decides.
    EXPECT_FALSE(plays("Hit", {200, 0, 20}));
    EXPECT_TRUE(plays("Fire", {200, 0, 20}));
}

TEST_F(SkillEffectTest, ASkillsLoopingEffectKnowsItsActorsAndEndsWithIt) {
    const auto skill = Teach(Caster, R"("ChannelDuration": 9, "ActiveVFX": "Assets/Effects/Common/Fire.prefab")");
    skill->Execute(SkillExecuteArgs(Victim));
    Step();
    const Ref<EffectRoot> effect = FindObjectsOfType<EffectRoot>().at(0);
    EXPECT_EQ(effect->Parameters.TryGetObject<Actor>(EffectParameterNames::SelfActor), Caster);
    EXPECT_EQ(effect->Parameters.TryGetObject<Actor>(EffectParameterNames::TargetActor), Victim);
    // The effect loops and would not end by itself. The channel of 9 seconds has hardly begun, so
    // it is the interruption that switches the effect off.
    skill->Interrupt(ESkillInterruptFlags::Stun);
    Step(2);
    EXPECT_FALSE(effect->GetSceneObject().ActiveSelf());
}

TEST_F(SkillEffectTest, PhasesAndPreloadedOperationsMakeTheirSounds) {
    AddListener().SetPosition(Centre);
    const auto skill = Teach(Caster, R"("CastDuration": 0.2, "ChannelDuration": 0.1,
        "AudioConfig": {"Cast": "Assets/Audio/Common/Fire.asset"},
        "OnTick": [{"$type": "AudioPlayCueConfig", "AudioCue": "Assets/Audio/Common/Shot.asset"}])");
    // Runs the skill once and returns what is heard after 0.4 seconds, which covers the cast of
    // 0.2 and the channel of 0.1 with its tick. The cast sound must be there at once, before any
    // step.
    const auto soundsAtTheEnd = [&] {
        skill->Execute(SkillExecuteArgs(Victim));
        EXPECT_THAT(PlayingSounds(), testing::Contains("Sfx_Fire"));
        StepSeconds(0.4f);
        return PlayingSounds();
    };
    // The same skill runs twice. The cue of its tick stays silent until Preload has been called on
    // the config, while the cast sound needs no such call.
    EXPECT_THAT(soundsAtTheEnd(), testing::Not(testing::Contains("Sfx_Shot")));
    skill->Config->Preload();
    EXPECT_THAT(soundsAtTheEnd(), testing::Contains("Sfx_Shot"));
    StepSeconds(2);
    EXPECT_THAT(PlayingSounds(), testing::IsEmpty());
}

TEST_F(SkillEffectTest, TheSampleContentHasTheDamageTypeSounds) {
    EXPECT_TRUE(AudioWeaponDamageTypeConfig::Instance()->GetAudioCue(DamageType::Ice));
    EXPECT_FALSE(AudioWeaponDamageTypeConfig::Instance()->GetAudioCue(DamageType::Hole));
}

TEST_F(SkillEffectTest, SceneryKeepsItsFlagUntilTheLastActorHasLeft) {
    const auto reeds = Place(R"({"Animator": {}, "SphereCollider": {"Radius": 5, "IsTrigger": true},
        "GameAnimationTrigger": {"LayerMask": [11], "BoolPropertyName": "Bent"}})");
    reeds->GetTransform().SetPosition(Centre);
    // The flag is read after three frames, which gives the trigger time to notice who came or
    // left.
    const auto isBent = [&] {
        Step(3);
        return reeds->GetComponent<Animator>()->GetBool(NameHash("Bent"));
    };
    // This one never leaves the sphere, yet the flag falls once Caster and Victim have gone, so it
    // is not counted. Caster starts in the centre and Victim 4 away, both inside the radius of 5.
    Dummy({}, "Survivor");
    EXPECT_TRUE(isBent());
    Caster->SetPosition({});
    EXPECT_TRUE(isBent());
    Victim->SetPosition({});
    EXPECT_FALSE(isBent());
}

TEST_F(SkillEffectTest, EffectsAttachToTheirActors) {
    const auto aimed = Play(R"("AttachTo2SkillEffectController": {"Actor": "Self", "ActorAttachmentPoint": "Hand",
        "PositionPerFrame": true, "UseRotation": true, "RotateTo": "Target2D", "RotateToActorAttachmentPoint": "Hand"})");
    const auto once = Play(R"("AttachToSkillEffectController": {"Actor": "Self", "ActorAttachmentPoint": "Hand"})");
    const auto lost =
        Play(R"("AttachTo2SkillEffectController": {"Actor": "LastSelf", "ActorAttachmentPoint": "Hand"})");
    // The caster moves after all three effects have started, which separates the one that follows
    // every frame from the one that was placed once.
    Caster->SetPosition(Centre + Vector3::Back);
    Step();
    EXPECT_THAT(aimed->GetTransform().Position() - Centre, IsAt(0, 1, -1));
    // The direction is the one from the start, hand to hand with the height left out. Taken again
    // after the move, it would run along (4, 0, 1), about (0.97, 0, 0.24).
    EXPECT_THAT(aimed->GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(once->GetTransform().Position() - Centre, IsAt(0, 1, 0));
    // Play sets no parameter for the last self, so this effect has no actor to attach to and stays
    // at the origin.
    EXPECT_THAT(lost->GetTransform().Position(), IsAt(0, 0, 0));
}

TEST_F(SkillEffectTest, ACurvedLineRunsFromItsSecondPointToItsFirst) {
    const auto effect = Play(R"(
        "CurvedLineRendererSkillEffectController": {"PointA": "A", "PointB": "B", "VertexCount": 3, "Curviness": 0.5},
        "/A": {"position": [4, 0, 0]}, "/B": {})");
    // The line starts at B and ends at A. Its middle vertex is raised by 2, which is the curviness
    // of 0.5 times the distance of 4.
    EXPECT_THAT(effect->GetComponent<LineRenderer>()->Positions,
                testing::ElementsAre(IsAt(0, 0, 0), IsAt(2, 2, 0), IsAt(4, 0, 0)));
}

TEST_F(SkillEffectTest, SlowMotionsMultiplyAndEndWithTheFight) {
    Play(R"("TimeScaleEffectController": {"TimeScale": 0.5})");
    Play(R"("TimeScaleEffectController": {"TimeScale": 0.01})");
    // Its period begins after 20 seconds, so it must not touch the time scale yet.
    Play(R"("TimeScaleEffectController": {"Period": [20, 30]})");
    Step();
    // The bare product of 0.5 and 0.01 would be 0.005. The reading of 0.05 shows that a lower
    // limit applies.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    // All three effects are still looping, so the signal is what brings the scale back to 1.
    Signal<>::Fire(GS_ActionFinishedSignal{});
    Step(2);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(SkillEffectTest, AZoomEndsWithItsEffectAndDoesNotBeginWhileTheEffectFadesOut) {
    const auto rig = SceneObject::Create("Camera");
    rig->AddComponent<Camera>();
    rig->AddComponent<CameraMove>();
    const auto zoom = rig->AddComponent<CameraCenterAndZoom>();
    Actor::Player = Caster;
    const std::string later = R"("ZoomAndCenterEffectController": {"Period": [0.2, 9]})";

    // Stopped after one frame, well before the zoom is due at 0.2 seconds. The wait of 0.6 passes
    // that moment, and the zoom must still be off.
    Play(later)->Stop(true);
    StepSeconds(0.6f);
    EXPECT_FALSE(zoom->IsActive());

    const auto effect = Play(later);
    StepSeconds(0.3f);
    EXPECT_TRUE(zoom->IsActive());
    effect->Stop(true);
    // No step lies between the stop and this check: the zoom ends within the call, even though the
    // effect may still be fading.
    EXPECT_FALSE(zoom->IsActive());
}

TEST_F(SkillEffectTest, TheScaleReturnsEvenWhenTheEffectStopsMidway) {
    // A scale other than 1 shows that the effect restores what it found and not a default.
    Victim->GetTransform().SetLocalScale(Vector3::One * 2);
    for (const float seconds : {1.5f, 0.2f}) {
        const auto effect = Play(R"("ActorScaleEffectController": {"Scale": 0.25, "TweenDuration": 1})");
        StepSeconds(seconds);
        // After 1.5 seconds the tween of one second is complete, at 2 * 0.25 = 0.5. After 0.2
        // seconds it is on its way, so it need only be below 1.9.
        EXPECT_LT(Victim->GetTransform().LocalScale().x, seconds > 1 ? 0.501f : 1.9f);
        effect->Stop(false);
        // The way back is a tween too, and 1.1 seconds cover its full length. The second round
        // relies on the scale being 2 again.
        StepSeconds(1.1f);
        EXPECT_THAT(Victim->GetTransform().LocalScale(), IsAt(2, 2, 2));
    }
}

TEST_F(SkillEffectTest, OverlappingHitFreezesRestoreTheSpeedFromBeforeTheFirst) {
    const std::string freeze = R"("HitFrameFreezeController": {"Lifetime": 0.5, "Curve": [[0, 0.1], [1, 0.1]]})";
    Caster->SetAnimationSpeed(2);
    Play(freeze);
    StepSeconds(0.2f);
    // The curve is flat at 0.1, so the speed of 2 becomes 0.2.
    EXPECT_FLOAT_EQ(Caster->AnimationSpeed(), 0.2f);
    // The second freeze starts while the first has about 0.3 seconds left, and finds a speed of
    // 0.2. If it took that for the normal speed, the actor would stay slow after both have ended.
    Play(freeze);
    StepSeconds(0.6f);
    EXPECT_EQ(Caster->AnimationSpeed(), 2);

    // A freeze cut short after one frame restores the speed within the call to Stop.
    Play(freeze)->Stop(false);
    EXPECT_EQ(Caster->AnimationSpeed(), 2);
}

TEST_F(SkillEffectTest, ScreenEffectsShareOneCanvas) {
    const std::string onCanvas = R"("RectTransform": {}, "CanvasEffectController": {})";
    const Ref<Transform> canvas = Play(onCanvas)->GetTransform().Parent();
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->ReferenceResolution(), Vector2(1280, 800));
    // The first effect is still playing, and the second must join its canvas instead of getting a
    // new one.
    EXPECT_EQ(Play(onCanvas)->GetTransform().Parent(), canvas);
}

TEST_F(SkillEffectTest, AnAnimationTriggerFiresOnce) {
    const auto effect = Play(R"("EffectAnimationTrigger": {})");
    int calls = 0;
    effect->GetComponent<EffectAnimationTrigger>()->OnEffectAnimationTrigger = [&](EffectAnimationTrigger&) {
        ++calls;
    };
    effect->GetSceneObject().SendMessage("Trigger");
    effect->GetSceneObject().SendMessage("Trigger");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Vantreel
