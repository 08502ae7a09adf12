/*
 * Resolves a behaviour's context to its agent and answers questions about the player, the
 * auto-attack target and the level. The player queries use the hero that Hero::Player returns and
 * have a fallback for its absence, while the target accessors cast the behaviour's own context to
 * a hero.
 */
#include "game/actors/AgentBehaviour.h"

#include "framework/util/AnimationsProperty.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {

Agent& Agent::AgentBehaviour::Context() const {
    Object& context = BehaviourBase::Context();
    // The registry's test of the class gives what a cast would, without a search of the class's ancestors by name.
    if (LifelineOf(context).IsAlive() && context.GetType().IsA(Agent::StaticType())) {
        return static_cast<Agent&>(context);
    }
    // Throws, as the object is destroyed or no agent.
    return *Ref<Object>(context).Cast<Agent>();
}

Ref<Hero> Agent::AgentBehaviour::Player() {
    return Hero::Player();
}

Vector3 Agent::AgentBehaviour::PlayerPosition() {
    return Player() ? Player()->Position() : Vector3::Zero;
}

bool Agent::AgentBehaviour::IsPlayerDead() {
    return !Player() || Player()->IsDead();
}

float Agent::AgentBehaviour::PlayerDistance() const {
    // The exchange stores the current frame and yields that of the last measurement. In frame 120
    // the first call finds an older number and measures; a second call finds 120 and returns the
    // cached value, even if either side has moved in between.
    if (std::exchange(_PlayerDistanceFrame, Time::FrameCount()) != Time::FrameCount()) {
        _PlayerDistance = Distance(PlayerPosition());
    }
    return _PlayerDistance;
}

Ref<Actor> Agent::AgentBehaviour::AutoAttackTarget() const {
    return Ref<Object>(BehaviourBase::Context()).Cast<Hero>()->AutoAttackTarget();
}

void Agent::AgentBehaviour::SetAutoAttackTarget(Ref<Actor> target) const {
    Ref<Object>(BehaviourBase::Context()).Cast<Hero>()->SetAutoAttackTarget(target);
}

std::optional<Vector3> Agent::AgentBehaviour::FindPathBlocker(Vector3 start, Vector3 end, ELevelLayer layer) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    return level ? level->IsPathBlocked(start, end, layer) : std::nullopt;
}

bool Agent::AgentBehaviour::PlayAnimation(const AnimationsProperty& animProperty) const {
    return PlayAnimation(AnimationArgs(animProperty.Get()));
}

} // namespace Vantreel
