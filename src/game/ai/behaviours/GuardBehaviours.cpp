/*
 * Brings agents back to where they stood at OnInit and detects when they are near that place. A
 * guard becomes runnable once it is more than PostRadius away, moves back, and on deactivation
 * turns to the point it first faced.
 */
#include "game/ai/behaviours/GuardBehaviours.h"

#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(GuardConfig, type) {}
REFLECT(AttackedConfig, type) {}
REFLECT(PeacefulConfig, type) {}
REFLECT(HideInCampConfig, type) {}

REFLECT(InHomeAreaConfig, type) {
    type.FIELD(HomeArea);
}

BEHAVIOUR(GuardBehaviour);
BEHAVIOUR(AttackedBehaviour);
BEHAVIOUR(PeacefulBehaviour);
BEHAVIOUR(HideInCampBehaviour);
BEHAVIOUR(InHomeAreaBehaviour);

namespace {

// In metres.
constexpr float PostRadius = 0.4f;
constexpr float HomeAreaMargin = 0.5f;

} // namespace

void GuardBehaviour::OnInit() {
    _GuardPos = Position();
    _GuardLookAt = _GuardPos + GetTransform().Forward();
}

bool GuardBehaviour::IsRunnable() {
    return !IsInRange(_GuardPos, PostRadius);
}

void GuardBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    MoveToGoal(_GuardPos, EMovementFlags::RecalculatePath);
}

void GuardBehaviour::OnUpdate() {
    MoveToGoal(_GuardPos);
}

void GuardBehaviour::OnDeactivate() {
    AgentBehaviour::OnDeactivate();
    StopMovement(_GuardLookAt, true);
}

bool HideInCampBehaviour::IsRunnable() {
    return GameMain::IsActive<GS_Action>();
}

bool InHomeAreaBehaviour::IsRunnable() {
    // An inactive behaviour needs the smaller radius and an active one keeps the larger: with a
    // HomeArea of 5 it starts within 4.5 m and ends beyond 5.5 m.
    const float radius = ConfigAs<InHomeAreaConfig>().HomeArea + (IsActive() ? HomeAreaMargin : -HomeAreaMargin);
    return IsInRange(_StartingPosition, radius);
}

} // namespace Vantreel
