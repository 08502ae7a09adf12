/*
 * Moves the content behind the viewport by finger, by code or by its own momentum. During a drag
 * the drag handler places the content and the late update only measures its speed; afterwards the
 * late update lets it glide or spring back with that speed. Both axes share the same code, 0 for
 * horizontal and 1 for vertical, and take their limits from a range that is computed afresh from
 * the current layout. The late update ends by comparing the content with its last place and size,
 * which decides whether the change event fires.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float SpringSeconds = 0.1f;
/// How much of a pull past the end the content follows at first.
constexpr float Give = 0.55f;
/// How fast the measured speed of a drag follows the finger, per second.
constexpr float VelocityResponse = 10;
/// Canvas units a second, and canvas units.
constexpr float RestSpeed = 1;
constexpr float RestDistance = 0.01f;

/// The further the pull, the less the content follows; never further than the view is long.
float Stretch(float pull, float viewLength) {
    // A pull of 100 in a view of 100 moves the content 55 / 1.55, about 35; an endless pull would
    // approach 100.
    return viewLength > 0 ? pull * Give / (1 + std::abs(pull) * Give / viewLength) : 0;
}

} // namespace

REFLECT(ScrollView, type) {
    type.Requires<RectTransform>()
        .FIELD(Content)
        .FIELD(Viewport)
        .FIELD(Horizontal)
        .FIELD(Vertical)
        .FIELD(Elastic)
        .FIELD(Inertia)
        .FIELD(DecelerationRate)
        .FIELD(OnValueChanged);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetPositionAlong(0, position.x);
    SetPositionAlong(1, position.y);
}

void ScrollView::OnPossibleDrag(PointerEventData&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
    const auto point = PointInView(event);
    if (point && Content && IsActiveAndEnabled()) {
        _IsDragging = true;
        _FingerId = event.FingerId;
        // Keeping this offset leaves the content where it was gripped instead of jumping to the
        // finger.
        _GripOffset = Content->AnchoredPosition() - *point;
    }
}

void ScrollView::OnDrag(PointerEventData& event) {
    const auto point = PointInView(event);
    if (!_IsDragging || event.FingerId != _FingerId || !point || !Content) {
        return;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            const float wanted = (*point + _GripOffset)[axis];
            // Only the part of the pull beyond the range is damped; within it the content follows
            // the finger exactly.
            const float allowed = RangeAlong(axis).Clamp(wanted);
            MoveContent(axis, allowed + (Elastic ? Stretch(wanted - allowed, View().Size()[axis]) : 0));
        }
    }
}

void ScrollView::OnEndDrag(PointerEventData& event) {
    // Another finger's release leaves the drag running.
    _IsDragging = _IsDragging && event.FingerId != _FingerId;
}

void ScrollView::WhenLateUpdated() {
    const float seconds = Time::UnscaledDeltaTime();
    // A frame without time would divide by zero in the speed below.
    if (!Content || seconds <= 0) {
        return;
    }
    Layout::RebuildDirty();
    // An element that was passing a drag on may have gone before the drag's end.
    _IsDragging = _IsDragging && Input::IsFingerDown(_FingerId);
    if (_IsDragging) {
        // The last content still holds the previous late update's place, because it is replaced
        // only in AnnounceChange, after this.
        const Vector2 speed = (Content->AnchoredPosition() - _LastContent.Min()) / seconds;
        _Velocity = Inertia ? Vector2::Lerp(_Velocity, speed, seconds * VelocityResponse) : Vector2();
    } else {
        Glide(0, seconds);
        Glide(1, seconds);
    }
    AnnounceChange();
}

void ScrollView::WhenDisabled() {
    _IsDragging = false;
    StopMovement();
}

// Works in the viewport's space: the gap between the content's low edge and the edge it should
// rest at, added to the anchored position, gives the start whatever the anchors are. Content of
// 300 in a view of 100 has a length of 200. Content of 60 in the same view has a length of 0 and
// 40 units to spare; a pivot of 1 puts all 40 below it, so it keeps to the high edge.
ScrollView::Range ScrollView::RangeAlong(int axis) const {
    if (!Content) {
        return {};
    }
    const Rect view = View().GetRect();
    const float scale = Content->LocalScale()[axis];
    const float lowEdge = Content->LocalPosition()[axis] + Content->GetRect().Min()[axis] * scale;
    const float excess = Content->Size()[axis] * scale - view.Size()[axis];
    const float restingEdge = view.Min()[axis] + std::max(0.0f, -excess) * Content->Pivot()[axis];
    return {.Start = Content->AnchoredPosition()[axis] + restingEdge - lowEdge, .Length = std::max(0.0f, excess)};
}

float ScrollView::PositionAlong(int axis) const {
    Layout::RebuildDirty();
    const Range range = RangeAlong(axis);
    // Returning here also avoids a division by a length of nearly zero.
    if (range.Length <= RestDistance) {
        return static_cast<float>(axis);
    }
    // With a start of 0 and a length of 200, an anchored position of -50 reads 0.25.
    return (range.Start - Content->AnchoredPosition()[axis]) / range.Length;
}

void ScrollView::SetPositionAlong(int axis, float position) {
    if (!Content || !Scrolls(axis) || !std::isfinite(position)) {
        return;
    }
    Layout::RebuildDirty();
    const Range range = RangeAlong(axis);
    MoveContent(axis, range.Start - position * range.Length);
    // Leftover speed would carry the content away from the place just set.
    _Velocity[axis] = 0;
}

void ScrollView::MoveContent(int axis, float position) const {
    Vector2 anchored = Content->AnchoredPosition();
    anchored[axis] = position;
    Content->SetAnchoredPosition(anchored);
}

std::optional<Vector2> ScrollView::PointInView(const PointerEventData& event) const {
    return RectUtility::ScreenPointToLocalPoint(View(), event.Position, RectUtility::CameraOf(View()));
}

void ScrollView::Glide(int axis, float seconds) {
    if (!Scrolls(axis)) {
        return;
    }
    const Range range = RangeAlong(axis);
    float& speed = _Velocity[axis];
    float position = Content->AnchoredPosition()[axis];
    // Past an end the spring takes over from the glide and carries the same speed on.
    if (Elastic && std::abs(range.Clamp(position) - position) > RestDistance) {
        position = Math::SmoothDamp(position, range.Clamp(position), speed, SpringSeconds, Math::Infinity, seconds);
    } else {
        // The power makes the rate hold for a whole second: at 0.135, half a second keeps about
        // 0.37 of the speed.
        speed = Inertia && std::abs(speed) > RestSpeed ? speed * std::pow(DecelerationRate, seconds) : 0;
        position += speed * seconds;
    }
    // Inelastic content stops dead at its end, while elastic content may overshoot and is pulled
    // back from the next late update on.
    if (!Elastic && std::abs(range.Clamp(position) - position) > RestDistance) {
        position = range.Clamp(position);
        speed = 0;
    }
    MoveContent(axis, position);
}

void ScrollView::AnnounceChange() {
    const Rect content(Content->AnchoredPosition(), Content->Size());
    // The new state is stored before the event, so a move made by a handler counts as a change in
    // the next late update.
    if (std::exchange(_LastContent, content) != content) {
        OnValueChanged.Invoke(*this, NormalizedPosition());
    }
}

} // namespace Engine
