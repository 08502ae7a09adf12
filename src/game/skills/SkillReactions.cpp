/*
 * Interrupts a skill when its actor or its aim target is hurt or fully healed, and books damage
 * and used charges in the battle statistics. `StartListening` subscribes the handlers to both
 * actors and `StopListening` removes them again; each handler passes `Interrupt` the flag for its
 * event. Damage done and charges are booked under the source that `FindStatisticsSource` gives,
 * and for an owner without one nothing is booked.
 */
#include "game/skills/Skill.h"

#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/building/Trap.h"
#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {

namespace {

using ActivationType = GameDataTracker::eActivationType;

/// Under what the battle statistics book a skill.
struct StatisticsSource {
    ActivationType Type;
    std::string Name;
};

/// Only traps, the player and the first companion are booked.
std::optional<StatisticsSource> FindStatisticsSource(const Skill& skill) {
    const Ref<Actor> owner = skill.Owner();
    // Without this test a missing owner would equal a missing player or companion and be booked as
    // one.
    if (!owner) {
        return std::nullopt;
    }
    // A trap is booked under the name of its own config and not the skill's, so several skills of
    // one trap share a name.
    if (owner.Is<Trap>()) {
        return StatisticsSource{ActivationType::Trap, owner->Config()->Name()};
    }
    if (owner == Hero::Player()) {
        return StatisticsSource{ActivationType::Player, skill.Config->Name()};
    }
    if (owner == Hero::Companion.front()) {
        return StatisticsSource{ActivationType::Companion, skill.Config->Name()};
    }
    return std::nullopt;
}

void RegisterDamageToPlayer(Ref<Actor> player, const DamagedArgs& args) {
    const Ref<Actor> attacker = args.GetOriginatorActor();
    std::string name = "unkown";
    // Zombies go by the name of their config, so damage from the same kind adds up under one name;
    // other attackers go by their own.
    if (attacker) {
        name = attacker->IsZombie() ? attacker->Config()->Name() : attacker->Name();
    }
    GameDataTracker::AddDamageToCycle(ActivationType::Zombie, player, name, args.OpContext.RechargeCycle, args.Damage,
                                      attacker ? attacker->InstanceId() : -1);
}

} // namespace

void Skill::StartListening() {
    // A skill can be activated again while it is active.
    StopListening();
    _Actor->DamagedCBs += {this, &Skill::OnTakeDamage};
    _Actor->HealedCBs += {this, &Skill::OnHealed};
    // Kept apart from `_OpContext`, so that `StopListening` finds the actor subscribed to even
    // after the context has got another target.
    _WatchedTarget = _OpContext.SkillAimTarget;
    if (_WatchedTarget) {
        _WatchedTarget->DamagedCBs += {this, &Skill::OnAimTargetTakeDamage};
        _WatchedTarget->HealedCBs += {this, &Skill::OnAimTargetHealed};
    }
}

void Skill::StopListening() {
    if (_Actor) {
        _Actor->DamagedCBs -= {this, &Skill::OnTakeDamage};
        _Actor->HealedCBs -= {this, &Skill::OnHealed};
    }
    // The member is emptied in the same step, so a second call does not unsubscribe from the
    // target again.
    if (const Ref<Actor> target = std::exchange(_WatchedTarget, nullptr)) {
        target->DamagedCBs -= {this, &Skill::OnAimTargetTakeDamage};
        target->HealedCBs -= {this, &Skill::OnAimTargetHealed};
    }
}

void Skill::OnTakeDamage(const DamagedArgs& args) {
    // The interruption may be the end of this object.
    const Ref<Actor> owner = _Actor;
    Interrupt(ESkillInterruptFlags::TakeDamage);
    if (owner && owner == Hero::Player()) {
        RegisterDamageToPlayer(owner, args);
    }
}

void Skill::OnAimTargetTakeDamage(const DamagedArgs&) {
    Interrupt(ESkillInterruptFlags::AimTargetTakesDamage);
}

void Skill::OnHealed(float) {
    if (_Actor->NormalizedHealth() >= 1.0f) {
        Interrupt(ESkillInterruptFlags::CompletelyHealed);
    }
}

void Skill::OnAimTargetHealed(float) {
    if (AimTarget() && AimTarget()->NormalizedHealth() >= 1.0f) {
        Interrupt(ESkillInterruptFlags::AimTargetCompletelyHealed);
    }
}

void Skill::RegisterDoneDamage(float damage, int cycle) const {
    if (const auto source = FindStatisticsSource(*this)) {
        GameDataTracker::AddDamageToCycle(source->Type, _Actor, source->Name, cycle, damage, _Actor->InstanceId());
    }
}

void Skill::RegisterUsedCharges() const {
    if (const auto source = FindStatisticsSource(*this)) {
        // Booked are the charges used, not those left: a capacity of 5 with 2 left gives 3.
        GameDataTracker::AddChargesToCycle(source->Type, _Actor, source->Name, _RechargeCycle,
                                           _ChargesCapacity - _ChargesLeft, _Actor->InstanceId());
    }
}

} // namespace Vantreel
