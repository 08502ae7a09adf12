/*
 * Ties the island's records to the keys of their JSON form. The island nests its camps, hordes,
 * invasions and other lists, and each record is converted by its own binding. Since this form is
 * both stored and understood by the client, changing a key affects saved islands as well as the
 * client. Values that follow from other fields are only written, so they cannot come to disagree
 * with their source.
 */
#include "server/world/Isle.h"

#include "engine/json/JsonBinding.h"

namespace Server {

JSON_MEMBERS(Horde, json) {
    json.MEMBER(Id, "objectId");
    json.MEMBER(MissionId, "missionConfigId");
    json.MEMBER(Seed, "hordeSeed");
    json.MEMBER(Level, "hordeLevel");
    // Derived from the level: a normal horde of level 1 gives 0, a boss of level 4 gives 3.
    json.WriteOnly("mutationType", [](const Horde& horde) { return horde.Level - 1; });
    json.MEMBER(Health, "hordeHealth");
    json.MEMBER(MutationIds, "mutationGuids");
    json.MEMBER(BossId, "bossHordeModuleGuid");
    json.MEMBER(Prize, "rewards");
    json.MEMBER(LocationId, "locationId");
    json.MEMBER(DestinationId, "destinationLocationId");
    json.MEMBER(ArrivalTime, "arrivalTime");
    json.MEMBER(Path, "pathToPlayerCamp");
    json.MEMBER(TargetCampLocationId, "playerCampLocationToAttack");
    json.MEMBER(Speed, "speed");
    json.MEMBER(AttackerId, "attackedByPlayerId");
    json.MEMBER(AttackTime, "attackTime");
    json.MEMBER(IsFightRunning, "fightRunning");
    json.MEMBER(ExpiresAt, "expiresAt");
    json.MEMBER(MutationStartedAt, "mutationStartedAt");
}

JSON_MEMBERS(Invasion, json) {
    // The id and location repeat those of the horde inside, which stays their only source.
    json.WriteOnly("objectId", [](const Invasion& invasion) { return invasion.Zombies.Id; });
    json.WriteOnly("locationId", [](const Invasion& invasion) { return invasion.Zombies.LocationId; });
    json.MEMBER(Zombies, "islandHordeResponse");
    json.MEMBER(SpawnedAt, "spawnedAt");
    json.MEMBER(Participants, "participants");
}

JSON_MEMBERS(CampSite, json) {
    json.MEMBER(Id, "objectId");
    json.MEMBER(LocationId, "locationId");
    json.MEMBER(PlayerId, "playerProfileId");
    json.MEMBER(RaidBlockedUntil, "raidBlockedUntil");
}

JSON_MEMBERS(Ping, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(MessageId, "messageId");
    json.MEMBER(ObjectId, "onObjectId");
    json.MEMBER(SenderId, "playerProfileId");
    json.MEMBER(CreatedAt, "createdAt");
    json.MEMBER(ValidUntil, "validUntil");
}

JSON_MEMBERS(Invitation, json) {
    json.MEMBER(GuestId, "playerProfileId");
    json.MEMBER(HostId, "invitingProfileId");
    json.MEMBER(HostName, "invitingName");
    json.MEMBER(ValidUntil, "inviteValidUntil");
}

JSON_MEMBERS(Ballot, json) {
    json.MEMBER(PlayerId, "playerProfileId");
    json.MEMBER(ValidUntil, "validUntil");
    // A ballot exists only while its vote runs, so the state is a constant and needs no field.
    json.WriteOnly("voteState", [](const Ballot&) { return std::string("STARTED"); });
    json.MEMBER(Votes, "votes");
}

JSON_MEMBERS(IsleBooks, json) {
    json.MEMBER(LastHordeSpawn, "lastHordeSpawn");
    json.MEMBER(LastSideMissionSpawn, "lastSideMissionSpawn");
    json.MEMBER(LastInvasion, "lastInvasion");
    json.MEMBER(SkippedDays, "skippedDays");
    json.MEMBER(RescuedSurvivors, "rescuedSurvivors");
    json.MEMBER(SpawnCounts, "spawnCounts");
    json.MEMBER(WonMissionIds, "wonMissionIds");
    json.MEMBER(Events, "events");
}

JSON_MEMBERS(Isle, json) {
    json.MEMBER(Id, "islandId");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Version, "entityVersion");
    json.MEMBER(CreatedAt, "createdAt");
    json.MEMBER(UpdatedAt, "updatedAt");
    // The key speaks of a level, but the value is the island's day.
    json.MEMBER(Day, "currentLevel");
    json.MEMBER(Progress, "progress");
    json.MEMBER(Camps, "playerCamps");
    json.MEMBER(Hordes, "hordes");
    json.MEMBER(Invasions, "eventHordes");
    json.MEMBER(Pings, "messagePings");
    json.MEMBER(Invitations, "friendInvites");
    json.MEMBER(Ballots, "kickVotes");
    json.MEMBER(Reservations, "reservations");
    // The server's own records, nested under one key and so kept apart from the members that the
    // client knows.
    json.MEMBER(Books, "books");
}

// Clears the three fields of the lure together, because a horde counts as lured by its attacker's
// id alone and the other two mean nothing without it. The expiry and mutation times stay as they
// are.
void Horde::Release() {
    AttackerId.clear();
    AttackTime = DateTime::MinValue();
    IsFightRunning = false;
}

} // namespace Server
