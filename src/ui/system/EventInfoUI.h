#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class GameEvent;
class GameEventElement;

/// The event that the panel explains, and where it opens.
struct EventInfoUIModel {
    /// The screen point beside the feed that the panel is anchored to.
    Vector2 Position;
    Shared<GameEvent> Event;
    /// The tapped row, whose icon the panel shows and whose reward it clears after a claim.
    Ref<GameEventElement> UIElement;
};

/// The small panel beside the island event feed that explains a raid or offers to claim a reward.
class EventInfoUI final : public UIMenu<EventInfoUI, EventInfoUIModel> {
    REFLECTED(EventInfoUI, UIMenu<EventInfoUI, EventInfoUIModel>);

public:
    using Model = EventInfoUIModel;

protected:
    void OnShowing(const Model& model) override;
};

} // namespace Vantreel
