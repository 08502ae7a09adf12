/*
 * Keeps a static cache of public player records by profile id, filled from the local PlayerState
 * or from a requested response. Create turns either source into a PublicPlayerProfile and
 * AddOrUpdate stores it. GetCachedOrRequestProfile tries the cache, then the client's own state,
 * then a request whose success callback fills the cache. Callbacks may run before it returns.
 */
#include "metagame/api/PublicPlayerProfiles.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"

namespace Vantreel {
namespace {

GameItemConfigIdentifier SurvivorsId() {
    return BaseGameItemConfig::IdOf(MetaGameGlobalConfig::Instance()->Currencies.Survivors);
}

// A null item means the count is not known, so it maps to the Unknown marker instead of being
// dereferenced.
int AmountIfKnown(const Shared<InventoryItem>& item) {
    return item ? item->Amount() : PublicPlayerProfile::Unknown;
}

} // namespace

RESET_STATIC(ApplicationRestart, PublicPlayerProfilesCollection::Reset);

PublicPlayerProfile PublicPlayerProfile::Create(const PlayerState& state) {
    return {state.Id, state.Name, state.CampLevel, AmountIfKnown(state.FindInventoryItemByConfig(SurvivorsId())),
            std::nullopt};
}

PublicPlayerProfile PublicPlayerProfile::Create(const std::string& playerId,
                                                const ShallowPlayerProfileResponse& profile) {
    return {playerId, profile.Name(), profile.CampLevel(), AmountIfKnown(profile.FindInventoryItem(SurvivorsId())),
            profile.LastActivityTimestamp};
}

// The activity timestamp is left out, so records that differ only in it compare equal.
bool PublicPlayerProfile::operator==(const PublicPlayerProfile& other) const {
    return Id == other.Id && Name == other.Name && CampLevel == other.CampLevel &&
           SurvivorsCount == other.SurvivorsCount;
}

// An invalid profile leaves the map untouched and yields a default record; a valid one inserts or
// overwrites its entry.
PublicPlayerProfile PublicPlayerProfilesCollection::AddOrUpdate(const PublicPlayerProfile& profile) {
    return profile.IsValid() ? _Collection[profile.Id] = profile : PublicPlayerProfile();
}

PublicPlayerProfile PublicPlayerProfilesCollection::AddOrUpdate(const PlayerState& state) {
    return AddOrUpdate(PublicPlayerProfile::Create(state));
}

PublicPlayerProfile PublicPlayerProfilesCollection::AddOrUpdate(const std::string& profileId,
                                                                const ShallowPlayerProfileResponse& profile) {
    return AddOrUpdate(PublicPlayerProfile::Create(profileId, profile));
}

std::optional<PublicPlayerProfile> PublicPlayerProfilesCollection::GetCached(const std::string& profileId) {
    const auto found = _Collection.find(profileId);
    return found != _Collection.end() ? std::optional(found->second) : std::nullopt;
}

TryRequestProfileResult
PublicPlayerProfilesCollection::GetCachedOrRequestProfile(const std::string& profileId,
                                                          ResultCallback<PublicPlayerProfile> onSuccess,
                                                          ErrorResponseCallback onFailed, bool forceRequest) {
    if (profileId.empty()) {
        return TryRequestProfileResult::Refused(RequestProfileError::InvalidProfileId);
    }
    // forceRequest bypasses only the cache; the client's own id is still answered from ClientState
    // below.
    if (const auto cached = GetCached(profileId); cached && !forceRequest) {
        onSuccess(*cached);
        return {};
    }
    PlayerProfile& client = PlayerProfile::Client();
    if (profileId == client.PlayerProfileId()) {
        onSuccess(AddOrUpdate(client.ClientState));
        return {};
    }
    if (const auto result = client.CheckIfCanRequestPlayerProfile(profileId);
        result.Result == RequestProfileError::RequestBusy) {
        return result;
    }
    // Currency items are requested because the survivors count is looked up among them. The
    // lambdas capture the id and callbacks by value, so they do not depend on this call's
    // parameters staying alive.
    client.RequestPlayerProfile(
        profileId, {.CampItems = true, .InventoryItemTypes = {EItemType::Currency}},
        [profileId, onSuccess](const Shared<ShallowPlayerProfileResponse>& profile) {
            onSuccess(AddOrUpdate(profileId, *profile));
        },
        [profileId, onFailed](const Shared<ErrorResponse>& error) {
            onFailed(error);
            LogRequestError(profileId, *error);
        },
        false);
    // An empty result means the request was handed over; its outcome arrives through the
    // callbacks.
    return {};
}

void PublicPlayerProfilesCollection::LogRequestError(const std::string& profileId, const ErrorResponse& error) {
    // An outdated config is kept out of the error log, though onFailed has already received it.
    if (error.ErrorCode != ToInt(BackendErrorCode::ClientGameConfigOutdated)) {
        Dbg::Error("Error requesting player profile {0}: {1}", profileId, error);
    }
}

} // namespace Vantreel
