/*
 * Moves a zombie after the hero or towards its level goal, and lets it attack, or stand and face
 * the hero, when its skills allow. Chasing is done wholly in `IsRunnable`, where the result of the
 * movement order decides whether the behaviour runs; the others test first and act in `OnUpdate`.
 * Skills are looked up in `OnInit` and given up in `OnDestroy`.
 */
#include "game/ai/behaviours/ZombieCombatBehaviours.h"

#include "app/config/GlobalConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/skills/Skill.h"

namespace Vantreel {

REFLECT(ChasePlayerConfig, type) {}

REFLECT(AttackPlayerConfig, type) {
    type.FIELD(Skill);
}

REFLECT(CombatIdleConfig, type) {
    type.FIELD(Skills).FIELD(CombatRange);
}

REFLECT(GotoLevelGoalConfig, type) {}

BEHAVIOUR(ChasePlayerBehaviour);
BEHAVIOUR(AttackPlayerBehaviour);
BEHAVIOUR(CombatIdleBehaviour);
BEHAVIOUR(GotoLevelGoalBehaviour);

namespace {

/// In metres. Any nearer, there is no telling in which direction the hero is.
constexpr float MinFacingDistance = 0.1f;

} // namespace

bool ChasePlayerBehaviour::IsRunnable() {
    const Ref<Hero> player = Player();
    if (!player) {
        return false;
    }

    // The test itself gives the movement order, as its result tells whether the hero can be
    // reached. With `OnlyDirectReachable` the zombie heads straight for the hero, and
    // `MaxPlayerChasePathLength` plays no part.
    const ZombieAggroConfig& aggro = *GetZombieConfig()->AggroConfig();
    const MovementResult result = aggro.OnlyDirectReachable
                                      ? MoveInDirection(player->Position() - Position())
                                      : ChaseTarget(player, aggro.MaxPlayerChasePathLength, Vector3::Zero);
    switch (result) {
    case MovementResult::Ok:
        SetIsRunning(true);
        return true;
    case MovementResult::OutOfRange:
        Context()->AggroCooldown.Start(GlobalConfig::Instance()->AggroCooldown);
        return false;
    case MovementResult::BlockedBySkill:
        return false;
    case MovementResult::CannotMove:
        Context()->RileUp();
        // Falls through so that a stuck zombie stops, facing the hero, and keeps this behaviour
        // running; returning false would let one of a lower priority take over.
        [[fallthrough]];
    default:
        StopMovement(player->Position(), false);
        return true;
    }
}

void AttackPlayerBehaviour::OnInit() {
    _Skill = FindSkill(ConfigAs<AttackPlayerConfig>().Skill);
}

// A skill in progress keeps the behaviour runnable by itself, whatever `CanExecute` would say in
// the meantime.
bool AttackPlayerBehaviour::IsRunnable() {
    const Ref<Actor> player = Player();
    return player && (_Skill->IsActive() || _Skill->CanExecute(SkillExecuteArgs(player)) == ESkillRequirements::None);
}

void AttackPlayerBehaviour::OnActivate() {
    ZombieBehaviour::OnActivate();
    StopMovement(PlayerPosition(), true);
}

void AttackPlayerBehaviour::OnUpdate() {
    // The hero may have gone since the last test.
    if (const Ref<Actor> player = Player(); player && !_Skill->IsActive()) {
        _Skill->Execute(SkillExecuteArgs(player));
    }
}

void AttackPlayerBehaviour::OnDestroy() {
    Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
}

void CombatIdleBehaviour::OnInit() {
    _Skills.clear();
    for (const SkillTag tag : ConfigAs<CombatIdleConfig>().Skills) {
        // A tag for which no skill is found is left out, so the later loops meet no null. If none
        // remains, `IsRunnable` is false.
        if (Shared<Skill> skill = FindSkill(tag)) {
            _Skills.push_back(std::move(skill));
        }
    }
}

bool CombatIdleBehaviour::IsRunnable() {
    const Ref<Actor> player = Player();
    return player && std::ranges::any_of(_Skills, [&](const Shared<Skill>& skill) { return skill->IsInRange(player); });
}

void CombatIdleBehaviour::OnUpdate() {
    if ((IsIdle() || IsMoving()) && PlayerDistance() > MinFacingDistance) {
        StopMovement(PlayerPosition(), false);
    }
}

void CombatIdleBehaviour::OnDestroy() {
    for (const Shared<Skill>& skill : std::exchange(_Skills, {})) {
        skill->OnDestroy();
    }
}

void GotoLevelGoalBehaviour::OnUpdate() {
    Zombie& zombie = *Context();
    const MovementResult result = MoveToGoal(zombie.LevelGoalPos());
    if (result == MovementResult::Ok) {
        SetIsRunning(zombie.AlwaysRun);
        return;
    }
    // Any result but `Ok` stops the zombie; being unable to move also riles it up.
    if (result == MovementResult::CannotMove) {
        zombie.RileUp();
    }
    StopMovement(std::nullopt, true);
}

void GotoLevelGoalBehaviour::OnDeactivate() {
    ZombieBehaviour::OnDeactivate();
    StopMovement(std::nullopt, false);
}

} // namespace Vantreel
