#include "app/config/GlobalTutorialConfig.h"
#include "engine/http/HttpRequest.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/TextLabel.h"
#include "game/session/MentorScreen.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"
#include "support/AccountRequests.h"
#include "support/GameTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "support/RefusalWords.h"
#include "support/TestFinger.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIList.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {
namespace {

using Engine::PlayScript;

using Server::Account;

/// The game's player and a friend, asked over loopback, on one local server: each of them starts on an island of their
/// own, or the player on none, and the friend invites the player to theirs.
class IslandInviteTest : public GameTest, public Server::AccountRequests {
protected:
    ~IslandInviteTest() override { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight); }

    std::string ServerUrl() const override { return GameServer.Url(); }

    /// Past the title onto the map of the player's island, where the welcome is closed; the friend has invited them.
    void OpenMapInvited() {
        StartGame();
        PlayScript("tap TitleScreen/Play\nawait IslandHud/Bottom/Island 30\nawait zzz_MentorScreen/Dark 60\nwait 1");
        MentorScreen::Instance()->Close();
        StepSeconds(2);
        OwnIslandId = Island::Client().IslandId();
        ASSERT_FALSE(OwnIslandId.empty());
        InviteThePlayer();
    }

    /// A new player who skips the tutorial where the design lets newcomers play it stands on no island: past the title
    /// the map opens over the archipelago's first island, zoomed out. The friend has invited them.
    void OpenMapOnNoIslandInvited() {
        SetNewcomersPlayTutorial(true);
        SetCommandLine("-SkipTutorial 1");
        StartGame();
        PlayScript("tap TitleScreen/Play\nawait Archipelago 30\nwait 3");
        ASSERT_FALSE(Island::Client().Config());
        ASSERT_TRUE(ArchipelagoView::Instance() && ArchipelagoView::Instance()->ArchipelagoMode());
        // The friend did the tutorial, and plays on the default island.
        SetNewcomersPlayTutorial(false);
        InviteThePlayer();
    }

    void InviteThePlayer() {
        Player = {HalClient::Instance().Authenticator()->AuthenticationInfo().AccessToken,
                  PlayerProfile::Client().Id()};
        Friend = LogIn();
        FriendsIslandId = Ask(Friend, EHttpMethod::Get, "/islands/my").At("islandId").AsString();
        ASSERT_NE(FriendsIslandId, OwnIslandId);
        FreeAPlaceOnFriendsIsland();
        Ask(Friend, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Player.Id);
        Ask(Player, EHttpMethod::Post, "/playerProfiles/acceptFriendRequest/v2/" + Friend.Id,
            Json::Object({{"currentNumberOfFriends", 0}}));
        Ask(Friend, EHttpMethod::Post, "/playerProfiles/inviteFriendsToIsland",
            Json::Object({{"friendIds", Json::Array({Player.Id})}}));
    }

    /// A new island's residents hold every camp place but its player's: the friend's has moved away.
    void FreeAPlaceOnFriendsIsland() {
        GameServer.EditState([&](Json& state) {
            Json& island = state["world"]["islands"][FriendsIslandId];
            Json camps = Json::Array();
            for (const Json& camp : island.Get("playerCamps").Items()) {
                const std::string playerId = camp.Get("playerProfileId").AsString();
                if (playerId.starts_with("resident-")) {
                    state["world"]["players"][playerId]["books"].Set("islandId", "");
                    MovedResidentsCamp = camp;
                } else {
                    camps.Add(camp);
                }
            }
            island.Set("playerCamps", camps);
        });
    }

    /// The resident comes back while the player looks at the island.
    void TakeThePlaceBack() {
        GameServer.EditState([&](Json& state) {
            Json& island = state["world"]["islands"][FriendsIslandId];
            Json camps = island.Get("playerCamps");
            camps.Add(MovedResidentsCamp);
            island.Set("playerCamps", camps);
            const std::string residentId = MovedResidentsCamp.Get("playerProfileId").AsString();
            state["world"]["players"][residentId]["books"].Set("islandId", FriendsIslandId);
        });
    }

    /// The friends list from the map's button, its requests, and Visit on the invitation: the island's panel, with a
    /// place on the friend's island reserved.
    static Ref<IslandInfo> VisitInvitingIsland() {
        PlayScript("tap IslandHud/Group/Expand\nwait 1\ntap IslandHud/Group/Items/Friends\nawait FriendsListMenu 10\n"
                   "wait 1");
        const Ref<FriendsListMenu> menu = FriendsListMenu::Instance();
        // The menu may stand hidden in the scene; its tabs are listed only once it shows.
        if (!menu || !menu->ShowingOrShown()) {
            ADD_FAILURE() << "The map offers no friends list.";
            return nullptr;
        }
        TestFinger::Tap(menu->TabList->Elements()[ToInt(FriendsListMenu::ETab::Requests)]->GetSceneObject());
        PlayScript("await-text FriendsListMenu/Hosts \"Hosts: \" 10\ntap FriendsListMenu/Show\nawait IslandInfo 10");
        const Ref<IslandInfo> info = IslandInfo::Instance();
        if (!info) {
            ADD_FAILURE() << "Visit opened no island panel.";
            return nullptr;
        }
        EXPECT_TRUE(StepUntil([&] { return info->Layout() != IslandInfo::UIStates::WaitForResponse; }, 10));
        StepSeconds(1);
        return info;
    }

    /// Visit on the invitation opens the friend's island's panel, which stays with its join for as long as the player
    /// looks, the place reserved; the join takes the player onto the island in one booking.
    void FollowTheInviteFromNoIsland() {
        const Ref<IslandInfo> info = VisitInvitingIsland();
        ASSERT_TRUE(info);
        StepSeconds(3);
        ASSERT_TRUE(info->ShowingOrShown()) << "the panel stays";
        ASSERT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
        EXPECT_EQ(Island::Client().ReservedIslandId(), FriendsIslandId);
        EXPECT_TRUE(GameServer.State()["world"]["islands"][FriendsIslandId]["reservations"].Has(Player.Id));

        const std::size_t asked = ReceivedPaths("/islands/").size();
        PlayScript("tap IslandInfo/Join");
        ASSERT_TRUE(StepUntil([&] { return Island::Client().IslandId() == FriendsIslandId; }, 10));
        StepSeconds(2);
        const std::vector<std::string> paths = ReceivedPaths("/islands/");
        const std::vector<std::string> sinceJoin(paths.begin() + static_cast<std::ptrdiff_t>(asked), paths.end());
        const auto books = [](const std::string& path) {
            return path.ends_with("/join/v2") || path.find("/createJoin/") != std::string::npos ||
                   path == "/islands/leave" || path.ends_with("/clearReservation");
        };
        EXPECT_EQ(std::ranges::count_if(sinceJoin, books), 1) << "one booking: " << Json::ArrayOf(sinceJoin).ToString();
        EXPECT_FALSE(NetworkErrorPopup::Instance() && NetworkErrorPopup::Instance()->ShowingOrShown());
        EXPECT_FALSE(info->ShowingOrShown());
        EXPECT_TRUE(Island::Client().FindPlayerCampByProfileId(Player.Id));
        EXPECT_TRUE(Island::Client().FindPlayerCampByProfileId(Friend.Id)) << "the player's camp beside the friend's";
        EXPECT_EQ(PlayersBooks()["books"]["islandId"].AsString(), FriendsIslandId);
        EXPECT_TRUE(HasCampOn(FriendsIslandId, Player.Id));
        EXPECT_TRUE(GameServer.State()["world"]["islands"][FriendsIslandId]["friendInvites"].Items().empty());
    }

    Json PlayersBooks() const { return GameServer.State()["world"]["players"][Player.Id]; }

    bool HasCampOn(const std::string& islandId, const std::string& playerId) const {
        const Json island = GameServer.State()["world"]["islands"].Get(islandId);
        if (!island.IsObject()) {
            return false;
        }
        const auto& camps = island.Get("playerCamps").Items();
        return std::ranges::any_of(camps,
                                   [&](const Json& camp) { return camp.Get("playerProfileId") == Json(playerId); });
    }

    Account Player;
    Account Friend;
    std::string OwnIslandId;
    std::string FriendsIslandId;
    Json MovedResidentsCamp;
};

TEST_F(IslandInviteTest, APlayerOnAnIslandFollowsAnInviteAndEndsOnTheFriendsIslandAndOffTheirOwn) {
    OpenMapInvited();
    const Ref<IslandInfo> info = VisitInvitingIsland();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->Layout(), IslandInfo::UIStates::LeaveInfo);
    PlayScript("await-text IslandInfo/Warning \"To join, you leave your present island.\" 5\ntap IslandInfo/Join");

    ASSERT_TRUE(StepUntil([&] { return Island::Client().IslandId() == FriendsIslandId; }, 10));
    StepSeconds(2);
    EXPECT_FALSE(NetworkErrorPopup::Instance() && NetworkErrorPopup::Instance()->ShowingOrShown());
    EXPECT_FALSE(info->ShowingOrShown());
    EXPECT_TRUE(Island::Client().FindPlayerCampByProfileId(Player.Id));
    EXPECT_TRUE(Island::Client().FindPlayerCampByProfileId(Friend.Id)) << "the player's camp beside the friend's";
    EXPECT_EQ(PlayersBooks()["books"]["islandId"].AsString(), FriendsIslandId);
    EXPECT_TRUE(HasCampOn(FriendsIslandId, Player.Id));
    EXPECT_FALSE(HasCampOn(OwnIslandId, Player.Id)) << "never on both";
    EXPECT_TRUE(GameServer.State()["world"]["islands"][FriendsIslandId]["friendInvites"].Items().empty());
}

// The leave that the join takes waits for the cooldown since the last leave, as the leave dialog's does.
TEST_F(IslandInviteTest, AJoinWithinTheLeaveCooldownIsRefusedInWordsThatSaySoAndChangesNothing) {
    OpenMapInvited();
    GameServer.EditState([&](Json& state) {
        Json& player = state["world"]["players"][Player.Id];
        player.Set("lastIslandLeaveTimestamp", player.Get("updatedAt"));
    });
    const Ref<IslandInfo> info = VisitInvitingIsland();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->Layout(), IslandInfo::UIStates::LeaveInfo);

    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReads(
        {{LanguageCode::EN, "You cannot leave yet",
          "Joining another island takes you off your present one, and you left an island not long ago. Tap "
          "Leave on your island to see when you may leave again."},
         {LanguageCode::DE, "Du kannst noch nicht gehen",
          "Wenn du einer anderen Insel beitrittst, verlässt du deine jetzige, und du hast erst vor Kurzem eine "
          "Insel verlassen. Tippe auf deiner Insel auf Verlassen, um zu sehen, wann du wieder gehen kannst."}},
        [] { PlayScript("tap IslandInfo/Join"); }));

    EXPECT_EQ(Island::Client().IslandId(), OwnIslandId);
    EXPECT_EQ(PlayersBooks()["books"]["islandId"].AsString(), OwnIslandId);
    EXPECT_TRUE(HasCampOn(OwnIslandId, Player.Id)) << "never on none";
    EXPECT_FALSE(HasCampOn(FriendsIslandId, Player.Id));
    const Json friendsIsland = GameServer.State()["world"]["islands"][FriendsIslandId];
    EXPECT_EQ(friendsIsland["friendInvites"].Items().size(), 1u) << "the invitation stays";
    EXPECT_TRUE(friendsIsland["reservations"].Has(Player.Id)) << "and so does the reservation";
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::LeaveInfo) << "the panel offers the join again";
}

// The join takes the player off their island before it finds the friend's full: the refusal undoes both.
// Another island's panel, opened from the map, sends a leave of its own before it joins: the cooldown refuses that
// leave in the same words.
TEST_F(IslandInviteTest, AJoinOfAnotherIslandFromTheMapWithinTheLeaveCooldownSaysSo) {
    OpenMapInvited();
    GameServer.EditState([&](Json& state) {
        Json& player = state["world"]["players"][Player.Id];
        player.Set("lastIslandLeaveTimestamp", player.Get("updatedAt"));
    });
    const auto& islands = ArchipelagoView::Instance()->Islands();
    const auto other = std::ranges::find_if(islands, [](const Ref<IslandVisual>& island) {
        return island->IslandConfig() && island != IslandVisual::Current() &&
               !GlobalTutorialConfig::Instance()->IsTutorialIsland(island->IslandConfig());
    });
    ASSERT_NE(other, islands.end());
    IslandInfo::Show(IslandInfo::Model(*other, nullptr));
    ASSERT_TRUE(StepUntil([] { return IslandInfo::Instance() && IslandInfo::Instance()->ShowingOrShown(); }));
    StepSeconds(1);
    ASSERT_EQ(IslandInfo::Instance()->Layout(), IslandInfo::UIStates::LeaveInfo);
    PlayScript("tap IslandInfo/Join");
    ASSERT_TRUE(StepUntil([] { return GeneralPopup::IsShown(); }));
    MenuParts::Tap(*GeneralPopup::Instance(), "CustomA");
    ASSERT_TRUE(StepUntil([] {
        return NetworkErrorPopup::Instance() && NetworkErrorPopup::Instance()->Visibility() == EMenuVisibility::Shown;
    }));
    EXPECT_EQ(MenuParts::ModelOf(*NetworkErrorPopup::Instance()).Title, "You cannot leave yet");
    EXPECT_EQ(PlayersBooks()["books"]["islandId"].AsString(), OwnIslandId);
}

TEST_F(IslandInviteTest, AJoinRefusedAfterItsLeaveLeavesThePlayerOnTheirOwnIsland) {
    OpenMapInvited();
    const Ref<IslandInfo> info = VisitInvitingIsland();
    ASSERT_TRUE(info);
    TakeThePlaceBack();
    const Json lastLeave = PlayersBooks().Get("lastIslandLeaveTimestamp");
    PlayScript("tap IslandInfo/Join");
    ASSERT_TRUE(StepUntil([] {
        return NetworkErrorPopup::Instance() && NetworkErrorPopup::Instance()->Visibility() == EMenuVisibility::Shown;
    }));
    EXPECT_EQ(MenuParts::ModelOf(*NetworkErrorPopup::Instance()).Title, "Island full");
    EXPECT_EQ(Island::Client().IslandId(), OwnIslandId);
    EXPECT_EQ(PlayersBooks()["books"]["islandId"].AsString(), OwnIslandId);
    EXPECT_TRUE(HasCampOn(OwnIslandId, Player.Id)) << "never on none";
    EXPECT_EQ(PlayersBooks().Get("lastIslandLeaveTimestamp"), lastLeave) << "no leave is booked";
}

TEST_F(IslandInviteTest, APlayerWhoLeftTheirIslandFollowsTheInviteFromTheFriendsListOntoTheFriendsIsland) {
    OpenMapInvited();
    bool hasLeft = false;
    Island::Client().RequestLeave([&hasLeft] { hasLeft = true; });
    ASSERT_TRUE(StepUntil([&] { return hasLeft; }));
    StepSeconds(2);
    ASSERT_FALSE(Island::Client().Config());
    FollowTheInviteFromNoIsland();
}

// Such a player has never stood on an island: the map opens over the archipelago's first island, away from the
// friend's.
TEST_F(IslandInviteTest, APlayerWhoStartedOnNoIslandFollowsTheInviteFromTheFriendsListOntoTheFriendsIsland) {
    // So wide that the point beside the panel lies further from the friend's island than on the default screen.
    Screen::SetResolution(1920, 1080);
    OpenMapOnNoIslandInvited();
    FollowTheInviteFromNoIsland();
}

} // namespace
} // namespace Vantreel
