/*
 * Plays a fight against an island horde through the running game, from the lure to the booked
 * rewards, and restarts the application to see what lasts. The first test goes through every phase
 * in order, waiting for each before it acts on the next, and compares the inventory before the
 * fight, after the booking and after the restart. The second sets by hand what a won fight leaves
 * behind, and checks that a restart clears it.
 */
#include "app/ApplicationMain.h"
#include "framework/core/CoroutineManager.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/GameTest.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandCamera.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

// An item the player does not have counts as 0, so a reward gained for the first time compares
// like any other.
int OwnedAmount(const GameItemConfigIdentifier& id) {
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(id);
    return item ? item->Amount() : 0;
}

TEST_F(GameTest, AnIslandHordeLuredFoughtAndWonLeavesItsRewardsInTheProfileAfterARestart) {
    StartGame();
    ASSERT_GT(Island::Client().HordeCount(), 0);
    const Shared<IslandHorde> horde = Island::Client().Hordes().front();
    const std::string hordeId = horde->ObjectID;
    ASSERT_FALSE(horde->Rewards.empty());
    std::vector<std::pair<GameItemConfigIdentifier, int>> before;
    for (const GameItemReward& reward : horde->Rewards) {
        before.emplace_back(reward.ItemConfigId(), OwnedAmount(reward.ItemConfigId()));
    }

    // As the horde's dialog does before it lures.
    const GameMainParameters level = horde->GetGameMainParameters(Island::Client());
    bool prepared = false;
    // The preparation runs as a coroutine and needs frames to finish. Its callback writes to the
    // local flag, which the wait below keeps in scope.
    CoroutineManager::StartSafeCoroutine(GameMain::PrepareSession(level, [&] { prepared = true; }, {}));
    ASSERT_TRUE(StepUntil([&] { return prepared; }));

    ASSERT_TRUE(Island::Client().RequestHordeLure(hordeId, 1000).IsAllowed());
    AwaitLevel(level.GetLevelName());
    EXPECT_EQ(GameMain::IslandHordeId(), hordeId);
    // The loaded level is not yet in its building phase, and StartAction belongs to that phase's
    // state.
    ASSERT_TRUE(StepUntil([] { return GameMain::ActiveStateId() == GameMain::EState::TrapPlacing; }));
    GS_TrapPlacing::Instance()->StartAction();
    ASSERT_TRUE(
        StepUntil([] { return GameMain::IsActive<GS_Action>() && GS_Action::Instance()->SessionHasStarted(); }, 30));
    // Each poll kills the zombies alive at that moment, so those that spawn later fall to a later
    // poll, until the phase reports its end. The loop walks a copy of the list, which the deaths
    // cannot disturb.
    ASSERT_TRUE(StepUntil(
        [] {
            for (const Ref<Zombie> zombie : GameMain::GetSpawner()->GetLivingZombiesCopy()) {
                if (zombie && !zombie->IsDead()) {
                    zombie->InstantDie({.OpContext = OperationContext(zombie)});
                }
            }
            return GS_Action::Instance()->IsFinished();
        },
        120));
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>, 30));
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::KillAllZombies);
    const std::string fight = "/islands/" + Island::Client().IslandId() + "/attackHorde/" + hordeId + "/";
    // Once the win has reached the server, the lure and the start must be among the requests too.
    // IsSupersetOf does not check their order.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(ReceivedPaths(), fight + "win/v3") == 1; }));
    EXPECT_THAT(ReceivedPaths(fight), testing::IsSupersetOf({fight + "lure/v2", fight + "start"}));
    // The server scales the prize by the stars, so the horde's list is the least that each amount grows by.
    const auto isBooked = [&] {
        // With 5 owned before and 10 in the horde's list, 15 or more counts as booked.
        for (std::size_t index = 0; index < before.size(); ++index) {
            if (OwnedAmount(before[index].first) < before[index].second + horde->Rewards[index].Amount) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(StepUntil(isBooked));
    // The scaled prize is not known beforehand, so the amounts now held become the exact values
    // expected after the restart.
    std::vector<int> booked;
    for (const auto& [id, amount] : before) {
        booked.push_back(OwnedAmount(id));
    }

    RestartApplication();
    StartGame();
    for (std::size_t index = 0; index < before.size(); ++index) {
        EXPECT_EQ(OwnedAmount(before[index].first), booked[index]) << before[index].first.Id();
    }
}

// A restart can come while the result screen shows, before the map has shown the fight.
TEST_F(GameTest, ARestartBetweenAWonFightAndTheMapForgetsTheFight) {
    StartGame();
    ASSERT_TRUE(StepUntil([] { return ArchipelagoView::Instance() && ArchipelagoView::Instance()->IslandCamera(); }));
    Step();
    // Taken before any fight is set, this is the camera's place over the camp, to which it must
    // return.
    const Vector3 camp = ArchipelagoView::Instance()->IslandCamera()->GroundPos();
    const Shared<IslandHorde> horde = Island::Client().Hordes().front();
    // As the lure and the result phase leave it.
    MetaGameMain::SetParameters(horde->GetMetaGameParameters());
    MetaGameMain::SetSessionResult(SessionData::EResult::Won);
    MetaGameMain::SetCurrentSessionRewards(horde->Rewards);
    // If the horde lay at the camp itself, the last check would pass even with the old fight
    // remembered.
    ASSERT_NE(MetaGameMain::SessionData->MissionLocationPosition, camp);

    ApplicationMain::Restart();
    // "MainMenu" was already loaded before the restart, so waiting for the level alone could be
    // met by the old one. The restart's own object has to go first.
    ASSERT_TRUE(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }));
    AwaitLevel("MainMenu");
    ASSERT_TRUE(StepUntil([] { return ArchipelagoView::Instance() && ArchipelagoView::Instance()->IslandCamera(); }));
    Step();

    EXPECT_FALSE(MetaGameMain::SessionDone());
    EXPECT_EQ(ArchipelagoView::Instance()->IslandCamera()->GroundPos(), camp) << "over the camp, not the old fight";
}

} // namespace
} // namespace Vantreel
