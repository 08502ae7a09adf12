/*
 * Checks the friend list at two levels: the model, which derives an online state from the time a
 * player was last seen, and the row, which turns a model into buttons, badges and a striped
 * background. The model is tested without a scene. The row tests instantiate the prefabs, place
 * the rows under one menu and only then hand out the models.
 */
#include "framework/content/ContentManager.h"
#include "network/session/Session.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "support/ProfileTest.h"
#include "ui/loadout/FriendListElement.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {
namespace {

using EActivity = FriendListElement::EActivity;
using EFriendState = FriendListElement::EFriendState;
using EReason = FriendListElement::EIslandInviteBlockedReason;

using FriendListElementTest = MenuTest;

TEST_F(FriendListElementTest, APlayerSeenWithinFiveMinutesIsOnlineAndOneNeverSeenUnknown) {
    // Builds a friend last seen the given number of minutes before the server's time. The calls
    // below use 4 and 6 to stand on either side of the five-minute limit.
    const auto seen = [](int minutesAgo) {
        return FriendListElement::Model(EFriendState::Friend, "p", "Ann",
                                        Session::ServerTime() - TimeSpan(0, minutesAgo, 0), false)
            .OnlineState();
    };
    EXPECT_EQ(seen(4), EActivity::Online);
    EXPECT_NE(seen(6), EActivity::Online);
    // The constructor with three strings makes an island invitation and takes no last-seen time,
    // which is why the state is Unknown.
    EXPECT_EQ(FriendListElement::Model("isle", "Gull", "Ann, Bo").OnlineState(), EActivity::Unknown);
    EXPECT_EQ(FriendListElement::Model("isle", "Gull", "Ann, Bo").FriendState, EFriendState::IslandInvite);
}

/// The row of the sample content, as the friends menu lists it.
class FriendRow : public ProfileTest {
protected:
    static std::vector<Ref<FriendListElement>> ShowRows(const std::vector<FriendListElement::Model>& models) {
        const Ref<SceneObject> menu = ContentManager::Instantiate<SceneObject>("Assets/GUI/Common/Menu.prefab");
        std::vector<Ref<FriendListElement>> rows;
        for (std::size_t made = 0; made < models.size(); ++made) {
            const Ref<SceneObject> row =
                ContentManager::Instantiate<SceneObject>("Assets/GUI/Loadout/FriendRow.prefab");
            // Rows become children in the order of their models, and the local placement from the
            // prefab is kept under the new parent.
            row->GetTransform().SetParent(&menu->GetTransform(), EKeep::Local);
            rows.push_back(row->GetComponent<FriendListElement>());
        }
        // All rows exist under the menu and have had a step before the first one gets its model.
        Step();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->SetModelFromList(models[i]);
        }
        return rows;
    }

    static SceneObject& Part(const Ref<FriendListElement>& row, std::string_view path) {
        return MenuParts::Find(*row, path);
    }
};

TEST_F(FriendRow, AFriendCannotBeInvitedWithoutAnIslandAndRowsAlternate) {
    // Neither friend has a last-seen time. The final flag differs, and the row with true is the
    // one whose remove button is disabled.
    const std::vector<Ref<FriendListElement>> rows = ShowRows({{EFriendState::Friend, "a", "Ann", std::nullopt, false},
                                                               {EFriendState::Friend, "b", "Bo", std::nullopt, true}});
    EXPECT_EQ(rows[0]->IslandInviteBlockedReason, EReason::ThisPlayerNotOnIsland);
    EXPECT_TRUE(Part(rows[0], "Invite/No").ActiveSelf());
    EXPECT_FALSE(rows[0]->InviteToIslandButton->Interactable());
    EXPECT_TRUE(rows[0]->RemoveFriendButton->Interactable());
    EXPECT_FALSE(rows[1]->RemoveFriendButton->Interactable());
    // The stripe goes by the place in the list: the first row has the background, the second
    // doesn't.
    EXPECT_TRUE(rows[0]->AlternatingBG->ActiveSelf());
    EXPECT_FALSE(rows[1]->AlternatingBG->ActiveSelf());
}

} // namespace
} // namespace Vantreel
