/*
 * Turns free scrolling into paging. A drag stops the running glide and notes the page it began
 * from. When the drag ends, the nearest page, or a neighbour after a short swipe, goes to
 * `GoToPage`, which only records where and when a glide starts; `WhenLateUpdated` then moves the
 * view until the time is up. `_TargetPage` ties these steps together and changes as soon as a
 * glide begins, not when it arrives.
 */
#include "ui/menus/HorizontalScrollSnap.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vantreel {

REFLECT(HorizontalScrollSnap, type) {
    type.FIELD(StartingScreen).FIELD(SnapSeconds).FIELD(SwipeThreshold);
}

int HorizontalScrollSnap::PageCount() const {
    const Ref<ScrollView> view = View();
    if (!view || !view->Content) {
        return 0;
    }
    int count = 0;
    for (const Ref<Transform>& child : view->Content->Children()) {
        count += child->GetSceneObject().ActiveSelf() ? 1 : 0;
    }
    return count;
}

float HorizontalScrollSnap::PositionOf(int page) const {
    const int count = PageCount();
    // The first page lies at 0 and the last at 1, so page 2 of 5 is at 2 / 4 = 0.5. A lone page
    // would divide by zero.
    return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
}

int HorizontalScrollSnap::NearestPage() const {
    const Ref<ScrollView> view = View();
    const int count = PageCount();
    if (!view || count < 2) {
        return 0;
    }
    const float position = Math::Clamp(view->HorizontalNormalizedPosition(), 0.0f, 1.0f);
    return static_cast<int>(std::lround(position * static_cast<float>(count - 1)));
}

void HorizontalScrollSnap::ResetToStartingScreen() {
    // `StartingScreen` counts from 1, pages from 0. The inner `max` keeps the upper bound at 0
    // when there are no pages, because `std::clamp` needs a range that is not reversed.
    _TargetPage = std::clamp(StartingScreen - 1, 0, std::max(0, PageCount() - 1));
    _IsGliding = false;
    if (const Ref<ScrollView> view = View()) {
        view->StopMovement();
        view->SetHorizontalNormalizedPosition(PositionOf(_TargetPage));
    }
}

void HorizontalScrollSnap::GoToPage(int page) {
    const Ref<ScrollView> view = View();
    if (!view) {
        return;
    }
    _TargetPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    view->StopMovement();
    _GlideFrom = view->HorizontalNormalizedPosition();
    _GlideTime = 0.0f;
    _IsGliding = true;
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
    _PageAtDragStart = _TargetPage;
    _IsGliding = false;
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
    const Ref<ScrollView> view = View();
    const int count = PageCount();
    int page = NearestPage();
    if (view && count > 1 && page == _PageAtDragStart) {
        // A short swipe still turns the page when it went far enough.
        const float moved =
            (view->HorizontalNormalizedPosition() - PositionOf(_PageAtDragStart)) * static_cast<float>(count - 1);
        if (std::abs(moved) >= SwipeThreshold) {
            // With 5 pages, a drag from page 1 (0.25) to 0.30 moved 0.05 * 4 = 0.2 pages, which
            // passes the default 0.15 and gives page 2. A step past either end is clamped by
            // `GoToPage`.
            page += moved > 0.0f ? 1 : -1;
        }
    }
    GoToPage(page);
    if (_TargetPage != _PageAtDragStart && SwipeCallback) {
        SwipeCallback();
    }
}

void HorizontalScrollSnap::WhenLateUpdated() {
    if (!_IsGliding) {
        return;
    }
    const Ref<ScrollView> view = View();
    if (!view || view->IsDragging()) {
        _IsGliding = false;
        return;
    }
    _GlideTime += Time::UnscaledDeltaTime();
    const float share = SnapSeconds > 0.0f ? Math::Clamp(_GlideTime / SnapSeconds, 0.0f, 1.0f) : 1.0f;
    // Fast at first, then slowing: half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
    const float eased = 1.0f - (1.0f - share) * (1.0f - share);
    view->SetHorizontalNormalizedPosition(Math::Lerp(_GlideFrom, PositionOf(_TargetPage), eased));
    _IsGliding = share < 1.0f;
}

} // namespace Vantreel
