#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Tints the screen with the hero's state: blood that thickens as health falls and clears for a moment at each hit,
/// and a pulse at low health. All healths here are shares of the maximum.
class HudDamageOverlay final : public SceneBehaviour {
    REFLECTED(HudDamageOverlay, SceneBehaviour);

public:
    Ref<MeshRenderer> DamageOverlayRenderer;
    /// Hidden from the first frame on.
    Ref<MeshRenderer> HitOverlayRenderer;
    /// From health to how clear of blood the screen is.
    AnimationCurve DamageOverlayCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Seconds that a hit's flash takes to fade.
    float DamageHitPeriod = 0.3f;

    float DamageLowHpHealthTreshold = 0.3f;
    /// At the pulse's low and high point.
    float DamageLowHpMinimumIntensity = 0.2f;
    float DamageLowHpMaximumIntensity = 0.5f;
    /// Radians a second, at the threshold and without any health.
    float DamageLowHpMinimumFrequency = 1.0f;
    float DamageLowHpMaximumFrequency = 10.0f;

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    void UpdateHitOverlay(float newHealth);
    void UpdatePulseOverlay(float newHealth);
    void UpdateBloodOverlay(float newHealth);

    /// The health that the blood shows; it trails the real one.
    float _DamageOverlayValue = 1.0f;
    float _DamageOverlayPrevHealth = 0.0f;
    float _DamageOverlayFlashValue = 0.0f;
    /// The pulse's phase in radians, and how far it is switched on.
    float _DamageLowHpFreq = 0.0f;
    float _DamageLowHpValue = 0.0f;
    float _DamageImpulse = 0.0f;
};

} // namespace Vantreel
