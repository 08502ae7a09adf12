#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/WeakAssetReference.h"
#include "game/skills/SkillTypes.h"
#include "ui/hud/WorldWidget.h"

namespace Vantreel {

class Actor;
class AttachmentPoint;
class Skill;

/// The bar above an actor that shows its health, or the recharge of one of its skills. It shows itself only for values
/// strictly between empty and full, and fades out with the player's distance.
class WorldHealthBar final : public WorldWidget {
    REFLECTED(WorldHealthBar, WorldWidget);

public:
    ENUM(Mode, Health, SkillRecharge);

    /// Played at the actor when the bar of a trap or barricade becomes full.
    WeakAssetReference RepairEffect;
    /// World units: full opacity while the player is nearer, then fading out over `FadeDistance`.
    float Distance = 7.0f;
    float FadeDistance = 1.0f;
    /// Seconds after a change before the trailing fill follows.
    float DamageUpdateDelay = 0.5f;
    /// Fill units per second at which the trailing fill falls.
    float DamageUpdateSpeed = 0.5f;
    /// The actor's attachment point to stand on; empty for the actor's position.
    std::string AttachmentPoint;
    Ref<Image> HealthImg;
    /// Trails behind `HealthImg`.
    Ref<Image> DamageImg;
    /// World units, added to the point the bar stands on.
    Vector3 GlobalOffset;

    /// From the object pool, inactive and registered on the world-widget canvas; empty when the actor's kind has no
    /// bar or there is none to be had.
    static Ref<WorldHealthBar> Create(Actor& actor, Mode mode, SkillTag skillTag);

    float HealthSliderValue() const { return HealthImg->FillAmount(); }
    void SetHealthSliderValue(float value);
    float DamageSliderValue() const { return DamageImg->FillAmount(); }
    void SetDamageSliderValue(float value);

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    void Init(Actor& actor);
    float CurrentValue() const;
    float AlphaForPlayerDistance() const;

    Ref<Vantreel::Actor> _Actor;
    Shared<Skill> _Skill;
    Ref<CanvasGroup> _CanvasGroup;
    Ref<Vantreel::AttachmentPoint> _AttachmentPoint;
    /// Seconds since the value last changed.
    float _updateDamageTimer = 0.0f;
    float _lastNormalizedHealth = 0.0f;
    float _lastAlpha = 0.0f;
    bool _LastVisible = false;
    Mode _mode = Mode::Health;
    bool _FinishWithFeedback = false;
};

} // namespace Vantreel
