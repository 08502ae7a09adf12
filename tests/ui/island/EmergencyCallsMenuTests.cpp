/*
 * Feeds emergency calls into the player's profile, opens the menu over them and checks the rows it
 * shows, the requests it sends and the fight it starts. SetCalls writes the calls together with
 * the time of the last spawn, which decides whether the menu asks the server for more. Tests then
 * read the rows back as short strings through Shown, or act on the row elements from Rows. Reading
 * the sent requests also removes them, so the order of those reads matters within a test.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "game/session/GameMainParameters.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "ui/island/EmergencyCallListElement.h"
#include "ui/island/EmergencyCallsMenu.h"
#include "ui/menus/UIList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

class EmergencyCallsMenuTest : public IslandScreensTest {
protected:
    // The caller's id decides the camp type that a row gets: the player's own id gives YourCamp,
    // the id in the friends list gives FriendCamp, and another gives PlayerCamp.
    static Json Call(std::string id, std::string playerId, std::string_view mission = "Camp_Stragglers",
                     std::string_view island = "Islands/Gullhaven") {
        return Json::Object({{"id", id},
                             {"fromPlayerProfileId", playerId},
                             {"fromPlayerName", "Owner of " + playerId},
                             {"islandConfigId", GuidOf(island)},
                             {"missionConfigId", GuidOf(Format("Missions/Mission_{0}", mission))},
                             {"spawnTime", Date()}});
    }

    // The offset is negated, so ten minutes means a last spawn ten minutes ago. The friends list
    // is fixed to the one id "friend", which the calls of a friend have to use.
    static void SetCalls(Json calls, TimeSpan sinceLastSpawn) {
        MergeProfile(Json::Object({{"emergencyCalls", std::move(calls)},
                                   {"friends", Json::Array({"friend"})},
                                   {"lastEmergencyCallsSpawnTime", Date(-sinceLastSpawn)}}));
    }

    // The menus must settle before the rows are read. The calls are normally set before this, but
    // the menu also follows a profile that changes while it is open.
    static Ref<EmergencyCallsMenu> Open() {
        EmergencyCallsMenu::Show();
        SettleMenus();
        return EmergencyCallsMenu::Instance();
    }

    // Elements that the list holds but does not show are skipped, so an index into the result
    // counts visible rows only.
    static std::vector<Ref<EmergencyCallListElement>> Rows() {
        std::vector<Ref<EmergencyCallListElement>> rows;
        for (const Ref<UIListElementBase>& element : EmergencyCallsMenu::Instance()->EmergencyCallsList->Elements()) {
            if (element->GetSceneObject().ActiveSelf()) {
                rows.push_back(element.As<EmergencyCallListElement>());
            }
        }
        return rows;
    }

    // A call reads as its id and type, such as "own YourCamp". A cooldown row stands for no call,
    // so it gives just the one word.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const Ref<EmergencyCallListElement>& row : Rows()) {
            const auto& model = row->GetModel();
            shown.push_back(model.Type == EmergencyCallType::Cooldown ? "cooldown"
                                                                      : Format("{0} {1}", model.Id, model.Type));
        }
        return shown;
    }

    // Takes everything sent so far and drops what is not a check, so a test that wants other
    // requests has to read them before calling this.
    std::vector<std::string> Checks() {
        Settle();
        std::vector<std::string> checks;
        for (const std::string& sent : TakeSent()) {
            if (sent.find("checkEmergencyCalls") != std::string::npos) {
                checks.push_back(sent);
            }
        }
        return checks;
    }
};

TEST_F(EmergencyCallsMenuTest, ACallOfAnUnknownMissionIsLeftOutAndTheOthersShowByCamp) {
    SetCalls(Json::Array({Call("own", Profile().Id()), Call("lost", "x", "NoSuchMission"), Call("help", "friend")}),
             TimeSpan::FromMinutes(10));
    Open();
    EXPECT_THAT(Shown(), ElementsAre("own YourCamp", "help FriendCamp"));
    // The call that is left out still counts towards a full list: two rows show, but the menu does
    // not ask for a replacement.
    EXPECT_TRUE(Checks().empty()) << "three calls fill the list";
    EmergencyCallsMenu::CloseMenu();
    SettleMenus();
    // The number of errors is left open and only their text is checked, since the menu may go over
    // the calls more than once.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Emergency call #lost# names an island")));
}

TEST_F(EmergencyCallsMenuTest, DueCallsAreAskedForOncePerOpening) {
    SetCalls(Json::Array({Call("a", "stranger")}), TimeSpan::FromMinutes(10));
    Open();
    EXPECT_THAT(Shown(), ElementsAre("a PlayerCamp", "cooldown"));
    EXPECT_TRUE(Checks().empty());

    // The menu is still open here. Moving the last spawn from ten minutes to five hours ago makes
    // new calls due, and the changed profile alone brings out the request, without a refresh.
    SetCalls(Json::Array({Call("a", "stranger")}), TimeSpan::FromHours(5));
    EXPECT_EQ(Checks().size(), 1u);
    // The calls are still due, so only the memory of having asked during this opening holds back a
    // second request.
    EmergencyCallsMenu::Instance()->Refresh();
    EXPECT_TRUE(Checks().empty());
    EmergencyCallsMenu::CloseMenu();
    SettleMenus();
    Open();
    EXPECT_EQ(Checks().size(), 1u) << "each opening may ask again";
}

TEST_F(EmergencyCallsMenuTest, StartingACallForgetsTheLastFightAndPlaysTheCampsLevelMode) {
    SetCalls(Json::Array({Call("own", Profile().Id()), Call("other", "stranger")}), TimeSpan::FromMinutes(10));
    Open();
    const auto rows = Rows();
    // At least two and not exactly two, because a cooldown row can follow the calls.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetGameMainParameters().LevelMode, ELevelMode::EmergencyCallYourCamp);
    const GameMainParameters other = rows[1]->GetGameMainParameters();
    EXPECT_EQ(other.LevelMode, ELevelMode::EmergencyCallOtherCamp);
    EXPECT_EQ(other.EmergencyCallId, "other");
    // Each call of GetGameMainParameters gives a new horde seed, so two reads of the same row do
    // not describe the same fight. Code that needs one fight must keep the copy it got.
    EXPECT_NE(other.HordeSeed, rows[1]->GetGameMainParameters().HordeSeed);

    // Stands for the fight before. It has to be set for the null check below to prove that the
    // click cleared it, which happens at once and not after the menus settle.
    MetaGameMain::SessionData = MakeShared<SessionData>();
    rows[1]->OnClick();
    EXPECT_FALSE(MetaGameMain::SessionData);
    SettleMenus();
    EXPECT_FALSE(EmergencyCallsMenu::Instance()->ShowingOrShown());
}

TEST_F(EmergencyCallsMenuTest, DecliningSendsTheCancel) {
    SetCalls(Json::Array({Call("a", "stranger")}), TimeSpan::FromMinutes(10));
    Open();
    Rows()[0]->OnDecline();
    Settle();
    // Looks for the cancel among all that was sent, as opening the menu may send requests of its
    // own.
    EXPECT_THAT(TakeSent(), testing::Contains("POST /emergencyCall/a/cancel"));
}

// The rewards that the server gives a call stand in their line under the description, clear of the row's foot.
TEST_F(EmergencyCallsMenuTest, ACallsRewardsStandUnderItsDescriptionClearOfTheRowsFoot) {
    const MetaGameGlobalConfig::Currency& currencies = MetaGameGlobalConfig::Instance()->Currencies;
    Json rewards = Json::Array();
    for (const auto& [item, amount] : {std::pair{currencies.Coins_, 120}, std::pair{currencies.Gems, 5}}) {
        rewards.Add(Json::Object({{"amount", amount}, {"itemConfigId", item->ConfigId.Id()}}));
    }
    Json call = Call("help", "friend");
    // The rewards have to be in place before the call is moved into the array on the next line.
    call.Set("rewards", rewards);
    SetCalls(Json::Array({std::move(call)}), TimeSpan::FromMinutes(10));
    Open();
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    const EmergencyCallListElement& row = *rows[0];
    ASSERT_EQ(row.GetModel().Rewards.size(), 2u);
    // All rectangles are in screen space, where y grows upwards: YMin is the foot of the row, and
    // a line lies under the text when its YMax is not above the text's YMin.
    const Rect frame = RectUtility::ScreenRect(row.GetRectTransform());
    const Rect line = RectUtility::ScreenRect(row.RewardsList->GetRectTransform());
    // Measures the text as drawn and not its box, which can be larger than the words in it.
    const Rect description = MenuParts::DrawnText(MenuParts::Find(row, "Description"));
    EXPECT_GT(line.YMin(), frame.YMin()) << "the rewards " << line.ToString() << " on the foot of " << frame.ToString();
    EXPECT_LE(line.YMax(), description.YMin()) << line.ToString() << " under " << description.ToString();
    // The list's own rectangle can fit while its children stick out, so each visible reward is
    // tested by two opposite corners, which is enough for an upright rectangle.
    for (const Ref<UIListElementBase>& reward : row.RewardsList->Elements()) {
        if (reward->GetSceneObject().ActiveSelf()) {
            const Rect shown = RectUtility::ScreenRect(reward->GetRectTransform());
            EXPECT_TRUE(frame.Contains(shown.Min()) && frame.Contains(shown.Max()))
                << "a reward " << shown.ToString() << " in " << frame.ToString();
        }
    }
}

} // namespace
} // namespace Vantreel
