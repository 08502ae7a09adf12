#include "server/world/World.h"

#include "engine/text/Strings.h"
#include "server/world/Calendar.h"
#include "server/world/Starter.h"

namespace Server {
namespace {

constexpr int MinutesPerHour = 60;
/// Spreads consecutive seeds apart, whose first draws would otherwise lie close together.
constexpr std::uint32_t SeedSpread = 2'654'435'761;

template <class Record>
std::list<Record> Load(const Json& table) {
    std::list<Record> records;
    if (!table.IsNull()) {
        for (const auto& [id, record] : table.Members()) {
            records.push_back(FromWire<Record>(record));
        }
    }
    return records;
}

int Count(Json& counter) {
    counter = counter.IsNull() ? 1 : counter.AsInt() + 1;
    return counter.AsInt();
}

/// Compares as text, since a float and the double that it was read back as are different numbers.
bool ShowsTheSame(Json first, Json second) {
    for (Json* const record : {&first, &second}) {
        record->Set("books", Json());
    }
    return first.ToString() == second.ToString();
}

/// Gives the table that replaces `stored`, and calls `onChanged` for each record whose version it has raised.
template <class Record>
Json Store(std::list<Record>& records, const Json& stored, DateTime now, auto onChanged) {
    Json table = Json::Object();
    for (Record& record : records) {
        if (!ShowsTheSame(ToWire(record), stored.Get(record.Id))) {
            ++record.Version;
            record.UpdatedAt = now;
            onChanged(record);
        }
        table.Set(record.Id, ToWire(record));
    }
    return table;
}

void Append(std::vector<Json>& feed, Json event, int maxLength) {
    feed.push_back(std::move(event));
    if (std::ssize(feed) > maxLength) {
        feed.erase(feed.begin());
    }
}

} // namespace

World::World(Call& call)
    : Asked(call),
      Rules(call.DesignData),
      Now(call.Now.AddTicks(-(call.Now.Ticks() % TimeSpan::TicksPerSecond))),
      Players(Load<Player>(Stored().Get("players"))),
      Isles(Load<Isle>(Stored().Get("islands"))),
      _MeBefore(Stored().Get("players").Get(call.AccountId)) {
    if (_MeBefore.IsNull()) {
        Players.emplace_back().Id = call.AccountId;
        EquipNewcomer(*this, Me());
    }
    CatchUp(*this);
}

Isle& World::AskedIsle() {
    Require(Segment("islandId") == Me().Books.IslandId, ECode::NotOnIsland);
    return MyIsle();
}

int World::NumberSegment(std::string_view name) const {
    const std::optional<int> number = Strings::TryParseInt(Segment(name));
    Require(number.has_value(), ECode::InvalidRequest);
    return *number;
}

std::string World::NewId(std::string_view kind) {
    return std::string(kind) + '-' + std::to_string(Count(Stored()["ids"]));
}

Random World::NewDice() {
    return Random(static_cast<std::int32_t>(Count(Stored()["dice"]) * SeedSpread >> 1));
}

TimeSpan World::Minutes(double minutes) const {
    const Json& speed = Asked.State.Get("speed");
    return TimeSpan::FromMinutes(speed.IsNumber() && speed.AsDouble() > 0 ? minutes / speed.AsDouble() : minutes);
}

TimeSpan World::Hours(double hours) const {
    return Minutes(hours * MinutesPerHour);
}

void World::Announce(Player& player, std::string_view className, std::string_view type, Json details) {
    details.Set("playerProfileId", player.Id);
    Append(player.Events, NewEvent(className, type, std::move(details)), Rules.Int("maxNumberOfPlayerEvents"));
}

void World::Announce(Isle& isle, std::string_view className, std::string_view type, Json details) {
    details.Set("islandId", isle.Id);
    Append(isle.Books.Events, NewEvent(className, type, std::move(details)), Rules.Int("maxNumberOfIslandEvents"));
}

Json World::NewEvent(std::string_view className, std::string_view type, Json details) {
    Json event = Json::Object({{"$type", "Vantreel.MetaGame." + std::string(className)},
                               {"objectId", NewId("event")},
                               {"type", type},
                               {"timeStamp", ToWire(Now)}});
    std::ranges::move(details.Members(), std::back_inserter(event.Members()));
    return event;
}

void World::Save() {
    const auto notify = [this](const auto& record) { Notify(record); };
    Json players = Store(Players, Stored().Get("players"), Now, notify);
    Json islands = Store(Isles, Stored().Get("islands"), Now, notify);
    Stored().Set("players", std::move(players)).Set("islands", std::move(islands));
}

void World::Notify(const Player& player) {
    const Json data = Json::Object({{"playerProfileId", player.Id}, {"version", player.Version}});
    const Isle* const isle = IsleOf(player);
    for (const Player& other : Players) {
        if (&other == &player || (isle && other.Books.IslandId == isle->Id)) {
            Push(other.Id, "PlayerProfileUpdatedEvent", data);
        }
    }
}

void World::Notify(const Isle& isle) {
    for (const CampSite& camp : isle.Camps) {
        Push(camp.PlayerId, "IslandUpdatedEvent", Json::Object({{"islandId", isle.Id}, {"version", isle.Version}}));
    }
}

void World::Push(const std::string& accountId, std::string name, const Json& data) {
    // The caller has the answer. A notice would race it, and no two runs would be alike.
    if (accountId != Asked.AccountId) {
        Asked.Events.push_back({std::move(name), data.ToString(), accountId});
    }
}

Routes::Handler InWorld(std::function<Reply(World&)> handler) {
    return [handler = std::move(handler)](Call& call) {
        World world(call);
        Reply reply = handler(world);
        world.Save();
        return reply;
    };
}

} // namespace Server
