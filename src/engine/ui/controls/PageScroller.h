#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace Engine {

/// Makes the horizontal scroll view on its object come to rest on a page. The pages are the content's active children,
/// spread evenly from one end to the other.
class PageScroller final : public UIBehaviour, public IBeginDragHandler, public IEndDragHandler {
    REFLECTED(PageScroller, UIBehaviour);

public:
    /// The page it begins on and is reset to, counted from 1.
    int StartScreen = 1;
    /// A drag of this many canvas units turns the page, even if the old one is still the nearest.
    float SwipeDistance = 80;

    UIEvent<> OnSwipeStarted;
    /// With the index of the page that was chosen. After a swipe it comes twice: on letting go and on coming to rest.
    UIEvent<int> OnSelected;
    UIEvent<int> OnUnselected;

    /// Counted from 0.
    int CurrentIndex() const { return _CurrentIndex; }
    int PageCount() const;

    /// Selects the page and glides there. An index past either end means that end.
    void ScrollToIndex(int index);
    /// Selects the start page and goes there, with `force` at once.
    void Reset(bool force);

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    ScrollView& View() const { return *GetComponent<ScrollView>(); }
    int LastIndex() const { return std::max(0, PageCount() - 1); }
    float RestingPosition() const;

    int _CurrentIndex = 0;
    bool _WasDirected = false;
    bool _Jumps = false;
    bool _AwaitsRest = false;
};

} // namespace Engine
