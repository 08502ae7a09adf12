/*
 * Drives the local player's profile with dictated server records and reads back what the client
 * did. The constructor starts a session and then empties the request list, so a test sees its own
 * traffic. Builders such as `Trap` and `Box` make records that go either to `Merge`, which applies
 * them to the profile directly, or into an `Answer` that a request has to fetch. After an
 * operation, `Settle` runs the frames, and `TakeRequests` or `TakeSent` tells what was sent.
 */
#include "support/ProfileTest.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/storage/Preferences.h"
#include "game/level/LevelInstance.h"
#include "metagame/api/ServerSavegameInternal.h"
#include "network/session/Session.h"

namespace Vantreel {

ProfileTest::ProfileTest() {
    // A camp's id is the GUID of a scene that exists.
    ChangeLevel("Empty");
    // Has to come before `StartSession`, so that the start-up already meets a design without a
    // default island.
    GameServer.EditDesign([](Json& design) { design["defaultIsland"] = ""; });
    StartSession();
    // Dictated answers need not state a version.
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = false;
    // Set after `StartSession`, so `Outcomes` notes no pop-up from the start-up itself.
    Session::Instance().ConnectionErrorHandler = Notes("pop-up");
    Settle();
    // The result is dropped on purpose: the call moves the mark past the start-up's requests.
    TakeRequests();
}

GameItemConfigIdentifier ProfileTest::IdOf(std::string_view name) {
    return GameItemsLibrary::FindAll([&](const BaseGameItemConfig& config) { return config.Name() == name; })
        .at(0)
        ->ConfigId;
}

Json ProfileTest::Item(std::string_view name, int amount, int level) {
    return Json::Object(
        {{"$type", "InventoryItem"}, {"configId", IdOf(name).Id()}, {"amount", amount}, {"level", level}});
}

Json ProfileTest::Trap(std::string id, int boostLevel, std::string_view name) {
    return Json::Object({{"$type", "CampItem"},
                         {"itemId", std::move(id)},
                         {"configId", IdOf(name).Id()},
                         {"level", 1},
                         {"boostLevel", boostLevel},
                         {"campLayoutId", LevelInstance::GetCurrentLevelGUID()},
                         {"placement", Json::Object({{"positionX", 3}, {"positionY", 7}, {"itemDirection", 90}})}});
}

// Without `timeLeft` the record has no "openingTime" at all, rather than an empty one.
Json ProfileTest::Box(std::string id, std::string_view name, std::optional<TimeSpan> timeLeft) {
    Json box = Json::Object({{"$type", "BoxItem"}, {"itemId", std::move(id)}, {"configId", IdOf(name).Id()}});
    return timeLeft ? box.Set("openingTime", Date(*timeLeft)) : box;
}

Json ProfileTest::WithJob(Json item) {
    return item.Set("runningJob", Json::Object({{"startTime", Date()}}));
}

Json ProfileTest::Builders(const std::vector<std::string>& upgradedItemIds) {
    Json workers = Json::Array();
    for (const std::string& id : upgradedItemIds) {
        // An idle builder still counts: {"a", ""} gives two workers, the second with an empty job
        // value.
        workers.Add(Json::Object({{"activeUpgradeJob", id.empty() ? Json() : Json(id)}}));
    }
    return Json::Object({{"workers", workers}});
}

Json ProfileTest::State(Json members) {
    // A name from the caller is kept, while the id is overwritten with the local player's in
    // either case.
    if (!members.Has("name")) {
        members.Set("name", Profile().Name());
    }
    return members.Set("id", Profile().Id());
}

std::string ProfileTest::Date(TimeSpan fromNow) {
    // Counts from the session's server time, not from the device's clock.
    return (Session::ServerTime() + fromNow).ToString("R");
}

void ProfileTest::Merge(Json members) {
    Profile().UpdateFrom(GameJson::Deserialize<PlayerState>(State(std::move(members)).ToString()));
}

void ProfileTest::Answer(std::string path, const Json& body) {
    GameServer.AddScript({.Path = std::move(path), .Status = HttpStatus::Ok, .Body = body.ToString()});
}

void ProfileTest::Refuse(std::string path, int errorCode, int times) {
    GameServer.AddScript(
        {.Path = std::move(path), .Times = times, .Status = HttpStatus::BadRequest, .ErrorCode = errorCode});
}

std::string ProfileTest::SavedOnTheDevice(std::string_view key) {
    Preferences::Reload();
    const std::string copy = Preferences::GetString(ServerSavegameInternal::LocalCacheName);
    if (copy.empty()) {
        return {};
    }
    const Json document = Json::Parse(copy);
    const Json& value = document.At("data").Get(key);
    // A value that is not a string reads as empty too, just like a missing key or a missing copy.
    return value.IsString() ? value.AsString() : std::string();
}

void ProfileTest::Settle() {
    constexpr int FramesForAChainOfRequests = 30;
    Step(FramesForAChainOfRequests);
}

std::vector<Server::Request> ProfileTest::TakeRequests() {
    std::vector<Server::Request> requests = GameServer.Received();
    // The mark counts the unfiltered list, so it is set before telemetry is erased. With 5
    // requests taken earlier and 8 received by now, the first 5 are cut, 3 go on to the filter,
    // and the mark becomes 8.
    const std::size_t taken = std::exchange(_TakenRequests, requests.size());
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(taken));
    std::erase_if(requests, [](const Server::Request& request) {
        return request.Path == "/sendClientEvent" ||
               request.Path.starts_with("/playerProfiles/registerForServerSentEvents");
    });
    return requests;
}

// Shares its mark with `TakeRequests`, so a request that one of them has given is gone for the
// other.
std::vector<std::string> ProfileTest::TakeSent() {
    std::vector<std::string> lines;
    for (const Server::Request& request : TakeRequests()) {
        lines.push_back(request.Method + " " + request.Path + (request.Body.empty() ? "" : " " + request.Body));
    }
    return lines;
}

} // namespace Vantreel
