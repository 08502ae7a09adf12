/*
 * Follows the choices on the loadout from the moment it opens to the start of the fight: what it
 * fills in, what it sends to the server and in which order, and how it goes on when the server
 * refuses. The tests script the server's answers or edit its state, let the screen settle, and
 * take away the requests made so far, so that a later list holds only what a button press sent.
 * The last two tests compare the enemy and weakness chips with the horde and the buff that they
 * come from.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/profile/AvailableCompanions.h"
#include "support/LoadoutTest.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using LoadoutSelection = LoadoutTest;

TEST_F(LoadoutSelection, FillsEmptySlotsPicksTheFirstReadyCompanionAndNextSavesThenStartsTheFight) {
    // The flag marks a companion that rests. "resting" comes first but cannot be used, and both
    // others can, so "ready" has to win by its place in the offer.
    OfferCompanions(Json::Array({Companion("resting", true), Companion("ready", false), Companion("later", false)}));
    // Empties the hero's setup, so whatever stands in it after Settle was filled in by the
    // loadout.
    OpenLoadout([] {
        HeroSetup().ConsumableConfigIds.clear();
        HeroSetup().ClearCompanion();
    });
    Settle();

    // The first consumable that the player owns, then the first that differs from it.
    std::vector<GameItemConfigIdentifier> owned;
    // Keeps the order of the inventory, which decides what goes into which slot, and leaves out
    // locked items.
    for (const Shared<InventoryItem>& item : Profile().InventoryItems()) {
        if (item->Type() == EItemType::Consumable && !item->IsLocked()) {
            owned.push_back(item->ConfigId);
        }
    }
    // Two owned consumables are needed, one for each slot compared below.
    ASSERT_THAT(owned, SizeIs(2));
    EXPECT_EQ(HeroSetup().GetConsumableConfigId(0), owned[0]);
    EXPECT_EQ(HeroSetup().GetConsumableConfigId(1), owned[1]);
    EXPECT_EQ(HeroSetup().SelectedCompanionPlayerId(), "ready");
    // The choice is saved before Next is pressed. Taking the requests here also keeps that first
    // save out of the list that is checked after the press.
    const std::vector<Server::Request> preselection = TakeRequests();
    const auto saved = std::ranges::find(preselection, "/playerProfiles/selectMyHero/v2", &Server::Request::Path);
    // The iterator is dereferenced next, so a missing request has to end the test here.
    ASSERT_NE(saved, preselection.end());
    EXPECT_THAT(saved->Body, HasSubstr("\"ready\""));

    // The mission recommends no power, so any power is more than enough.
    EXPECT_GT(std::stoi(Loadout()->_LoadoutPowerAmount->Text()), 0);
    EXPECT_EQ(Loadout()->_RecommendedPowerAmount->Text(), "0");
    // With a recommendation of 0, every positive power counts as over it and takes the colour for
    // that.
    EXPECT_EQ(Loadout()->_LoadoutPowerAmount->GetColor(), Loadout()->_LoadoutOverPowerColor);

    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Loadout()->OnNextButtonPressed();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    // The list is exact and in order: the hero's setup is saved once, and only then is the attack
    // requested.
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST " + Attack));
    EXPECT_FALSE(Loadout()->ShowingOrShown());
}

TEST_F(LoadoutSelection, AnEmptyOfferAsksOnlyAsOftenAsTheScreenShows) {
    // The script answers however often the screen asks, so a repeated question would get the same
    // empty offer and show up in the count.
    OfferCompanions(Json::Array(), Server::Script::Always);
    OpenLoadout([] { HeroSetup().ClearCompanion(); });
    Settle();
    // The number of requests once the screen has settled is the measure: if it is 1, it must still
    // be 1 after ten more seconds with no companion to pick.
    const std::size_t asked = ReceivedPaths("/playerProfiles/getMyCompanions").size();
    EXPECT_GE(asked, 1u);
    StepSeconds(10.0f);
    EXPECT_THAT(ReceivedPaths("/playerProfiles/getMyCompanions"), SizeIs(asked));
}

TEST_F(LoadoutSelection, AFailedSaveIsLoggedAndTheFightStartsAllTheSame) {
    OpenLoadout();
    Settle();
    // Drops the requests made while the loadout opened, which would otherwise stand before the two
    // expected below.
    TakeRequests();
    Refuse("/playerProfiles/selectMyHero/v2", 1000);
    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Loadout()->OnNextButtonPressed();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    // The attack follows the save even though the save was refused, and the refusal appears only
    // in the log.
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST " + Attack));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to save player setup")));
}

TEST_F(LoadoutSelection, ARefusedEmergencyCallLeavesTheScreenWholeForAnotherTry) {
    // Turns the level from a horde's into an emergency call's. The id "call" then appears in the
    // path that Next asks for, in place of the attack.
    Level.IslandHordeId.clear();
    Level.LevelMode = ELevelMode::EmergencyCallYourCamp;
    Level.EmergencyCallId = "call";
    OpenLoadout();
    Settle();
    TakeRequests();
    // Two refusals, one for each press below.
    Refuse("/emergencyCall/call/start", 1000, 2);
    for (int press = 0; press < 2; ++press) {
        Loadout()->OnNextButtonPressed();
        Settle();
        EXPECT_TRUE(Loadout()->ShowingOrShown());
        // A refused start must leave the game in the trap placing state with the loadout still
        // showing, or the second press would have nothing to act on.
        EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing);
    }
    // Each press saves the setup and then tries to start, so the second press repeats both
    // requests.
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST /emergencyCall/call/start", SelectHero,
                                         "POST /emergencyCall/call/start"));
    // Empties the error log; this test does not check what the refusals wrote there.
    TakeErrors();
}

TEST_F(LoadoutSelection, ACompanionThatRestsIsUnlockedForGemsThroughTheServer) {
    // Every default companion has just been used, and the player has gems.
    OpenLoadout([this] {
        HeroSetup().ClearCompanion();
        Json used = Json::Array();
        // One entry for each default companion, with an id made of the prefix and the hero's
        // config id. With every one of them resting, whichever the loadout picks can be unlocked.
        for (const Ref<GameItemConfig>& hero : MetaGameGlobalConfig::Instance()->DefaultCompanions) {
            used.Add(Json::Object(
                {{"playerProfileId", GlobalConfig::Instance()->DefaultCompanionPrefix + hero->ConfigId.Id()},
                 {"heroConfigId", hero->ConfigId.Id()},
                 {"usedAt", Date()}}));
        }
        const std::string gems = IdOf("Gems").Id();
        GameServer.EditState([&](Json& state) {
            // Every player in the server's world gets the same change, so the test need not know
            // the account's key.
            for (auto& [account, player] : state["world"]["players"].Members()) {
                player.Set("usedHeroCompanions", used);
                for (Json& stock : player["inventoryItems"].Items()) {
                    if (stock.Get("configId").AsString() == gems) {
                        stock.Set("amount", 1000);
                    }
                }
            }
        });
        // EditState changes the server's side only. The client has to ask for its profile again
        // before it knows of the used companions and the gems.
        Profile().RequestCurrentProfile();
        Settle();
    });
    Settle();
    // A companion may be chosen by its config alone, with an empty player id. Its id is then put
    // together as in the entries above, so that it can be found among the available companions.
    const std::string chosen =
        HeroSetup().SelectedCompanionPlayerId().empty()
            ? GlobalConfig::Instance()->DefaultCompanionPrefix + HeroSetup().SelectedCompanionConfigId().Id()
            : HeroSetup().SelectedCompanionPlayerId();
    // Reads the profile afresh at each call, so the same check serves before and after the unlock.
    // It also gives false when no companion has the id, and the first ASSERT_TRUE shows that this
    // one is found.
    const auto resting = [&chosen] {
        for (const AvailableCompanion& companion : Profile().AvailableCompanions().Companions) {
            if (companion.Id == chosen) {
                return companion.IsOnCooldown();
            }
        }
        return false;
    };
    ASSERT_TRUE(resting()) << chosen;
    ASSERT_TRUE(Loadout()->_CompanionUnlockBtn->Interactable());
    const int gemsBefore = Owned("Gems")->Amount();
    TakeRequests();

    Loadout()->OnUnlockCompanionButtonPressed();
    Settle();
    EXPECT_THAT(SentPaths(), Contains("POST /playerProfiles/unlockMyCompanion/" + chosen));
    // Exactly the configured cost is taken: with 1000 gems and a cost of 50, 950 must be left.
    EXPECT_EQ(Owned("Gems")->Amount(),
              gemsBefore - MetaGameGlobalConfig::Instance()->CompanionInstantUnlockCost.Amount);
    EXPECT_FALSE(resting()) << "the server ended its rest";
    EXPECT_FALSE(Loadout()->_CompanionUnlockBtn->Interactable());
}

TEST_F(LoadoutSelection, TheEnemiesAreThoseOfTheRealHordeWeakestFirst) {
    const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
    Json locations = Json::Array();
    for (const Shared<IslandLocationConfig>& location : island->Locations) {
        locations.Add(Json::Object({{"configId", location->LocationId}}));
    }
    // The record names neither mutations nor a boss; the expected enemies are worked out below
    // from what the client's horde then holds.
    const std::string mission = ContentManager::ToGuid("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
    const Json record =
        Json::Object({{"islandId", "isle"},
                      {"configId", island->ConfigId()},
                      {"entityVersion", 2},
                      {"locations", locations},
                      {"hordes", Json::Array({Json::Object({{"objectId", "h"},
                                                            {"locationId", island->Locations.at(0)->LocationId},
                                                            {"missionConfigId", mission}})})}});
    auto state = GameJson::Deserialize<IslandState>(record.ToString());
    Island::Client().UpdateFrom(state);
    const Shared<IslandHorde> horde = Island::Client().FindHorde("h");
    // Makes sure that the horde is on the island and its mission has been resolved, as both are
    // dereferenced below.
    ASSERT_TRUE(horde && horde->MissionConfig());
    OpenLoadout();
    Settle();

    // The expectation comes from the mission's own generator, fed with this horde's seed,
    // mutations, boss and health scaling, so the chips are held to the fight that these values
    // give.
    const Spawner::EliteInfos expected = Spawner::GetEliteInfos(horde->MissionConfig()->GenerateSpawnerEntries(
        horde->HordeSeed, horde->Mutations, horde->BossConfig, horde->GetBossHordeHPScaling()));
    std::size_t kinds = 0;
    // Normal zombies and elites are separate groups, each with its own kinds: three normal kinds
    // and one elite make four chips.
    for (const auto* group : {&expected.NormalZombies, &expected.Elites}) {
        kinds += group->size();
    }
    ASSERT_GT(kinds, 0u);
    const std::vector<Ref<HordeItemElement>> chips = Loadout()->_EnemyList->GetComponentsInChildren<HordeItemElement>();
    ASSERT_EQ(chips.size(), kinds);
    float health = 0;
    for (const Ref<HordeItemElement>& chip : chips) {
        const Ref<ZombieConfig> zombie = chip->GetModel().RelatedZombieConfig;
        ASSERT_TRUE(zombie);
        EXPECT_TRUE(chip->Image->GetSprite()) << "each chip shows the zombie's picture";
        // A chip does not tell which group its zombie is from, so both are searched. If the normal
        // group holds 12 of one kind and the elites 2 of another, the second kind's chip must read
        // "2".
        int count = 0;
        for (const auto* group : {&expected.NormalZombies, &expected.Elites}) {
            for (const auto& [kind, amount] : *group) {
                count += kind == zombie ? amount : 0;
            }
        }
        ASSERT_TRUE(chip->AmountText) << "each chip shows how many of its zombie come";
        EXPECT_EQ(chip->AmountText->GetComponent<TextLabel>()->Text(), std::to_string(count));
        // Each chip's health must be at least that of the chip before it: 50, 50, 120 passes,
        // while 120 followed by 50 fails.
        EXPECT_GE(zombie->Health.Default.Max(), health) << "the weakest come first";
        health = zombie->Health.Default.Max();
    }
}

TEST_F(LoadoutSelection, AWeaknessTakesTheColourOfTheDamageThatItsBuffFilters) {
    const auto tarred = ContentManager::Load<BuffConfig>("Assets/GameDesign/Missions/Weaknesses/Tarred.asset");
    ASSERT_TRUE(tarred);
    // The test sets the filter itself, before the loadout opens, so the colour has to follow the
    // buff's filter and not its name.
    tarred->DamageTypeFilter = EDamageTypeFilter::Ice;
    Level.Mission->ZombieWeaknesses = {tarred};
    OpenLoadout();
    Settle();
    const std::vector<Ref<HordeItemElement>> chips =
        Loadout()->_WeaknessList->GetComponentsInChildren<HordeItemElement>();
    // The mission has one weakness, so one chip is expected, and chips[0] is valid from here on.
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0]->GetModel().OverlayColor,
              GlobalUIConfig::Instance()->GetDamageTypeColor(EDamageTypeFilter::Ice));
    EXPECT_EQ(chips[0]->GetModel().ToolTipTitle, Localize(tarred->NameAsset));
}

} // namespace
} // namespace Vantreel
