#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class LayoutElement;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class GameEvent;
class IslandHorde;
class UIButtonBase;
struct CollectibleReward;

/// One row of the island event feed: how long ago, an icon, a text made from the event's kind and data, a gift while
/// its reward can be claimed, and an arrow while a tap does something. A tap brings the event's place beside the feed
/// and then, by kind, opens the event's information, marks the place or opens the vote to kick.
class GameEventElement final : public UIListElement<Shared<GameEvent>>,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
    REFLECTED(GameEventElement, UIListElement<Shared<GameEvent>>);

public:
    ENUM(AltRowColorState, Dark, Alternate);
    ENUM(ShowInfo, NothingToShow, ValidReward, RaidInfo, HordeTakenCareOf, EventPosition, VoteForKickDialog);

    /// The design data that gives each kind its texts and icons.
    static constexpr std::string_view GameEventsConfigPath = "Assets/GameDesign/GameEventsConfig.asset";
    /// Pixels below the middle of the free area where a tapped event's place comes to lie.
    static constexpr float FocusOffsetY = 100;

    Ref<UIButtonBase> Button;
    /// May be missing.
    Ref<TextLabel> Date;
    Ref<TextLabel> EventText;
    Ref<Image> EventIcon;
    Ref<Image> EventIconSmall;
    /// Shown only with a secondary icon.
    Ref<Image> EventIconSmallContainer;
    Ref<Image> GiftIcon;
    Ref<Image> HighlightBG;
    Ref<Image> Arrow;
    ActivityStateProperty<AltRowColorState> State;

    void SetDirty(Shared<GameEvent> event);
    void ButtonClicked();
    /// Fades the highlight and the arrow out, then hides the highlight.
    void Deselect();
    /// After a claim: the event no longer carries a reward.
    void ClearReward();
    float PreferredHeight() const;
    /// Where the event happened on the island, if known.
    std::optional<Vector3> _EventPosition();
    ShowInfo ShouldShowEventInfo();

    const Shared<GameEvent>& GetEvent() const { return _GameEvent; }
    bool IsDirty() const { return _Dirty; }
    bool RewardCollected() const { return _RewardCollected; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void SetModel(const Shared<GameEvent>& model) override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    std::string GetPlayerName(const std::string& profileId);
    void OnPlayerNameArrived(const std::string& name);
    void InitEventElement();
    /// False, after writing the fallback text, when the event is not of the class that its kind needs.
    bool WriteText(const struct GameEventConfig* config, int& variant);
    std::string CampObjectId(const std::string& profileId) const;
    void SetMainSpriteAccordingToHorde(const IslandHorde& horde);
    const CollectibleReward* GetValidReward() const;
    void ShowRewardIcon();
    std::optional<Vector3> GetRelatedIslandObjectPosition() const;
    void SelectThisEvent();
    void OpenEventInfo(Vector2 focus);
    void OpenKickDialog() const;

    Shared<GameEvent> _GameEvent;
    bool _Dirty = false;
    std::string _RelatedIslandObjectId;
    std::optional<Vector3> _LocationPosition;
    std::optional<Vector3> _RelatedIslandObjectPosition;
    std::string _NeedRequestPlayerProfileId;
    Tween _Sequence;
    Ref<LayoutElement> _LayoutElement;
    bool _RewardCollected = false;
    ActivityState<AltRowColorState> _AltRowColorState;
};

} // namespace Vantreel
