/*
 * Lays an invisible child over the button and resizes it with the pointer: a press enlarges it,
 * and a release or an exit shrinks it to the button's own size. The time of the press is static,
 * so all instances write to the same value.
 */
#include "ui/menus/widgets/UIEnlargeButtonHitArea.h"

#include "engine/ui/RectTransform.h"

namespace Vantreel {
namespace {

/// Beyond each edge, in canvas units.
constexpr float PressedOverhang = 40.0f;

} // namespace

REFLECT(InternalHitArea, type) {}

REFLECT(UIEnlargeButtonHitArea, type) {
    type.FIELD(_HitArea);
}

void InternalHitArea::WhenEnabled() {
    Super::WhenEnabled();
    // The last sibling lies on top, so it gets the touches before the others.
    GetTransform().SetAsLastSibling();
}

void InternalHitArea::OnEnlarge() {
    CoverParent(PressedOverhang);
}

void InternalHitArea::OnShrink() {
    CoverParent(0.0f);
}

void InternalHitArea::CoverParent(float overhang) {
    RectPlacement placement;
    placement.AnchorMin = Vector2::Zero;
    placement.AnchorMax = Vector2::One;
    // With the anchors in the parent's corners, this is added to the parent's size. An overhang of
    // 40 gives 80, so a parent of 200 by 60 is covered by 280 by 140.
    placement.SizeDelta = Vector2::One * (2.0f * overhang);
    GetRectTransform().SetPlacement(placement);
}

void UIEnlargeButtonHitArea::WhenCreated() {
    if (!_HitArea) {
        _HitArea = SceneObject::Create("Zzz_HitArea", GetTransform())->AddComponent<InternalHitArea>();
    }
    _HitArea->OnShrink();
}

void UIEnlargeButtonHitArea::OnPointerDown(PointerEventData&) {
    _HitArea->OnEnlarge();
    PointerDownUnscaledTime = Time::UnscaledTime();
}

void UIEnlargeButtonHitArea::OnPointerUp(PointerEventData&) {
    _HitArea->OnShrink();
    PointerDownUnscaledTime = 0.0f;
}

void UIEnlargeButtonHitArea::OnPointerExit(PointerEventData&) {
    // The time stays, since leaving the area doesn't mean that the finger has lifted.
    _HitArea->OnShrink();
}

} // namespace Vantreel
