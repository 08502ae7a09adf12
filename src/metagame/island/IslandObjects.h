#pragma once

#include "metagame/island/IslandLocationConfig.h"
#include "metagame/profile/StateMerger.h"

namespace Vantreel {

class IslandState;

/// A place on an island, as the server lists it.
class IslandLocation final : public IMergeableState<IslandLocation> {
    JSON_RECORD(IslandLocation);

public:
    IslandLocation() = default;
    explicit IslandLocation(const Shared<IslandLocationConfig>& config)
        : Config(config), ConfigId(config->LocationId) {}

    Shared<IslandLocationConfig> Config;
    /// The location's id within the island's configuration.
    std::string ConfigId;

    bool IsPlayerCamp() const { return Config && Config->IsPlayerCamp(); }
    void Connect(IslandState& islandState);

    void UpdateFrom(const IslandLocation& other) override;
    int CompareId(const IslandLocation& other) const override { return ConfigId.compare(other.ConfigId); }
    void Invalidate() override;
};

/// Something that stands on a location.
class BaseIslandObject {
    JSON_RECORD(BaseIslandObject);

public:
    std::string ObjectID;
    std::string LocationId;

    virtual ~BaseIslandObject() = default;

    /// False once the server no longer lists it.
    bool IsValid() const { return !ObjectID.empty(); }
    virtual void Invalidate() { ObjectID.clear(); }
};

/// An island object that is merged by its object id.
template <class T>
class MergeableIslandObject : public BaseIslandObject, public IMergeableState<T> {
public:
    int CompareId(const T& other) const final { return ObjectID.compare(other.ObjectID); }
    void Invalidate() final { BaseIslandObject::Invalidate(); }
};

/// A camp that belongs to no player.
class IslandCamp final : public BaseIslandObject {
    JSON_RECORD(IslandCamp);
};

/// A place from which hordes come.
class IslandHordeSpawner final : public BaseIslandObject {
    JSON_RECORD(IslandHordeSpawner);
};

/// The camp of one of the island's players.
class IslandPlayerCamp final : public MergeableIslandObject<IslandPlayerCamp> {
    JSON_RECORD(IslandPlayerCamp);

public:
    std::string PlayerId;
    /// The end of its protection from raids.
    DateTime RaidBlockedUntil;

    void UpdateFrom(const IslandPlayerCamp& other) override;
};

/// An invitation to join an island.
struct IslandFriendInvite {
    JSON_RECORD(IslandFriendInvite);

    DateTime InviteValidUntil;
    std::string InviteSenderName;
    std::string InviteSenderProfileId;
    /// The invited player.
    std::string PlayerProfileId;

    /// It is complete and has not run out.
    bool IsValid() const;
};

/// A predefined message that a player has pinned to an island object.
struct IslandMessage {
    JSON_RECORD(IslandMessage);

    std::string ID;
    /// The asset GUID of its text.
    std::string MessageId;
    std::string OnObjectId;
    std::string FromPlayerId;
    DateTime SendTime;
    DateTime ValidUntil;
};

/// The islanders' vote on removing an inactive player.
struct KickVote {
    JSON_RECORD(KickVote);

    ENUM(EState, STARTED, FINISHED);

    /// The player that the vote is about.
    std::string PlayerProfileId;
    DateTime ValidUntil;
    /// The name of an `EState`.
    std::string VoteState;
    /// By the voter's profile id; true is for kicking.
    OrderedMap<std::string, bool> Votes;

    bool IsValid() const { return !PlayerProfileId.empty(); }
    bool IsExpited() const;
    /// None for a player who has not voted.
    std::optional<bool> GetUserVote(const std::string& playerId) const;
};

} // namespace Vantreel
