/*
 * Checks what the profile's operations allow, what they send and what they do with the answer. A
 * CheckIfCan method only judges, while its Request counterpart judges and, if it may, sends; both
 * return a result with a code, where -1 means that nothing stands in the way. Most tests merge a
 * state, script the server's answer and start a request, and only Settle lets the answer arrive.
 * Until then the operation counts as busy, which the tests use to look at locks and at the order
 * of refusals.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/signals/Signal.h"
#include "game/level/LevelInstance.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/api/PlayerProfileRemote.h"
#include "metagame/api/Responses.h"
#include "support/ProfileTest.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ProfileOperationsTest : public ProfileTest {
protected:
    // Each operation has its own result type and error enum, so the codes are compared as plain
    // numbers.
    static int CodeOf(const auto& result) { return ToInt(result.Result); }
    // Works only on a result that carries costs in the given currency, so a test that calls it
    // also asserts that the price was filled in.
    static int PriceOf(const auto& result, std::string_view currency) {
        return result.Costs.value().Amounts.at(IdOf(currency));
    }

    // Both lists are always written, so leaving out the second argument describes an empty camp
    // and clears the traps of an earlier case.
    static Json Holding(Json inventory, Json campItems = Json::Array()) {
        return Json::Object({{"inventoryItems", std::move(inventory)}, {"campItems", std::move(campItems)}});
    }

    // Builds an unsaved trap from an owned template. The placement holds direction, X and Z, and
    // the gems are the most that may be spent on missing resources. The default camp id is read
    // anew at each call.
    static PlaceCampItemData Placement(std::string_view name, int gems = 0,
                                       std::string campId = LevelInstance::GetCurrentLevelGUID()) {
        const auto item = CampItem::Create(Owned(name));
        item->ClientPlacement = {180, 1, 2};
        return {item, std::move(campId), gems};
    }
};

TEST_F(ProfileOperationsTest, PlacingTestsTheDesignItsPriceAndTheCampsLimit) {
    // The Grinder has amount 0 in every case, so a template needn't be in stock to be placed; only
    // the metal is paid.
    const auto codeWith = [](int metal, Json traps, int gems = 0) {
        Merge(Holding(Json::Array({Item("Grinder", 0), Item("Metal", metal)}), std::move(traps)));
        return CodeOf(Profile().CheckIfCanReqPlaceCampItem(Placement("Grinder", gems)));
    };
    // There are three traps, but c stands in another layout and doesn't count, so one more fits.
    // In the next line all three are in this layout and the limit is reached.
    EXPECT_EQ(codeWith(40, Json::Array({Trap("a"), Trap("b"), Trap("c").Set("campLayoutId", "other")})), -1);
    EXPECT_EQ(codeWith(40, Json::Array({Trap("a"), Trap("b"), Trap("c")})), 2503);
    // With no metal at all, the missing 40 cost 5 gems: an offer of 4 falls short and an offer of
    // 5 passes.
    EXPECT_EQ(codeWith(0, Json::Array(), 4), 2000);
    EXPECT_EQ(codeWith(0, Json::Array(), 5), -1);
    EXPECT_EQ(PriceOf(Profile().CheckIfCanReqPlaceCampItem(Placement("Grinder")), "Metal"), 40);

    // A weapon can't be placed as a trap, and an empty camp item is refused with a code of its
    // own.
    EXPECT_EQ(CodeOf(Profile().RequestPlaceCampItem(Placement("Shotgun"), Notes("placed"), NotesCode())), 2002);
    EXPECT_EQ(CodeOf(Profile().RequestPlaceCampItem({MakeShared<CampItem>(), "camp"}, Notes("placed"), NotesCode())),
              2504);
    // Settling shows that the refused requests never left the client. Neither callback ran either,
    // so the returned code is the only sign of the refusal.
    Settle();
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
}

TEST_F(ProfileOperationsTest, APlacementIsMergedBeforeItsCallbackAndARefusalBeatsTheBusyCode) {
    Merge(Holding(Json::Array({Item("Grinder", 0), Item("Metal", 50)}), Json::Array({Trap("old")})));
    // A trap moved on the client only. The request below has to carry this position along, where Z
    // travels under the name positionY.
    Placed("old")->ClientPlacement.PosZ = 8;
    Signal<PlayerStateChangedEvent>::Event += {this, Notes("changed")};
    // The scripted path is only the start of the one that the request uses, which goes on with the
    // camp id and the operation.
    Answer("/playerProfiles/camp", Json::Object({{"changedItems", Json::Array({Trap("new"), Item("Metal", 10)})},
                                                 {"playerProfileVersion", 1}}));
    // The checks run inside the callback: the new trap can already be found and the lock is
    // already gone, so a callback may start the next placement itself.
    Profile().RequestPlaceCampItem(Placement("Grinder", 3), [&](const ItemTransactionResponse& answer) {
        EXPECT_TRUE(Placed(answer.ChangedItems.at(0)->ItemId().Id));
        EXPECT_FALSE(Profile().CheckIfCanReqPlaceCampItem(Placement("Grinder")).Busy);
        Outcomes.push_back("placed");
    });

    // The first placement is still under way, and it blocks one in another camp too. The price is
    // filled in all the same, so it can be shown while waiting.
    const TryPlaceResult elsewhere = Profile().RequestPlaceCampItem(Placement("Grinder", 0, "other"));
    EXPECT_EQ(CodeOf(elsewhere), 10000);
    EXPECT_EQ(PriceOf(elsewhere, "Metal"), 40);
    // Busy and the code are separate: the flag tells of the running request, but the code names
    // the refusal that would remain after it.
    const TryPlaceResult noTrap = Profile().CheckIfCanReqPlaceCampItem(Placement("Shotgun"));
    EXPECT_TRUE(noTrap.Busy);
    EXPECT_EQ(CodeOf(noTrap), 2002);

    Settle();
    // The signal comes before the callback, so listeners have seen the new state by the time the
    // caller is told.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("changed", "placed"));
    const auto requests = TakeRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].Path, "/playerProfiles/camp/" + LevelInstance::GetCurrentLevelGUID() + "/place/v3");
    // The amounts are those from before the answer, 50 metal and not 10. The moved trap is listed
    // with its own placement, apart from that of the new one.
    EXPECT_EQ(requests[0].Body,
              R"({"itemPlacements":[{"itemId":"old","placement":{"positionX":3,"positionY":8,"itemDirection":90.0}}],)"
              R"("maxPremiumCurrencyForMissingResources":3,"currentRequirementAmounts":{")" +
                  IdOf("Metal").Id() +
                  R"(":50},"placement":{"positionX":1,"positionY":2,"itemDirection":180.0},"templateItemConfigId":")" +
                  IdOf("Grinder").Id() + R"("})");
}

TEST_F(ProfileOperationsTest, AnOutdatedRequestIsSentAgainFromTheFreshProfileAFewTimes) {
    Merge(Holding(Json::Array({Item("Grinder", 0), Item("Metal", 50)})));
    // The 77 metal differ from the 50 in the merged state, so each request body shows which
    // profile it was built from.
    const Json fresh = State(Holding(Json::Array({Item("Grinder", 0), Item("Metal", 77)})));
    GameServer.AddScript(
        {.Path = "/playerProfiles/my", .Times = Server::Script::Always, .Status = 200, .Body = fresh.ToString()});
    const auto place = [this] {
        Profile().RequestPlaceCampItem(Placement("Grinder"), Notes("placed"), NotesCode());
        Settle();
        return TakeSent();
    };

    // Two refusals with 514 and then a success make five requests: three placements with a fetch
    // of the profile before each resend. The first resend still carries 50, the second carries the
    // fetched 77.
    Refuse("/playerProfiles/camp", 514, 2);
    Answer("/playerProfiles/camp", Json::Object());
    EXPECT_THAT(place(), ElementsAre(HasSubstr(":50}"), "GET /playerProfiles/my", HasSubstr(":50}"),
                                     "GET /playerProfiles/my", HasSubstr(":77}")));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("placed"));

    // The operation's enum knows 2505, but not 514.
    Refuse("/playerProfiles/camp", 2505);
    EXPECT_THAT(place(), SizeIs(1));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("2505", "pop-up"));
    Refuse("/playerProfiles/camp", 514, Server::Script::Always);
    // Each resend costs two requests, the fetch and the placement, on top of the first one. The
    // limit keeps a server that always answers 514 from causing an endless loop.
    EXPECT_THAT(place(), SizeIs(1 + 2 * PlayerProfileRemote::MaxResends));
    // The operation has no value for 514, so the callback gets 0 in its place.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("0", "pop-up"));
}

TEST_F(ProfileOperationsTest, ABoostNeedsABuilderAndGemsSendOnlyThePayableRefusals) {
    // Job is the trap that occupies the only builder; an empty string leaves the builder free.
    // Code is the expected result, and the last field tells whether an offer of gems sends the
    // request in spite of it.
    const struct {
        int Metal, BuilderLevel, BoostLevel;
        std::string Job;
        int Code;
        bool IsSentWithGems;
    } cases[] = {
        {60, 1, 0, "", -1, true},        {59, 1, 0, "", 2000, true},     {60, 1, 0, "busy", 2009, false},
        {59, 1, 0, "busy", 2009, false}, {60, 3, 0, "busy", 2007, true}, {59, 3, 0, "busy", 2503, true},
        {60, 3, 0, "gone", -1, true},    {999, 1, 2, "", 2501, false},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.Code);
        Merge(Holding(Json::Array({Item("Metal", given.Metal), Item("Builder", 1, given.BuilderLevel)}),
                      Json::Array({Trap("a", given.BoostLevel), WithJob(Trap("busy"))}))
                  .Set("worker", Builders({given.Job})));
        // The code is the same with and without gems. The offer only decides whether a refusal
        // that can be paid off is sent to the server.
        for (const int gems : {0, 1}) {
            const TryUpgradeResult result = Profile().RequestBoostCampItem({Placed("a"), "camp", gems});
            EXPECT_EQ(CodeOf(result), given.Code);
            // The trap that occupies the builder is named only for the two codes that gems can get
            // past, so that the player can be shown what to finish.
            EXPECT_EQ(result.BlockingUpgradingItem,
                      given.Code == 2007 || given.Code == 2503 ? Placed("busy") : nullptr);
            // The server refuses as well, so the trap keeps its level and the pass with one gem
            // starts from the same state as the pass with none.
            Refuse("/playerProfiles/camp/boost", 2000);
            Settle();
            EXPECT_THAT(TakeSent(), SizeIs(given.Code == -1 || (gems > 0 && given.IsSentWithGems)));
            // If nothing was sent, the script is still waiting and would answer a request of the
            // next pass.
            GameServer.ClearScripts();
        }
    }
}

TEST_F(ProfileOperationsTest, ABoostOfATrapWithARequestUnderWayReportsTheLockBeneathAnyOtherRefusal) {
    for (const int metal : {60, 59}) {
        SCOPED_TRACE(metal);
        Merge(Holding(Json::Array({Item("Metal", metal), Item("Builder", 1, 1)}), Json::Array({Trap("a")}))
                  .Set("worker", Builders({""})));
        Answer("/playerProfiles/camp/a/sell", Json::Object());
        // This sale is left unanswered during the checks, and it is what locks the trap.
        Profile().RequestSellCampItem({Placed("a"), ""});
        for (const int gems : {0, 1}) {
            const TryUpgradeResult result = Profile().RequestBoostCampItem({Placed("a"), "camp", gems});
            EXPECT_TRUE(result.Busy);
            // With 60 metal the lock is the only obstacle and gives 10000. With 59 the shortage is
            // reported, and the lock shows only in the Busy flag.
            EXPECT_EQ(CodeOf(result), metal == 60 ? 10000 : 2000);
        }
        Settle();
        // One gem would normally send a boost that lacks one metal, but the lock prevents that, so
        // the sale remains the only request.
        EXPECT_THAT(TakeSent(), ElementsAre("POST /playerProfiles/camp/a/sell")) << "no boost while the trap is locked";
        GameServer.ClearScripts();
    }
}

TEST_F(ProfileOperationsTest, ATrapIsBoostedFinishedAndSold) {
    Merge(Holding(Json::Array({Item("Metal", 60)}), Json::Array({Trap("a")})).Set("worker", Builders({""})));
    const auto trap = Placed("a");
    const auto changes = [](Json items) { return Json::Object({{"changedItems", std::move(items)}}); };
    // No upgrade is running yet, so there is nothing to cancel.
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqCancelUpgradeCampItem({trap, ""})), 2505);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqQuickFinishCampItem(trap)), -1);

    // The answer brings the trap back with a running job. It is merged into the object that the
    // test already holds, so trap shows the change.
    Answer("/playerProfiles/camp/boost", changes(Json::Array({WithJob(Trap("a"))})));
    Profile().RequestBoostCampItem({trap, "camp", 0});
    // The boost locks the trap for a sale as well, until its answer has arrived.
    EXPECT_TRUE(Profile().CheckIfCanReqSellCampItem({trap, ""}).Busy);
    Settle();
    EXPECT_TRUE(Tutorial::TrapUpgraded);
    // The lock is gone by now, but a trap can't be sold while its upgrade runs.
    EXPECT_EQ(CodeOf(Profile().RequestSellCampItem({trap, ""})), 2505);
    const TryQuickFinishResult penniless = Profile().RequestQuickFinishCampItem(trap);
    EXPECT_EQ(CodeOf(penniless), 2000);

    // Takes the price from the refusal and sets exactly that amount, so the test needn't know the
    // price and also covers the lower limit.
    Owned("Gems")->SetAmount(PriceOf(penniless, "Gems"));
    // Finishing uses the same path as boosting and differs only in the instantFinish flag, so a
    // second script for that path is needed.
    Answer("/playerProfiles/camp/boost", changes(Json::Array({Trap("a", 1)})));
    Profile().RequestQuickFinishCampItem(trap, Notes("finished"));
    Settle();
    Answer("/playerProfiles/camp/a/sell", Json::Object({{"removedItems", Json::Array({"a"})}}));
    Profile().RequestSellCampItem({trap, ""}, Notes("sold"));
    Settle();

    const std::string boost =
        R"(POST /playerProfiles/camp/boost {"itemId":"a","currentLevel":0,"targetLevel":1,"instantFinish":)";
    const std::string noGems = R"(,"maxPremiumCurrencyForMissingResources":0})";
    EXPECT_THAT(TakeSent(),
                ElementsAre(boost + "false" + noGems, boost + "true" + noGems, "POST /playerProfiles/camp/a/sell"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("finished", "sold"));
    // The sale made the trap invalid, and the test still holds it. Such a trap is treated like an
    // empty request when selling, while finishing has another code for it.
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqSellCampItem({trap, ""})), 2504);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqQuickFinishCampItem(trap)), 2002);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqSellCampItem({})), 2504);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqCancelUpgradeCampItem({})), 2504);

    // The camp is empty by now, so there is no layout to send and the callback runs at once,
    // without a Settle.
    Profile().RequestUpdateCampLayout(Notes("nothing to save"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("nothing to save"));
}

TEST_F(ProfileOperationsTest, ConsumablesReportRefusalsAndFailuresByTheirOwnCodes) {
    // The error callback gets the numbers of this enum, not the code that the method returns, so
    // both are checked.
    const auto notEnough = std::to_string(ToInt(BaseGameItem::EItemRequestError::NotEnoughResources));
    const auto networkIssue = std::to_string(ToInt(BaseGameItem::EItemRequestError::NetworkIssue));
    Merge(Holding(Json::Array({Item("Firebomb", 0), Item("Coins", 49), Item("Gems", 5)})));
    const auto bomb = Owned("Firebomb");
    EXPECT_EQ(CodeOf(Profile().RequestConsumeInventoryItem(GameItemConfigIdentifier("unknown"))), 2002);
    // Unlike a refused placement, a refused purchase also calls the error callback, and does so
    // before the method returns.
    EXPECT_EQ(CodeOf(Profile().RequestPurchaseConsumableItem({bomb, false}, nullptr, NotesCode())), 2000);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(notEnough));

    // The server's 2000 reaches the callback as a network issue, so a caller can't tell from it
    // that resources were short.
    Refuse("/playerProfiles/inventory", 2000);
    Profile().RequestPurchaseConsumableItem({bomb, false, 1}, nullptr, NotesCode(), false);
    // The running purchase blocks another one with the same flag. With the flag set the check
    // passes, and consuming fails on the empty stock and not on the lock.
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqPurchaseConsumableItem({bomb, false})), 10000);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqPurchaseConsumableItem({bomb, true})), -1);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqConsumeInventoryItem(bomb)), 2001);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(networkIssue));
}

TEST_F(ProfileOperationsTest, UpgradesTestLevelsCardsPricesAndBuilders) {
    const auto upgrade = [](int coins, int level, std::string job) {
        Merge(Holding(Json::Array({Item("Coins", coins), Item("Workbench", 1, level)}),
                      Json::Array({WithJob(Trap("busy"))}))
                  .Set("worker", Builders({job})));
        return CodeOf(Profile().CheckIfCanReqUpgradeInventoryItem(Owned("Workbench")));
    };
    // The upgrade costs 300 coins, so 299 is one short. A busy builder alone gives 2007, and
    // together with the missing coin 2503.
    EXPECT_EQ(upgrade(300, 1, ""), -1);
    EXPECT_EQ(upgrade(300, 3, ""), 2501);
    EXPECT_EQ(upgrade(300, 1, "busy"), 2007);
    EXPECT_EQ(upgrade(299, 1, "busy"), 2503);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqQuickFinishInventoryItem(Owned("Workbench"))), 2002);
    // With this toggle off, a running upgrade no longer matters, and the same state as before
    // reports only the missing coin.
    GlobalFeatureToggleConfig::Instance()->FeatureToggleNoRunningUpgradeAsRequirement = false;
    EXPECT_EQ(upgrade(299, 1, "busy"), 2000);

    Merge(Holding(Json::Array({WithJob(Item("Workbench", 1)), Item("Gems", 4)})));
    const TryQuickFinishResult finish = Profile().CheckIfCanReqQuickFinishInventoryItem(Owned("Workbench"));
    EXPECT_EQ(CodeOf(finish), 2000);
    EXPECT_EQ(PriceOf(finish, "Gems"), 5);

    GlobalFeatureToggleConfig::Instance()->UseUpgradeCostsPerItem = true;
    // The upgrade needs 2 cards and 40 coins. Each of the first two cases lacks one of them by
    // exactly one, and the third has just enough.
    const auto withCards = [](int cards, int coins) {
        Merge(Holding(Json::Array({Item("Coins", coins), Item("Shotgun", 1).Set("cardsAmount", cards)})));
        return CodeOf(Profile().CheckIfCanReqUpgradeGachaCard(Owned("Shotgun")));
    };
    EXPECT_EQ(withCards(1, 40), 2502);
    EXPECT_EQ(withCards(2, 39), 2000);
    EXPECT_EQ(withCards(2, 40), -1);
    EXPECT_EQ(Profile().UpgradableGachaCards(), 1);
    EXPECT_EQ(CodeOf(Profile().RequestUpdateHeroSetup({})), 2401);
    // The upgrade stays unanswered, so the second check meets the lock. Its result has no costs,
    // unlike that of a placement, so a caller must test for them first.
    Profile().RequestUpgradeGachaCard(Owned("Shotgun"), 0);
    const TryUpgradeResult again = Profile().CheckIfCanReqUpgradeGachaCard(Owned("Shotgun"));
    EXPECT_EQ(CodeOf(again), 10000);
    EXPECT_FALSE(again.Costs);
}

TEST_F(ProfileOperationsTest, ABoxIsPricedByItsMinutesLeftAndYieldsItsRewards) {
    MetaGameGlobalConfig::ServerGameSpeed = 2;
    Json state = Holding(Json::Array({Item("Gems", 10)}));
    state.Set("gachaBoxItems",
              Json::Array({Box("locked", "SilverBox"), Box("opening", "SilverBox", TimeSpan(0, 19, 30)),
                           Box("instant", "BonusBox")}));
    Merge(state);
    // The gems are the amount that the caller offers, which is checked apart from the amount that
    // the player owns.
    const auto check = [](std::string id, int gems) {
        return Profile().CheckIfCanReqInstantFinishOpenGachaBox(GameItemIdentifier(id), gems);
    };
    EXPECT_TRUE(Profile().HasLockedBox());
    EXPECT_EQ(PriceOf(check("locked", 99), "Gems"), 18);
    // The offer of 99 covers the price of 18, but the player owns only 10 gems. For the next box
    // the 10 are plenty, yet an offer of 4 is below the price of 5 and gets another code.
    EXPECT_EQ(CodeOf(check("locked", 99)), 2012);
    EXPECT_EQ(CodeOf(check("opening", 4)), 2013);
    EXPECT_EQ(CodeOf(check("opening", 5)), -1);
    EXPECT_EQ(CodeOf(check("instant", 5)), 2002);
    EXPECT_EQ(CodeOf(check("", 5)), 2002);

    // For a premium user the price of the same locked box falls from 18 to 1, so the offer of one
    // gem below is enough.
    Merge(state.Set("premiumUser", true));
    EXPECT_EQ(PriceOf(check("locked", 1), "Gems"), 1);
    // The answer holds two parts, a whole profile and the rewards. The profile lists no boxes, and
    // the callback must already see that when it counts them.
    Answer(
        "/playerProfiles/instantly",
        Json::Object({{"playerProfileResponse", State()},
                      {"itemRewardResponse",
                       Json::Object({{"rewardItems", Json::Array({Json::Object({{"itemConfigId", IdOf("Shotgun").Id()},
                                                                                {"numCards", 3}})})}})}}));
    Profile().RequestInstantFinishOpenGachaBox(
        GameItemIdentifier("locked"), 1, [this](const std::vector<GameItemReward>& rewards) {
            Outcomes.push_back(
                Format("{0} cards, {1} boxes", rewards.at(0).NumCards, Profile().GachaBoxItems().size()));
        });
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("3 cards, 0 boxes"));
}

TEST_F(ProfileOperationsTest, RewardsCompanionsFriendsAndCallsRefuseWhatTheClientCanSee) {
    // The ids c and r sit in different lists. Asking for each in the wrong list gives 507, which
    // shows that the lists aren't mixed up.
    Merge(Json::Parse(R"({"campLevelRewardsToCollect": ["c"], "collectibleRewards": [{"rewardId": "r"}]})"));
    AvailableCompanion resting;
    resting.Id = "resting";
    resting.LastUsedTime = DateTime::Parse(Date());
    Profile().AvailableCompanions().Companions = {resting, {}};
    Profile().AvailableCompanions().Companions[1].Id = "ready";
    // This request stays unanswered, so valid rewards report 10000 from here on, while unknown
    // ones still report their own refusal.
    Profile().RequestCurrentProfile();

    EXPECT_EQ(CodeOf(Profile().CheckIfCanCollectCampLevelReward("c")), 10000);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanCollectCampLevelReward("r")), 507);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqCollectReward("r")), 10000);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqCollectReward("c")), 507);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanRetrieveFriendsReq()), 10000);
    EXPECT_EQ(CodeOf(Profile().RequestFriendship("")), 503);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanStartEmergencyCall("")), 505);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanSpawnEmergencyCallInstant(1)), 2012);

    // The companion is resting and the player has no gems, which gives 0. With 10 gems the same
    // unlock passes, and the id is matched without regard to case.
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqInstantCompanionUnlock("resting")), 0);
    Owned("Gems")->SetAmount(10);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqInstantCompanionUnlock("RESTING")), -1);
    // A companion without a last use has no cooldown to buy off, so this is refused although the
    // gems are there.
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqInstantCompanionUnlock("ready")), 504);
    EXPECT_EQ(CodeOf(Profile().CheckIfCanReqInstantCompanionUnlock("unknown")), 2403);

    // The player has no island.
    Profile().RequestUseCompanion("ready", 1, Notes("used"), NotesCode());
    // Both calls fail without a Settle and hand 0 to their error callbacks, whatever code is
    // returned. The list of companions is empty afterwards.
    EXPECT_EQ(CodeOf(Profile().RequestAvailableCompanions(Notes("listed"), NotesCode())), 512);
    EXPECT_THAT(Profile().AvailableCompanions().Companions, IsEmpty());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("0", "0"));
}

} // namespace
} // namespace Vantreel
