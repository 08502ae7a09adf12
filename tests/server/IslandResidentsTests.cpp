/*
 * Checks how the simulated neighbours of a shared island behave towards a new player: their camps,
 * pinned messages, survivor counts, votes and emergency calls, and also the player's own camp
 * level rewards. The fixture keeps its own parse of the design file, from which the tests work out
 * what to expect, and picks the small and the large island from it before the player logs in.
 * Tests that need two neighbours finish the small island and move on to the large one. Time passes
 * only by shifting the server's clock, and each check then asks for the island or profile anew.
 */
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

bool IsAmong(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// A shared island of the sample design, on which a new player has just made a camp.
class IslandResidentsTest : public AccountTest {
protected:
    IslandResidentsTest() {
        Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleSkipTutorial", true); });
        // Parsed from the file itself, so the toggle set above on the server's design is not in
        // this copy.
        const auto designFile = DataFolders::StreamingAssets() / "serverdesign.json";
        const Json design = Json::Parse(File::ReadAll(designFile));
        Design = design;
        for (const auto& [configId, island] : design.At("islands").Members()) {
            // Index 0 is the small island and a positive index the large one; a negative index is
            // passed over. Were there several positive ones, the last in the order of Members()
            // would be kept.
            if (const int index = island.At("index").AsInt(); index >= 0) {
                (index == 0 ? SmallIslandId : LargeIslandId) = configId;
            }
        }
        StartAndLogIn();
    }

    /// The newcomer starts on the small island, which opens the large one once it is finished.
    void MoveToLargeIsland() const {
        FinishIsland();
        Ask(EHttpMethod::Post, "/islands/createJoin/v2/" + LargeIslandId);
    }

    // Finishes whichever island the player is on at the time of the call, so it has to come before
    // a move to act on the island left behind.
    void FinishIsland() const {
        Ask(EHttpMethod::Post, "/islands/" + Island().At("islandId").AsString() + "/instantFinishIsland/v2");
    }

    // Keeps the order of the island's camps and leaves out the player's own. The tests on the
    // large island depend on that order: they take front() for the resident who is awake and
    // back() for the one who sleeps.
    std::vector<std::string> ResidentIds(const Json& island) const {
        std::vector<std::string> ids;
        for (const Json& camp : island.At("playerCamps").Items()) {
            if (const std::string& id = camp.At("playerProfileId").AsString(); id != MyId) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    Json Design;
    std::string SmallIslandId;
    std::string LargeIslandId;
};

TEST_F(IslandResidentsTest, RisingACampLevelEarnsTheRewardsOfTheLevelLeftAsItsNotchShowsThem) {
    const Json& stages = Design.At("islands").At(SmallIslandId).At("spawnConfigs");
    ASSERT_GE(stages.Size(), 3u);
    const auto needed = [&](int stage) { return stages.At(stage).At("survivorsNeeded").AsInt(); };
    const auto rewardOf = [&](int stage) { return stages.At(stage).At("campLevelRewards").At(0).At("amount").AsInt(); };
    const std::string survivors = Design.At("metaGame").At("currencies").At("survivors").AsString();
    for (const int stage : {1, 2}) {
        // The needs are running totals, so each round gives only the step between two of them:
        // with needs of 0, 10 and 25 the rounds would give 10 and then 15.
        const Json profile = Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + survivors +
                                                        "/" + std::to_string(needed(stage) - needed(stage - 1)));
        EXPECT_EQ(profile.At("campLevel").AsInt(), stage + 1);
        const Json& waiting = profile.At("campLevelRewardsToCollect");
        // This holds in the second round only because the first round's reward has been collected
        // by then.
        ASSERT_EQ(waiting.Size(), 1u);
        const Json answer =
            Ask(EHttpMethod::Post, "/playerProfiles/collectMyCampLevelReward/" + waiting.At(0).AsString());
        // Stage 1 brings the player to camp level 2 and pays the reward of stage 0, the level just
        // left; stage 2 pays that of stage 1.
        EXPECT_EQ(answer.At("itemRewardResponse").At("rewardItems").At(0).At("amount").AsInt(), rewardOf(stage - 1))
            << "rising to camp level " << stage + 1;
    }
}

TEST_F(IslandResidentsTest, ResidentsHoldCampsWithLayoutsAndPinFittingMessages) {
    const Json small = Island();
    ASSERT_EQ(ResidentIds(small).size(), 1u);
    EXPECT_EQ(small.At("messagePings").Size(), 1u) << "a lone resident is awake";

    MoveToLargeIsland();
    const Json island = Island();
    const std::vector<std::string> residents = ResidentIds(island);
    ASSERT_EQ(residents.size(), 2u);

    const Json profile = Ask(EHttpMethod::Post, "/playerProfiles/" + residents.front() + "/shallow",
                             Json::Object({{"campItems", true}}));
    EXPECT_FALSE(profile.At("name").AsString().empty());
    std::string layoutId;
    // The layout asked for is the scene of a main mission of the island's first stage; with
    // several main missions, the last one counts.
    for (const Json& mission : Design.At("islands").At(LargeIslandId).At("spawnConfigs").At(0).At("missions").Items()) {
        if (!mission.At("isSideMission").AsBool()) {
            layoutId = mission.At("scene").AsString();
        }
    }
    const Json camp =
        Ask(EHttpMethod::Get, "/playerProfiles/" + residents.front() + "/camp/" + layoutId + "/getLayout/v2");
    EXPECT_GT(camp.At("campItems").Size(), 0u) << "a visit shows the resident's traps";

    // The options of all kinds go into one set, so the check below is that a message is one of the
    // design's, whatever its kind.
    std::set<std::string> allOptions;
    for (const auto& [kind, guids] : Design.At("messageOptions").Members()) {
        for (const Json& guid : guids.Items()) {
            allOptions.insert(guid.AsString());
        }
    }
    // Collected from the same answer as the pings, so that both describe the island at one moment.
    std::set<std::string> objectIds;
    for (const Json& horde : island.At("hordes").Items()) {
        objectIds.insert(horde.At("objectId").AsString());
    }
    for (const Json& camp : island.At("playerCamps").Items()) {
        objectIds.insert(camp.At("objectId").AsString());
    }

    // The other resident comes by and keeps one message pinned, on something that is there.
    const Json pings = island.At("messagePings");
    // All residents but the last have one message pinned: with two residents that is a single
    // ping, and it must not come from the sleeper at the back.
    ASSERT_EQ(pings.Size(), residents.size() - 1);
    for (const Json& ping : pings.Items()) {
        EXPECT_NE(ping.At("playerProfileId").AsString(), residents.back());
        EXPECT_TRUE(allOptions.contains(ping.At("messageId").AsString())) << ping.ToString();
        EXPECT_TRUE(objectIds.contains(ping.At("onObjectId").AsString())) << ping.ToString();
    }
    EXPECT_EQ(Island().At("messagePings"), pings) << "a pinned message stays until it expires";

    // One hour past the removal time, so that the messages seen above have run out by the next
    // request.
    Game.SetClockOffset(TimeSpan::FromHours(Design.At("metaGame").At("messagePingHoursUntilRemove").AsDouble() + 1));
    const Json later = Island().At("messagePings");
    ASSERT_EQ(later.Size(), pings.Size());
    EXPECT_NE(later.At(0).At("id"), pings.At(0).At("id")) << "an expired message is replaced by a new one";
}

// A neighbour's survivors are a known count, so that the island's survivor list shows a number for every camp.
TEST_F(IslandResidentsTest, AResidentsProfileCountsItsSurvivors) {
    const std::vector<std::string> residents = ResidentIds(Island());
    ASSERT_EQ(residents.size(), 1u);
    const std::string survivors = Design.At("metaGame").At("currencies").At("survivors").AsString();
    const int currency = 1;
    const Json profile =
        Ask(EHttpMethod::Post, "/playerProfiles/" + residents.front() + "/shallow",
            Json::Object({{"campItems", false}, {"inventoryItemTypes", Json::Array({Json(currency)})}}));
    // Points into profile, which therefore has to outlive it.
    const Json* found = nullptr;
    for (const Json& item : profile.At("inventoryItems").Items()) {
        if (item.At("configId").AsString() == survivors) {
            found = &item;
        }
    }
    // An item that is missing and an item with the amount 0 are different results: the entry has
    // to be there even though the count is zero.
    ASSERT_NE(found, nullptr) << profile.ToString();
    EXPECT_EQ(found->At("amount").AsInt(), 0);
}

TEST_F(IslandResidentsTest, TheSleepingResidentCanBeVotedOffAndTheOthersVote) {
    MoveToLargeIsland();
    const std::vector<std::string> residents = ResidentIds(Island());
    ASSERT_EQ(residents.size(), 2u) << "a vote needs three camps";
    const double inactiveAfter = Design.At("metaGame").At("firstInactivityStageAfterHours").AsDouble();
    Game.SetClockOffset(TimeSpan::FromHours(inactiveAfter + 1));

    const auto vote = [&](const std::string& playerId) {
        return Send(EHttpMethod::Post, "/islands/votekick",
                    Json::Object({{"playerProfileId", playerId}, {"kick", true}}))
            ->Response()
            ->StatusCode;
    };
    // The clock has moved for everyone, yet the first resident must still count as active; only
    // the last one may be voted on.
    EXPECT_EQ(vote(residents.front()), 400) << "an awake resident is no inactive player";
    EXPECT_EQ(vote(residents.back()), 200);

    const Json island = Island();
    // The other resident's vote may go either way, so both outcomes are accepted and each is
    // checked for consistency.
    const bool isGone = !IsAmong(ResidentIds(island), residents.back());
    if (isGone) {
        EXPECT_EQ(island.At("kickVotes").Size(), 0u);
        // There were three camps, two residents' and the player's. One is gone, which leaves two,
        // as many as there were residents.
        EXPECT_EQ(island.At("playerCamps").Size(), residents.size());
    } else {
        ASSERT_EQ(island.At("kickVotes").Size(), 1u);
        const Json& votes = island.At("kickVotes").At(0).At("votes");
        EXPECT_EQ(votes.Size(), residents.size()) << "each awake resident and the player";
        EXPECT_EQ(votes.Find(residents.back()), nullptr);
        int ayes = 0;
        for (const auto& [voter, kick] : votes.Members()) {
            ayes += kick.AsBool() ? 1 : 0;
        }
        // Two votes are cast, so at most one may be an aye: 2 * 1 <= 2 leaves the sleeper on the
        // island, while two ayes would give 4 and a majority.
        EXPECT_LE(2 * ayes, static_cast<int>(residents.size())) << "a majority would have sent the sleeper away";
    }
}

TEST_F(IslandResidentsTest, ResidentsOfAFinishedIslandRaiseEmergencyCallsFromTheirCamps) {
    const std::vector<std::string> residents = ResidentIds(Island());
    ASSERT_FALSE(residents.empty());
    FinishIsland();

    // A call is drawn among the possible callers each time the respawn time has passed.
    std::set<std::string> callerIds;
    for (int hours = 0; hours <= 5 * 24; hours += 6) {
        // The offset counts from the real time and not from the last round, so the 21 rounds stand
        // at 0, 6, 12 and so on up to 120 hours.
        Game.SetClockOffset(TimeSpan::FromHours(hours));
        const Json profile = Ask(EHttpMethod::Post, "/playerProfiles/checkEmergencyCalls");
        for (const Json& call : profile.At("emergencyCalls").Items()) {
            callerIds.insert(call.At("fromPlayerProfileId").AsString());
            // Cancelled as soon as it is noted, so that a call does not stay open into the
            // following rounds.
            Ask(EHttpMethod::Post, "/emergencyCall/" + call.At("id").AsString() + "/cancel");
        }
    }
    callerIds.erase(MyId);
    // The set is sorted by id while the residents come in camp order; the two agree here because
    // the small island has a single resident.
    EXPECT_EQ(std::vector(callerIds.begin(), callerIds.end()), residents) << "a resident calls from their camp";
}

} // namespace
} // namespace Server
