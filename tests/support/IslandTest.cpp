/*
 * Builds the JSON records of islands, hordes, camps and events as a server would send them, and
 * feeds an island to the client model. Most builders fill in defaults and let the caller's members
 * override them through With. A record from IslandRecord goes to MergeIsland, which deserializes
 * it and updates the shared Island::Client() that the constructor has reset.
 */
#include "support/IslandTest.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"

namespace Vantreel {
namespace {

std::string PathOf(std::string_view name) {
    return Format("Assets/GameDesign/{0}.asset", name);
}

// A member replaces the whole value of the same name, without merging into it: passing "locations"
// to IslandRecord drops the list built from the config.
Json With(Json record, const Json& members) {
    for (const auto& [name, value] : members.Members()) {
        record[name] = value;
    }
    return record;
}

} // namespace

IslandTest::IslandTest() {
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = true;
    Client().Reset();
}

std::string IslandTest::GuidOf(std::string_view path) {
    return ContentManager::ToGuid(PathOf(path));
}

Json IslandTest::IslandRecord(const Json& members, std::string_view type) {
    const auto config = ContentManager::Load<IslandConfig>(PathOf(Format("Islands/{0}", type)));
    Json locations = Json::Array();
    for (const Shared<IslandLocationConfig>& location : config->Locations) {
        locations.Add(Json::Object({{"configId", location->LocationId}}));
    }
    return With(
        Json::Object(
            {{"islandId", "isle"}, {"configId", config->ConfigId()}, {"entityVersion", 1}, {"locations", locations}}),
        members);
}

Json IslandTest::Horde(std::string id, std::string location, std::string_view mission, const Json& members) {
    const std::string missionId = GuidOf(Format("Missions/Mission_{0}", mission));
    return With(Json::Object({{"objectId", id}, {"locationId", location}, {"missionConfigId", missionId}}), members);
}

// The object's id comes from the player's, "camp-p1" for "p1", so two camps of one player share
// it.
Json IslandTest::Camp(std::string location, std::string playerId) {
    return Json::Object({{"objectId", "camp-" + playerId}, {"locationId", location}, {"playerProfileId", playerId}});
}

Json IslandTest::Event(std::string id, int minutesAgo, const Json& members) {
    return With(Json::Object({{"$type", "Vantreel.MetaGame.IslandBattleEvent"},
                              {"objectId", id},
                              {"type", "Battle"},
                              {"islandId", "isle"},
                              {"hordeId", "h"},
                              {"timeStamp", Date(TimeSpan::FromMinutes(-minutesAgo))}}),
                members);
}

void IslandTest::MergeIsland(const Json& record) {
    auto state = GameJson::Deserialize<IslandState>(record.ToString());
    Client().UpdateFrom(state);
}

} // namespace Vantreel
