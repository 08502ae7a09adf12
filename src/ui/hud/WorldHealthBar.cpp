/*
 * Shows an actor's health, or a skill's remaining recharge, as a bar that follows the actor.
 * Create picks a template by the actor's kind, takes an instance from the pool, sets its mode and
 * skill, adds it to the canvas and initialises it. Each update reads the value, derives the
 * visibility from it and from the hero's distance, then moves the bar and lets the damage image
 * trail behind the health image.
 */
#include "ui/hud/WorldHealthBar.h"

#include "framework/content/GameObjectPool.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/EffectManager.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/Barricade.h"
#include "game/building/Trap.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

// An alpha up to this counts as hidden.
constexpr float Invisible = 0.0001f;
constexpr std::string_view SideMissionSurvivorType = "SurvivorSidemission";

const WeakAssetReference& TemplateFor(const Actor& actor, WorldHealthBar::Mode mode) {
    const GlobalUIConfig& config = *GlobalUIConfig::Instance();
    if (dynamic_cast<const Zombie*>(&actor)) {
        return config.ZombieHealthBarPrefab;
    }
    if (dynamic_cast<const Barricade*>(&actor)) {
        return config.BarricadeHealthBarPrefab;
    }
    if (dynamic_cast<const Trap*>(&actor)) {
        return mode == WorldHealthBar::Mode::SkillRecharge ? config.TrapRechargeBarPrefab : config.TrapHealthBarPrefab;
    }
    const Ref<ActorConfig> actorConfig = actor.Config();
    if (actorConfig && actorConfig->Type && actorConfig->Type->Name() == SideMissionSurvivorType) {
        return config.SurvivorHealthBarPrefab;
    }
    // Other actors get no bar: Create sees the empty reference and returns null before it asks the
    // pool.
    return WeakAssetReference::Empty;
}

} // namespace

REFLECT(WorldHealthBar, type) {
    type.FIELD(RepairEffect)
        .FIELD(Distance)
        .FIELD(FadeDistance)
        .FIELD(DamageUpdateDelay)
        .FIELD(DamageUpdateSpeed)
        .FIELD(AttachmentPoint)
        .FIELD(HealthImg)
        .FIELD(DamageImg)
        .FIELD(GlobalOffset);
}

Ref<WorldHealthBar> WorldHealthBar::Create(Actor& actor, Mode mode, SkillTag skillTag) {
    const WeakAssetReference& prefab = TemplateFor(actor, mode);
    if (prefab.IsNullOrEmpty()) {
        return nullptr;
    }
    const Ref<SceneObject> instance = GameObjectPool::TryAcquire(prefab, actor.Position(), Quaternion::Identity);
    const Ref<WorldHealthBar> bar = instance ? instance->GetComponent<WorldHealthBar>() : nullptr;
    if (!bar) {
        return nullptr;
    }
    bar->_mode = mode;
    if (mode == Mode::SkillRecharge && skillTag != SkillTag::None) {
        bar->_Skill = actor.FindSkill(skillTag);
    }
    WorldWidgetCanvas::AddWidget(bar, actor.Position());
    // Init uses the canvas group that WhenCreated caches, so the bar must have been created by
    // now.
    bar->Init(actor);
    return bar;
}

void WorldHealthBar::SetHealthSliderValue(float value) {
    ZzzUIImage::SetFillAmount(HealthImg, value);
}

void WorldHealthBar::SetDamageSliderValue(float value) {
    ZzzUIImage::SetFillAmount(DamageImg, value);
}

void WorldHealthBar::WhenCreated() {
    _CanvasGroup = GetComponent<CanvasGroup>();
}

void WorldHealthBar::Init(Actor& actor) {
    _Actor = actor;
    if (!AttachmentPoint.empty()) {
        _AttachmentPoint = actor.FindAttachmentPoint(AttachmentPoint);
    }
    SetHealthSliderValue(1.0f);
    SetDamageSliderValue(1.0f);
    _CanvasGroup->SetAlpha(0.0f);
    _lastAlpha = 0.0f;
    // In health mode this keeps the first update from taking the starting health for a change.
    _lastNormalizedHealth = actor.Health() / actor.MaxHealth();
    if (dynamic_cast<Trap*>(&actor) || dynamic_cast<Barricade*>(&actor)) {
        _FinishWithFeedback = true;
    }
}

float WorldHealthBar::CurrentValue() const {
    if (_mode == Mode::Health) {
        return _Actor->Health() / _Actor->MaxHealth();
    }
    // The 0 hides the bar and avoids a division by zero.
    if (!_Skill || _Skill->RechargeDuration() <= 0.0f) {
        return 0.0f;
    }
    // With 6 of 8 seconds left this is 0.75, so the bar empties as the skill recharges.
    return _Skill->RechargeTimeLeft() / _Skill->RechargeDuration();
}

float WorldHealthBar::AlphaForPlayerDistance() const {
    // Without a running game or a hero the distance counts as 1.
    float distance = 1.0f;
    if (GameMain::Instance() && Hero::Player()) {
        distance = Vector3::Distance(Hero::Player()->GetTransform().Position(), _Actor->GetTransform().Position());
    }
    if (distance < Distance) {
        return 1.0f;
    }
    // With Distance 10 and FadeDistance 4, a hero at 11 gives 1 - 1 / 4 = 0.75, and one at 14 or
    // beyond gives 0. A FadeDistance of 0 cuts off sharply instead of dividing by zero.
    return FadeDistance > 0.0f ? std::max(0.0f, 1.0f - (distance - Distance) / FadeDistance) : 0.0f;
}

void WorldHealthBar::WhenUpdated() {
    if (!_Actor) {
        return;
    }
    const float value = CurrentValue();
    bool changed = value != _lastNormalizedHealth;
    bool repairDone = false;
    if (changed) {
        _lastNormalizedHealth = value;
        _updateDamageTimer = 0.0f;
        repairDone = value >= 1.0f && _FinishWithFeedback;
    }

    // Only a value strictly between 0 and 1 can show the bar, so it is hidden at full and at
    // empty.
    if (value > 0.0f && value < 1.0f) {
        if (const float alpha = AlphaForPlayerDistance(); alpha != _lastAlpha) {
            ZzzUICanvasGroup::SetAlpha(_CanvasGroup, alpha);
        }
    } else {
        if (repairDone) {
            EffectManager::PlayOneShot(RepairEffect, _Actor->Position(), Quaternion::Identity);
        }
        ZzzUICanvasGroup::SetAlpha(_CanvasGroup, 0.0f);
    }

    const bool visible = _CanvasGroup->Alpha() > Invisible;
    if (visible != _LastVisible) {
        _LastVisible = visible;
        // A bar that has just appeared counts as changed, so its fill is refreshed even if the
        // value stood still. One that has just vanished skips the refresh.
        changed = visible;
    }

    if (visible || changed) {
        SetWorldPos(GlobalOffset +
                    (_AttachmentPoint ? _AttachmentPoint->Position() : _Actor->GetTransform().Position()));
        if (changed) {
            SetHealthSliderValue(value);
        }
        // After healing, the damage image is lifted to the health image, so that it does not lie
        // below it.
        if (DamageSliderValue() < HealthSliderValue()) {
            SetDamageSliderValue(HealthSliderValue());
        }
        // The damage image moves one step in a changed frame, then rests until DamageUpdateDelay
        // seconds have passed without a new value.
        if (changed || _updateDamageTimer >= DamageUpdateDelay) {
            float target = HealthSliderValue();
            if (visible) {
                // From 0.9 with health at 0.6, a speed of 0.5 and a frame of 0.1 s, the result is
                // 0.85. The maximum stops the trail at the health value; a hidden bar jumps there
                // at once.
                target = std::max(HealthSliderValue(), DamageSliderValue() - DamageUpdateSpeed * Time::DeltaTime());
            }
            SetDamageSliderValue(target);
        }
    }

    // Read back from the group, so that a hide is remembered too and the next comparison uses the
    // alpha in effect.
    _lastAlpha = _CanvasGroup->Alpha();
    _updateDamageTimer += Time::DeltaTime();
}

} // namespace Vantreel
