/*
 * Decides in each test whether the zombie is after the hero. Either a skill that the hero aimed at
 * it forces aggro for a while, or the checks in WantsAggro and the line of sight must pass; after
 * that the hero must still grant a token. IsRunnable also publishes the outcome to the zombie, the
 * first-aggro event and the bar. The zombie's AggroCooldown links the checks: straying from the
 * lane starts it, and while it runs other limits apply.
 */
#include "game/ai/behaviours/AggroBehaviour.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "framework/signals/Signal.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/ZombieLane.h"
#include "game/navigation/MovementConfig.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/hud/WorldAggroBar.h"

namespace Vantreel {

REFLECT(AggroConfig, type) {}

BEHAVIOUR(AggroBehaviour);

const ZombieAggroConfig& AggroBehaviour::Tuning() const {
    return *GetZombieConfig()->AggroConfig();
}

void AggroBehaviour::OnInit() {
    for (const SkillTag tag : {SkillTag::BasicAttack1, SkillTag::SpecialAttack1}) {
        if (const Shared<Skill> skill = FindSkill(tag)) {
            // The longest counts: ranges of 2 and 6 give 6. A missing skill is skipped, and
            // without either the range stays 0.
            _MaxSkillRange = std::max(_MaxSkillRange, skill->Range());
        }
    }
    Context()->SkillExecutesAndAimsAtThisCBs += {this, &AggroBehaviour::OnSkillAimsAtZombie};

    _EventWasFired = false;
    if (const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg(); gameMode && gameMode->ShowZombieAggroUI) {
        _AggroBarUI = WorldAggroBar::Create(*Context());
    }
}

void AggroBehaviour::OnSkillAimsAtZombie(Skill& skill, const SkillExecuteArgs&) {
    if (const Ref<Hero> player = Player(); player && skill.Owner() == player) {
        Context()->ForcedAggroPeriod.Start(Tuning().CombatDuration);
    }
}

bool AggroBehaviour::IsRunnable() {
    if (IsDead() || IsIncapacitated()) {
        return false;
    }

    Zombie& zombie = *Context();
    const bool hasLineOfSight = CheckLineOfSight();
    // WantsAggro stands before the sight result so that its timers go on even when the view is
    // blocked. A forced period skips it altogether.
    const bool isProvoked = zombie.ForcedAggroPeriod.IsOngoing() || (WantsAggro() && hasLineOfSight);
    // A token is asked for only once the zombie is provoked, so that one with no interest takes no
    // place in the hero's count.
    const bool hasAggro = isProvoked && TakeAggroToken();

    zombie.SetHasAggro(hasAggro);
    if (hasAggro) {
        zombie.AggroCooldown.Reset();
        // The flag is set on the first aggro and cleared only in OnInit, so regaining aggro fires
        // nothing.
        if (!std::exchange(_EventWasFired, true)) {
            Signal<>::Fire(PlayerTookAggroEvent{});
        }
    }
    if (_AggroBarUI) {
        _AggroBarUI->UpdateAggroUI(PlayerDistance(), hasLineOfSight);
    }
    return hasAggro;
}

void AggroBehaviour::OnDeactivate() {
    ZombieBehaviour::OnDeactivate();
    // Infinity marks a successful draw. It becomes a finite time here, so the draw outlasts the
    // aggro by the retest time and does not hold forever.
    if (_AttackPlayerRecheckTime == Math::Infinity) {
        _AttackPlayerRecheckTime = Time::GameTime() + GlobalConfig::Instance()->ZombieAttackChanceRetestTime;
    }
    // Gives back what TakeAggroToken took, under the same setting, so that another zombie can have
    // the place.
    if (const Ref<Hero> player = Player(); player && Tuning().ConsiderAggroCount) {
        player->ReleaseToken(*Context(), GlobalHashStrings::AggroHash);
    }
}

// Braced initializers are evaluated from left to right, so CheckLaneDistance refreshes
// _LastNearestLane before CheckPlayerLaneDistance reads it. Keep that order.
bool AggroBehaviour::WantsAggro() {
    // All are made, whatever the first ones say, since they keep the timers going.
    const std::array checks{IsPlayerReachable(), CheckRandomChance(), CheckPlayerInAggroRange(), CheckLaneDistance(),
                            CheckPlayerLaneDistance()};
    return std::ranges::all_of(checks, std::identity());
}

bool AggroBehaviour::CheckLineOfSight() const {
    // Sight is needed to gain aggro, not to keep it: a hero who steps behind cover does not shake
    // the zombie off.
    if (!Tuning().LineOfSight || Context()->HasAggro()) {
        return true;
    }
    return LevelInstance::Instance() && Player() && !IsPathBlocked(Position(), PlayerPosition(), ELevelLayer::Default);
}

bool AggroBehaviour::IsPlayerReachable() const {
    return !Tuning().OnlyDirectReachable ||
           !IsPathBlocked(Position(), PlayerPosition(), GetActorConfig()->Movement->BlockerLayer);
}

bool AggroBehaviour::CheckRandomChance() {
    if (Time::GameTime() <= _AttackPlayerRecheckTime) {
        return true;
    }
    // With a probability of 0.4, a draw of 0.3 attacks.
    const bool attacks = ZSystemRandomExtension::NextFloat(_Random) <= Tuning().AttackProbability;
    _AttackPlayerRecheckTime =
        attacks ? Math::Infinity : Time::GameTime() + GlobalConfig::Instance()->ZombieAttackChanceRetestTime;
    return attacks;
}

bool AggroBehaviour::CheckPlayerInAggroRange() const {
    // Keeps aggro from flickering at the edge: with a range of 8 and an offset of 2, the zombie
    // takes aggro within 8 and holds it up to 10. During a cooldown the limit is 8 again.
    const bool holdsOn = IsActive() && !Context()->AggroCooldown.IsOngoing();
    return IsPlayerInRange(Tuning().AggroRange + (holdsOn ? Tuning().AggroLeaveOffset : 0.0f));
}

bool AggroBehaviour::CheckLaneDistance() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || !Context()->HasLevelGoal()) {
        return true;
    }

    const GlobalConfig& global = *GlobalConfig::Instance();
    TimePeriod& cooldown = Context()->AggroCooldown;
    // After straying, the zombie has to meet the reset distance. With a maximum of 6 and a reset
    // distance of 2, being 4 away passes normally but fails during the cooldown.
    const float allowed = cooldown.IsOngoing() ? global.AggroCooldownResetLaneDistance : Tuning().MaxLaneDistance;
    if (level->CheckMaxZombieLaneDistance(Position(), allowed, _LastNearestLane, GetActorConfig()->NavigationLayer())) {
        cooldown.Reset();
        return true;
    }
    // A running cooldown is not restarted, so it can expire and MaxLaneDistance applies again.
    if (!cooldown.IsOngoing()) {
        cooldown.Start(global.AggroCooldown);
    }
    return false;
}

bool AggroBehaviour::CheckPlayerLaneDistance() {
    const GlobalConfig& global = *GlobalConfig::Instance();
    if (!Context()->HasLevelGoal() || !global.CheckPlayerLaneDistance || !_LastNearestLane.Lane) {
        return true;
    }
    // A zombie at its lane limit can still strike this much further: 6 plus a skill range of 2
    // gives 8, compared as 64 with the squared distance.
    const float reach = Tuning().MaxLaneDistance + _MaxSkillRange;
    if (_LastNearestLane.Lane->PlayerDistanceSqrToLane(GetActorConfig()->NavigationLayer()) <= Math::Square(reach)) {
        return true;
    }
    Context()->AggroCooldown.Start(global.AggroCooldown);
    return false;
}

bool AggroBehaviour::TakeAggroToken() const {
    // Without counting, any number of zombies may have aggro at once.
    if (!Tuning().ConsiderAggroCount) {
        return true;
    }
    const Ref<Hero> player = Player();
    return player &&
           player->GetToken(*Context(), GlobalHashStrings::AggroHash, player->GetHeroConfig()->MaxZombieAggroCount,
                            Context()->ForcedAggroPeriod.IsOngoing());
}

} // namespace Vantreel
