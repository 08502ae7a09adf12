#pragma once

#include "game/actors/AgentBehaviour.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Composes a `DeathVanishBehaviour`.
class DeathVanishConfig final : public BehaviourConfig {
    REFLECTED(DeathVanishConfig, BehaviourConfig);
};

/// Sinks a dead agent into the ground and despawns it. One that was blown up goes at once.
class DeathVanishBehaviour final : public Agent::AgentBehaviour {
private:
    void OnInit() override;
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;

    void OnFelled(const DamagedArgs& args) { _LastDamageType = args.DamageType; }

    DamageType _LastDamageType = DamageType::Default;
    /// The share of the full sinking speed.
    float _HideAccel = 0.0f;
    /// Seconds of sinking.
    float _Hiding = 0.0f;
};

/// Composes a `DeathBehaviour`.
class DeathConfig final : public BehaviourConfig {
    REFLECTED(DeathConfig, BehaviourConfig);
};

/// Only marks a place in a composition: the agent itself sees to its death.
class DeathBehaviour final : public Agent::AgentBehaviour {
private:
    bool IsRunnable() override { return false; }
};

/// Composes an `IncapacitatedBehaviour`.
class IncapacitatedConfig final : public BehaviourConfig {
    REFLECTED(IncapacitatedConfig, BehaviourConfig);
};

/// Keeps everything of a lower priority from running while the agent is incapacitated.
class IncapacitatedBehaviour final : public Agent::AgentBehaviour {
private:
    bool IsRunnable() override { return IsIncapacitated(); }
};

} // namespace Vantreel
