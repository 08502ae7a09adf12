/*
 * Removes the bodies of dead agents. `OnInit` subscribes to the death and coma callbacks to keep
 * the damage type of the last blow. Activation uses it to despawn the body there and then or to
 * leave it to `OnUpdate`, which sinks it first.
 */
#include "game/ai/behaviours/StateBehaviours.h"

namespace Vantreel {

REFLECT(DeathVanishConfig, type) {}
REFLECT(DeathConfig, type) {}
REFLECT(IncapacitatedConfig, type) {}

BEHAVIOUR(DeathVanishBehaviour);
BEHAVIOUR(DeathBehaviour);
BEHAVIOUR(IncapacitatedBehaviour);

namespace {

/// Metres per second.
constexpr float FullSinkSpeed = 0.3f;
constexpr float SecondsToFullSpeed = 2.0f;
constexpr float SinkSeconds = 5.0f;
constexpr Vector3 OutOfSight{10000.0f, 0.0f, 10000.0f};

} // namespace

void DeathVanishBehaviour::OnInit() {
    Context().DiedCBs += {this, &DeathVanishBehaviour::OnFelled};
    Context().ComaCBs += {this, &DeathVanishBehaviour::OnFelled};
}

bool DeathVanishBehaviour::IsRunnable() {
    return IsDead() && !IsExecutingSkill() && !Context().IsDespawned();
}

void DeathVanishBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    _HideAccel = 0.0f;
    _Hiding = 0.0f;
    // A body that is still turning is held at ground level.
    StopMovement(std::nullopt, true);
    if (_LastDamageType == DamageType::Explosion) {
        Context().Despawn(false);
    }
}

// The speed grows evenly for 2 s and then stays at 0.3 m/s, so the body sinks 0.3 m in the first 2
// s and 0.9 m in the next 3 s, about 1.2 m in all.
void DeathVanishBehaviour::OnUpdate() {
    const float deltaTime = Time::DeltaTime();
    _HideAccel = Math::Clamp01(_HideAccel + deltaTime / SecondsToFullSpeed);
    SetPosition(Position() + Vector3::Down * (FullSinkSpeed * deltaTime * _HideAccel));

    _Hiding += deltaTime;
    if (_Hiding > SinkSeconds) {
        SetPosition(OutOfSight);
        Context().Despawn(false);
    }
}

} // namespace Vantreel
