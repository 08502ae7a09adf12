/*
 * Checks the request lines that the profile calls put on the wire and what happens to a call made
 * while another is under way. Tables of endpoints run through one routine, which sends each entry
 * twice before it settles, against a server that refuses the paths in use. The numbers in the
 * bodies come partly from the call's arguments and partly from the profile that the constructor
 * fills. The last two tests need real answers: one checks refusing against queueing, the other the
 * order of requests in a cheat that sends several.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "engine/text/Strings.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "platform/telemetry/SessionTrackingData.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// What becomes of a second request while the first is under way.
enum class ESecond { Sent, Refused };

// One table row: a call, the line expected from it, and how its repetition and its failure show.
// The defaults describe a call that is refused while the same one is under way and that shows a
// pop-up when the server refuses it.
struct Endpoint {
    // Runs twice per row, so it must not use up what it captures. The rows capture by reference,
    // which holds because the table is worked through before the test body ends.
    std::function<void()> Send;
    /// "~" stands for "/playerProfiles", "<me>" for the own id and "<gems>" for that item's. A "*" ends the comparison.
    std::string Wire;
    ESecond Second = ESecond::Refused;
    // When false, the row expects no pop-up at all, even though the server refuses the request.
    bool ShowsErrors = true;
};

class PlayerProfileRemoteTest : public ProfileTest {
protected:
    // These values return in the expected bodies: 7 gems at level 2 give "currentAmount":7 and
    // "currentLevel":2, one friend gives "currentNumberOfFriends":1, and the revive counter gives
    // "numberOfRevivesThisBattle":2. The trap is what the camp layout and boost rows refer to.
    PlayerProfileRemoteTest() {
        Merge(Json::Object(
            {{"inventoryItems", Json::Array({Item("Gems", 7, 2)})},
             {"campItems", Json::Array({Trap("t", 1).Set("campLayoutId", "camp")})},
             {"friends", Json::Array({"bob"})},
             {"counters",
              Json::Parse(R"({"countersAsList": [{"type": "HORDE_REVIVE_COUNT_CURRENT_HORDE", "value": 2}]})")}}));
    }

    /// Sends each request twice at once, to a server that refuses everything.
    void Verify(const std::vector<Endpoint>& endpoints) {
        // These three prefixes cover the paths in the tables. The refusal has to last, since a
        // table sends many requests to the same prefix.
        for (const char* path : {"/playerProfiles", "/emergencyCall", "/islands"}) {
            Refuse(path, 505, Server::Script::Always);
        }
        for (const Endpoint& endpoint : endpoints) {
            SCOPED_TRACE(endpoint.Wire);
            // Both calls come before the settling, so the second one meets the first while it is
            // still unanswered.
            endpoint.Send();
            endpoint.Send();
            Settle();
            // A refused repetition leaves one line and one pop-up, a sent one leaves two of both.
            // Rows without error display expect an empty list of outcomes.
            const std::size_t count = endpoint.Second == ESecond::Refused ? 1 : 2;
            // The size is checked as well because a match on each element would also pass for an
            // empty list.
            EXPECT_THAT(TakeSent(), testing::AllOf(testing::SizeIs(count), testing::Each(OnTheWire(endpoint.Wire))));
            EXPECT_EQ(TakeOutcomes(), std::vector<std::string>(endpoint.ShowsErrors ? count : 0, "pop-up"));
        }
    }

    // Writes out the short forms, so "GET ~/my" is compared as "GET /playerProfiles/my". With a
    // "*" at the end, only the text before it has to match, including a space in front of the
    // star.
    static testing::Matcher<std::string> OnTheWire(std::string wire) {
        wire =
            Strings::Replace(Strings::Replace(Strings::Replace(wire, "~", "/playerProfiles"), "<me>", Profile().Id()),
                             "<gems>", IdOf("Gems").Id());
        if (wire.ends_with('*')) {
            return testing::StartsWith(wire.substr(0, wire.size() - 1));
        }
        return testing::Eq(wire);
    }

    // Built before the constructor body merges the sample values, yet the bodies show those
    // values, so they must be read from the profile when a request is sent.
    PlayerProfileRemote Remote{Profile()};
    const GameItemConfigIdentifier Gems = IdOf("Gems");
    const GameItemIdentifier BoxId{"b"};
};

TEST_F(PlayerProfileRemoteTest, ProfileAndItemEndpoints) {
    using enum ESecond;
    // Shared by the purchase and the two upgrade rows, which all pass 3 as the limit. It has no
    // closing brace because the purchase body goes on after it.
    const std::string maxGems = R"("maxPremiumCurrencyForMissingResources":3)";
    const auto shallow = MakeShared<ShallowPlayerProfileResponse>();
    // Whole lines are compared, so the order of the keys in a body counts too. In the purchase row
    // the 3 is the gem limit and the 4 the amount to buy, while the 7 is what the profile already
    // holds. The upgrade rows send the current level 2, not the level aimed at.
    Verify({
        {[&] { Remote.RequestMyProfile({}, {}, true); }, "GET ~/my", Sent},
        {[&] { Remote.RequestMyProfileWithEmergencyCalls({}, {}); }, "POST ~/checkEmergencyCalls", Sent},
        {[&] { Remote.RequestPlayerProfileById("ann", ShallowPlayerProfileRequest::None, {}, {}, false); },
         R"(POST ~/ann/shallow {"campItems":false,"inventoryItemTypes":[]})", Refused, false},
        {[&] { Remote.RequestPlayerProfileById("ann", {}, {}, {}, true); }, "POST ~/ann/shallow *", Sent, false},
        {[&] { Remote.RequestCampLayout(shallow, "ann", "camp", {}, {}); }, "GET ~/ann/camp/camp/getLayout/v2", Sent},
        {[&] { Remote.SelectHero({Gems, Gems}, {}, {}); },
         R"(POST ~/selectMyHero/v2 {"heroCompanionConfig":null,"heroConfigId":"<gems>","weaponConfigId":"<gems>","consumableConfigIds":[]})",
         Refused, false},
        {[&] { Remote.PurchaseInventoryItem({Owned("Gems"), true, 3, 4}, {}, {}, true); },
         R"(POST ~/inventory/purchase/v3 {"instantFinish":true,)" + maxGems +
             R"(,"configId":"<gems>","changeAmount":4,"currentAmount":7})"},
        {[&] { Remote.UpgradeInventoryItem(UpgradeInventoryItemData(Owned("Gems"), 3), {}, {}, true); },
         R"(POST ~/inventory/upgrade/v3 {"configId":"<gems>","currentLevel":2,"instantFinish":false,)" + maxGems + "}"},
        {[&] { Remote.UpgradeGachaCard(*Owned("Gems"), 3, {}, {}, true); },
         R"(POST ~/inventory/upgradeWithGachaCard {"gachaCardConfigId":"<gems>","currentGachaCardLevel":2,)" + maxGems +
             "}"},
        {[&] { Remote.ConsumeInventoryItem(Gems, {}, {}, false); },
         R"(POST ~/inventory/consume/v3 {"configId":"<gems>","changeAmount":1,"currentAmount":7})", Refused, false},
        {[&] { Remote.QuickFinishInventoryItem(Gems, {}, {}); }, "POST ~/inventory/quickFinish/<gems>/v3"},
        {[&] { Remote.CancelBoostCampItem({Placed("t"), "camp"}, {}, {}); }, "POST ~/camp/t/cancelBoosting"},
        {[&] { Remote.UpdateCampLayout("camp", {}, {}); },
         R"(POST ~/camp/camp/updateLayout {"itemPlacements":[{"itemId":"t",*)", Sent},
        {[&] { Remote.CollectCampLevelReward("r", {}, {}); }, "POST ~/collectMyCampLevelReward/r"},
        {[&] { Remote.CollectReward("r", {}, {}); }, "POST ~/collectMyReward/r"},
        {[&] { Remote.StartOpenGachaBox(BoxId, {}, {}); }, "POST ~/startOpenGachaBox/b"},
        {[&] { Remote.FinishOpenGachaBox(BoxId, {}, {}); }, "POST ~/finishOpenGachaBox/b"},
        {[&] { Remote.InstantFinishOpenGachaBox(BoxId, 3, {}, {}); },
         R"(POST ~/instantlyFinishOpenGachaBox/b {"maxPremiumCurrencyToSpend":3})"},
        {[&] { Remote.StartOpenBonusBox({}, {}); }, "POST ~/openBonusBox"},
    });
}

TEST_F(PlayerProfileRemoteTest, FightAndSocialEndpoints) {
    using enum ESecond;
    // The name "../my" must leave as "..%2fmy": with its slash escaped it stays one path segment
    // and cannot turn the search into a request for another endpoint. The spawn row sends the 7
    // gems owned next to the limit of 3 that was passed in.
    Verify({
        {[&] { Remote.RevivePlayer({}, {}); }, R"(POST ~/reviveMyHero/v4 {"numberOfRevivesThisBattle":2})", Sent},
        {[&] { Remote.RequestUnlockCompanionDuringActionSession("ann", 2, {}, {}); },
         "POST ~/unlockMyCompanionDuringActionSession/ann/2"},
        {[&] { Remote.RequestRebuyConsumableDuringActionSession("c", 2, {}, {}); },
         "POST ~/rebuyConsumableDuringActionSession/c/2", Sent},
        {[&] { Remote.EmergencyCallStart("e", {}, {}); }, "POST /emergencyCall/e/start"},
        {[&] { Remote.EmergencyCallCancel("e", {}, {}); }, "POST /emergencyCall/e/cancel"},
        {[&] { Remote.EmergencyCallWin("e", {}, {}, {}); }, "POST /emergencyCall/e/win {*", Refused, false},
        {[&] { Remote.EmergencyCallLose("e", {}, {}, {}); }, "POST /emergencyCall/e/lose/v2 {*", Refused, false},
        {[&] { Remote.InstantEmergencyCallSpawn(3, {}, {}); },
         R"(POST ~/instantEmergencyCallSpawn/v2 {"currentPremium":7,"maxPremiumCurrencyForSpawning":3})", Refused,
         false},
        {[&] { Remote.FindPlayerByName("../my", {}, {}); }, "GET ~/findByName/..%2fmy"},
        {[&] { Remote.SendFriendRequest("ann", {}, {}); }, "POST ~/sendFriendRequest/ann"},
        {[&] { Remote.AcceptFriendRequest("ann", {}, {}); },
         R"(POST ~/acceptFriendRequest/v2/ann {"currentNumberOfFriends":1})"},
        {[&] { Remote.RejectFriendRequest("ann", {}, {}); }, "POST ~/rejectFriendRequest/ann"},
        {[&] { Remote.RevokeFriendRequest("ann", {}, {}); }, "POST ~/revokeFriendRequest/ann"},
        {[&] { Remote.RemoveFriend("ann", {}, {}); }, "POST ~/removeFriend/ann"},
        {[&] { Remote.RetrieveFriends({}, {}); }, "GET ~/retrieveFriends"},
        {[&] { Remote.RetrieveFriendRequests({}, {}); }, "GET ~/retrieveFriendRequests"},
        {[&] { Remote.RetrieveFriendInvites({}, {}); }, "GET ~/retrieveFriendInvites"},
        {[&] { Remote.RequestFriendInvitesToIsland({}, {}); }, "GET ~/friendInvitesToIsland/"},
        {[&] { Profile().RequestInviteFriendsToIsland("ann"); },
         R"(POST ~/inviteFriendsToIsland/ {"friendIds":["ann"]})"},
        {[&] { Remote.AcceptInviteToIsland("i", {}, {}); }, "POST ~/acceptInviteToIsland/i"},
        {[&] { Remote.RequestVoteKick("ann", true, {}, {}); },
         R"(POST /islands/votekick {"kick":true,"playerProfileId":"ann"})"},
        {[&] { Remote.GetUnreadMessages({}, {}); }, "GET ~/messages/unread", Refused, false},
        {[&] { Remote.MarkMessageAsRead("m", {}, {}); }, "POST ~/messages/m/markAsRead", Sent, false},
    });
}

TEST_F(PlayerProfileRemoteTest, DevelopmentEndpoints) {
    using enum ESecond;
    // The item cheat sends a resulting total, not a change: 7 gems and -2 give "amount":5. The
    // Workbench row asks for 10 but expects level 3 on the wire. The paths carry the own id,
    // except for the last row, which acts on the player named in the call.
    Verify({
        {[&] { Remote.Reset(true, {}, {}); }, R"(PUT ~/<me>/cheats/resetProfile {"skipTutorial":true})", Sent},
        {[&] { Profile().CheatInceraseItemLevel(IdOf("Workbench"), {}, 10); },
         R"(POST ~/<me>/cheats/cheatItem {"configId":")" + IdOf("Workbench").Id() + R"(","amount":0,"level":3})", Sent},
        {[&] { Profile().RequestCheatItemAmount(Gems, -2); },
         R"(POST ~/<me>/cheats/cheatItem {"configId":"<gems>","amount":5,"level":0})", Sent},
        {[&] { Profile().RequestCheatCurrency(5); }, "POST ~/<me>/cheats/giveCurrency/5", Sent},
        {[&] { Profile().RequestCheatCurrency(Gems, 5); }, "POST ~/<me>/cheats/giveCurrency/<gems>/5", Sent},
        {[&] { Profile().RequestCheatUnlockItems(5, EItemType::Consumable); },
         R"(PUT ~/<me>/cheats/unlockItems {"itemConfigType":6,"level":5})", Sent},
        {[&] { Profile().RequestCheatSetCounter(3, 9); }, "POST ~/<me>/cheats/setCounter/3/9", Sent},
        {[&] { Profile().CheatSetPlayerLastLoginDateReq("ann", 2); }, "PUT ~/ann/cheats/cheatInactive/2", Sent},
    });
}

// Three calls are made without settling in between. The first is under way, the second is turned
// down on the spot and the third waits for its turn.
TEST_F(PlayerProfileRemoteTest, ARefusedRequestFailsAtOnceAndAQueuedOneFollows) {
    Answer("/playerProfiles/retrieveFriends", Json::Parse(R"([{"name": "Bob", "playerProfileId": "bob"}])"));
    Remote.RetrieveFriends([this](const std::vector<Friend>& friends) { Outcomes.push_back(friends.at(0).Name); }, {});
    Remote.CollectReward("r", Notes("collected"), NotesCode());
    Remote.RequestMyProfile(Notes("read"), {}, false);
    // Checked before settling: the code 10000 has to come from the client itself, as no answer has
    // been processed yet.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("10000"));
    Settle();
    // The order shows that the queued read finishes after the friends request.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Bob", "read"));
    // The trap from the constructor must still be in place after the profile was read.
    EXPECT_TRUE(Placed("t"));
}

// Two boxes at 4 gems each cost 8, and the profile holds 7, so 2 * 4 - 7 = 1 gem has to be added
// before the first box is opened.
TEST_F(PlayerProfileRemoteTest, OpeningAllBoxesFirstCheatsTheMissingGems) {
    const Json boxes = Json::Array({Box("a", "WoodenBox"), Box("b", "WoodenBox")});
    const Json state =
        State(Json::Object({{"inventoryItems", Json::Array({Item("Gems", 7)})}, {"gachaBoxItems", boxes}}));
    Merge(state);
    // The currency cheat's path starts with the own id, so this answers it. It returns the same
    // state, which keeps both boxes on the list.
    Answer("/playerProfiles/" + Profile().Id(), state);
    // One answer is set up for each of the two openings. The first still lists the boxes, the
    // second is the bare state.
    Answer("/playerProfiles/instantly", Json::Object({{"playerProfileResponse", state}}));
    Answer("/playerProfiles/instantly", Json::Object({{"playerProfileResponse", State()}}));
    Profile().CheatOpenAllGachaBoxes();
    Settle();
    // The order matters here: the gem must be asked for before a box is opened. The second opening
    // is compared up to its path and leaves its limit open.
    EXPECT_THAT(TakeSent(),
                ElementsAre(OnTheWire("POST ~/<me>/cheats/giveCurrency/<gems>/1"),
                            OnTheWire(R"(POST ~/instantlyFinishOpenGachaBox/a {"maxPremiumCurrencyToSpend":4})"),
                            OnTheWire("POST ~/instantlyFinishOpenGachaBox/b *")));
}

} // namespace
} // namespace Vantreel
