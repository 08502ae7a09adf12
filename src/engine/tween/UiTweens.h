/*
 * Offers ready-made tweens for the alpha, colour, fill, position and size of UI components, so
 * that callers need not supply accessors themselves.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

// The group clamps what it is given, so an overshooting ease stays within 0..1.
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
/// Images and labels are graphics.
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color color, float seconds);
Tween Fill(Ref<Image> target, float amount, float seconds);

Tween MoveAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float seconds);
// Animates z as well, which `MoveAnchored` does not set.
Tween MoveAnchored3D(Ref<RectTransform> target, Vector3 anchoredPosition, float seconds);
Tween JumpAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float height, int jumps, float seconds);
Tween Resize(Ref<RectTransform> target, Vector2 sizeDelta, float seconds);

} // namespace Engine::Tweens
