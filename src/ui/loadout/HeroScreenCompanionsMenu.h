#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/profile/AvailableCompanions.h"
#include "ui/loadout/HeroCompanionListElement.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class PageScroller;
class TextLabel;
} // namespace Engine

namespace Vantreel {

struct ErrorResponse;
class PlayerHeroSetup;
class UIButton;
struct RequestBusyChangedSignal;

/// The setup whose companion the picker chooses; the opener owns it.
struct HeroScreenCompanionsMenuModel {
    Shared<PlayerHeroSetup> LocalSetup{};
};

/// The choice of the companion who joins the next fight: friends' heroes, other players' heroes and the player's own,
/// one card each on a snapping list. The card in the centre goes straight into the setup; select saves it.
class HeroScreenCompanionsMenu final
    : public PlayerProfileSensitiveMenu<HeroScreenCompanionsMenu, HeroScreenCompanionsMenuModel> {
    REFLECTED(HeroScreenCompanionsMenu,
              PlayerProfileSensitiveMenu<HeroScreenCompanionsMenu, HeroScreenCompanionsMenuModel>);

public:
    using DataModel = HeroScreenCompanionsMenuModel;

    ENUM(EState, NoCompanions, HasCompanions);
    ENUM(EToggleReplayFeature, Enabled, Disabled, NotSupported);

    Ref<UIButton> SelectButton;
    /// Its object also carries the snapping scroll.
    Ref<UIList> CompanionsList;
    /// Not driven by the picker.
    Ref<TextLabel> _LoadoutPowerAmount;
    ActivityStateProperty<EToggleReplayFeature> VideoReplayFeatureToggle;
    ActivityStateProperty<EState> CompanionState;

    void EXTERN_OnPlayClicked();
    void EXTERN_OnBackClicked();
    void EXTERN_OnClickVideoReplayFeatureEnabled();
    void EXTERN_OnClickVideoReplayFeatureDisabled();

    /// Closes unless a request of the picker is pending.
    void OnClosePressed();
    /// Sends the setup when its companion changed; true when it went out.
    bool SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError);
    /// Adds to the battle record whether a companion of the offer is ready.
    void TrackIfUsableCompanionExists() const;

    // Nothing in the picker's flow calls these; they start the fight as the loadout does.
    void RequestHordeAttack();
    void StartAction();

    /// The picker closes only through `OnClosePressed`: a tap on the background leaves it open.
    void Close() override {}

    int CurrSelectedItemId() const { return _CurrSelectedItemId; }
    const std::vector<AvailableCompanion>& SortedCompanions() const { return _AvailableCompanions; }

    /// Friends first, then other players, then the player's own heroes.
    static int CompanionSorter(const AvailableCompanion& a, const AvailableCompanion& b);
    /// The first index from `selectedId` on, wrapping round, whose companion is ready; -1 when none is.
    static int FindFirstAvailableCompanionId(const std::vector<AvailableCompanion>& companions, int selectedId);

private:
    using Super::OnShowing;
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnShowing(const DataModel& model) override;
    void OnHidden() override;
    void OnPlayerStateChanged() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;

    void Refresh();
    void RefreshStaticUI();
    void UpdateAvailableCompanions();
    void OnGetCompanionsListFail(const Shared<ErrorResponse>& error);
    void OnCompanionsReceived(const AvailableCompanions& companions);
    const std::vector<HeroCompanionListElementData>& GetCompanionList(int selected);
    void OnSelectItem(int itemId);
    void OnDeselectItem(int /*itemId*/) {}
    void OnSwipe();
    Routine DelayedScrollTo(int availableCompanionId);
    bool _RequestPending() const;
    void BusyChanged(const RequestBusyChangedSignal& signal);
    Ref<PageScroller> Scroller() const;

    ActivityState<EToggleReplayFeature> _VideoReplayFeatureToggle;
    ActivityState<EState> _CompanionState;
    bool _Dirty = false;
    Shared<PlayerHeroSetup> _LocalSetup;
    std::vector<AvailableCompanion> _AvailableCompanions;
    /// A swipe started and its first selection notice has not come yet.
    bool _IsSwiping = false;
    /// Kept between showings.
    int _CurrSelectedItemId = 0;
    /// The card that the last selection notice put in the centre, also the first after a swipe.
    int _CentreItemId = 0;
    std::vector<HeroCompanionListElementData> _ChachedCompanionList;
};

} // namespace Vantreel
