#pragma once

#include "engine/time/DateTime.h"
#include "metagame/profile/OperationResults.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class PlayerState;
class ShallowPlayerProfileResponse;

/// The few facts that screens show of any player.
struct PublicPlayerProfile {
    static constexpr int Unknown = -1;

    std::string Id;
    std::string Name;
    int CampLevel = Unknown;
    int SurvivorsCount = Unknown;
    std::optional<DateTime> LastActivityTimestamp;

    static PublicPlayerProfile Create(const PlayerState& state);
    static PublicPlayerProfile Create(const std::string& playerId, const ShallowPlayerProfileResponse& profile);

    bool IsValid() const { return !Id.empty(); }
    /// Whatever the time of the last activity.
    bool operator==(const PublicPlayerProfile& other) const;
};

/// The public profile of every player that the client has seen since the application's last start.
class PublicPlayerProfilesCollection {
public:
    PublicPlayerProfilesCollection() = delete;

    // These give the stored entry. Without an id they store nothing and give an invalid one.
    static PublicPlayerProfile AddOrUpdate(const PublicPlayerProfile& profile);
    static PublicPlayerProfile AddOrUpdate(const PlayerState& state);
    static PublicPlayerProfile AddOrUpdate(const std::string& profileId, const ShallowPlayerProfileResponse& profile);

    static std::optional<PublicPlayerProfile> GetCached(const std::string& profileId);

    /// Answers inside the call from the cache, and always for the local player. After a refusal no callback runs.
    static TryRequestProfileResult GetCachedOrRequestProfile(const std::string& profileId,
                                                             ResultCallback<PublicPlayerProfile> onSuccess = {},
                                                             ErrorResponseCallback onFailed = {},
                                                             bool forceRequest = false);

    /// Logs a failed request for a player's profile, unless outdated game data was the cause.
    static void LogRequestError(const std::string& profileId, const ErrorResponse& error);

    static void Reset() { _Collection.clear(); }

private:
    static inline std::unordered_map<std::string, PublicPlayerProfile> _Collection;
};

} // namespace Vantreel
