/*
 * Plays the tutorial island through the server's own routes, from joining it to moving on to the
 * first shared island. The fixture reads the design from its file, so that the tests can take
 * their expected ids from it, and then starts the server and logs in. Each step is a request,
 * after which the island or the profile is asked for again, because the answers are snapshots that
 * go stale with the next fight. Edits of the server's design come before the island is joined.
 */
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

// Gives the first item whose key holds the value, or null if there is none; an item without the
// key does not match. The pointer leads into the list, so the list must outlive it: a temporary
// list will do only within a single expression.
const Json* FindWith(const Json& list, std::string_view key, const std::string& value) {
    const auto& items = list.Items();
    const auto found = std::ranges::find_if(items, [&](const Json& item) { return item.Get(key) == Json(value); });
    return found == items.end() ? nullptr : &*found;
}

/// A new account of the sample design, against the local server over loopback.
class TutorialIslandTest : public AccountTest {
protected:
    TutorialIslandTest() {
        Design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        TutorialId = Design.At("tutorial").At("tutorialIslandConfigId").AsString();
        StartAndLogIn();
    }

    Json Profile() const { return Ask(EHttpMethod::Get, "/playerProfiles/my"); }

    /// Lures, starts and wins the island's only horde, and gives back what the win granted.
    Json WinTheHorde() const {
        // The island is asked for anew on each call, as every win brings another horde with its
        // own object id, which is part of the path of all three requests.
        const Json island = Island();
        EXPECT_EQ(island.At("hordes").Size(), 1u);
        const std::string fight = "/islands/" + island.At("islandId").AsString() + "/attackHorde/" +
                                  island.At("hordes").At(0).At("objectId").AsString() + "/";
        Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 0}}));
        Ask(EHttpMethod::Post, fight + "start");
        return Ask(EHttpMethod::Post, fight + "win/v3", Json::Object({{"killedZombies", 3}, {"starRating", 3}}));
    }

    std::vector<std::string> HordeMissions() const {
        std::vector<std::string> missions;
        const Json island = Island();
        for (const Json& horde : island.At("hordes").Items()) {
            missions.push_back(horde.At("missionConfigId").AsString());
        }
        return missions;
    }

    /// Three camp missions of the design, which a test makes the tutorial's script.
    std::vector<std::string> ScriptOfThree() {
        std::vector<std::string> script;
        for (const auto& [guid, mission] : Design.At("missions").Members()) {
            // Takes the first three missions, in the design's order, that are no side missions,
            // have horde level 0 and name no next mission. A mission with a successor could bring
            // in a horde that is not part of the script.
            if (!mission.At("isSideMission").AsBool() && mission.At("hordeLevel").AsInt() == 0 &&
                mission.At("nextMissionConfigId").IsNull() && script.size() < 3) {
                script.push_back(guid);
            }
        }
        Game.EditDesign([&](Json& design) {
            // Replaces the missions of the island's first stage as a whole, so that nothing of the
            // original script is left to spawn. The missions are copied in full from the design,
            // in the order of the returned ids.
            Json& stage = design["islands"][TutorialId]["spawnConfigs"].Items().at(0);
            Json missions = Json::Array();
            for (const std::string& guid : script) {
                missions.Add(design.At("missions").At(guid));
            }
            stage.Set("missions", missions);
        });
        return script;
    }

    // The design as it stands in the file. Game.EditDesign changes the server's design and not
    // this copy, so expectations read from here do not see a test's edits.
    Json Design;
    std::string TutorialId;
};

TEST_F(TutorialIslandTest, ANewcomerHasNoIslandAndJoinsTheTutorialsBesideTheNeighbourFacingItsFirstHorde) {
    // Get gives null for a missing key, which is how an answer without an island is recognised.
    EXPECT_EQ(Island().Get("islandId"), Json()) << "the tutorial joins its island itself";
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + TutorialId);

    const Json island = Island();
    EXPECT_EQ(island.At("configId").AsString(), TutorialId);
    const Json& camps = island.At("playerCamps");
    ASSERT_EQ(camps.Size(), 2u) << "no residents, only the neighbour";
    EXPECT_EQ(FindWith(camps, "playerProfileId", MyId)->At("locationId"), Json("Landing"));
    const Json* const neighbour = FindWith(camps, "locationId", "Lighthouse");
    ASSERT_TRUE(neighbour);
    EXPECT_NE(neighbour->At("playerProfileId"), Json(MyId));

    // The expected mission is looked up in the design instead of being written out here, so the
    // test still holds when the design's first mission changes.
    const Json& firstMission = Design.At("islands").At(TutorialId).At("spawnConfigs").At(0).At("missions").At(0);
    EXPECT_THAT(HordeMissions(), testing::ElementsAre(firstMission.At("guid").AsString()));
    EXPECT_EQ(island.At("hordes").At(0).At("hordeLevel"), Json(1));
    EXPECT_TRUE(island.At("eventHordes").Size() == 0);
}

TEST_F(TutorialIslandTest, EachWinBringsTheNextHordeAndTheBoxWhoseCardsUpgradeTheShotgunUntilTheGoalFinishesIt) {
    const std::vector<std::string> script = ScriptOfThree();
    // The goal matches the three scripted missions, so that the third win reaches it and the
    // island can be finished at the end.
    Game.EditDesign([&](Json& design) { design["islands"][TutorialId].Set("rescueSurvivorsGoal", 3); });
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + TutorialId);

    const Json lost = Island();
    const std::string fight = "/islands/" + lost.At("islandId").AsString() + "/attackHorde/" +
                              lost.At("hordes").At(0).At("objectId").AsString() + "/";
    // This fight is lost before any is won. It must not move the script on either, since the loop
    // below still expects the first mission.
    Ask(EHttpMethod::Post, fight + "start");
    Ask(EHttpMethod::Post, fight + "lose/v4", Json::Object({{"killedZombies", 1}, {"starRating", 0}}));
    EXPECT_EQ(Island().At("hordes").At(0).At("mutationStartedAt"), lost.At("hordes").At(0).At("mutationStartedAt"))
        << "a tutorial horde that has won does not grow";

    const std::string boxId =
        Design.At("islands").At(TutorialId).At("missionRewards").At("campMission").At(3).At("itemConfigId").AsString();
    for (std::size_t won = 0; won < script.size(); ++won) {
        // ElementsAre asks for exactly one horde. It is checked before each win, so a horde that
        // came too early, too late or twice would fail here.
        EXPECT_THAT(HordeMissions(), testing::ElementsAre(script[won]));
        const Json granted = WinTheHorde();
        EXPECT_TRUE(FindWith(granted.At("itemRewardResponse").At("rewardItems"), "itemConfigId", boxId));
    }
    EXPECT_TRUE(HordeMissions().empty()) << "the script has run out";

    const Json profile = Profile();
    // The pointer leads into profile, which is why the answer is kept in a variable until both
    // requests for the box have been sent.
    const Json* const box = FindWith(profile.At("gachaBoxItems"), "configId", boxId);
    ASSERT_TRUE(box);
    Ask(EHttpMethod::Post, "/playerProfiles/startOpenGachaBox/" + box->At("itemId").AsString());
    Ask(EHttpMethod::Post, "/playerProfiles/finishOpenGachaBox/" + box->At("itemId").AsString());
    // The first entry of the box's own item pool names the item whose cards it must hold.
    const std::string shotgun =
        Design.At("items").At(boxId).At("itemPoolOverwrites").At(0).At("itemConfigId").AsString();
    // The profile is asked for again, because the one above was taken before the box was opened.
    EXPECT_GE(FindWith(Profile().At("inventoryItems"), "configId", shotgun)->At("cardsAmount").AsInt(), 2);

    const std::string firstIsland = Design.At("defaultIsland").AsString();
    // Finishing names the next island but does not join it: the player has no island afterwards,
    // until the requests below reserve and join one.
    const Json finished = Ask(EHttpMethod::Post, "/islands/finish/v2");
    EXPECT_EQ(finished.At("islandResponse").At("configId").AsString(), firstIsland) << "the island to go on to";
    EXPECT_TRUE(FindWith(Profile().At("finishedIslands"), "islandConfigId", TutorialId));
    EXPECT_EQ(Island().Get("islandId"), Json());

    EXPECT_EQ(Ask(EHttpMethod::Post, "/islands/findAndReserve/" + firstIsland), Json::Object());
    Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + firstIsland);
    EXPECT_EQ(Island().At("configId").AsString(), firstIsland);
    EXPECT_GT(Island().At("playerCamps").Size(), 1u) << "a shared island, with residents";
}

} // namespace
} // namespace Server
