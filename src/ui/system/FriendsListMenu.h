#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The tab and the counts that the friends menu opens with.
struct FriendsListMenuModel {
    ENUM(ETab, Friends);

    ETab OpenWithTab = ETab::Friends;
    int FriendInvites = 0;
    int IslandInvites = 0;

    FriendsListMenuModel() = default;
    FriendsListMenuModel(ETab tab, int friendInvites, int islandInvites)
        : OpenWithTab(tab), FriendInvites(friendInvites), IslandInvites(islandInvites) {}
};

/// The player's friends, friend requests and island invitations.
class FriendsListMenu final : public UIMenu<FriendsListMenu, FriendsListMenuModel> {
    REFLECTED(FriendsListMenu, UIMenu<FriendsListMenu, FriendsListMenuModel>);

public:
    using Model = FriendsListMenuModel;
    using ETab = Model::ETab;

    /// Reloads the current tab.
    void RefreshUI();
    /// Leaves the friends for the island of an invitation.
    static void ForwardToIsland(const std::string& islandId);
};

} // namespace Vantreel
