#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class LayoutElement;
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class GameEvent;
class UIList;

/// The events of one day of the feed; the minimum date marks the group of unclaimed rewards.
struct GameEventsGroupElementModel {
    std::vector<Shared<GameEvent>> Events;
    DateTime Date;

    explicit GameEventsGroupElementModel(DateTime date) : Date(date) {}
};

/// One day of the island event feed: a header above a masked list of rows. Dragging scrolls the rows first, row by
/// row down to a single one, and then the feed's own list.
class GameEventsGroupElement final : public UIListElement<GameEventsGroupElementModel> {
    REFLECTED(GameEventsGroupElement, UIListElement<GameEventsGroupElementModel>);

public:
    using Model = GameEventsGroupElementModel;

    /// Within this distance of the end of the rows, a drag asks for the next page.
    static constexpr std::int32_t PollNextEventsSpace = 1000;

    Ref<TextLabel> DateText;
    /// Clips the rows; its height is the visible row area.
    Ref<RectTransform> Mask;
    /// The rows, moved up to scroll.
    Ref<RectTransform> ScrollContent;
    /// The group's height in the feed.
    Ref<LayoutElement> LayoutElement;
    DateTime Date;
    Vector3 SnappedPos;
    /// How far the rows are scrolled up; 0 is the top.
    float ScrollPos = 0;

    void Init(DateTime date);
    void ShowAll(bool immediate);
    void HideAll(bool immediate);
    /// Scrolls the rows by the drag; true when it took the drag. Sets `pollNext` near the end of the rows.
    bool Drag(const PointerEventData& data, bool& pollNext);
    /// Scrolled this far, one row stays visible.
    float MaxScrollValue() const;
    Ref<RectTransform> DateTransform() const { return _DateTransform; }

protected:
    void SetModel(const Model& model) override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    void SetSnappedPos();
    void FitToRows();

    Ref<RectTransform> _DateTransform;
    Ref<UIList> _WidgetList;
    float _ExtraSpace = 0;
};

} // namespace Vantreel
