#pragma once

#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "support/ServerTest.h"

namespace Vantreel {

/// The fixture for the profile: a started session without an island, the sample design data, and answers that the test
/// dictates. Items are named by their sample file, such as "Gems".
class ProfileTest : public ServerTest, public Trackable {
protected:
    ProfileTest();

    static PlayerProfile& Profile() { return PlayerProfile::Client(); }
    static GameItemConfigIdentifier IdOf(std::string_view name);
    static Shared<InventoryItem> Owned(std::string_view name) { return Profile().FindInventoryItem(IdOf(name)); }
    static Shared<CampItem> Placed(std::string id) { return Profile().FindCampItem(GameItemIdentifier(std::move(id))); }

    // The server's records. A trap stands in the loaded level, and a job has just begun.
    static Json Item(std::string_view name, int amount, int level = 1);
    static Json Trap(std::string id, int boostLevel = 0, std::string_view name = "Grinder");
    static Json Box(std::string id, std::string_view name, std::optional<TimeSpan> timeLeft = std::nullopt);
    static Json WithJob(Json item);
    /// One builder for each id; an empty one is idle.
    static Json Builders(const std::vector<std::string>& upgradedItemIds);
    /// The local player's state with those members.
    static Json State(Json members = Json::Object());
    static std::string Date(TimeSpan fromNow = {});

    static void Merge(Json members);

    /// A key of the server savegame as the device's copy holds it, which is what a start after a kill reads; empty
    /// without the key. Settings that were not yet written out are dropped, as a kill drops them.
    static std::string SavedOnTheDevice(std::string_view key);

    /// Dictates the next answer below a path.
    void Answer(std::string path, const Json& body);
    void Refuse(std::string path, int errorCode, int times = 1);
    /// Steps until the requests under way, and those that they cause, have ended.
    static void Settle();
    /// The requests since the last call, without telemetry and the event stream.
    std::vector<Server::Request> TakeRequests();
    /// The same as "METHOD path body".
    std::vector<std::string> TakeSent();

    /// A callback of any operation that adds `outcome` to `Outcomes`.
    auto Notes(std::string outcome) {
        return [this, outcome](const auto&...) { Outcomes.push_back(outcome); };
    }

    /// An error callback that adds the code's number.
    auto NotesCode() {
        return [this]<class Failure>(const Failure& failure) {
            if constexpr (std::is_enum_v<Failure>) {
                Outcomes.push_back(std::to_string(ToInt(failure)));
            } else {
                Outcomes.push_back(std::to_string(failure->ErrorCode));
            }
        };
    }

    std::vector<std::string> TakeOutcomes() { return std::exchange(Outcomes, {}); }

    /// Also gets "pop-up" for every failure that is shown to the player.
    std::vector<std::string> Outcomes;

private:
    std::size_t _TakenRequests = 0;
};

} // namespace Vantreel
