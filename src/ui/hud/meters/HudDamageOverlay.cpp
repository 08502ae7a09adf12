/*
 * Turns the hero's health into shader values, once a frame. A drop since the last frame sets an
 * impulse that thins the blood for a moment; the pulse and the blood are then worked out from the
 * same health. The blood follows a trailing copy of the health, while the pulse's strength follows
 * the health directly. The previous health is stored last, because the test for a drop needs the
 * old value.
 */
#include "ui/hud/meters/HudDamageOverlay.h"

#include "engine/rendering/Material.h"
#include "framework/core/Dbg.h"
#include "framework/math/MathUtils2.h"
#include "game/actors/hero/Hero.h"

namespace Vantreel {

namespace {

constexpr ShaderProperty BloodIntensity = "_BloodIntensity";
constexpr ShaderProperty LowHealthTint = "_LowHPTint";
constexpr ShaderProperty BloodTint = "_BloodTint";

constexpr float HitImpulse = 1.15f;
constexpr float LeastFlashingLoss = 0.01f;
constexpr float LeastThreshold = 0.001f;
constexpr float HealthTolerance = 0.0001f;

// Rates, a second.
constexpr float ImpulseDecay = 2.0f;
constexpr float PulseRise = 2.0f;
constexpr float PulseFall = 0.75f;
constexpr float BloodCatchUp = 40.0f;
constexpr float LeastBloodSpeed = 0.2f;

// Only the alpha changes; the tint keeps the red, green and blue set in the material.
void SetAlphaOf(const Ref<MeshRenderer>& overlay, ShaderProperty property, float alpha) {
    if (!overlay) {
        return;
    }
    const Ref<Material> material = overlay->GetMaterial();
    Color color = material->GetColor(property);
    color.a = alpha;
    material->SetColor(property, color);
}

} // namespace

REFLECT(HudDamageOverlay, type) {
    type.FIELD(DamageOverlayRenderer).FIELD(HitOverlayRenderer).FIELD(DamageOverlayCurve).FIELD(DamageHitPeriod);
    type.FIELD(DamageLowHpHealthTreshold).FIELD(DamageLowHpMinimumIntensity).FIELD(DamageLowHpMaximumIntensity);
    type.FIELD(DamageLowHpMinimumFrequency).FIELD(DamageLowHpMaximumFrequency);
}

void HudDamageOverlay::WhenStarted() {
    // A missing overlay is left out, and the other still shows.
    if (!DamageOverlayRenderer) {
        Dbg::Error(*this, "DamageOverlayRenderer not linked.");
    }
    if (HitOverlayRenderer) {
        HitOverlayRenderer->GetSceneObject().SetActive(false);
    } else {
        Dbg::Error(*this, "HitOverlayRenderer not linked.");
    }
    UpdateHitOverlay(1.0f);
    // Gives the shader its full-health values before the first update.
    UpdatePulseOverlay(1.0f);
    UpdateBloodOverlay(1.0f);
}

void HudDamageOverlay::WhenUpdated() {
    const Ref<Hero> hero = Hero::Player();
    // Without a hero the health counts as full, so the pulse dies down and the blood recedes.
    const float health = hero ? hero->NormalizedHealth() : 1.0f;
    if (health < _DamageOverlayPrevHealth) {
        // A further hit sets the impulse back to its start instead of adding to it.
        _DamageImpulse = HitImpulse;
    }
    // Unscaled time lets the impulse run out at the same pace in slow motion, unlike the pulse and
    // the trailing health.
    _DamageImpulse = std::max(0.0f, _DamageImpulse - ImpulseDecay * Time::UnscaledDeltaTime());

    UpdatePulseOverlay(health);
    UpdateBloodOverlay(health);
    _DamageOverlayPrevHealth = health;
}

void HudDamageOverlay::UpdateHitOverlay(float newHealth) {
    if (_DamageOverlayPrevHealth - newHealth > LeastFlashingLoss) {
        _DamageOverlayFlashValue = 1.0f;
    }
    _DamageOverlayFlashValue = Math::Clamp01(_DamageOverlayFlashValue - Time::DeltaTime() / DamageHitPeriod);
    SetAlphaOf(HitOverlayRenderer, BloodTint, Math::Square(_DamageOverlayFlashValue));
}

void HudDamageOverlay::UpdatePulseOverlay(float newHealth) {
    const float deltaTime = Time::DeltaTime();
    // The lower bound keeps a threshold of zero from dividing by zero.
    const float calm = newHealth / std::max(LeastThreshold, DamageLowHpHealthTreshold);
    // Adding up the phase lets the speed change without a jump in the beat. With the default
    // settings, health 0.15 is halfway to the threshold of 0.3 and gives 5.5 radians a second.
    _DamageLowHpFreq += Math::Lerp(DamageLowHpMaximumFrequency, DamageLowHpMinimumFrequency, calm) * deltaTime;
    _DamageLowHpValue = newHealth <= DamageLowHpHealthTreshold
                            ? MathUtils2::LerpTowards(_DamageLowHpValue, 1.0f, PulseRise * deltaTime)
                            : MathUtils2::LerpTowards(_DamageLowHpValue, 0.0f, PulseFall * deltaTime);

    const float beat = std::abs(std::sin(_DamageLowHpFreq));
    const float intensity = Math::Lerp(DamageLowHpMinimumIntensity, DamageLowHpMaximumIntensity, beat);
    // At health 0.2 with the pulse fully on, the default intensities swing the alpha between 0.16
    // and 0.4.
    SetAlphaOf(DamageOverlayRenderer, LowHealthTint, (1.0f - newHealth) * _DamageLowHpValue * intensity);
}

void HudDamageOverlay::UpdateBloodOverlay(float newHealth) {
    const float change = newHealth - _DamageOverlayValue;
    if (std::abs(change) > HealthTolerance) {
        // A large loss is caught up quickly: a gap of 0.5 gives a speed of 20. A gap of 0.004
        // would give 0.16, so the floor of 0.2 takes over and the tail does not drag.
        const float speed = change < 0.0f ? std::max(-change * BloodCatchUp, LeastBloodSpeed) : 1.0f;
        _DamageOverlayValue = MathUtils2::LerpTowards(_DamageOverlayValue, newHealth, speed * Time::DeltaTime());
    }

    // With the linear default curve, a shown health of 0.4 gives blood 0.6, and an impulse of 0.5
    // lowers that to 0.1. As the impulse starts above 1, the blood stays fully cleared for up to
    // 0.075 seconds before it returns.
    const float blood = 1.0f - DamageOverlayCurve.Evaluate(_DamageOverlayValue) - Math::Clamp01(_DamageImpulse);
    if (DamageOverlayRenderer) {
        DamageOverlayRenderer->GetMaterial()->SetFloat(BloodIntensity, Math::Clamp01(blood));
    }
}

} // namespace Vantreel
