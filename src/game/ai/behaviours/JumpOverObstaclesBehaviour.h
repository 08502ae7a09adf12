#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/actors/AgentBehaviour.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

class Jumpable;

/// Composes a `JumpOverObstaclesBehaviour`.
class JumpOverObstaclesConfig final : public BehaviourConfig {
    REFLECTED(JumpOverObstaclesConfig, BehaviourConfig);

public:
    /// The metres before the obstacle's face at which a jump starts, and behind its middle at which it ends.
    float JumpStartDistance = 1.0f;
    float JumpEndDistance = 1.0f;
    /// Seconds, from 0.01 to 100.
    float JumpDuration = 1.0f;
    /// The share of the obstacle's jump height over the share of the time.
    AnimationCurve JumpCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    bool TurnToObstacle = true;

private:
    void Validate();
};

/// Flies a moving agent over a `Jumpable` that lies between it and the player's finger.
class JumpOverObstaclesBehaviour final : public Agent::AgentBehaviour {
private:
    bool IsRunnable() override;
    void OnUpdate() override;
    void OnDeactivate() override;

    const JumpOverObstaclesConfig& Config() const { return ConfigAs<JumpOverObstaclesConfig>(); }
    Ref<Jumpable> FindObstacle() const;
    bool StartJumping(const Jumpable& jumpable);
    void EndJumping();

    bool _IsRunning = false;
    Vector3 _JumpStartPos;
    Vector3 _JumpEndPos;
    float _JumpLength = 0.0f;
    float _JumpHeight = 0.0f;
};

} // namespace Vantreel
