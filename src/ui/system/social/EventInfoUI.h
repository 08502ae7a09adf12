#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/profile/PlayerState.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class GameEvent;
class GameEventElement;
class PlayerCampRaidEvent;
class PlayerEvent;
class UIButton;
class UIList;
struct RequestBusyChangedSignal;

/// The event that the info panel explains, and where.
struct EventInfoUIModel {
    /// On the feed's canvas, in screen pixels: where the panel is anchored.
    Vector2 Position;
    Shared<GameEvent> Event;
    /// The tapped row of the feed.
    Ref<GameEventElement> UIElement;
};

/// Explains one event of the island feed beside it: what a raid took from a camp, or a reward that waits, which it
/// claims.
class EventInfoUI final : public UIMenu<EventInfoUI, EventInfoUIModel> {
    REFLECTED(EventInfoUI, UIMenu<EventInfoUI, EventInfoUIModel>);

public:
    using Model = EventInfoUIModel;
    ENUM(UIStates, CompanionReward = 0, Raid = 1, BossHordeReward = 2, Invalid = 3, Count = 3);

    /// Moved next to the tapped row.
    Ref<RectTransform> Anchor;
    Ref<Image> EventImage;
    Ref<TextLabel> Title;
    Ref<TextLabel> Text;
    Ref<TextLabel> ResourceListText;
    Ref<TextLabel> TimeAgo;
    Ref<UIButton> ClaimRewardButton;
    Ref<UIList> RewardList;
    Ref<UIList> RaidedList;
    ActivityStateProperty<UIStates> State;

    /// Closes the panel if it shows exactly that event.
    static void CloseForEvent(const Shared<GameEvent>& event);

    void ClaimRewardClicked();

    void Close() override;

    UIStates Layout() const { return _State.State(); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnShowing(const Model& model) override;
    void OnHiding() override;

    /// The claim's request is under way.
    bool RequestPending() const;
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    void ShowRaid(const PlayerCampRaidEvent& raid);
    void DescribeRaid(const std::string& playerName, bool survivorsRaided, int level) const;
    void ShowReward(const PlayerEvent& event);
    void DescribeReward(const std::string& playerName, bool isCompanionReward) const;
    void AskForName(std::string playerId, Callback<void(const std::string&)> onName);
    void RequestPlayerName();
    void OnRewardCollected(Shared<GameEvent> event);

    DateTime _TimeStamp;
    std::optional<CollectibleReward> _Reward;
    bool _NeedRequestPlayerName = false;
    std::string _PlayerId;
    Callback<void(const std::string&)> _RequestSuccess;
    ActivityState<UIStates> _State;
};

} // namespace Vantreel
