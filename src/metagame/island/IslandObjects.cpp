/*
 * Maps the server's island objects to JSON and answers the questions that need the configuration
 * or the time. A location arrives from JSON with its id alone; `Connect` then finds its
 * configuration through the island state, and until that succeeds `IsPlayerCamp` is false. Expiry
 * is judged by `Session::ServerTime()`, not by the device's clock.
 */
#include "metagame/island/IslandObjects.h"

#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandState.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/session/Session.h"

namespace Vantreel {

JSON_MEMBERS(IslandLocation, json) {
    json.MEMBER(ConfigId, "configId");
}

JSON_MEMBERS(BaseIslandObject, json) {
    json.MEMBER(ObjectID, "objectId");
    json.MEMBER(LocationId, "locationId");
}

JSON_MEMBERS(IslandCamp, json) {
    json.Extends<BaseIslandObject>();
}

JSON_MEMBERS(IslandHordeSpawner, json) {
    json.Extends<BaseIslandObject>();
}

JSON_MEMBERS(IslandPlayerCamp, json) {
    json.Extends<BaseIslandObject>();
    json.MEMBER(PlayerId, "playerProfileId");
    json.MEMBER(RaidBlockedUntil, "raidBlockedUntil");
}

JSON_MEMBERS(IslandFriendInvite, json) {
    json.MEMBER(InviteValidUntil, "inviteValidUntil", HttpDateTimeConvertor());
    json.MEMBER(InviteSenderName, "invitingName");
    json.MEMBER(InviteSenderProfileId, "invitingProfileId");
    json.MEMBER(PlayerProfileId, "playerProfileId");
}

JSON_MEMBERS(IslandMessage, json) {
    json.MEMBER(ID, "id");
    json.MEMBER(MessageId, "messageId");
    json.MEMBER(OnObjectId, "onObjectId");
    json.MEMBER(FromPlayerId, "playerProfileId");
    json.MEMBER(SendTime, "createdAt", HttpDateTimeConvertor());
    json.MEMBER(ValidUntil, "validUntil", HttpDateTimeConvertor());
}

JSON_MEMBERS(KickVote, json) {
    json.MEMBER(PlayerProfileId, "playerProfileId");
    json.MEMBER(ValidUntil, "validUntil", HttpDateTimeConvertor());
    json.MEMBER(VoteState, "voteState");
    json.MEMBER(Votes, "votes");
}

void IslandLocation::Connect(IslandState& islandState) {
    // A configuration that still fits the id is kept, so repeated calls cost no lookup; a changed
    // id gets a new one.
    if (Config && Config->LocationId == ConfigId) {
        return;
    }
    Config = islandState.Config->FindLocation(ConfigId);
    // `Config` stays null for an unknown id, so the next `Connect` looks again, and `LogErrorOnce`
    // keeps those repeats out of the log.
    if (!Config) {
        islandState.LogErrorOnce("Removed Invalid Location {0}.", ConfigId);
    }
}

void IslandLocation::UpdateFrom(const IslandLocation& other) {
    Config = other.Config;
    ConfigId = other.ConfigId;
}

void IslandLocation::Invalidate() {
    Config = nullptr;
    ConfigId.clear();
}

void IslandPlayerCamp::UpdateFrom(const IslandPlayerCamp& other) {
    *this = other;
}

// The comparison is strict: at the very moment of `InviteValidUntil` the invitation has already
// run out.
bool IslandFriendInvite::IsValid() const {
    return !InviteSenderName.empty() && !InviteSenderProfileId.empty() && !PlayerProfileId.empty() &&
           InviteValidUntil > Session::ServerTime();
}

// At the exact moment of `ValidUntil` the vote still counts as running.
bool KickVote::IsExpited() const {
    return Session::ServerTime() > ValidUntil;
}

std::optional<bool> KickVote::GetUserVote(const std::string& playerId) const {
    // A null pointer means no vote, which must stay distinct from a vote of false.
    const bool* const vote = Votes.Find(playerId);
    return vote ? std::optional(*vote) : std::nullopt;
}

} // namespace Vantreel
