#include "framework/content/ContentManager.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/Camp.h"
#include "game/building/CampsManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/DamageConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// A camp mission that begins in the build phase, against the horde "h" of the island "isle".
class BuildPhase : public ActionLevelTest {
protected:
    BuildPhase() {
        Mode().StartGamestate = EGamestate::TrapPlacing;
        Level.IslandHordeId = "h";
        const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        const Json record =
            Json::Object({{"islandId", "isle"}, {"configId", island->ConfigId()}, {"entityVersion", 1}});
        auto state = GameJson::Deserialize<IslandState>(record.ToString());
        Island::Client().UpdateFrom(state);
    }

    /// Adds a trap to the stored camp, so that saving the layout has something to send.
    static void PlaceTrap() {
        Json state = Json::Parse(GameJson::Serialize(Profile().ClientState));
        state["campItems"] = Json::Array({Trap("t")});
        auto merged = GameJson::Deserialize<PlayerState>(state.ToString());
        Profile().UpdateFrom(merged);
    }

    static GS_TrapPlacing& Phase() { return *GS_TrapPlacing::Instance(); }

    /// Puts the loadout, whose screen is another's, on a bare canvas.
    static Ref<LoadoutSelectionMainMenu> ProvideLoadout() {
        return ContentManager::Instantiate<SceneObject>("Assets/GUI/Common/Menu.prefab")
            ->AddComponent<LoadoutSelectionMainMenu>();
    }

    void Fail(const std::string& path) { GameServer.AddScript({.Path = path, .Status = HttpStatus::BadRequest}); }

    static std::vector<Ref<Camp>> Gates() { return FindObjectsOfType<Camp>(); }

    /// A kill by the gate's own hand, as its skill deals it.
    static void KillAt(Camp& gate, Zombie& zombie) {
        DamageConfig& damage = *DamageConfig::Default();
        damage.ResetDamageConfig();
        damage.InstantKill = true;
        zombie.TakeDamage(damage, OperationContext(&gate).SetTarget(&zombie).RunOn(&zombie));
    }

    const std::string Layout = "/playerProfiles/camp/";
    const std::string Attack = "/islands/isle/attackHorde/h/start";
};

TEST_F(BuildPhase, TheActionButtonSavesOpensTheLoadoutRequestsTheAttackAndSwitchesAfterEachFailure) {
    OpenLevel();
    PlaceTrap();
    const Ref<LoadoutSelectionMainMenu> loadout = ProvideLoadout();

    Fail(Layout + LevelInstance::GetCurrentLevelGUID() + "/updateLayout");
    Phase().SaveCampAndSwitchToActionPhase();
    Step(30);
    EXPECT_FALSE(loadout->ShowingOrShown());
    Phase().SaveCampAndSwitchToActionPhase();
    ASSERT_TRUE(StepUntil([&] { return loadout->ShowingOrShown(); }));
    EXPECT_THAT(ReceivedPaths(Layout), SizeIs(2));

    std::vector<std::string> outcomes;
    const auto note = [&outcomes](std::string outcome) {
        return [&outcomes, outcome] { outcomes.push_back(outcome); };
    };
    Fail(Attack);
    Phase().StartAction(note("started"), note("refused"));
    Step(30);
    EXPECT_THAT(outcomes, ElementsAre("refused"));
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing);
    EXPECT_FALSE(loadout->ShowingOrShown());

    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Phase().StartAction(note("started"), note("refused"));
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    EXPECT_THAT(outcomes, ElementsAre("refused", "started"));
    EXPECT_THAT(ReceivedPaths(Attack), SizeIs(2));
}

TEST_F(BuildPhase, ZombiesKilledAtEitherGateDrainOneHealthUntilTheCampIsCaptured) {
    Mode().CampHealth = 2;
    StartFight();
    // The consumable buttons' items have no models yet.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Unable to load consumable")));
    CampsManager& camps = *CampsManager::Instance();
    std::vector<int> losses;
    camps.OnLostCampHealth += [&losses](int health) { losses.push_back(health); };
    const std::vector<Ref<Camp>> gates = Gates();
    ASSERT_THAT(gates, SizeIs(2));
    EXPECT_EQ(camps.Health(), 2);

    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() > 0; }));
    const Ref<Zombie> first = Game().Spawner->GetLivingZombiesCopy().front();
    KillAt(*gates[1], *first);
    EXPECT_THAT(losses, ElementsAre(1));
    EXPECT_FALSE(Fight().IsFinished());

    // The other walks down its lane into the gates, which kill it themselves.
    ASSERT_TRUE(StepUntil([] { return Fight().IsFinished(); }, 120.0f));
    EXPECT_THAT(losses, ElementsAre(1, 0));
    EXPECT_TRUE(camps.IsDead());
    for (const Ref<Camp> gate : gates) {
        EXPECT_TRUE(gate->IsDead());
    }
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::CampCaptured);
}

} // namespace
} // namespace Vantreel
