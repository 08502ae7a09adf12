/*
 * Carries an agent from its fatal hit to its remains. OnDeath stores the damage, then tries a
 * death skill and falls back to the Die state. OnExecuteDeathSkill acts on the mode in the skill's
 * death config: it despawns the agent, or swaps its animated body for the ragdoll and cuts limbs.
 * The ragdoll and limb steps read the hit from _LastDamageArgs, so that must be set before they
 * run.
 */
#include "game/actors/Agent.h"

#include "framework/math/Vector3Helper.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/ActorIndex.h"
#include "game/actors/body/Dismember.h"
#include "game/actors/body/Ragdoll.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/operations/DamageConfig.h"
#include "game/skills/DeathSkillConfig.h"
#include "game/skills/Skill.h"
#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {

namespace {

constexpr float BreakdownForce = 10.0f;
constexpr float HoleForce = 180.0f;

/// A thrown body's rise and sideways scatter, for each metre that it flies.
constexpr float MinThrowRise = 0.5f;
constexpr float MaxThrowRise = 1.5f;
constexpr float ThrowScatter = 0.3f;

// Arms and legs are tossed for one by one, so the Arm flag can cost neither, one or both. Head and
// torso cuts are certain once flagged, and Random cuts the entire body without a draw.
void CutOnDeath(Dismember& limbs, EDismemberFlags parts, Random& random) {
    const auto cutOnCoinToss = [&](void (Dismember::*cut)()) {
        if (ZSystemRandomExtension::NextBool(random)) {
            (limbs.*cut)();
        }
    };
    if (HasFlag(parts, EDismemberFlags::Arm)) {
        cutOnCoinToss(&Dismember::CutArmL);
        cutOnCoinToss(&Dismember::CutArmR);
    }
    if (HasFlag(parts, EDismemberFlags::Head)) {
        limbs.CutHead();
    }
    if (HasFlag(parts, EDismemberFlags::Torso)) {
        limbs.CutUpperBody();
    }
    if (HasFlag(parts, EDismemberFlags::Leg)) {
        cutOnCoinToss(&Dismember::CutLegL);
        cutOnCoinToss(&Dismember::CutLegR);
    }
    if (HasFlag(parts, EDismemberFlags::Random)) {
        limbs.CutEntireBody();
    }
}

} // namespace

void Agent::OnDeath(const DamagedArgs& args) {
    _LastDamageArgs = args;
    PlayDeathSound(args.DamageType);
    InterruptPush();
    if (!ExecuteDeathSkill(args)) {
        _StateHandler.Switch(AgentStates::Die, true);
    }
    if (Config()->Type->Name() == "Zombie") {
        if (const Ref<NotificationArrowController> arrows = NotificationArrowController::Instance()) {
            arrows->DisableNotification(GetTransform(), NotificationType::EliteZombieSpawned);
        }
    }
    // The agent is listed in two places and has to leave both, or one of them would still offer a
    // dead actor.
    std::erase(ActiveActors, this);
    ActorIndex::Active().Remove(*this);
}

bool Agent::ExecuteDeathSkill(const DamagedArgs& args) {
    // The damage config's own tag wins over the damage type's. If the agent lacks the skill for
    // the chosen tag, the other tag is not tried and OnDeath switches to Die.
    const SkillTag chosen = args.Config ? args.Config->DeathTag : SkillTag::None;
    const Shared<Skill> skill =
        FindSkill(chosen != SkillTag::None ? chosen : DamageConfig::DamageTypeToDeathTag(args.DamageType));
    // None is the success result. Execute comes last in the chain so that a disabled death tag
    // keeps the skill from starting at all.
    return skill && IsDeathTagEnabled() &&
           skill->Execute(SkillExecuteArgs(this, ESkillRequirements::All, ESkillInterruptFlags::All)) ==
               ESkillRequirements::None;
}

void Agent::OnExecuteDeathSkill(const SkillConfig& skill) {
    if (const Ref<Dismember> limbs = Limbs(); limbs && skill.Tag == SkillTag::DeathByIce) {
        limbs->DisableBlood = true;
    }
    const Ref<DeathSkillConfig> death = skill.DeathConfig;
    switch (death ? death->Mode : EDeathMode::None) {
    case EDeathMode::VanishImmediately:
        Despawn(false);
        break;
    case EDeathMode::Breakdown:
        ActivateRagdoll(BreakdownForce);
        DismemberOnDeath(*death);
        break;
    case EDeathMode::Ragdoll:
        // A hit of 40 damage with a multiplier of 2 gives a force of 80.
        ActivateRagdoll(_LastDamageArgs.Damage * death->RagdollForceMultiplier);
        DismemberOnDeath(*death);
        break;
    case EDeathMode::None:
        break;
    }
}

void Agent::ActivateRagdoll(float force) {
    if (!_Ragdoll) {
        // An agent without a ragdoll keeps its visible body, and the caller still goes on to
        // DismemberOnDeath.
        return;
    }
    SetIsVisible(false);
    if (_AnimatorWrapper) {
        _AnimatorWrapper->CachedAnimator()->SetEnabled(false);
    }
    // Pose and scale are copied before the ragdoll becomes active, so that it appears where the
    // agent stood.
    _Ragdoll->GetTransform().SetPositionAndRotation(Position(), Rotation());
    _Ragdoll->GetTransform().SetLocalScale(GetTransform().LocalScale());
    _Ragdoll->GetSceneObject().SetActive(true);

    const OperationContext& context = _LastDamageArgs.OpContext;
    const Vector3 source = context.LastSelf() ? context.LastSelf()->Position() : Position();
    if (_LastDamageArgs.DamageType == DamageType::Hole) {
        // A hole uses its fixed force and ignores the one passed in. Thrown away from
        // LastValidPosition, the body goes on in the direction from there to where it is now.
        const Ref<ActorNavigationController> controller = Movement.As<ActorNavigationController>();
        const bool knowsTheEdge = controller && context.Self().Is<Agent>();
        ThrowRagdollAwayFrom(knowsTheEdge ? controller->Navigation.LastValidPosition : source, HoleForce);
    } else if (const std::optional<Vector3> swing = AttackerWeaponDirection()) {
        _Ragdoll->AddForce(*swing, force);
    } else {
        ThrowRagdollAwayFrom(source, force);
    }
}

void Agent::ThrowRagdollAwayFrom(Vector3 source, float force) {
    const Vector3 toSource = Vector3Helper::DirectionXZ(source - Position());
    const float rise = ZSystemRandomExtension::Range(SharedRandom(), MinThrowRise, MaxThrowRise);
    const float scatter = ZSystemRandomExtension::Range(SharedRandom(), -ThrowScatter, ThrowScatter);
    // With the source towards +x, toSource is (1, 0, 0). A rise of 1 gives (-1, 1, 0), and a
    // scatter of 0.3 along z makes it (-1, 1, 0.3). The sum is normalized afterwards, so rise and
    // scatter change the direction but not the force.
    const Vector3 direction = (-toSource).WithY(rise) + Vector3::Cross(toSource, Vector3::Up).Normalized() * scatter;
    _Ragdoll->AddForce(direction.Normalized(), force);
}

void Agent::DismemberOnDeath(const DeathSkillConfig& death) {
    const Ref<Dismember> limbs = Limbs();
    if (!limbs) {
        return;
    }
    CutOnDeath(*limbs, death.Dismember, SharedRandom());
    // Limbs scale with the damage in Breakdown mode too, where the ragdoll itself gets a fixed
    // force.
    const float strength = _LastDamageArgs.Damage * death.RagdollForceMultiplier;
    if (const std::optional<Vector3> swing = AttackerWeaponDirection()) {
        limbs->AddForce(*swing, strength);
    } else {
        limbs->AddForce(strength);
    }
}

} // namespace Vantreel
