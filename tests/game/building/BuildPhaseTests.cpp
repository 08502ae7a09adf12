/*
 * Runs a mission from the build phase through the loadout and the countdown to the fight and its
 * result, against a scripted game server. The fixture sets the start state, the horde and the
 * island before a test opens the level; the tests then edit the stored player profile, move on
 * through GS_TrapPlacing and read screens, requests and signals. The camp's gates share one
 * health, held by CampsManager, so the fight tests watch its callback as well as the gates.
 */
#include "app/config/GlobalConfig.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "game/EngineLayers.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/Camp.h"
#include "game/building/CampHealthCounter.h"
#include "game/building/CampsManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipItem.h"
#include "game/building/ship/ShipPartWorldUIInstance.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/DamageConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "ui/campbuilding/ShipPartWorldUI.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/TextNotification.h"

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
        // Horde id and island id must agree with the Attack path below, since that is where the
        // tests expect the request. The config id is read from an island asset, so the record
        // refers to a config that exists.
        Mode().StartGamestate = EGamestate::TrapPlacing;
        Level.IslandHordeId = "h";
        const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        const Json record =
            Json::Object({{"islandId", "isle"}, {"configId", island->ConfigId()}, {"entityVersion", 1}});
        auto state = GameJson::Deserialize<IslandState>(record.ToString());
        Island::Client().UpdateFrom(state);
    }

    /// Puts a trap into the stored camp, so that saving the layout has something to send; or takes it out.
    static void PlaceTrap(bool placed = true) {
        // Goes through JSON so that only the list of camp items changes and the rest of the
        // profile comes back as it was.
        Json state = Json::Parse(GameJson::Serialize(Profile().ClientState));
        state["campItems"] = placed ? Json::Array({Trap("t")}) : Json::Array();
        auto merged = GameJson::Deserialize<PlayerState>(state.ToString());
        Profile().UpdateFrom(merged);
    }

    /// Gives the player the workbench, and a grinder whose upgrade to level 2 has finished unseen.
    static void AwaitCollection() {
        Json state = Json::Parse(GameJson::Serialize(Profile().ClientState));
        // The shared settings write a list with its type.
        Json::ItemList& items = state["inventoryItems"]["$values"].Items();
        // Entries that the player already has are removed first, so that each of the two is in the
        // list just once.
        std::erase_if(items, [](const Json& item) {
            return item.Get("configId") == Json(IdOf("Workbench").Id()) ||
                   item.Get("configId") == Json(IdOf("Grinder").Id());
        });
        // An inventory item is known by its configuration.
        items.push_back(Item("Workbench", 1).Set("itemId", IdOf("Workbench").Id()));
        items.push_back(Item("Grinder", 1, 2).Set("itemId", IdOf("Grinder").Id()));
        // Starts an empty table and confirms each item at its own level, except the grinder, which
        // is confirmed at 1 while the list has it at 2. That gap is what makes it wait for
        // collection; the other items have none.
        Profile().ConfirmedInventoryItemLevels.emplace();
        for (const Json& item : items) {
            const int level = item.Get("configId") == Json(IdOf("Grinder").Id()) ? 1 : item.Get("level").AsInt();
            (*Profile().ConfirmedInventoryItemLevels)[item.Get("itemId").AsString()] = level;
        }
        auto merged = GameJson::Deserialize<PlayerState>(state.ToString());
        Profile().UpdateFrom(merged);
    }

    static GS_TrapPlacing& Phase() { return *GS_TrapPlacing::Instance(); }

    /// The loadout of the level's screens.
    static Ref<LoadoutSelectionMainMenu> ProvideLoadout() { return LoadoutSelectionMainMenu::Instance(); }

    // The refusal is used up by one request: the next one to the same path can succeed, which the
    // tests rely on for their second try.
    void Fail(const std::string& path) { GameServer.AddScript({.Path = path, .Status = HttpStatus::BadRequest}); }

    static std::vector<Ref<Camp>> Gates() { return FindObjectsOfType<Camp>(); }

    /// A kill by the gate's own hand, as its skill deals it.
    static void KillAt(Camp& gate, Zombie& zombie) {
        DamageConfig& damage = *DamageConfig::Default();
        // The default config is shared, so values left from earlier damage are reset before the
        // instant kill is set. The context names the gate as the source, so that the kill counts
        // as the gate's and costs the camp health.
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

    // The path holds the id of the current level, so it can be built only after OpenLevel.
    Fail(Layout + LevelInstance::GetCurrentLevelGUID() + "/updateLayout");
    Phase().SaveCampAndSwitchToActionPhase();
    // After a refused save the loadout stays away and the phase stays usable; the same call then
    // sends the layout a second time.
    Step(30);
    EXPECT_FALSE(loadout->ShowingOrShown());
    Phase().SaveCampAndSwitchToActionPhase();
    ASSERT_TRUE(StepUntil([&] { return loadout->ShowingOrShown(); }));
    EXPECT_THAT(ReceivedPaths(Layout), SizeIs(2));

    std::vector<std::string> outcomes;
    // The returned callback holds its own copy of the outcome and a reference to the list, which
    // outlives both calls.
    const auto note = [&outcomes](std::string outcome) {
        return [&outcomes, outcome] { outcomes.push_back(outcome); };
    };
    Fail(Attack);
    Phase().StartAction(note("started"), note("refused"));
    Step(30);
    EXPECT_THAT(outcomes, ElementsAre("refused"));
    // A refused attack runs the second callback, keeps the build phase active and leaves the
    // loadout closed, so the next try starts from the same state.
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing);
    EXPECT_FALSE(loadout->ShowingOrShown());

    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Phase().StartAction(note("started"), note("refused"));
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    EXPECT_THAT(outcomes, ElementsAre("refused", "started"));
    EXPECT_THAT(ReceivedPaths(Attack), SizeIs(2));
}

TEST_F(BuildPhase, TheLoadoutsBarShowsTheBuildPhasesResourcesAgainAfterTheShopOpenedOverIt) {
    OpenLevel();
    PlaceTrap();
    // The waits ask for Shown, not ShowingOrShown, so that a screen has finished opening before
    // the bar's mode is compared.
    ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
    const Ref<LoadoutSelectionMainMenu> loadout = ProvideLoadout();
    Phase().SaveCampAndSwitchToActionPhase();
    ASSERT_TRUE(StepUntil([&] { return loadout->Visibility() == EMenuVisibility::Shown; }));
    const Ref<ResourceBar> bar = ResourceBar::Instance();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->ShowMode(), ResourceBarResources::All);

    ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
    ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_EQ(bar->ShowMode(), ResourceBarResources::AllCurrency);
    ShopUi::Instance()->Close();
    ASSERT_TRUE(StepUntil([&] { return loadout->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_EQ(bar->ShowMode(), ResourceBarResources::All);
    EXPECT_TRUE(bar->GetSceneObject().ActiveInHierarchy());
}

TEST_F(BuildPhase, AModeThatStartsWithTheFightSkipsTheHudAndTheTrapMenuButton) {
    for (const EGamestate start : {EGamestate::TrapPlacing, EGamestate::Action}) {
        Mode().StartGamestate = start;
        OpenLevel();
        const Ref<LoadoutSelectionMainMenu> loadout = ProvideLoadout();
        const bool builds = start == EGamestate::TrapPlacing;
        Step(5);
        EXPECT_EQ(TrapPlacingHUD::Instance()->ShowingOrShown(), builds) << EnumName(start);
        EXPECT_EQ(TrapPlacingHUD::Instance()->OpenTrapMenuButtonRoot->ActiveSelf(), builds) << EnumName(start);
        if (!builds) {
            // Its show was asked for before this canvas stood in for the loadout.
            Phase().SwitchToActionPhase();
            EXPECT_TRUE(StepUntil([&loadout] { return loadout->ShowingOrShown(); }));
        }
    }
}

TEST_F(BuildPhase, ATrapThatTheServerDoesNotKnowIsRemovedBeforeTheFight) {
    // Without a horde, StartAction sends no attack request, so no answer has to be scripted.
    Level.IslandHordeId.clear();
    OpenLevel();
    PlaceTrap();
    // Builds the trap from the stored camp. Taking it out of the profile afterwards leaves a trap
    // in the level that the stored camp no longer has, and StartAction removes it with a logged
    // error.
    Phase().PlacePlayerSavedBuildable();
    ASSERT_THAT(FindObjectsOfType<Vantreel::Trap>(), SizeIs(1));
    PlaceTrap(false);

    Phase().StartAction();
    ExpectError("RemoveAllUnconfirmedTraps: #1#");
    Step(2);
    EXPECT_THAT(FindObjectsOfType<Vantreel::Trap>(), testing::IsEmpty());
    EXPECT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Unable to load consumable")));
}

TEST_F(BuildPhase, TheGridShowsWhileSomethingIsSelected) {
    OpenLevel();
    LevelInstance& level = *LevelInstance::Instance();
    const Ref<Blocker> selected = Make<Blocker>("Selected");
    Signal<>::Fire(TrapSelectionChangedSignal{selected});
    EXPECT_TRUE(level.ShowGrid());
    // A signal without a blocker means that the selection is gone.
    Signal<>::Fire(TrapSelectionChangedSignal{});
    EXPECT_FALSE(level.ShowGrid());
}

TEST_F(BuildPhase, ZombiesKilledAtEitherGateDrainOneHealthUntilTheCampIsCaptured) {
    Mode().CampHealth = 2;
    StartFight();
    // The consumable buttons' items have no models yet.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Unable to load consumable")));
    CampsManager& camps = *CampsManager::Instance();
    // Receives the health that is left, not the amount lost: 2 minus 1 gives 1, and the second
    // zombie brings 0.
    std::vector<int> losses;
    camps.OnLostCampHealth += [&losses](int health) { losses.push_back(health); };
    const std::vector<Ref<Camp>> gates = Gates();
    ASSERT_THAT(gates, SizeIs(2));
    EXPECT_EQ(camps.Health(), 2);

    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() > 0; }));
    const Ref<Zombie> first = Game().Spawner->GetLivingZombiesCopy().front();
    const Ref<CampHealthCounter> counter = camps.HealthCounterUI;
    ASSERT_TRUE(counter) << "the fight's HUD shows the health";
    EXPECT_EQ(counter->Text->Text(), "2");
    // Killed at the second gate, yet the shared counter drops, so it does not matter which gate a
    // zombie reaches.
    KillAt(*gates[1], *first);
    EXPECT_THAT(losses, ElementsAre(1));
    EXPECT_EQ(counter->Text->Text(), "1");
    EXPECT_TRUE(StepUntil([] { return TextNotification::Instance()->ShowingOrShown(); })) << "the gate runs low";
    EXPECT_FALSE(Fight().IsFinished());

    // The other walks down its lane into the gates, which kill it themselves.
    ASSERT_TRUE(StepUntil([] { return Fight().IsFinished(); }, 120.0f));
    EXPECT_THAT(losses, ElementsAre(1, 0));
    EXPECT_TRUE(camps.IsDead());
    // Both gates fall together, whichever of them killed the last zombie.
    for (const Ref<Camp> gate : gates) {
        EXPECT_TRUE(gate->IsDead());
    }
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::CampCaptured);
}

TEST_F(BuildPhase, ALossBeyondTheHealthIsSeenNegativeThenCapturesEveryGate) {
    Mode().CampHealth = 20;
    StartFight();
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Unable to load consumable")));
    CampsManager& camps = *CampsManager::Instance();
    std::vector<int> losses;
    camps.OnLostCampHealth += [&losses](int health) { losses.push_back(health); };
    std::vector<float> gateHealth;
    for (const Ref<Camp> gate : Gates()) {
        // Records the damage of both gates in one list, so the order of the entries shows the loss
        // reaching both before the capture does.
        gate->DamagedCBs += [&gateHealth](const DamagedArgs& args) { gateHealth.push_back(args.BaseDamage); };
    }

    ASSERT_TRUE(StepUntil([] { return Game().Spawner->LivingZombieCount() > 0; }));
    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    // Set before the kill, so that this loss already uses it: 20 minus 30 reaches the callback as
    // -10, and the health afterwards stands at 0.
    zombie->GetZombieConfig()->CampDamage = 30;
    KillAt(*Gates().front(), *zombie);

    EXPECT_THAT(losses, ElementsAre(-10)) << "the loss is seen before the health is clamped";
    EXPECT_EQ(camps.Health(), 0);
    EXPECT_EQ(camps.HealthCounterUI->Text->Text(), "0");
    EXPECT_THAT(gateHealth, ElementsAre(30, 30, 10000, 10000)) << "each gate takes the loss once, then the capture";
    EXPECT_TRUE(camps.IsDead());
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::CampCaptured);
}

TEST_F(BuildPhase, ALevelRunsFromTheBuildPhaseThroughCountdownAndFightToOneResult) {
    Level.IslandHordeId.clear();
    OpenLevel();
    int finishes = 0;
    // Counts the signal itself, so that a fight which ended twice would show as 2 even if the
    // result screen appeared once.
    Signal<GS_ActionFinishedSignal>::Event += [&finishes](const GS_ActionFinishedSignal&) { ++finishes; };
    EXPECT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->ShowingOrShown(); }));

    Phase().StartAction();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>)) << "without a horde there is nothing to request";
    // The fight is judged only once the countdown is over.
    ASSERT_TRUE(StepUntil([] {
        EXPECT_FALSE(Fight().IsFinished());
        return Fight().SessionHasStarted();
    }));
    KillHorde();
    // Taken right after the horde dies, so the difference covers the whole wait; the result must
    // not come before the configured delay.
    const float finishedAt = Time::GameTime();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    EXPECT_GE(Time::GameTime() - finishedAt, GlobalConfig::Instance()->ResultScreenDelay);
    Step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), EFinishReason::KillAllZombies);
    EXPECT_THAT(FindObjectsOfType<Actor>(), testing::IsEmpty()) << "only the pools' sleeping copies are left";
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Unable to load consumable")));
}

TEST_F(BuildPhase, ShipWidgetsShowWaitingItemsAndGoAtFightStart) {
    Level.LevelMode = ELevelMode::VisitCamp;
    // Called before OpenLevel, so that the level opens with a profile that already has the
    // workbench and the waiting grinder.
    AwaitCollection();
    OpenLevel();
    const Ref<ShipController> ship = Game().ShipController;
    ASSERT_TRUE(ship);
    ASSERT_THAT(ship->ShipParts(), SizeIs(1));
    SceneObject& bench = ship->ShipParts().front().Transform->GetSceneObject();
    EXPECT_EQ(bench.Layer(), EngineLayers::Buildable);
    // Waits until the part can be used, so that the missing ShipItem at the end shows a component
    // taken away, not one that was never ready.
    ASSERT_TRUE(StepUntil([&bench] { return bench.GetComponent<ShipItem>()->IsInteractable(); }));

    // The part's wrapper builds its widget; here the widget is put beside it by hand.
    const Ref<SceneObject> widgetObject = ContentManager::Instantiate<SceneObject>("Assets/GUI/Common/Menu.prefab");
    const Ref<SceneObject> waitingMarker = SceneObject::Create("Waiting");
    // Starts inactive, so that finding it active afterwards shows that Init switched it on. It has
    // to be assigned before Init for that.
    waitingMarker->SetActive(false);
    const Ref<ShipPartWorldUIInstance> widget = widgetObject->AddComponent<ShipPartWorldUIInstance>();
    widget->UnlockItemsCountainer = waitingMarker;
    widget->Init(Owned("Workbench"));
    ASSERT_THAT(widget->CurrWaitForCollectItem(), SizeIs(1));
    EXPECT_EQ(widget->CurrWaitForCollectItem().front()->ConfigId, IdOf("Grinder"));
    EXPECT_TRUE(waitingMarker->ActiveSelf());

    EnterFight();
    // Starting the fight takes the interactive components off the part, not the part itself; the
    // checks come two steps later, when the removal has taken effect.
    Step(2);
    EXPECT_FALSE(bench.GetComponent<ShipItem>());
    EXPECT_FALSE(bench.GetComponent<ShipPartWorldUI>());
    EXPECT_TRUE(bench.GetComponent<MeshRenderer>()) << "the model stays";
}

} // namespace
} // namespace Vantreel
