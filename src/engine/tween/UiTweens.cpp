/*
 * Builds tweens for UI components by pairing a getter and a setter of the target and handing both
 * to the general factories. Single floats go through `FloatOf`, while two-dimensional rectangle
 * values go through `Getter` and `Setter`, which convert to and from `Vector3`. The closures hold
 * their own copy of the `Ref`, so they do not depend on the caller's variables.
 */
#include "engine/tween/UiTweens.h"

namespace Engine::Tweens {

namespace {

// `bind_front` stores the `Ref` as the object argument, and each call then dereferences it to
// reach the member function.
template <class T>
Tween FloatOf(Ref<T> target, float (T::*get)() const, void (T::*set)(float), float end, float seconds) {
    return Float(target, std::bind_front(get, target), std::bind_front(set, target), end, seconds);
}

auto Getter(Ref<RectTransform> target, Vector2 (RectTransform::*get)() const) {
    return [=] { return Vector3((*target.*get)()); };
}

// The z that a vector tween computes is dropped here, so only x and y reach the rectangle.
auto Setter(Ref<RectTransform> target, void (RectTransform::*set)(Vector2)) {
    return [=](Vector3 value) { (*target.*set)(value.XY()); };
}

} // namespace

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return FloatOf(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

// Animates the graphic's own colour, not the tint that `CrossFadeColor` drives, so the two
// multiply instead of overwriting each other.
Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
    return FloatOf(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> target, Color color, float seconds) {
    // Five arguments select the general overload, so this does not call itself.
    return Tint(target, std::bind_front(&Graphic::GetColor, target), std::bind_front(&Graphic::SetColor, target), color,
                seconds);
}

Tween Fill(Ref<Image> target, float amount, float seconds) {
    // An ease that overshoots still shows 0..1, since `SetFillAmount` clamps.
    return FloatOf(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MoveAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float seconds) {
    return Vector(target, Getter(target, &RectTransform::AnchoredPosition),
                  Setter(target, &RectTransform::SetAnchoredPosition), Vector3(anchoredPosition), seconds);
}

Tween MoveAnchored3D(Ref<RectTransform> target, Vector3 anchoredPosition, float seconds) {
    // The accessors already use `Vector3`, so no adapter is needed and z is animated too.
    return Vector(target, std::bind_front(&RectTransform::AnchoredPosition3D, target),
                  std::bind_front(&RectTransform::SetAnchoredPosition3D, target), anchoredPosition, seconds);
}

Tween JumpAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float height, int jumps, float seconds) {
    return Jump(target, Getter(target, &RectTransform::AnchoredPosition),
                Setter(target, &RectTransform::SetAnchoredPosition), Vector3(anchoredPosition), height, jumps, seconds);
}

Tween Resize(Ref<RectTransform> target, Vector2 sizeDelta, float seconds) {
    return Vector(target, Getter(target, &RectTransform::SizeDelta), Setter(target, &RectTransform::SetSizeDelta),
                  Vector3(sizeDelta), seconds);
}

} // namespace Engine::Tweens
