#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/loadout/FriendListElement.h"
#include "ui/loadout/TabElement.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Font;
class InputField;
class ScrollView;
} // namespace Engine

namespace Vantreel {

class IslandState;
class LocalizeTextAsset;
class UIList;
struct Friend;

/// The tab and the counts that the friends menu opens with.
struct FriendsListMenuModel {
    ENUM(ETab, Friends, Requests, Invite);

    ETab OpenWithTab = ETab::Friends;
    /// Friend requests received and not yet answered.
    int FriendInvites = 0;
    /// Islands to which friends invite the player.
    int IslandInvites = 0;

    FriendsListMenuModel() = default;
    FriendsListMenuModel(ETab tab, int friendInvites, int islandInvites)
        : OpenWithTab(tab), FriendInvites(friendInvites), IslandInvites(islandInvites) {}
};

/// The player's friends, friend requests and island invitations, and the search for players to befriend.
class FriendsListMenu final : public UIMenu<FriendsListMenu, FriendsListMenuModel> {
    REFLECTED(FriendsListMenu, UIMenu<FriendsListMenu, FriendsListMenuModel>);

public:
    using Model = FriendsListMenuModel;
    using ETab = Model::ETab;
    ENUM(EContentState, ContentReady, Pending, Empty, InviteTabInvalidQueryString);

    /// Shorter search texts are not sent.
    static constexpr int MinSearchLength = 3;

    /// The working data of one showing.
    struct MenuData {
        /// The rows being collected.
        std::vector<FriendListElementModel> FriendsModel;
        // A request of that kind is still to be sent.
        bool NeedRetrieveIslandInvites = false;
        bool NeedRetrieveFriendInvites = false;
        bool NeedRetrieveFriendRequests = false;
        bool NeedRetrieveFriends = false;
        bool NeedRequestByPlayerName = false;
        bool CalledFromIslandInfo = false;
        /// The last answer about island invites.
        std::vector<Shared<IslandState>> LastRetrievedIslandInvites;
    };

    Ref<UIList> FriendList;
    Ref<UIList> TabList;
    Ref<ScrollView> Scroll;
    Ref<LocalizeTextAsset> FriendsTxt;
    Ref<LocalizeTextAsset> RequestsTxt;
    Ref<LocalizeTextAsset> InviteTxt;
    /// The search bar of the Invite tab.
    Ref<RectTransform> InviteTabOptions;
    Ref<SceneObject> StringTooSmallHint;
    Ref<InputField> SearchPlayerInputField;
    ActivityStateProperty<ETab> TabState;
    ActivityStateProperty<EContentState> ContentState;

    static MenuData NewMenuData() { return {}; }

    /// Reloads the current tab.
    void RefreshUI();
    /// Leaves the friends for the island of an invitation.
    static void ForwardToIsland(const std::string& islandId);
    void SelectTab(int index) { ChangeTab(index, true); }

    void SearchButtonClicked();
    void OnSearchForNameEndEdit(const std::string& text);
    void OnSearchForNameValueChanged(const std::string&) {}
    void OnSearchForNameFocusLost(const std::string&) {}

    static char16_t ValidateInput(const std::string& text, int charIndex, char16_t addedChar);

    ETab CurrentTab() const { return _TabState.State(); }
    EContentState CurrentContentState() const { return _ContentState.State(); }
    const MenuData& Data() const { return _Data; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing(const Model& model) override;

    void ChangeTab(int index, bool playSound);
    void UpdateTabList();
    void SetContentState(EContentState state) { _ContentState.SetState(state); }

    void FetchFriends();
    void FetchRequests();
    void SearchByName();

    void OnFriendsReceived(int refresh, const std::vector<Friend>& friends);
    void OnIslandInvitesReceived(int refresh, const std::vector<Shared<IslandState>>& islands);
    void OnFriendInvitesReceived(int refresh, const std::vector<Friend>& invites);
    void OnFriendRequestsReceived(int refresh, const std::vector<Friend>& requests);
    void OnPlayersFound(int refresh, const std::vector<Friend>& players);
    void ShowRequestsIfComplete();
    void AddPlayers(FriendListElementModel::EFriendState state, const std::vector<Friend>& players);
    void SortAndShow();
    /// An answer to a request of this refresh, on the tab that sent it.
    bool IsCurrent(int refresh, ETab tab) const { return refresh == _Refresh && CurrentTab() == tab; }

    MenuData _Data;
    std::vector<TabElementModel> _TabElementsList;
    /// The single Friends tab of a menu opened from the island information.
    std::vector<TabElementModel> _TabElementsListIslandInvite;
    ActivityState<ETab> _TabState;
    ActivityState<EContentState> _ContentState;
    /// Counts the refreshes, so that answers to an earlier one are dropped.
    int _Refresh = 0;
    /// Of the Requests tab's three answers, those of this refresh that have come.
    int _RequestsAnswered = 0;
    static inline Ref<Font> _InputFont;
};

} // namespace Vantreel
