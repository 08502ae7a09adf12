/*
 * Keeps two static tables indexed by arrow id: the registered arrow, and whether that id is wanted
 * visible. Showing or hiding writes the wish even when no arrow is registered, and an arrow that
 * is created or registered later reads it back. Activating an arrow starts an endless bounce from
 * its stored rest position, and hiding it ends that tween. The same rest position feeds the screen
 * rectangle that covers the whole movement.
 */
#include "tutorial/TutorialArrow.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/core/ResetStatics.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(TutorialArrow, type) {
    type.FIELD(ArrowId)
        .FIELD(RegisterArrow)
        .FIELD(DefaultVisibility)
        .FIELD(BounceDistance)
        .FIELD(BounceTime)
        .FIELD(_LoopType)
        .FIELD(TweenTarget)
        .FIELD(HintText);
}

// Without this reset the static tables would carry arrows and wishes over an application restart.
RESET_STATIC(ApplicationRestart, TutorialArrow::OnReset);

namespace {

/// The table index of an id; none for an id outside the tables, such as `Count` or a number from damaged content.
std::optional<std::size_t> IndexOf(TutorialArrowId id, std::size_t tableSize) {
    // The signed value lets a negative id be caught before the conversion to `std::size_t`. With
    // 48 entries, 47 passes and 48 does not.
    const int index = ToInt(id);
    if (index < 0 || static_cast<std::size_t>(index) >= tableSize) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

} // namespace

void TutorialArrow::OnReset() {
    _TutorialArrows.fill(nullptr);
    _IsVisible.fill(false);
}

void TutorialArrow::ShowArrow(TutorialArrowId id, Ref<LocalizeTextAsset> hintText) {
    const std::optional<std::size_t> index = IndexOf(id, TableSize);
    // `Arrow_Invalid` lies inside the table range, so the bounds test alone would let it through.
    if (id == TutorialArrowId::Arrow_Invalid || !index) {
        return;
    }
    if (const Ref<TutorialArrow> arrow = _TutorialArrows[*index]) {
        if (hintText) {
            for (const Ref<LocalizeTextAssigner>& label : arrow->HintText) {
                if (label) {
                    label->SetLoca(hintText);
                }
            }
        }
        // An arrow that is already active keeps its running bounce; showing it again at most
        // changes the hint text.
        if (!arrow->GetSceneObject().ActiveSelf()) {
            arrow->GetSceneObject().SetActive(true);
            arrow->StartMoving();
        }
    }
    _IsVisible[*index] = true;
}

void TutorialArrow::HideArrow(TutorialArrowId id) {
    const std::optional<std::size_t> index = IndexOf(id, TableSize);
    if (!index) {
        return;
    }
    if (const Ref<TutorialArrow> arrow = _TutorialArrows[*index]; arrow && arrow->GetSceneObject().ActiveSelf()) {
        arrow->StopMoving();
        arrow->GetSceneObject().SetActive(false);
    }
    _IsVisible[*index] = false;
}

void TutorialArrow::HideAll(TutorialArrowId ignore) {
    for (std::size_t index = 0; index < TableSize; ++index) {
        const auto id = static_cast<TutorialArrowId>(index);
        if (id != ignore) {
            HideArrow(id);
        }
    }
}

bool TutorialArrow::IsVisible(TutorialArrowId id) {
    const std::optional<std::size_t> index = IndexOf(id, TableSize);
    return index && _IsVisible[*index];
}

Ref<TutorialArrow> TutorialArrow::Registered(TutorialArrowId id) {
    const std::optional<std::size_t> index = IndexOf(id, TableSize);
    return index ? _TutorialArrows[*index] : nullptr;
}

void TutorialArrow::WhenCreated() {
    const std::optional<std::size_t> index = IndexOf(ArrowId, TableSize);
    if (RegisterArrow && index) {
        _TutorialArrows[*index] = this;
        // A show requested before creation survives a false default, while a true default
        // overrides an earlier hide.
        _IsVisible[*index] = _IsVisible[*index] || DefaultVisibility;
    }
    // Switched off first because `ShowArrow` starts the bounce only on an inactive object; an
    // arrow authored as active would otherwise stay still.
    GetSceneObject().SetActive(false);
    if (IsVisible(ArrowId)) {
        ShowArrow(ArrowId);
    }
}

void TutorialArrow::Register(TutorialArrowId id) {
    ArrowId = id;
    const std::optional<std::size_t> index = IndexOf(id, TableSize);
    if (!index) {
        return;
    }
    _TutorialArrows[*index] = this;
    // Only the stored wish counts here; `DefaultVisibility` plays no part, unlike at creation.
    if (_IsVisible[*index]) {
        ShowArrow(id);
    } else {
        HideArrow(id);
    }
}

std::optional<Rect> TutorialArrow::ScreenRectOverItsMovement() const {
    if (const Ref<RectTransform> rect = MovingObject().GetComponent<RectTransform>()) {
        // The width is the divisor below, so an arrow without a positive width has no rectangle.
        if (rect->GetRect().width <= 0) {
            return std::nullopt;
        }
        const Rect now = RectUtility::ScreenRect(*rect);
        const float pixelsPerUnit = now.width / rect->GetRect().width;
        // Works back from the current place to the rest position. Example: 100 units drawn 200
        // pixels wide give 2 pixels per unit; an arrow now 10 units right of rest, with a bounce
        // of 30 units to the right, rests 20 pixels left of `now` and turns 60 pixels right of
        // that, so the result is 260 pixels wide.
        const Vector2 rest =
            now.Min() + (originalPos.value_or(rect->AnchoredPosition()) - rect->AnchoredPosition()) * pixelsPerUnit;
        const Vector2 away = rest + BounceDistance * pixelsPerUnit;
        // Both points are minimum corners, so the size is added once, to the larger of them.
        return Rect::FromMinMax(Vector2::Min(rest, away), Vector2::Max(rest, away) + now.Size());
    }
    // A world arrow is seen through the main camera, from where it rests to where it bounces.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 now = MovingObject().GetTransform().Position();
    // Before the first movement no rest position is stored, and the current position serves as
    // rest.
    const Vector3 rest = originalPos3d.value_or(now);
    // Relative to the current position, because the renderer bounds below are taken where the
    // arrow is now.
    const std::array offsets{rest - now, rest + Vector3(BounceDistance.x, BounceDistance.y, 0) - now};
    std::optional<Rect> seen;
    for (const Ref<Renderer>& part : MovingObject().GetTransform().GetComponentsInChildren<Renderer>()) {
        const Bounds box = part->GetBounds();
        for (const Vector3& offset : offsets) {
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of `corner` choose max or min for each axis: corner 5 is binary
                // 101, so max x, min y and max z.
                const Vector3 point{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                                    corner & 4 ? box.Max().z : box.Min().z};
                const Vector3 onScreen = camera->WorldToScreenPoint(point + offset);
                // Points behind the camera would project to misleading places, so they are
                // dropped. If no point is in front, `seen` stays empty.
                if (onScreen.z <= 0) {
                    continue;
                }
                const Rect dot(onScreen.x, onScreen.y, 0, 0);
                seen =
                    seen ? Rect::FromMinMax(Vector2::Min(seen->Min(), dot.Min()), Vector2::Max(seen->Max(), dot.Max()))
                         : dot;
            }
        }
    }
    return seen;
}

SceneObject& TutorialArrow::MovingObject() const {
    return TweenTarget ? *TweenTarget : GetSceneObject();
}

void TutorialArrow::StartMoving() {
    if (BounceDistance == Vector2::Zero) {
        return;
    }
    SceneObject& moving = MovingObject();
    // Ended before the rest position is read or restored, so that two tweens do not drive the
    // object at once.
    _Movement.Kill(true);
    if (const Ref<RectTransform> rect = moving.GetComponent<RectTransform>()) {
        // Only the first start reads the position. Later starts put the object back, since reading
        // it again away from rest would let the rest point drift.
        if (originalPos) {
            rect->SetAnchoredPosition(*originalPos);
        } else {
            originalPos = rect->AnchoredPosition();
        }
        _Movement = Tweens::MoveAnchored(rect, *originalPos + BounceDistance, BounceTime);
    } else {
        Transform& transform = moving.GetTransform();
        if (originalPos3d) {
            transform.SetPosition(*originalPos3d);
        } else {
            originalPos3d = transform.Position();
        }
        _Movement =
            Tweens::Move(&transform, *originalPos3d + Vector3(BounceDistance.x, BounceDistance.y, 0.0f), BounceTime);
    }
    // Unscaled time lets the bounce go on while game time is slowed or stopped.
    _Movement.SetLoops(Tween::Endless, _LoopType).SetUnscaled();
}

void TutorialArrow::StopMoving() {
    if (BounceDistance != Vector2::Zero) {
        _Movement.Kill(true);
    }
}

void TutorialArrow::SetAnchoredPosition(Vector2 position) {
    // Replaces the stored rest position, so the next start begins here and not at the position
    // first read.
    originalPos = position;
    if (const Ref<RectTransform> rect = MovingObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    }
}

void TutorialArrow::SetBounceDir(Vector2 distance) {
    BounceDistance = distance;
}

} // namespace Vantreel
