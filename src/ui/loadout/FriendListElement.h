#pragma once

#include "engine/time/DateTime.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class TextLabel;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButton;
struct RequestBusyChangedSignal;

/// What one row of the friends menu shows.
struct FriendListElementModel {
    ENUM(EFriendState, Friend, IslandInvite, IncomingRequest, OutgoingRequest, AddFriendPageFoundPlayer);
    ENUM(EActivity, Online, OfflineActive, OfflineInactive, Unknown);

    FriendListElementModel() = default;
    /// A player, with no hosts.
    FriendListElementModel(EFriendState state, std::string id, std::string name, std::optional<DateTime> lastOnline,
                           bool fromIslandInfo)
        : Id(std::move(id)),
          Name(std::move(name)),
          FriendState(state),
          LastOnline(lastOnline),
          FromIslandInfo(fromIslandInfo) {}
    /// An island invite.
    FriendListElementModel(std::string islandId, std::string islandName, std::string hosts)
        : Id(std::move(islandId)),
          Name(std::move(islandName)),
          FriendState(EFriendState::IslandInvite),
          Hosts(std::move(hosts)) {}

    /// The player's profile id; for an island invite the island's id.
    std::string Id;
    /// The player's name; for an island invite the island's name.
    std::string Name;
    EFriendState FriendState = EFriendState::Friend;
    /// Server time.
    std::optional<DateTime> LastOnline;
    /// For an island invite: the names of the island's hosts.
    std::optional<std::string> Hosts;
    /// The friends menu was opened from the island information screen.
    bool FromIslandInfo = false;

    /// `Online` within 5 minutes of the last time online; `Unknown` without one.
    EActivity OnlineState() const;
};

/// One row of the friends menu: a friend, an island invite, a friend request either way, or a player found by name.
/// Its buttons send the row's operation and, once it succeeded, say so and reload the menu.
class FriendListElement final : public UIListElement<FriendListElementModel> {
    REFLECTED(FriendListElement, UIListElement<FriendListElementModel>);

public:
    using Model = FriendListElementModel;
    using EFriendState = Model::EFriendState;
    using EActivity = Model::EActivity;

    /// 1 and 2 are positive reasons (the friend is or will be on the island), 3 and 4 negative ones.
    ENUM(EIslandInviteBlockedReason, NotBlocked = 0, InviteAlreadySent = 1, PositiveReasonStart = 1,
         AlreadyOnIsland = 2, PositiveReasonEnd = 2, ThisPlayerNotOnIsland = 3, NegativeReasonStart = 3, NoFreeSpot = 4,
         NegativeReasonEnd = 4);

    Ref<LocalizeTextAsset> CannotInviteTooltipTitle;
    Ref<LocalizeTextAsset> InviteAlreadySent;
    Ref<LocalizeTextAsset> AlreadyOnIsland;
    Ref<LocalizeTextAsset> ThisPlayerNotOnIsland;
    Ref<LocalizeTextAsset> NoFreeSpot;
    Ref<LocalizeTextAsset> FriendRemoved;
    Ref<LocalizeTextAsset> FriendInviteSent;
    Ref<LocalizeTextAsset> FriendInviteAccepted;
    Ref<LocalizeTextAsset> FriendInviteCanceled;
    Ref<LocalizeTextAsset> FriendInviteDeclined;
    Ref<LocalizeTextAsset> IslandRequestSent;
    std::vector<Ref<LocalizeTextAssigner>> PlayerName;
    /// Takes the time since then.
    Ref<LocalizeTextAssigner> LastOnline;
    /// Takes the hosts.
    Ref<LocalizeTextAssigner> IslandInvitePlayerInfo;
    Ref<SceneObject> AlternatingBG;
    Ref<SceneObject> IslandInvitePositive;
    Ref<SceneObject> IslandInviteNegative;
    Ref<UIButton> InviteToIslandButton;
    Ref<UIButton> RemoveFriendButton;
    Ref<UIButton> AcceptButton;
    Ref<UIButton> DeclineButton;
    Ref<UIButton> CancelButton;
    Ref<UIButton> AddButton;
    ActivityStateProperty<EFriendState> FriendState;
    ActivityStateProperty<EActivity> OnlineState;

    EIslandInviteBlockedReason IslandInviteBlockedReason = EIslandInviteBlockedReason::NotBlocked;

    bool InviteFriendToIslandBusy() const;
    bool RemoveFriendBusy() const;
    bool AcceptFriendBusy() const;
    bool DeclineFriendBusy() const;
    bool CancelFriendBusy() const;
    bool AddFriendBusy() const;

    void InviteToIslandButtonClicked();
    /// Every release of the invite button: a greyed button takes no click, so this is where it says why.
    void EXTERN_InviteToIslandButtonReleased();
    void RemoveFriendClicked();
    void AcceptFriendRequestButtonClicked();
    void DeclineFriendRequestClicked();
    void CancelFriendRequestClicked();
    void DeclineIslandInviteClicked();
    void ShowIslandInviteClicked();
    void RequestAddFriendClicked();

    const Model& Data() const { return _Data; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetModel(const Model& model) override;

    void UpdateButtonsBusyState();
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    EIslandInviteBlockedReason FindIslandInviteBlockedReason() const;
    void ShowCannotInviteTooltip() const;
    void ConfirmAndReload(Ref<LocalizeTextAsset> text) const;

    Model _Data;
    ActivityState<EFriendState> _FriendState;
    ActivityState<EActivity> _OnlineState;
};

} // namespace Vantreel
