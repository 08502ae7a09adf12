#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The loadout after the build phase of a camp mission against the horde "h" of the island "isle".
class LoadoutSelection : public ActionLevelTest {
protected:
    LoadoutSelection() {
        Mode().StartGamestate = EGamestate::TrapPlacing;
        Level.IslandHordeId = "h";
        const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        const Json record =
            Json::Object({{"islandId", "isle"}, {"configId", island->ConfigId()}, {"entityVersion", 1}});
        auto state = GameJson::Deserialize<IslandState>(record.ToString());
        Island::Client().UpdateFrom(state);
    }

    static Ref<LoadoutSelectionMainMenu> Loadout() { return LoadoutSelectionMainMenu::Instance(); }
    static PlayerHeroSetup& HeroSetup() { return *Profile().HeroSetup(); }

    /// Opens the level and leaves its build phase for the loadout, with the requests until then taken. The level's
    /// loading brings the stored setup back, so `prepare` changes it afterwards.
    void OpenLoadout(const std::function<void()>& prepare = {}) {
        OpenLevel();
        if (prepare) {
            prepare();
        }
        TakeSent();
        GS_TrapPlacing::Instance()->SwitchToActionPhase();
        ASSERT_TRUE(StepUntil([] { return Loadout()->ShowingOrShown(); }));
    }

    /// A friend's hero, resting since a moment ago or never used.
    static Json Companion(std::string id, bool resting) {
        return Json::Object({{"id", id},
                             {"heroConfigId", IdOf("Tarvo").Id()},
                             {"lastUse", resting ? Json(Date()) : Json()},
                             {"type", "Friend"},
                             {"playerProfileId", id},
                             {"name", id},
                             {"heroLevel", 2}});
    }

    void OfferCompanions(const Json& list, int times = 1) {
        GameServer.AddScript({.Path = "/playerProfiles/getMyCompanions",
                              .Times = times,
                              .Status = HttpStatus::Ok,
                              .Body = Json::Object({{"heroCompanions", list}}).ToString()});
    }

    /// The paths of the requests since the last call, without those for companions.
    std::vector<std::string> SentPaths() {
        std::vector<std::string> paths;
        for (const Server::Request& request : TakeRequests()) {
            if (request.Path != "/playerProfiles/getMyCompanions") {
                paths.push_back(request.Method + " " + request.Path);
            }
        }
        return paths;
    }

    const std::string SelectHero = "POST /playerProfiles/selectMyHero/v2";
    const std::string Attack = "/islands/isle/attackHorde/h/start";
};

TEST_F(LoadoutSelection, FillsEmptySlotsPicksTheFirstReadyCompanionAndNextSavesThenStartsTheFight) {
    OfferCompanions(Json::Array({Companion("resting", true), Companion("ready", false), Companion("later", false)}));
    OpenLoadout([] {
        HeroSetup().ConsumableConfigIds.clear();
        HeroSetup().ClearCompanion();
    });
    Settle();

    // The first consumable that the player owns, then the first that differs from it.
    std::vector<GameItemConfigIdentifier> owned;
    for (const Shared<InventoryItem>& item : Profile().InventoryItems()) {
        if (item->Type() == EItemType::Consumable && !item->IsLocked()) {
            owned.push_back(item->ConfigId);
        }
    }
    ASSERT_THAT(owned, SizeIs(2));
    EXPECT_EQ(HeroSetup().GetConsumableConfigId(0), owned[0]);
    EXPECT_EQ(HeroSetup().GetConsumableConfigId(1), owned[1]);
    EXPECT_EQ(HeroSetup().SelectedCompanionPlayerId(), "ready");
    const std::vector<Server::Request> preselection = TakeRequests();
    const auto saved = std::ranges::find(preselection, "/playerProfiles/selectMyHero/v2", &Server::Request::Path);
    ASSERT_NE(saved, preselection.end());
    EXPECT_THAT(saved->Body, HasSubstr("\"ready\""));

    // The mission recommends no power, so any power is more than enough.
    EXPECT_GT(std::stoi(Loadout()->_LoadoutPowerAmount->Text()), 0);
    EXPECT_EQ(Loadout()->_RecommendedPowerAmount->Text(), "0");
    EXPECT_EQ(Loadout()->_LoadoutPowerAmount->GetColor(), Loadout()->_LoadoutOverPowerColor);

    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Loadout()->OnNextButtonPressed();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST " + Attack));
    EXPECT_FALSE(Loadout()->ShowingOrShown());
}

TEST_F(LoadoutSelection, AnEmptyOfferAsksOnlyAsOftenAsTheScreenShows) {
    OfferCompanions(Json::Array(), Server::Script::Always);
    OpenLoadout([] { HeroSetup().ClearCompanion(); });
    Settle();
    const std::size_t asked = ReceivedPaths("/playerProfiles/getMyCompanions").size();
    EXPECT_GE(asked, 1u);
    StepSeconds(10.0f);
    EXPECT_THAT(ReceivedPaths("/playerProfiles/getMyCompanions"), SizeIs(asked));
}

TEST_F(LoadoutSelection, AFailedSaveIsLoggedAndTheFightStartsAllTheSame) {
    OpenLoadout();
    Settle();
    TakeRequests();
    Refuse("/playerProfiles/selectMyHero/v2", 1000);
    GameServer.AddScript({.Path = Attack, .Status = HttpStatus::Ok, .Body = "{}"});
    Loadout()->OnNextButtonPressed();
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST " + Attack));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to save player setup")));
}

TEST_F(LoadoutSelection, ARefusedEmergencyCallLeavesTheScreenWholeForAnotherTry) {
    Level.IslandHordeId.clear();
    Level.LevelMode = ELevelMode::EmergencyCallYourCamp;
    Level.EmergencyCallId = "call";
    OpenLoadout();
    Settle();
    TakeRequests();
    Refuse("/emergencyCall/call/start", 1000, 2);
    for (int press = 0; press < 2; ++press) {
        Loadout()->OnNextButtonPressed();
        Settle();
        EXPECT_TRUE(Loadout()->ShowingOrShown());
        EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::TrapPlacing);
    }
    EXPECT_THAT(SentPaths(), ElementsAre(SelectHero, "POST /emergencyCall/call/start", SelectHero,
                                         "POST /emergencyCall/call/start"));
    TakeErrors();
}

} // namespace
} // namespace Vantreel
