#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

/// Turns a horizontal scroll view on the same object into pages: its content's active children, one a screen. A swipe
/// moves at most one page on, and the view glides to the page's place when it is let go.
class HorizontalScrollSnap final : public UIBase, public IBeginDragHandler, public IEndDragHandler {
    REFLECTED(HorizontalScrollSnap, UIBase);

public:
    /// The page shown at the start, counted from 1.
    int StartingScreen = 1;
    /// Seconds of unscaled time that the glide to a page takes.
    float SnapSeconds = 0.25f;
    /// The share of a page that a drag must cover to move on to the next one.
    float SwipeThreshold = 0.15f;
    /// After a swipe that changed the page.
    Callback<void()> SwipeCallback;

    /// The page in view, or that the view glides to, counted from 0.
    int CurrentPage() const { return _TargetPage; }
    int PageCount() const;
    /// Moves to the starting screen at once.
    void ResetToStartingScreen();
    /// Glides to a page, counted from 0.
    void GoToPage(int page);

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void WhenLateUpdated() override;
    float PositionOf(int page) const;
    /// The page nearest to the view's present place.
    int NearestPage() const;
    Ref<ScrollView> View() const { return GetComponent<ScrollView>(); }

    int _TargetPage = 0;
    int _PageAtDragStart = 0;
    bool _IsGliding = false;
    float _GlideFrom = 0.0f;
    float _GlideTime = 0.0f;
};

} // namespace Vantreel
