#pragma once

#include "game/actors/AgentBehaviour.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Takes an agent that has left the place of its spawn back there, and turns it as it stood.
class GuardBehaviour : public Agent::AgentBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

    Vector3 _GuardPos;
    Vector3 _GuardLookAt;
};

/// A guard's behaviour, under the name of a survivor who is under attack.
class AttackedBehaviour final : public GuardBehaviour {};

/// A guard's behaviour, under the name of a survivor who is left in peace.
class PeacefulBehaviour final : public GuardBehaviour {};

/// Holds a survivor at its post for the whole fight.
class HideInCampBehaviour final : public GuardBehaviour {
private:
    bool IsRunnable() override;
};

/// Composes a `GuardBehaviour`.
class GuardConfig final : public BehaviourConfig {
    REFLECTED(GuardConfig, BehaviourConfig);
};

/// Composes an `AttackedBehaviour`.
class AttackedConfig final : public BehaviourConfig {
    REFLECTED(AttackedConfig, BehaviourConfig);
};

/// Composes a `PeacefulBehaviour`.
class PeacefulConfig final : public BehaviourConfig {
    REFLECTED(PeacefulConfig, BehaviourConfig);
};

/// Composes a `HideInCampBehaviour`.
class HideInCampConfig final : public BehaviourConfig {
    REFLECTED(HideInCampConfig, BehaviourConfig);
};

/// Composes an `InHomeAreaBehaviour`.
class InHomeAreaConfig final : public BehaviourConfig {
    REFLECTED(InHomeAreaConfig, BehaviourConfig);

public:
    /// A radius in metres, whose edge is one metre wide so that the answer does not flicker.
    float HomeArea = 5.0f;
};

/// Is active while the agent is near the place of its spawn. It gives no orders.
class InHomeAreaBehaviour final : public Agent::AgentBehaviour {
private:
    void OnInit() override { _StartingPosition = Position(); }
    bool IsRunnable() override;

    Vector3 _StartingPosition;
};

} // namespace Vantreel
