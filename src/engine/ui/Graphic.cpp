/*
 * Supplies the fading tint of graphics and the offsets at which shadows and outlines draw their
 * copies. The tint is not advanced by any update; it is computed from the clock whenever it is
 * asked for.
 */
#include "engine/ui/Graphic.h"

#include "engine/rendering/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {

REFLECT(Graphic, type) {
    type.Requires<RectTransform>().FIELD(RaycastTarget).FIELD(_Color).FIELD(_Material);
}

REFLECT(RectMask, type) {
    type.Requires<RectTransform>();
}

REFLECT(Shadow, type) {
    type.FIELD(EffectColor).FIELD(EffectDistance);
}

REFLECT(Outline, type) {}

Color Graphic::Tint() const {
    const float now = Time::UnscaledTime();
    // A finished or zero-length fade returns here, before the interpolation would divide by its
    // length.
    return now >= _FadeEnd ? _FadeTo : Color::Lerp(_FadeFrom, _FadeTo, Math::InverseLerp(_FadeStart, _FadeEnd, now));
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Must run before the other fields change, since it evaluates the fade in progress; a new fade
    // thus continues from the present tint without a jump.
    _FadeFrom = Tint();
    _FadeTo = target;
    _FadeStart = Time::UnscaledTime();
    _FadeEnd = _FadeStart + seconds;
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(EInactive::Include);
}

std::span<const Vector2> Shadow::Directions() const {
    return {&Vector2::One, 1};
}

std::span<const Vector2> Outline::Directions() const {
    // About the square root of one half, so diagonal copies lie as far out as straight ones when
    // both distances are equal.
    constexpr float Diagonal = 0.7071f;
    static constexpr Vector2 Compass[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                                          {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};
    // The span only points at the array, which therefore has to be static.
    return Compass;
}

} // namespace Engine
