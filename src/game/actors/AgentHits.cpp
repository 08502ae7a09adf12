/*
 * Turns a hit into its visible and audible results: effect, sound and blood, then a stagger or a
 * flinch, then lost limbs; it also handles the look of a stun. OnTakeDamage drives the sequence
 * and stores the damage first, because AttackerWeaponDirection reads it from there. A heavy hit
 * enters a state that the end of its animation leaves, while a light hit plays its animation
 * without a change of state. Limb loss depends on the remaining health and on _DismemberHealth, a
 * threshold that sinks as arms are cut.
 */
#include "game/actors/Agent.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "framework/math/Vector3Helper.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/AgentConfig.h"
#include "game/actors/body/BloodPuddleManager.h"
#include "game/actors/body/Dismember.h"
#include "game/actors/hero/Hero.h"
#include "game/operations/DamageConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

namespace {

// A threshold and not a scale: a buffed value of 0.002 resists heavy hits as fully as 1 does.
constexpr float MinHeavyHitResistance = 0.001f;
/// Seconds after a light hit in which only the player's hits make the agent flinch again.
constexpr float FlinchPause = 1.0f;

// In per cent.
constexpr int ArmCutChance = 30;
constexpr int HeadCutChance = 20;
constexpr int LeftArmChance = 50;

constexpr float MinDismemberFactor = 0.5f;
constexpr float MaxDismemberFactor = 0.75f;

constexpr HashString IsStunnedParameter = "IsStunned";

// A draw of 19 passes a 20 per cent roll, and a draw of 20 fails it.
bool Roll(Random& random, int percent) {
    return ZSystemRandomExtension::Range(random, 0, 100) < percent;
}

} // namespace

bool Agent::PlayVFX(EffectHandle& handle, const WeakAssetReference& effect) {
    return SkillEffectUtil::Play(
        handle, effect,
        {.EffectPosition = Position(), .Originator = this, .LastSelf = this, .Self = this, .Target = this});
}

void Agent::OnTakeDamage(const DamagedArgs& args) {
    _LastDamageArgs = args;
    // The time is noted just for hits between a zombie and a non-zombie. A zombie hit by another
    // zombie does not count, nor does damage without an agent behind it.
    if (const Ref<Agent> attacker = args.GetOriginatorActor().As<Agent>();
        attacker && attacker->IsZombie() != IsZombie()) {
        _LastDamageFromAgentTime = Time::GameTime();
    }
    Actor::OnTakeDamage(args);
    if (args.DamageType != DamageType::Hole) {
        ShowHit(args);
    }

    const bool resistsHeavyHits = GetBuffedValue(EBuffableValue::HeavyHitResistance) > MinHeavyHitResistance;
    if (args.Config->HeavyDamage && !args.IgnoreHeavyHit && !resistsHeavyHits) {
        OnHeavyHit(args);
    } else {
        OnLightHit(args);
    }
    if (const Ref<Dismember> limbs = Limbs()) {
        CutLimbsOnHit(*limbs, args);
    }
}

void Agent::ShowHit(const DamagedArgs& args) {
    EffectHandle effect;
    PlayVFX(effect, GetAgentConfig()->GetHitVFX(args.Config->Type));
    if (args.DamageType != DamageType::Fire) {
        PlayTakeDamageSound();
    }
    const Ref<Actor> attacker = args.GetOriginatorActor();
    BloodPuddleManager::Emit(Position(), attacker ? Vector3Helper::DirectionXZ(Position() - attacker->Position())
                                                  : GetTransform().Forward());
}

void Agent::OnHeavyHit(const DamagedArgs& args) {
    if (IsPushed() || !CanInterruptActiveSkill(ESkillInterruptFlags::HeavyHit, true)) {
        return;
    }
    if (const Ref<Actor> self = args.OpContext.Self()) {
        // A zero offset has no direction to look in, so the agent keeps its rotation.
        if (const Vector3 offset = Vector3Helper::DistanceXZ(Position(), self->Position()); offset != Vector3::Zero) {
            SetRotation(Quaternion::LookRotation(offset));
        }
    }
    StopBody(EMovementFlags::None);
    InterruptActiveSkill(ESkillInterruptFlags::HeavyHit, false);
    // By now the agent has been stopped and its skill interrupted; just the stagger and its state
    // are left out.
    if (args.NoAnimations || (IsPlayer() && Time::FrameCount() < AnimationOverridenUntilFrame)) {
        return;
    }

    AnimationArgs stagger(GlobalHashStrings::Hit_HeavyHash);
    stagger.OnFinishedOrSkipped = {this, &Agent::OnHeavyHitAnimationFinished};
    // Only the animation's end leaves the state again.
    if (PlayAnimation(stagger)) {
        _StateHandler.Switch(AgentStates::HitHeavy, true);
    }
}

void Agent::OnHeavyHitAnimationFinished() {
    // Another state, such as Die, may have taken over by the time the callback comes, and must not
    // be reset to idle.
    if (IsHitHeavy()) {
        ToIdle();
    }
}

void Agent::OnLightHit(const DamagedArgs& args) {
    const bool canFlinch =
        (IsStunned() || IsIdle() || IsMoving()) && Time::FrameCount() >= AnimationOverridenUntilFrame;
    if (!canFlinch || args.OpContext.IsCausedByBuff() || args.NoAnimations) {
        return;
    }
    const bool isByPlayer = Player && args.GetOriginatorActor() == Player;
    if (_NoHitAnimationPeriod.IsOngoing() && !isByPlayer) {
        return;
    }
    // A zombie's hit at 10.0 s makes the agent flinch and blocks others until 11.0. One at 10.5 is
    // dropped without moving that limit; the player's at 10.7 is shown and moves it to 11.7.
    _NoHitAnimationPeriod.Start(FlinchPause);

    const HashString layered = args.Config->MediumHitAnimation ? GlobalHashStrings::Hit_Medium_LayerHash
                                                               : GlobalHashStrings::Hit_Light_LayerHash;
    PlayAnimation(AnimationArgs(Ref(this).Is<Hero>() ? GlobalHashStrings::Hit_LightHash : layered));
}

Ref<Dismember> Agent::Limbs() const {
    return GetComponentInChildren<Dismember>();
}

// Empty unless a hero dealt the last damage; the callers then fall back to a push of another kind.
std::optional<Vector3> Agent::AttackerWeaponDirection() const {
    const Ref<Hero> hero = _LastDamageArgs.GetOriginatorActor().As<Hero>();
    return hero ? std::optional(hero->WeaponDirection()) : std::nullopt;
}

float Agent::DrawDismemberFactor() {
    return ZSystemRandomExtension::Range(SharedRandom(), MinDismemberFactor, MaxDismemberFactor);
}

void Agent::CutLimbsOnHit(Dismember& limbs, const DamagedArgs& args) {
    const float health = NormalizedHealth();
    if (health <= 0.0f) {
        if (Roll(SharedRandom(), HeadCutChance)) {
            limbs.CutHead();
        }
    } else if (Roll(SharedRandom(), ArmCutChance) && health <= _DismemberHealth) {
        // With a threshold of 0.6, an agent left at 0.5 health that passes the roll loses an arm.
        // A factor of 0.5 then lowers the threshold to 0.3, so the next cut needs health of 0.3 or
        // less.
        CutArm(limbs);
        _DismemberHealth *= DrawDismemberFactor();
    }
    // Runs whether or not anything was cut. Without a hero's swing the push goes backwards from
    // where the agent faces.
    limbs.AddForce(AttackerWeaponDirection().value_or(-GetTransform().Forward()), args.Damage);
}

void Agent::CutArm(Dismember& limbs) {
    // The draw is made while both arms are on; with one left, that one goes.
    if (limbs.HasArmL() && (!limbs.HasArmR() || Roll(SharedRandom(), LeftArmChance))) {
        limbs.CutArmL();
    } else if (limbs.HasArmR()) {
        limbs.CutArmR();
    }
}

void Agent::OnStun(EBuffableValue buffId) {
    const bool freezes = buffId == EBuffableValue::StunFreeze;
    SetAnimationSpeed(freezes ? 0.0f : 1.0f);
    // The handle is about to be reused, so the loop of an earlier stun is stopped while the handle
    // still refers to it.
    _StunVFX.StopLooping(true);
    if (const Ref<GlobalConfig> global = GlobalConfig::Instance()) {
        PlayVFX(_StunVFX, freezes ? global->FreezeStunVFX : global->DefaultStunVFX);
    }
    if (freezes) {
        EnableFreezeShader(true);
    }
    if (_AnimatorWrapper) {
        _AnimatorWrapper->SetBool(IsStunnedParameter, true);
    }
}

void Agent::OnStunEnded(EBuffableValue buffId) {
    // Just the freeze stopped the animation and turned on the shader, so other stuns have neither
    // to undo.
    if (buffId == EBuffableValue::StunFreeze) {
        EnableFreezeShader(false);
        SetAnimationSpeed(1.0f);
    }
    if (_AnimatorWrapper) {
        _AnimatorWrapper->SetBool(IsStunnedParameter, false);
    }
    _StunVFX.StopLooping(true);
}

} // namespace Vantreel
