#include "metagame/island/IslandState.h"
#include "support/IslandScreensTest.h"
#include "ui/island/IslandInfo.h"
#include "ui/menus/UIButton.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;

class IslandInfoTest : public IslandScreensTest {
protected:
    static Shared<IslandState> Isle() {
        return MakeShared<IslandState>(GameJson::Deserialize<IslandState>(IslandRecord().ToString()));
    }

    Ref<IslandInfo> OpenReserved() {
        Answer("/islands/isle/findAndReserve", IslandRecord());
        IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
        SettleMenus();
        Settle();
        return IslandInfo::Instance();
    }
};

TEST_F(IslandInfoTest, AGivenIslandIsReservedAndClosingThePanelClearsTheReservation) {
    const Ref<IslandInfo> info = OpenReserved();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
    EXPECT_EQ(Client().ReservedIslandId(), "isle");
    EXPECT_TRUE(info->RestartButton->GetSceneObject().ActiveSelf());
    EXPECT_THAT(info->ExcludeIds(), testing::ElementsAre("isle"));
    TakeSent();

    Answer("/islands/isle/clearReservation", IslandRecord());
    info->Close();
    Settle();
    SettleMenus();
    EXPECT_THAT(TakeSent(), Contains("POST /islands/isle/clearReservation"));
    EXPECT_FALSE(info->ShowingOrShown());
    EXPECT_TRUE(Client().ReservedIslandId().empty());
}

TEST_F(IslandInfoTest, AFailedRestartGoesBackToTheReservationStillHeld) {
    const Ref<IslandInfo> info = OpenReserved();
    Refuse("/islands/isle/clearReservation", 500);
    info->RestartButtonPressed();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::WaitForResponse);
    Settle();
    TakeErrors();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
    EXPECT_TRUE(info->RestartButton->GetSceneObject().ActiveSelf());
}

TEST_F(IslandInfoTest, FriendsChosenBeforeJoiningWaitForTheJoin) {
    IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
    SettleMenus();
    const Ref<IslandInfo> info = IslandInfo::Instance();
    int refreshed = 0;
    info->RequestInviteFriendsToIsland("pal", {this, [&refreshed] { ++refreshed; }});
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(info->DidPlayerInvite("pal"));
    EXPECT_FALSE(info->DidPlayerInvite("stranger"));
    EXPECT_FALSE(IslandInfo::GetCameraPositionToIslandWithOffset(nullptr));
}

} // namespace
} // namespace Vantreel
