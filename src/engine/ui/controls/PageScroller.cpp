/*
 * Lets a horizontal scroll view settle on one of several pages. Everything steers by the current
 * index: callers and the end of a drag choose it, and an update without a drag eases the scroll
 * view towards the position that belongs to it. Ending a drag also sets a flag that makes the
 * update announce the page once more when the glide arrives.
 */
#include "engine/ui/controls/PageScroller.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// The distance to the page falls to a third in this time.
constexpr float GlideSeconds = 0.08f;
/// Canvas units.
constexpr float RestDistance = 0.5f;

} // namespace

REFLECT(PageScroller, type) {
    type.Requires<ScrollView>()
        .FIELD(StartScreen)
        .FIELD(SwipeDistance)
        .FIELD(OnSwipeStarted)
        .FIELD(OnSelected)
        .FIELD(OnUnselected);
}

int PageScroller::PageCount() const {
    const Ref<RectTransform> content = View().Content;
    const auto isActive = [](const Transform* child) { return child->GetSceneObject().ActiveSelf(); };
    return content ? static_cast<int>(std::ranges::count_if(content->ChildrenInPlace(), isActive)) : 0;
}

void PageScroller::ScrollToIndex(int index) {
    _WasDirected = true;
    // The index changes before the events run, so their handlers already read the new page.
    const int previous = std::exchange(_CurrentIndex, Math::Clamp(index, 0, LastIndex()));
    if (previous != _CurrentIndex) {
        OnUnselected.Invoke(*this, previous);
    }
    if (PageCount() > 0) {
        OnSelected.Invoke(*this, _CurrentIndex);
    }
}

void PageScroller::Reset(bool force) {
    ScrollToIndex(StartScreen - 1);
    // The pages may get their sizes only later in the frame, so the next update jumps once more.
    _Jumps = force;
    if (force) {
        View().SetHorizontalNormalizedPosition(RestingPosition());
    }
}

void PageScroller::OnBeginDrag(PointerEventData&) {
    _AwaitsRest = false;
    OnSwipeStarted.Invoke(*this);
}

void PageScroller::OnEndDrag(PointerEventData& event) {
    const auto canvas = GetComponentInParent<Canvas>();
    // Screen pixels become canvas units here: 160 pixels at a scale of 2 are a swipe of 80.
    const float swipe = (event.Position - event.PressPosition).x / (canvas ? canvas->ScaleFactor() : 1);
    int index = _CurrentIndex;
    // Content that fits reads position 0, which would round to the first page, so the current
    // index stands.
    if (View().HiddenLength(0) > 0) {
        index = Math::RoundToInt(View().HorizontalNormalizedPosition() * static_cast<float>(LastIndex()));
    }
    if (swipe <= -SwipeDistance) {
        // From page 1, a short swipe that leaves page 1 nearest gives 2, while a long drag to page
        // 3 keeps 3.
        index = std::max(index, _CurrentIndex + 1);
    } else if (swipe >= SwipeDistance) {
        index = std::min(index, _CurrentIndex - 1);
    }
    _AwaitsRest = true;
    ScrollToIndex(index);
}

void PageScroller::WhenCreated() {
    // A page chosen before creation is kept instead of the start page.
    if (!_WasDirected) {
        _CurrentIndex = std::max(0, StartScreen - 1);
        _Jumps = true;
    }
}

void PageScroller::WhenUpdated() {
    ScrollView& view = View();
    if (view.IsDragging()) {
        return;
    }
    const float target = RestingPosition();
    const float remaining = view.HorizontalNormalizedPosition() - target;
    // The exchange stands first, because a short circuit would otherwise leave the jump pending.
    const bool arrives = std::exchange(_Jumps, false) || std::abs(remaining) * view.HiddenLength(0) < RestDistance;
    // The decay does not depend on the frame rate: two frames of 0.04 seconds keep 0.61 each,
    // together the 0.37 that one of 0.08 keeps.
    const float kept = arrives ? 0 : std::exp(-Time::UnscaledDeltaTime() / GlideSeconds);
    view.SetHorizontalNormalizedPosition(target + remaining * kept);
    if (arrives && std::exchange(_AwaitsRest, false) && PageCount() > 0) {
        OnSelected.Invoke(*this, _CurrentIndex);
    }
}

float PageScroller::RestingPosition() const {
    return Math::InverseLerp(0, static_cast<float>(LastIndex()), static_cast<float>(_CurrentIndex));
}

} // namespace Engine
