#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "framework/effects/EffectHandle.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class RectTransform;
class VerticalLayoutGroup;
} // namespace Engine

namespace Vantreel {

class GameEvent;
class GameEventElement;
class GameEventsGroupElement;
class IslandEvent;
class PlayerCampRaidEvent;
struct RequestBusyChangedSignal;
class UIList;

/// The feed of the island's events beside the map: the player's unclaimed rewards in a group of their own, then the
/// events by calendar day. It keeps, per island and in the server savegame, the time of the newest event that the
/// player has seen, counts the newer ones for the island HUD's badge, and asks for older pages when scrolled to the
/// end.
class GameEventsUI final : public UIMenu<GameEventsUI, std::vector<Shared<IslandEvent>>>,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    REFLECTED(GameEventsUI, UIMenu<GameEventsUI, std::vector<Shared<IslandEvent>>>);

public:
    using Model = std::vector<Shared<IslandEvent>>;

    // Server savegame keys of the seen time.
    static constexpr std::string_view LastReceivedEventsIslandIdKey = "LastReceivedEventsIslandId";
    static constexpr std::string_view LastReceivedEventsUIKey = "LastReceivedEventsUI";
    /// Seconds of server time for which a raid on another player's camp lights its fire.
    static constexpr double OtherCampRaidFireSeconds = 90;

    /// The panel that slides in and out.
    Ref<RectTransform> TweenTarget;
    /// Shown while an island event request runs.
    Ref<SceneObject> PendingEventRequest;
    /// The height of one row, measured from the first one shown.
    std::optional<float> EventHeight;

    /// Counts the unseen events and hands the count to the island HUD.
    void UpdateNewEventsNotification();
    /// Merges the player's events into `eventList`, groups everything by day and shows the groups.
    void UpdateEventsUI(std::vector<Shared<GameEvent>>& eventList);
    void SelectEvent(Ref<GameEventElement> element);
    void DeselectCurrentSelected();
    void ShowEventLocation(Vector3 position);
    /// The screen point in the middle of the area right of the panel, `yOffset` pixels below the vertical middle.
    Vector2 GetFreeSpaceCenterPosition(float yOffset) const;

    // Measured once, from the first row and the first group shown.
    void InitEventHeight(const GameEventElement& row);
    void InitDayHeight(const GameEventsGroupElement& group);
    /// Keeps the outer list between its first and last group, and its rest position on a whole group.
    void SetScrollPos(float scrollPos);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Ref<GameEventElement> SelectedEvent() const { return _SelectedEvent; }
    const std::vector<Shared<GameEvent>>& ShownEvents() const { return _Events; }
    int NewEvents() const { return _NewEvents; }
    DateTime TimeOfLastSeenEvent() const { return _TimeOfLastSeenEvent; }
    float ScrollPos() const { return _ScrollPos; }
    Vector3 SnappedPos() const { return _SnappedPos; }
    /// The height of a collapsed group, the outer list's step; 0 until the rows and groups are measured.
    float CollapsedGroupHeight() const;
    std::vector<Ref<GameEventsGroupElement>> Groups() const;

protected:
    void OnShowing(const Model& model) override;
    void OnHiding() override;
    Tween PlayShowTween() override;
    Tween PlayHideTween() override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void FetchTimeOfLastSeenEvents();
    void ShowRaidFireAtCamp(const PlayerCampRaidEvent& raid) const;
    bool _IsEventRequestPending();
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    void RequestNextPageSuccess(const std::vector<Shared<IslandEvent>>& eventList);
    void InitTween();
    void EaseContent();

    Ref<RectTransform> _ScrollContent;
    Ref<UIList> _WidgetList;
    Ref<VerticalLayoutGroup> _LayoutGroup;
    EffectHandle _LocationMarkerHandle;
    Ref<GameEventElement> _SelectedEvent;
    bool _WasEventRequestPending = false;
    std::vector<Shared<GameEvent>> _Events;
    std::optional<float> _DayHeight;
    float _Spacing = 0;
    Vector3 _SnappedPos;
    float _ScrollPos = 0;
    DateTime _TimeOfLastSeenEvent;
    std::int32_t _NewEvents = 0;
    Vector2 _VisiblePos;
    Vector2 _HiddenPos;
    bool _InitializedTween = false;
};

} // namespace Vantreel
