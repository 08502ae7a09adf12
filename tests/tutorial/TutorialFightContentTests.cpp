#include "app/config/GlobalTutorialConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/hero/Hero.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/ship/ShipItem.h"
#include "game/level/LevelInstance.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Result.h"
#include "metagame/api/Responses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/ActionLevelTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "tutorial/GameplayHint.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialActionRunnerWithDisabledNotifications.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/conditions/TutorialBuildRunners.h"
#include "tutorial/conditions/TutorialFightConditions.h"
#include "tutorial/level/TutorialLevelSteps.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/GamePlayHintUI.h"
#include "ui/hud/controls/ConsumableButton.h"
#include "ui/loadout/HeroScreenCompanionsMenu.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantreel {
namespace {

class TutorialFightContentTest : public ActionLevelTest {
protected:
    /// The grinder and the turret of the earlier camp fights, and the one that the last asks for.
    static constexpr int TrapsOfTheLastCampFight = 3;

    /// Where the images and texts below `root` that the player sees are drawn on the screen.
    static std::vector<Rect> DrawnParts(const Component& root) {
        std::vector<Rect> parts;
        for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0.0f) {
                continue;
            }
            if (const Ref<TextLabel> label = graphic.As<TextLabel>()) {
                if (!label->Text().empty()) {
                    parts.push_back(MenuParts::DrawnText(label->GetSceneObject()));
                }
            } else if (graphic.Is<Image>()) {
                parts.push_back(RectUtility::ScreenRect(*graphic->GetComponent<RectTransform>()));
            }
        }
        return parts;
    }

    /// The last camp fight at the camp level that opens the loadout, with the loadout open over its build phase.
    void OpenTheLastCampFightsLoadout() {
        Profile().ClientState.CampLevel = GlobalTutorialConfig::Instance()->HeroSelectionMinCampLevel;
        OpenCampFight("3", "Tutorial_Camp_3");
        Tutorial::TrapCount = TrapsOfTheLastCampFight;
        ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_ActionBtn); }));
        Engine::PlayScript("tap TrapPlacingHUD/Action");
        ASSERT_TRUE(
            StepUntil([] { return LoadoutSelectionMainMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
        Step(10);
    }

    static void HurtHeroTo(float shareOfHealth) {
        Hero& hero = *Hero::Player();
        const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
        damage->Amount.Set(hero.Health() - shareOfHealth * hero.MaxHealth());
        hero.TakeDamage(*damage, OperationContext(Hero::Player()));
    }

    /// The tutorial island's camp fight of that mission in that variation, in its build phase.
    void OpenCampFight(std::string_view mission, std::string variation) {
        Level.Mission = ContentManager::Load<IslandMissionConfig>(
            Format("Assets/GameDesign/Missions/Island_Tutorial_PlayerCamp_{0}.asset", mission));
        Level.VariationId = std::move(variation);
        OpenLevel();
        Step(10);
    }

    /// A player on the tutorial island, whose camp the server keeps for its camp fights.
    static void JoinTheTutorialIsland() {
        Await(Island::Client().CreateAndJoinIsland(GlobalTutorialConfig::Instance()->TutorialIslandConfigId()));
        ASSERT_TRUE(GlobalTutorialConfig::Instance()->IsPlayerOnTutorialIsland());
    }

    /// A piece of the camp by its name and cell, such as "Grinder at 25,16".
    using Piece = std::string;

    static Piece PieceOf(const CampItem& item, CellPos cell) {
        return Format("{0} at {1},{2}", item.Name(), cell.X, cell.Z);
    }

    static BuildableManager& Builder() { return *GS_TrapPlacing::Instance()->BuildingManager(); }

    /// Builds the player's piece of that name on the cell and has the server take it, as a confirmed purchase does.
    static void Buy(std::string_view name, CellPos cell) {
        ASSERT_TRUE(Builder().Build(IdOf(name), {.Position = LevelInstance::Instance()->GetCellWorldPos(cell)},
                                    /*campItemLevel=*/0));
        Settle();
    }

    /// What the server holds of the camp, as the client's profile has it from the answers.
    static std::vector<Piece> Held() {
        std::vector<Piece> pieces;
        for (const Shared<CampItem>& item : Profile().GetCampItems(LevelInstance::GetCurrentLevelGUID())) {
            pieces.push_back(PieceOf(*item, CellPos(item->Placement.PosX, item->Placement.PosZ)));
        }
        return pieces;
    }

    /// What stands in the build phase, each piece on the cell where it stands.
    static std::vector<Piece> Standing() {
        std::vector<Piece> pieces;
        for (const Ref<BuildableObject> buildable : FindObjectsOfType<BuildableObject>()) {
            if (const Shared<CampItem> item = buildable->GameItem()) {
                pieces.push_back(
                    PieceOf(*item, LevelInstance::Instance()->GetCell(buildable->GetTransform().Position())));
            }
        }
        return pieces;
    }

    /// How a piece of that name dragged out of the build menu onto the cell is received there: "None" where it may
    /// stand.
    static std::string DropOnto(std::string_view name, CellPos cell) {
        const Shared<InventoryItem> owned = Owned(name);
        const Ref<SceneObject> prefab = ContentManager::Load<SceneObject>(
            BaseGameItem::GetPrefab(*GameItemsLibrary::Instance().GetItem(owned->ConfigId), owned->Level));
        const Ref<SceneObject> dropped = Builder().DraggedFromMenu(prefab, CampItem::Create(owned),
                                                                   LevelInstance::Instance()->GetCellWorldPos(cell));
        const EPlacementFailReason reason = dropped->GetComponent<Blocker>()->LastPlacementFailReason();
        Builder().DeleteSelectedTrap();
        return std::string(EnumName(reason));
    }
};

TEST_F(TutorialFightContentTest, TheFinishStepEndsTheFightAsAFinishedMissionWithItsFlagBooked) {
    StartFight();
    const Ref<TutorialFinish> finish = Make<TutorialFinish>("Finish");
    EXPECT_TRUE(finish->Run());
    EXPECT_TRUE(TutorialTracker::IsSet(ETutorialFlags::FinishedTutorialCombat));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GS_Result::Instance()); }));
    EXPECT_TRUE(Fight().IsFinished());
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), GS_Result::EFinishReason::MissionFinished);
}

// The fight's runner hides the consumable buttons, and a button switched on again reads as not usable until its own
// update has run: that alone must not end the hint in the frame it begins.
TEST_F(TutorialFightContentTest, TheLowHealthHintStaysOnTheHealthPackItBringsBackUntilThePackIsUsed) {
    StartFight();
    const Ref<ConsumableButton> pack = ActionHud::Instance()->ConsumableButton0;
    ASSERT_TRUE(pack);
    pack->GetSceneObject().SetActive(false);
    const Ref<TutorialConditionHealth> condition = Make<TutorialConditionHealth>("Health");
    HurtHeroTo(0.3f);

    for (int frame = 0; frame < 10; ++frame) {
        condition->Run();
        Step();
    }
    EXPECT_TRUE(condition->IsActive());
    EXPECT_TRUE(pack->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_B02_UseHealth));

    pack->ConsumableButtonClicked();
    ASSERT_TRUE(StepUntil([&] {
        condition->Run();
        return !condition->IsActive();
    }));
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_B02_UseHealth));
}

// A tap on the pack, as a player or a script makes it, heals the hero and ends the hint, also while the hero is still
// below the share at which the hint ends by itself.
TEST_F(TutorialFightContentTest, ATapOnTheHealthPackUnderItsHintHealsTheHeroAndEndsTheHint) {
    StartFight();
    const Ref<SceneObject> script = SceneObject::Create("Script");
    script->SetActive(false);
    script->AddComponent<TutorialActionRunnerWithDisabledNotifications>();
    const Ref<TutorialConditionHealth> condition = Make<TutorialConditionHealth>("LowHealth", &script->GetTransform());
    condition->HealthToActivate = 0.9f;
    condition->HealthToDeactivate = 0.95f;
    script->SetActive(true);
    HurtHeroTo(0.3f);
    ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B02_UseHealth); }));
    const float hurt = Hero::Player()->Health();

    Engine::PlayScript("tap ActionHud/Consumable0");
    Step(5);
    EXPECT_GT(Hero::Player()->Health(), hurt);
    EXPECT_LT(Hero::Player()->Health(), 0.95f * Hero::Player()->MaxHealth());
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_B02_UseHealth));
    EXPECT_FALSE(condition->IsActive());
}

// The first fight's low-health lesson runs beside the script, which goes on to the hold hint: the lesson's text stands
// on the pointer at the pack, so the script's hint neither replaces it nor is closed when the pack is used.
TEST_F(TutorialFightContentTest, TheLowHealthTextStandsOnThePackAndLeavesTheScriptsHintAlone) {
    StartFight();
    const Ref<SceneObject> script = SceneObject::Create("Script");
    script->SetActive(false);
    script->AddComponent<TutorialActionRunnerWithDisabledNotifications>();
    const Ref<TutorialConditionHealth> condition = Make<TutorialConditionHealth>("LowHealth", &script->GetTransform());
    condition->HealthToActivate = 0.9f;
    condition->HealthToDeactivate = 0.95f;
    script->SetActive(true);
    const Ref<TextLabel> packText =
        ActionHud::Instance()->GetTransform().Find("HealthArrow/Text")->GetSceneObject().GetComponent<TextLabel>();
    ASSERT_TRUE(packText);
    GameplayHint& panel = *GamePlayHintUI::Instance()->Hint;
    GameplayHint::Setup hold;
    hold.TextLocalized =
        ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Tutorial/Hint_HoldTheCamp.asset");

    HurtHeroTo(0.3f);
    ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B02_UseHealth); }));
    GamePlayHintUI::ShowHint(hold);
    Step(3);
    EXPECT_TRUE(packText->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(packText->Text(), "You are hurt. Tap the health pack.");
    EXPECT_EQ(panel.Label->Text(), hold.TextLocalized->EN);

    Engine::PlayScript("tap ActionHud/Consumable0");
    Step(5);
    EXPECT_FALSE(condition->IsActive());
    EXPECT_FALSE(packText->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf()) << "the pack's lesson closes no hint of another";
    EXPECT_EQ(panel.Label->Text(), hold.TextLocalized->EN);
}

TEST_F(TutorialFightContentTest, EachCampFightGuidesItsOwnBuildPhaseAndTheFirstAndLastOfferNoShipPart) {
    struct Case {
        std::string_view Mission;
        std::string Variation;
        bool LocksTraps;
        TutorialArrowId FirstArrow;
    };
    const Case cases[] = {
        {"1", "Tutorial_Camp_1", true, TutorialArrowId::Arrow_B01_TrapMenuBtn},
        {"2", "Tutorial_Camp_TutorialBuildPart02", true, TutorialArrowId::Arrow_B01_TrapMenuBtn},
        {"2", "Tutorial_Camp_TutorialBuildPart03", false, TutorialArrowId::Arrow_B01_TrapMenuBtn},
        {"3", "Tutorial_Camp_3", false, TutorialArrowId::Arrow_B01_TrapMenuBtn},
    };
    for (const Case& fight : cases) {
        SCOPED_TRACE(fight.Variation);
        TutorialArrow::HideAll(TutorialArrowId::Arrow_Invalid);
        OpenCampFight(fight.Mission, fight.Variation);

        ASSERT_TRUE(LevelInstance::Instance()->ActiveVariation);
        EXPECT_EQ(LevelInstance::Instance()->ActiveVariation->VariationId, fight.Variation);
        const auto trapRunners = FindObjectsOfType<TutorialBuildTrap>();
        const auto freeRunners = FindObjectsOfType<TutorialBuilding03>();
        EXPECT_EQ(trapRunners.size() + freeRunners.size(), 1u) << "the variation's own script, and no other";
        EXPECT_EQ(!trapRunners.empty() && trapRunners.front()->LockAllOtherTraps(), fight.LocksTraps);
        EXPECT_TRUE(Tutorial::UIHideActionButton) << "until the build is done";
        EXPECT_TRUE(TutorialArrow::IsVisible(fight.FirstArrow));
        // The beach's only ship part is the workbench, which neither the first nor the last camp fight offers.
        if (fight.Mission != "2") {
            EXPECT_THAT(FindObjectsOfType<ShipItem>(), testing::IsEmpty());
        }
    }
}

// The tutorial camp grows to the loadout's camp level only before its last fight. Below it, the action button starts
// the fight at once; at it, the button opens the loadout, which takes the button's pointer over and stays up, although
// the build phase's lesson keeps asking for its HUD, until its own start button begins the fight.
TEST_F(TutorialFightContentTest, AGrownCampsLastFightStartsFromTheLoadoutWithThePointerOnItsStartButton) {
    const int loadoutLevel = GlobalTutorialConfig::Instance()->HeroSelectionMinCampLevel;
    ASSERT_GT(loadoutLevel, 1) << "the tutorial camp starts at level 1, before the first camp fight";
    for (const int campLevel : {loadoutLevel - 1, loadoutLevel}) {
        SCOPED_TRACE(campLevel);
        Profile().ClientState.CampLevel = campLevel;
        OpenCampFight("3", "Tutorial_Camp_3");
        Tutorial::TrapCount = TrapsOfTheLastCampFight;
        ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_ActionBtn); }));
        const Ref<LoadoutSelectionMainMenu> loadout = LoadoutSelectionMainMenu::Instance();
        ASSERT_TRUE(loadout);

        Engine::PlayScript("tap TrapPlacingHUD/Action");
        if (campLevel < loadoutLevel) {
            ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
            EXPECT_FALSE(loadout->ShowingOrShown());
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return loadout->Visibility() == EMenuVisibility::Shown; }));
        Step(30);
        EXPECT_TRUE(loadout->ShowingOrShown()) << "the hidden build-phase HUD is not shown again over it";
        EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing);
        const Ref<TutorialArrow> pointer = TutorialArrow::Registered(TutorialArrowId::Arrow_B01_ActionBtn);
        ASSERT_TRUE(pointer);
        EXPECT_TRUE(pointer->GetTransform().IsChildOf(loadout->GetTransform()));
        EXPECT_TRUE(pointer->GetSceneObject().ActiveInHierarchy());

        Engine::PlayScript("tap LoadoutSelectionMainMenu/Next");
        ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
        Step(5);
        EXPECT_FALSE(loadout->ShowingOrShown());
        EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_ActionBtn));
        EXPECT_FALSE(pointer->GetSceneObject().ActiveSelf());
    }
}

// The build phase's hint on the loadout speaks of the loadout's own buttons. A picker opened from there stands over
// it and would cover the hint's first line: the whole hint, text and bubble, is gone while any picker shows, and it
// is back, whole, once the picker has closed.
TEST_F(TutorialFightContentTest, TheLoadoutsHintLeavesThePickersAloneAndComesBackOverTheLoadout) {
    OpenTheLastCampFightsLoadout();
    GameplayHint& hint = *GamePlayHintUI::Instance()->Hint;
    ASSERT_TRUE(hint.GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(hint.Label->Text(),
              ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Tutorial/Hint_OpenLoadout.asset")
                  ->GetSourceString(LanguageCode::EN));
    const std::size_t wholeHint = DrawnParts(hint).size();
    ASSERT_EQ(wholeHint, 2u) << "the bubble and its text";

    struct Picker {
        std::string_view Button;
        std::string_view Name;
        std::function<Ref<UIMenuBase>()> Menu;
    };
    const Picker pickers[] = {
        {"Hero", "HeroScreenMenu", [] { return HeroScreenMenu::Instance(); }},
        {"Weapon", "HeroScreenWeaponsMenu", [] { return HeroScreenWeaponsMenu::Instance(); }},
        {"Consumable1", "HeroScreenConsumablesMenu", [] { return HeroScreenConsumablesMenu::Instance(); }},
        {"Companion", "HeroScreenCompanionsMenu", [] { return HeroScreenCompanionsMenu::Instance(); }},
    };
    for (const Picker& picker : pickers) {
        SCOPED_TRACE(picker.Name);
        Engine::PlayScript(Format("tap LoadoutSelectionMainMenu/Items/{0}", picker.Button));
        ASSERT_TRUE(StepUntil([&] { return picker.Menu()->Visibility() == EMenuVisibility::Shown; }));
        Step(10);
        const std::vector<Rect> covers = DrawnParts(*picker.Menu());
        ASSERT_FALSE(covers.empty());
        for (const Rect& part : DrawnParts(hint)) {
            for (const Rect& cover : covers) {
                EXPECT_FALSE(part.Overlaps(cover)) << "the hint's " << part.ToString() << " under " << cover.ToString();
            }
        }
        EXPECT_TRUE(hint.GetSceneObject().ActiveSelf()) << "hidden, not closed";

        Engine::PlayScript(Format("tap {0}/Back", picker.Name));
        ASSERT_TRUE(
            StepUntil([] { return LoadoutSelectionMainMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
        Step(10);
        EXPECT_EQ(DrawnParts(hint).size(), wholeHint);
    }
}

// The camp fights share the tutorial's game mode with the first fight, whose description is the island's text for it.
TEST_F(TutorialFightContentTest, EachCampFightOfTheTutorialIslandDescribesItselfInEnglishAndGerman) {
    const Ref<IslandConfig> island =
        ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/TutorialIsland.asset");
    ASSERT_TRUE(island);
    const Ref<LocalizeTextAsset> modeText = island->MissionDescriptions.at(ToInt(MissionGameMode::Tutorial));
    std::set<std::string> texts;
    for (const std::string_view number : {"1", "2", "3"}) {
        SCOPED_TRACE(number);
        const Ref<IslandMissionConfig> mission = ContentManager::Load<IslandMissionConfig>(
            Format("Assets/GameDesign/Missions/Island_Tutorial_PlayerCamp_{0}.asset", number));
        const Ref<LocalizeTextAsset> description = mission->GetDescription(island);
        ASSERT_TRUE(description);
        EXPECT_NE(description, modeText);
        EXPECT_FALSE(description->GetSourceString(LanguageCode::EN).empty());
        EXPECT_FALSE(description->GetSourceString(LanguageCode::DE).empty());
        texts.insert(description->GetSourceString(LanguageCode::EN));
    }
    EXPECT_EQ(texts.size(), 3u);
}

// The map sends a tutorial horde from where it stands straight to its step's target, which takes a road between them.
TEST_F(TutorialFightContentTest, ARoadJoinsEachHordeSpawnOfTheTutorialIslandToThePlayersCamp) {
    const Ref<IslandConfig> island =
        ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/TutorialIsland.asset");
    ASSERT_TRUE(island);
    const std::string camp =
        GlobalTutorialConfig::Instance()->GetLocationIdForTarget(EIslandTutorialTarget::PlayerCamp);
    ASSERT_TRUE(island->FindLocation(camp));
    int spawns = 0;
    for (const Shared<IslandLocationConfig>& location : island->Locations) {
        if (location->Type != IslandLocationConfig::ELocationType::HordeSpawn) {
            continue;
        }
        ++spawns;
        const std::string& spawn = location->LocationId;
        EXPECT_TRUE(std::ranges::any_of(island->Roads, [&](const IslandRoad& road) {
            return (road.IdLocationA == spawn && road.IdLocationB == camp) ||
                   (road.IdLocationA == camp && road.IdLocationB == spawn);
        })) << spawn;
    }
    EXPECT_GT(spawns, 0);
}

// The tutorial's camp fights are fought in the player's own camp. What was paid for in the first stands when its build
// phase is entered again, and counts for the step, which is then met: the player goes on to the fight.
TEST_F(TutorialFightContentTest, ThePiecesPaidForInTheFirstCampFightStandWhenItsBuildPhaseIsEnteredAgain) {
    JoinTheTutorialIsland();
    OpenCampFight("1", "Tutorial_Camp_1");
    Buy("Barricade", {28, 16});
    Buy("Grinder", {25, 16});
    const std::vector<Piece> held = Held();
    ASSERT_EQ(held.size(), 2u);

    OpenCampFight("1", "Tutorial_Camp_1");
    EXPECT_THAT(Standing(), testing::UnorderedElementsAreArray(held));
    EXPECT_EQ(Tutorial::BarricadeCount, 1);
    EXPECT_EQ(Tutorial::TrapCount, 1);
    ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_ActionBtn); }));
    EXPECT_FALSE(Tutorial::UIHideActionButton);
}

// The later camp fights count the pieces that the earlier ones left standing and still ask for their own: the second
// for a turret beside the first one's barricade and grinder, or in its other variation for a trap of the player's
// choice, and the last for one more trap beside those and the turret.
TEST_F(TutorialFightContentTest, EachLaterCampFightAsksForItsOwnPieceBesideThoseOfTheEarlierOnes) {
    JoinTheTutorialIsland();
    OpenCampFight("1", "Tutorial_Camp_1");
    Buy("Barricade", {28, 16});
    Buy("Grinder", {25, 16});
    struct Case {
        std::string_view Mission;
        std::string Variation;
        std::string_view Buys;
        int Traps;
        std::string_view Hint;
    };
    const Case cases[] = {
        {"2", "Tutorial_Camp_TutorialBuildPart03", "", 1, "Hint_BuildAnyTrap"},
        {"2", "Tutorial_Camp_TutorialBuildPart02", "Turret", 1, "Hint_PlaceTurret"},
        {"3", "Tutorial_Camp_3", "", 2, "Hint_BuildAnyTrap"},
    };
    for (const Case& fight : cases) {
        SCOPED_TRACE(fight.Variation);
        TutorialArrow::HideAll(TutorialArrowId::Arrow_Invalid);
        OpenCampFight(fight.Mission, fight.Variation);
        EXPECT_EQ(Tutorial::BarricadeCount, 1);
        EXPECT_EQ(Tutorial::TrapCount, fight.Traps);
        EXPECT_TRUE(Tutorial::UIHideActionButton) << "until the fight's own piece is built";
        ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_TrapMenuBtn); }));

        TrapPlacingHUD::Instance()->ShowTrapMenu();
        const std::string asked = ContentManager::Load<LocalizeTextAsset>(
                                      Format("Assets/GameDesign/Localization/Tutorial/{0}.asset", fight.Hint))
                                      ->GetSourceString(LanguageCode::EN);
        EXPECT_TRUE(StepUntil([&] { return GamePlayHintUI::Instance()->Hint->Label->Text() == asked; }));
        if (!fight.Buys.empty()) {
            Buy(fight.Buys, {31, 16});
        }
    }
}

// The last camp fight stands up every piece that the camp holds, whichever fight built it: no cell of theirs is offered
// again, while open ground beside them is. A trap bought there before a restart stands after it and counts for the
// step.
TEST_F(TutorialFightContentTest, TheLastCampFightOffersNoCellOfTheCampsPiecesAndKeepsItsTrapThroughARestart) {
    JoinTheTutorialIsland();
    OpenCampFight("3", "Tutorial_Camp_3");
    Buy("Barricade", {28, 16});
    Buy("Grinder", {25, 16});
    Buy("Barricade", {28, 19});
    Buy("Turret", {31, 16});
    ASSERT_EQ(Held().size(), 4u);

    OpenCampFight("3", "Tutorial_Camp_3");
    EXPECT_THAT(Standing(), testing::UnorderedElementsAreArray(Held()));
    for (const Shared<CampItem>& item : Profile().GetCampItems(LevelInstance::GetCurrentLevelGUID())) {
        const CellPos cell(item->Placement.PosX, item->Placement.PosZ);
        EXPECT_EQ(DropOnto("Grinder", cell), "PositionBlocked") << PieceOf(*item, cell);
    }
    EXPECT_EQ(DropOnto("Grinder", {22, 22}), "None") << "open ground beside them";
    Buy("Grinder", {22, 22});
    const std::vector<Piece> held = Held();
    ASSERT_EQ(held.size(), 5u);

    RestartApplication();
    StartSession();
    OpenCampFight("3", "Tutorial_Camp_3");
    EXPECT_THAT(Standing(), testing::UnorderedElementsAreArray(held));
    EXPECT_EQ(Tutorial::TrapCount, TrapsOfTheLastCampFight);
    ASSERT_TRUE(StepUntil([] { return TutorialArrow::IsVisible(TutorialArrowId::Arrow_B01_ActionBtn); }));
}

} // namespace
} // namespace Vantreel
