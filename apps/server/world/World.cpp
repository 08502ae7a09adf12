#include "server/world/World.h"

#include "engine/text/Strings.h"
#include "server/Store.h"
#include "server/world/Calendar.h"
#include "server/world/Starter.h"

namespace Server {
namespace {

constexpr int MinutesPerHour = 60;
/// Spreads consecutive seeds apart, whose first draws would otherwise lie close together.
constexpr std::uint32_t SeedSpread = 2'654'435'761;

constexpr std::string_view PlayerDocuments = "world.players";
constexpr std::string_view IsleDocuments = "world.islands";

/// The record of that id from the books, read once; null when it was read before or there is none.
template <class Record>
Record* ReadOnce(World& world, std::list<Record>& records, std::set<std::string, std::less<>>& seen,
                 std::string_view collection, const std::string& id) {
    if (Record* const known = FindBy(records, &Record::Id, id)) {
        return known;
    }
    if (id.empty() || !seen.insert(id).second) {
        return nullptr;
    }
    const Json& stored = world.Asked.Draft.Document(collection, id);
    return stored.IsNull() ? nullptr : &records.emplace_back(FromWire<Record>(stored));
}

/// Puts the records in their order of creation, which the books keep. Moves no record.
template <class Record>
void SortByCreation(World& world, std::list<Record>& records, std::string_view collection) {
    records.sort([&](const Record& first, const Record& second) {
        return world.Asked.Draft.RankOf(collection, first.Id) < world.Asked.Draft.RankOf(collection, second.Id);
    });
}

/// Reads the records of the draft's documents, which hold all those with the key, that have not been read.
template <class Record>
std::list<Record>& ReadMatching(World& world, std::list<Record>& records, std::set<std::string, std::less<>>& seen,
                                std::string_view collection, const Lookup& key, std::int64_t below) {
    for (const auto& [id, stored] : world.Asked.Draft.Matching(collection, key, below).Members()) {
        if (!FindBy(records, &Record::Id, id) && seen.insert(id).second && !stored.IsNull()) {
            records.push_back(FromWire<Record>(stored));
        }
    }
    SortByCreation(world, records, collection);
    return records;
}

/// The most documents that one page of a search through the keys reads.
constexpr std::int64_t LongestPage = 512;

/// Visits the records read before and those of the books' documents with the key in their order of creation, each
/// once, until `visit` returns false. The books are read a page at a time, and a document that is not yet a record is
/// read into one for the visit alone.
template <class Record>
void VisitMatching(World& world, std::list<Record>& records, const std::set<std::string, std::less<>>& seen,
                   std::string_view collection, const Lookup& key, std::int64_t below,
                   const std::vector<Lookup>& within, std::int64_t expected,
                   const std::function<bool(const Record&)>& visit) {
    StateDraft& draft = world.Asked.Draft;
    SortByCreation(world, records, collection);
    std::set<std::string, std::less<>> listed;
    for (const Record& record : records) {
        listed.insert(record.Id);
    }
    auto next = records.begin();
    // False once `visit` has had enough.
    const auto visitRecordsBelow = [&](std::int64_t rank) {
        for (; next != records.end() && draft.RankOf(collection, next->Id) < rank; ++next) {
            if (!visit(*next)) {
                return false;
            }
        }
        return true;
    };
    std::int64_t after = 0;
    for (std::int64_t length = std::clamp<std::int64_t>(expected, 1, LongestPage);;
         length = std::min(length * 2, LongestPage)) {
        const MatchingPage page = draft.MatchingAfter(collection, key, below, after, length, within);
        for (const StoredDocument& document : page.Documents) {
            if (!visitRecordsBelow(document.Rank)) {
                return;
            }
            // A record is visited as it stands here, and one that has gone is not.
            if (listed.contains(document.Id) || seen.contains(document.Id) || document.Body.IsNull()) {
                continue;
            }
            if (!visit(FromWire<Record>(document.Body))) {
                return;
            }
        }
        if (page.IsLast) {
            for (; next != records.end(); ++next) {
                if (!visit(*next)) {
                    return;
                }
            }
            return;
        }
        if (!visitRecordsBelow(page.LastRank + 1)) {
            return;
        }
        after = page.LastRank;
    }
}

int Count(Json& counter) {
    counter = counter.IsNull() ? 1 : counter.AsInt() + 1;
    return counter.AsInt();
}

/// Compares as text, since a float and the double that it was read back as are different numbers.
bool ShowsTheSame(const Json& first, const Json& second) {
    const auto shown = [](Json record) {
        record.Set("books", Json());
        return record.ToString();
    };
    return shown(first) == shown(second);
}

/// Brings `stored` up to date with the records, and calls `onChanged` for each record whose version it has raised.
/// Removes those of `stored` that are no longer records.
template <class Record>
void SaveRecords(std::list<Record>& records, Json& stored, std::set<std::string, std::less<>>& seen, DateTime now,
                 auto onChanged) {
    if (!stored.IsObject()) {
        stored = Json::Object();
    }
    std::set<std::string, std::less<>> present;
    for (Record& record : records) {
        Json wire = ToWire(record);
        if (!ShowsTheSame(wire, stored.Get(record.Id))) {
            ++record.Version;
            record.UpdatedAt = now;
            onChanged(record);
            wire = ToWire(record);
        }
        stored.Set(record.Id, std::move(wire));
        present.insert(record.Id);
        seen.insert(record.Id);
    }
    for (auto& [id, document] : stored.Members()) {
        if (!present.contains(id)) {
            document = Json();
        }
    }
}

DateTime StampOf(const Json& event) {
    const Json& stamp = event.Get("timeStamp");
    return stamp.IsString() ? DateTime::TryParse(stamp.AsString()).value_or(DateTime::MinValue())
                            : DateTime::MinValue();
}

/// A feed is oldest first, also where an event comes in after others that happened later.
void Append(std::vector<Json>& feed, Json event, int maxLength) {
    const DateTime happened = StampOf(event);
    auto place = feed.end();
    while (place != feed.begin() && StampOf(*std::prev(place)) > happened) {
        --place;
    }
    feed.insert(place, std::move(event));
    if (std::ssize(feed) > maxLength) {
        feed.erase(feed.begin());
    }
}

} // namespace

World::World(Call& call)
    : Asked(call),
      Rules(call.DesignData),
      Now(call.Now.AddTicks(-(call.Now.Ticks() % TimeSpan::TicksPerSecond))),
      _MeBefore(call.Draft.Document(PlayerDocuments, call.AccountId)) {
    if (_MeBefore.IsNull()) {
        Players.emplace_back().Id = call.AccountId;
        EquipNewcomer(*this, Me());
    }
    CatchUp(*this);
}

std::list<Player>& World::PlayersWith(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        FindPlayer(id);
    }
    SortByCreation(*this, Players, PlayerDocuments);
    return Players;
}

std::list<Player>& World::PlayersWith(const Lookup& key) {
    return ReadMatching(*this, Players, _SeenPlayers, PlayerDocuments, key, std::numeric_limits<std::int64_t>::max());
}

std::list<Isle>& World::IslesWith(const Lookup& key, std::int64_t below) {
    return ReadMatching(*this, Isles, _SeenIsles, IsleDocuments, key, below);
}

void World::VisitPlayersWith(const Lookup& key, std::int64_t expected,
                             const std::function<bool(const Player&)>& visit) {
    VisitMatching(*this, Players, _SeenPlayers, PlayerDocuments, key, std::numeric_limits<std::int64_t>::max(), {},
                  expected, visit);
}

void World::VisitIslesWith(const Lookup& key, std::int64_t below, const std::vector<Lookup>& within,
                           std::int64_t expected, const std::function<bool(const Isle&)>& visit) {
    VisitMatching(*this, Isles, _SeenIsles, IsleDocuments, key, below, within, expected, visit);
}

Player& World::PlayerOf(const std::string& id) {
    Player* const player = FindPlayer(id);
    Require(player != nullptr, ECode::PlayerNotFound);
    return *player;
}

Player* World::FindPlayer(const std::string& id) {
    return ReadOnce(*this, Players, _SeenPlayers, PlayerDocuments, id);
}

Isle& World::MyIsle() {
    Isle* const isle = FindIsle(Me().Books.IslandId);
    Require(isle != nullptr, ECode::NotOnIsland);
    return *isle;
}

Isle* World::FindIsle(const std::string& id) {
    return ReadOnce(*this, Isles, _SeenIsles, IsleDocuments, id);
}

std::string World::ConfigIdOfIsle(const std::string& id) {
    if (const Isle* const known = FindBy(Isles, &Isle::Id, id)) {
        return known->ConfigId;
    }
    if (id.empty() || _SeenIsles.contains(id)) {
        return "";
    }
    const Json configId = Asked.Draft.MemberOf(IsleDocuments, id, "configId");
    return configId.IsString() ? configId.AsString() : "";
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
    Append(player.Events, NewEvent(className, type, std::move(details), Now), Rules.Int("maxNumberOfPlayerEvents"));
}

void World::Announce(Isle& isle, std::string_view className, std::string_view type, Json details) {
    Announce(isle, className, type, std::move(details), Now);
}

void World::Announce(Isle& isle, std::string_view className, std::string_view type, Json details, DateTime happened) {
    details.Set("islandId", isle.Id);
    Append(isle.Books.Events, NewEvent(className, type, std::move(details), happened),
           Rules.Int("maxNumberOfIslandEvents"));
}

Json World::NewEvent(std::string_view className, std::string_view type, Json details, DateTime happened) {
    Json event = Json::Object({{"$type", "Vantreel.MetaGame." + std::string(className)},
                               {"objectId", NewId("event")},
                               {"type", type},
                               {"timeStamp", ToWire(happened)}});
    std::ranges::move(details.Members(), std::back_inserter(event.Members()));
    return event;
}

void World::Save() {
    const auto notify = [this](const auto& record) { Notify(record); };
    SortByCreation(*this, Players, PlayerDocuments);
    SortByCreation(*this, Isles, IsleDocuments);
    SaveRecords(Players, Stored()["players"], _SeenPlayers, Now, notify);
    SaveRecords(Isles, Stored()["islands"], _SeenIsles, Now, notify);
}

void World::Notify(const Player& player) {
    const Json data = Json::Object({{"playerProfileId", player.Id}, {"version", player.Version}});
    Push(player.Id, "PlayerProfileUpdatedEvent", data);
    if (const Isle* const isle = IsleOf(player)) {
        for (const CampSite& camp : isle->Camps) {
            if (camp.PlayerId != player.Id) {
                Push(camp.PlayerId, "PlayerProfileUpdatedEvent", data);
            }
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
