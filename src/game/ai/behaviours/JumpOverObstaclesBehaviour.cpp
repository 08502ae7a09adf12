/*
 * Carries a moving agent over a jumpable obstacle that lies between it and the input's floor
 * point. IsRunnable looks for the obstacle and StartJumping fixes the start, length, height and
 * end of the path, which OnUpdate then follows by elapsed time. Deactivation puts the agent on the
 * end point and closes what StartJumping opened on the actor, so the two must stay paired.
 */
#include "game/ai/behaviours/JumpOverObstaclesBehaviour.h"

#include "app/config/GlobalHashStrings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/EngineLayers.h"
#include "game/ai/behaviours/Jumpable.h"
#include "game/level/LevelInstance.h"
#include "game/session/InputController.h"

namespace Vantreel {

REFLECT(JumpOverObstaclesConfig, type) {
    type.FIELD(JumpStartDistance).FIELD(JumpEndDistance).FIELD(JumpDuration).FIELD(JumpCurve).FIELD(TurnToObstacle);
    type.AfterLoad(&JumpOverObstaclesConfig::Validate);
}

BEHAVIOUR(JumpOverObstaclesBehaviour);

namespace {

/// Metres above the ground.
constexpr float ProbeHeight = 0.1f;
// Seconds.
constexpr float ShortestJump = 0.01f;
constexpr float LongestJump = 100.0f;
constexpr float JumpCrossfade = 0.3f;

} // namespace

void JumpOverObstaclesConfig::Validate() {
    // OnUpdate divides by the duration, so it must not be 0.
    JumpDuration = Math::Clamp(JumpDuration, ShortestJump, LongestJump);
}

bool JumpOverObstaclesBehaviour::IsRunnable() {
    if (ElapsedTime() > Config().JumpDuration) {
        return false;
    }
    if (_IsRunning) {
        return true;
    }
    const Ref<Jumpable> obstacle = IsMoving() ? FindObstacle() : nullptr;
    return obstacle && StartJumping(*obstacle);
}

Ref<Jumpable> JumpOverObstaclesBehaviour::FindObstacle() const {
    const Vector3 floorPoint = InputController::CurrentInput().FloorPoint;
    if (floorPoint == Vector3::Zero) {
        return nullptr;
    }
    // Both ends get the same height, so the probe runs level just above the ground whatever the
    // height of the two points.
    const auto hit = Physics::Linecast(Position().WithY(ProbeHeight), floorPoint.WithY(ProbeHeight),
                                       LayerMask::Of(EngineLayers::Jumpable));
    if (!hit || hit->Distance > Config().JumpStartDistance) {
        return nullptr;
    }
    const Ref<Jumpable> jumpable = hit->Collider->GetComponent<Jumpable>();
    return jumpable && jumpable->IsInFront(Position()) && jumpable->IsBarricadeJumpable() ? jumpable : nullptr;
}

bool JumpOverObstaclesBehaviour::StartJumping(const Jumpable& jumpable) {
    if (Time::TimeScale() <= 0.0f) {
        return false;
    }
    const Vector3 across = jumpable.GetForward(Position());
    if (Config().TurnToObstacle) {
        GetTransform().SetForward(across);
    }

    _JumpStartPos = Position();
    // The way to the obstacle is measured along the crossing direction only: 1 m to its position
    // plus a JumpEndDistance of 0.5 gives 1.5 m.
    _JumpLength =
        std::abs(Vector3::Dot(jumpable.GetTransform().Position() - _JumpStartPos, across)) + Config().JumpEndDistance;
    _JumpHeight = jumpable.Config->ObstacleJumpDimensions.y;
    _JumpEndPos = _JumpStartPos + GetTransform().Forward() * _JumpLength;
    // This test comes before _IsRunning is set, so a blocked landing leaves no jump to undo; the
    // next attempt overwrites the path.
    if (LevelInstance::Instance()->IsBlocked(_JumpEndPos, ELevelLayer::Default)) {
        return false;
    }

    _IsRunning = true;
    Context().ActivateBehaviourExecution();
    AnimationArgs jump(GlobalHashStrings::Jump_BarricadeHash);
    jump.Length = Config().JumpDuration;
    jump.CrossfadeLength = JumpCrossfade;
    PlayAnimation(jump);
    Context().OnJump();
    return true;
}

void JumpOverObstaclesBehaviour::OnUpdate() {
    const float progress = Math::Clamp01(ElapsedTime() / Config().JumpDuration);
    const Transform& body = GetTransform();
    SetPosition(_JumpStartPos + body.Forward() * (progress * _JumpLength) +
                body.Up() * (Config().JumpCurve.Evaluate(progress) * _JumpHeight));
}

void JumpOverObstaclesBehaviour::OnDeactivate() {
    AgentBehaviour::OnDeactivate();
    EndJumping();
}

void JumpOverObstaclesBehaviour::EndJumping() {
    _IsRunning = false;
    Context().DeActivateBehaviourExecution();
    Context().OnJumpEnd();
    // The last update may fall short of full progress, and an interrupted jump stops midway, so
    // the agent is set onto the landing point that was tested at the start.
    SetPosition(_JumpEndPos);
}

} // namespace Vantreel
