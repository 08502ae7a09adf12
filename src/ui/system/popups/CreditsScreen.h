#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class LayoutElement;
class ScrollView;
} // namespace Engine

namespace Vantreel {

/// Names those who made the game, scrolling by itself in an endless loop unless the player drags.
class CreditsScreen final : public UIMenu<CreditsScreen>, public IBeginDragHandler, public IEndDragHandler {
    REFLECTED(CreditsScreen, UIMenu<CreditsScreen>);

public:
    /// Of the scroll range, a second.
    static constexpr float ScrollingSpeedFactor = 0.014f;
    /// In the scroll view's units a second; above it the view's own movement is left alone.
    static constexpr float ScrollingVelocityThreshold = 100;

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void OnShowing() override;
    void WhenUpdated() override;

    Ref<ScrollView> _ScrollRect;
    Ref<LayoutElement> _SpacerTop;
    Ref<LayoutElement> _SpacerBottom;
    /// The player drags.
    bool _IsScrolling = false;
};

} // namespace Vantreel
