#pragma once

#include "framework/content/ContentManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"

namespace Vantreel {

/// The loadout after the build phase of a camp mission against the horde "h" of the island "isle".
class LoadoutTest : public ActionLevelTest {
protected:
    LoadoutTest() {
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

} // namespace Vantreel
