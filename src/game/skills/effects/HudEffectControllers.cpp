/*
 * Connects effects to the screen: one controller feeds a buff category's stack count to the HUD's
 * defence meter, the other hangs its object on a shared canvas. The meter controller remembers the
 * count it last sent and sends again only when that changes. Forgetting the count, on play, on
 * stop or while the HUD is away, forces a fresh send.
 */
#include "game/skills/effects/HudEffectControllers.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/actors/Actor.h"
#include "game/actors/BuffCategoryConfig.h"
#include "ui/hud/ActionHud.h"

namespace Vantreel {

REFLECT(ActorBuffCategoryEffectController, type) {
    type.FIELD(Category).FIELD(Icon);
}

void ActorBuffCategoryEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = args.UpdateOrder = EffectCallOrder::Low;
    _Icon = Icon.Load<Sprite>();
}

void ActorBuffCategoryEffectController::PlayEffect() {
    _ShownCount.reset();
    _Actor = GetActor(EActorChoice::Target);
    const Ref<ActionHud> hud = ActionHud::Instance();
    if (!hud) {
        return;
    }
    if (hud->DefenseModifier) {
        hud->ShouldShowDefenseMeter = true;
    }
    if (hud->DefenseModifierIcon) {
        hud->DefenseModifierIcon->SetSprite(_Icon);
    }
}

void ActorBuffCategoryEffectController::UpdateEffect() {
    if (!_Actor) {
        return;
    }
    const Ref<ActionHud> hud = ActionHud::Instance();
    // A hidden HUD may come back with an outdated bar, so the count is forgotten and the first
    // update after its return sends it again.
    if (!hud || !hud->IsActiveAndEnabled()) {
        _ShownCount.reset();
        return;
    }

    hud->ShouldShowDefenseMeter = true;
    const auto [count, maxStacks] = _Actor->CountBuffStacks(Category);
    // The exchange stores the new count and compares the old one in a single step; an empty old
    // value differs from any count, even 0. With 3 of 5 stacks the bar gets 0.6 and the number 3,
    // and a maximum of 0 gives an empty bar instead of a division by zero.
    if (std::exchange(_ShownCount, count) != count) {
        hud->UpdateDefenseBar(maxStacks > 0 ? static_cast<float>(count) / static_cast<float>(maxStacks) : 0.0f, count);
    }
}

REFLECT(CanvasEffectController, type) {
    type.FIELD(TargetCanvas);
}

Ref<Transform> CanvasEffectController::PlayerHUD() {
    if (!_PlayerHUD) {
        const Ref<SceneObject> object = SceneObject::Create("zzz_EffectHudCanvas");
        object->SetHideFlags(EHideFlags::HideInHierarchy);
        object->AddComponent<Canvas>()->SetRenderMode(ERenderMode::ScreenSpaceCamera);
        object->AddComponent<CanvasScaler>()->SetSettings({.ScaleMode = EScaleMode::ScaleWithScreenSize,
                                                           .ReferenceResolution = {1280, 800},
                                                           .MatchMode = EScreenMatchMode::Expand,
                                                           .ReferencePixelsPerUnit = 100});
        _PlayerHUD = object->GetTransform();
    }
    return _PlayerHUD;
}

void CanvasEffectController::PlayEffect() {
    if (TargetCanvas == ETargetCanvas::PlayerHUD) {
        // Keeping the local values means that the object's authored offset is now read relative to
        // the canvas.
        GetTransform().SetParent(PlayerHUD(), EKeep::Local);
    }
}

} // namespace Vantreel
