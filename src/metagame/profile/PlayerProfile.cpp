/*
 * Keeps the client's copy of a player's state in step with the server. Requests go through the
 * connection given to `SetRemoteProfile`, which has to be set first; `Poll` and the server event
 * handler do nothing without one. Answers are merged by the `UpdateFrom` overloads, which then
 * link the items to the configuration. A refresh starts when the throttled job check finds
 * something finished, or when the server reports a newer version or timestamp. One static profile
 * stands for the client, and another, if set, for the camp on view.
 */
#include "metagame/profile/PlayerProfile.h"

#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "game/session/GameMainParameters.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/profile/IPlayerConnection.h"
#include "network/client/HalClient.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

/// The least time between two looks at the running jobs.
constexpr TimeSpan JobCheckInterval(0, 0, 1);

// Gives a default `AuthInfo` when there is no client or no authenticator, so the id getters below
// need no null checks.
AuthInfo CurrentLogin() {
    const auto authenticator = HalClient::IsInstantiated() ? HalClient::Instance().Authenticator() : nullptr;
    return authenticator ? authenticator->AuthenticationInfo() : AuthInfo();
}

} // namespace

// After a restart has reset both statics, the next call of `Client` builds a new profile and
// subscribes it.
RESET_STATIC(ApplicationRestart, PlayerProfile::_Client);
RESET_STATIC(ApplicationRestart, PlayerProfile::_Camp);

PlayerProfile::PlayerProfile(PlayerState playerState) : ClientState(std::move(playerState)) {}

// The profile is created on first use and subscribed to server updates in the same step, so each
// instance is registered once.
PlayerProfile& PlayerProfile::Client() {
    if (!_Client) {
        _Client = MakeShared<PlayerProfile>();
        Signal<ServerPlayerUpdateEvent>::Event +=
            DontUnregisterOnLoad(_Client.Get(), &PlayerProfile::OnServerUpdatePlayerEvent);
    }
    return *_Client;
}

// Without a camp profile the client's own profile answers, so passing null to `SetCampProfile`
// leads back to the player's own camp.
PlayerProfileInterface& PlayerProfile::Camp() {
    return _Camp ? *_Camp : Client();
}

void PlayerProfile::SetCampProfile(Shared<PlayerProfileInterface> profile) {
    _Camp = std::move(profile);
}

void PlayerProfile::SetRemoteProfile(Shared<IPlayerConnection> playerConnection) {
    _RemotePlayerProfile = std::move(playerConnection);
}

std::string PlayerProfile::PlayerProfileId() const {
    // Until a valid profile is loaded, the account id of the login stands in, so comparisons with
    // the player's own id already work.
    return IsValid() ? Id() : SignedInProfileId();
}

std::string PlayerProfile::SignedInProfileId() {
    return CurrentLogin().AccountId;
}

std::string PlayerProfile::GameCenterId() {
    return CurrentLogin().ExternalServiceId;
}

void PlayerProfile::UpdateFrom(const PlayerState& playerState) {
    // A state without a name stays out of the public cache, but is still merged into
    // `ClientState`.
    if (!playerState.Name.empty()) {
        PublicPlayerProfilesCollection::AddOrUpdate(playerState);
    }
    ClientState.UpdateFrom(playerState);
    LinkToConfig();
}

// The merge gets the transaction by non-const reference and may change it, so anything still
// needed from it should be read beforehand.
void PlayerProfile::UpdateFrom(ItemTransactionResponse& itemTransactionResponse) {
    ClientState.UpdateFrom(itemTransactionResponse);
    LinkToConfig();
}

void PlayerProfile::UpdateFrom(Shared<PlayerHeroSetup> heroSetup) {
    ClientState.UpdateFrom(std::move(heroSetup));
    LinkToConfig();
}

// Each `UpdateFrom` overload ends here, and a new one should too: `Client_NeedsUpdate` skips items
// without a configuration, so an unlinked item could not trigger a refresh.
void PlayerProfile::LinkToConfig() {
    InitItemDiscovery();
    ClientState.LinkToConfig(*this);
}

void PlayerProfile::Client_UpdatePlayerState(const std::string& jsonPlayerProfile) {
    // The comparison is with the last text merged here and not with the current state, and it
    // saves parsing the same text again.
    if (_LastMergedJson != jsonPlayerProfile) {
        const auto state = GameJson::Deserialize<Shared<PlayerState>>(jsonPlayerProfile);
        // Remembered only after parsing, so a text that makes the parser throw is tried again next
        // time.
        _LastMergedJson = jsonPlayerProfile;
        UpdateFrom(*state);
    }
}

std::string PlayerProfile::Serialize() const {
    return GameJson::Serialize(ClientState);
}

// The result stands apart from the client's profile: it is neither linked to the configuration nor
// subscribed to server updates here.
Shared<PlayerProfile> PlayerProfile::DeserializeNew(std::string_view json) {
    return MakeShared<PlayerProfile>(GameJson::Deserialize<PlayerState>(json));
}

Shared<RestResponse<>> PlayerProfile::RequestCurrentProfile(ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    // The state can be ignored because the connection has already merged it when this callback
    // runs.
    return _RemotePlayerProfile->RequestMyProfile([onSuccess](const PlayerState&) { onSuccess(); }, std::move(onError),
                                                  true);
}

Shared<RestResponse<>> PlayerProfile::RequestCurrentProfileWithEmergencyCalls(ResultCallback<> onSuccess,
                                                                              ErrorResponseCallback onError) {
    return _RemotePlayerProfile->RequestMyProfileWithEmergencyCalls(std::move(onSuccess), std::move(onError));
}

// Returns without waiting for the answer, so the caller may still be reading the old state.
PlayerProfile& PlayerProfile::GetProfileFromServer() {
    Client().RequestCurrentProfile();
    return Client();
}

// Asks for the time of the last change and fetches the whole profile only if that is newer. The
// callback gets true once the fetch has succeeded, or false if there was nothing to fetch. With a
// local time of 12:00, an answer of 12:00 gives false and 12:01 starts the fetch. Without a
// connection neither callback runs.
void PlayerProfile::Poll(ResultCallback<bool> onSuccessWithChange, ErrorResponseCallback onError) {
    if (!_RemotePlayerProfile) {
        return;
    }
    const auto onAnswer = [this, onSuccessWithChange,
                           onError](const Shared<RestResponse<LastUpdateResponse>>& response) {
        if (response->Data.lastUpdatedAt > ClientState.UpdatedAt) {
            RequestCurrentProfile([onSuccessWithChange] { onSuccessWithChange(true); }, onError);
        } else {
            onSuccessWithChange(false);
        }
    };
    _RemotePlayerProfile->RequestLastUpdate({this, onAnswer}, onError);
}

// Suited to frequent calls, since it gives up early while a refresh runs or within a second of the
// last accepted call. After a call accepted at 10.0 seconds, one at 10.4 is turned away and one at
// 11.0 goes through.
void PlayerProfile::RequestCurrentProfileIfNeeded() {
    const DateTime now = Session::ServerTime();
    if (!_RunningRefresh.expired() || now - _LastAcceptedMethodCall < JobCheckInterval) {
        return;
    }
    // Stamped before the jobs are examined, so a look that finds nothing counts towards the
    // interval too.
    _LastAcceptedMethodCall = now;
    // The time comparison comes first and spares the walk over all items until the next job is
    // due.
    if (now >= ClientState.NextJobFinishedTime && Client_NeedsUpdate(now)) {
        RequestCurrentProfileForce();
    }
}

void PlayerProfile::RequestCurrentProfileForce() {
    if (!_RunningRefresh.expired()) {
        return;
    }
    // The token's lifetime marks the refresh as running. The profile keeps only a weak reference,
    // so if the callbacks are destroyed without being called, the mark vanishes by itself and
    // refreshes are not blocked for good.
    const auto token = std::make_shared<std::monostate>();
    _RunningRefresh = token;
    // The reset is explicit because the callbacks still hold the token while one of them runs. The
    // variadic parameter lets the same lambda serve success, which passes nothing, and failure,
    // which passes an error.
    const auto end = [this, token](const auto&...) { _RunningRefresh.reset(); };
    RequestCurrentProfile({this, end}, {this, end});
}

bool PlayerProfile::Client_NeedsUpdate(DateTime currentTime) const {
    // The configuration is tested first, so `Client_UpdateNeeded` is not called on an unlinked
    // item.
    const auto hasEnded = [&](const auto& item) { return item->Config() && item->Client_UpdateNeeded(currentTime); };
    return std::ranges::any_of(InventoryItems(), hasEnded) || std::ranges::any_of(CampItems(), hasEnded);
}

void PlayerProfile::OnServerUpdatePlayerEvent(const ServerPlayerUpdateEvent& update) {
    const std::string& playerId = update.PlayerProfileId;
    if (!_RemotePlayerProfile) {
        return;
    }
    if (playerId == PlayerProfileId()) {
        // Equal or older versions are ignored: with a local version of 7, an update to 7 does
        // nothing and one to 8 fetches the profile.
        if (ClientState.Version < update.Version) {
            RequestCurrentProfile();
        }
        return;
    }
    // Other players' updates are fetched without a version check and regardless of the lock. The
    // signal fires only after the answer has arrived, so listeners receive the new profile.
    RequestPlayerProfile(
        playerId, {.CampItems = true, .InventoryItemTypes = {EItemType::Currency}},
        [playerId](const Shared<ShallowPlayerProfileResponse>& profile) {
            Signal<>::Fire(PlayerOnIslandChangedSignal{profile, playerId});
        },
        [playerId](const Shared<ErrorResponse>& error) {
            PublicPlayerProfilesCollection::LogRequestError(playerId, *error);
        },
        true);
}

TryChangePlayernameResult PlayerProfile::CheckIfCanChangePlayername(const std::string& newName) const {
    return _RemotePlayerProfile->CheckIfCanChangePlayername(newName);
}

Shared<RestResponse<>> PlayerProfile::RequestChangePlayerName(const std::string& newName, ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) {
    // The public cache is updated before `onSuccess`, so a callback that looks there finds the new
    // entry.
    const auto onRenamed = [this, newName, onSuccess] {
        PublicPlayerProfile publicProfile = PublicPlayerProfile::Create(ClientState);
        publicProfile.Name = newName;
        PublicPlayerProfilesCollection::AddOrUpdate(publicProfile);
        onSuccess();
    };
    return _RemotePlayerProfile->RequestChangePlayerName(newName, {this, onRenamed}, std::move(onError));
}

TryRequestProfileResult PlayerProfile::CheckIfCanRequestPlayerProfile(const std::string& profileId) const {
    return _RemotePlayerProfile->CheckIfCanRequestPlayerProfileById(profileId);
}

Shared<RestResponse<>>
PlayerProfile::RequestPlayerProfile(const std::string& profileId, const ShallowPlayerProfileRequest& request,
                                    ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                                    ErrorResponseCallback onError, bool ignoreLock) {
    // The cache entry and the item links are in place before `onSuccess` runs, so the callback can
    // use the items' configurations straight away.
    const auto onAnswer = [profileId, onSuccess](const Shared<ShallowPlayerProfileResponse>& profile) {
        PublicPlayerProfilesCollection::AddOrUpdate(profileId, *profile);
        profile->LinkToConfig();
        onSuccess(profile);
    };
    return _RemotePlayerProfile->RequestPlayerProfileById(profileId, request, onAnswer, std::move(onError), ignoreLock);
}

Shared<RestResponse<>>
PlayerProfile::RequestPlayerProfile(const std::string& profileId,
                                    ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                                    ErrorResponseCallback onError) {
    // The short form asks for no optional parts and respects the lock.
    return RequestPlayerProfile(profileId, ShallowPlayerProfileRequest::None, std::move(onSuccess), std::move(onError),
                                false);
}

// Prepares a session in two steps: first the camp owner's profile, then the layout of that camp.
// The player's own profile needs no fetching and is built from `ClientState`. A failure in either
// step is logged and passed on to `onError` without its details.
TryRequestProfileResult PlayerProfile::RequestProfileForSession(const GameMainParameters& param,
                                                                const std::string& campPlayerId,
                                                                ResultCallback<> onSuccess, ResultCallback<> onError) {
    const auto onFailure = [campPlayerId, onError](const Shared<ErrorResponse>& error) {
        PublicPlayerProfilesCollection::LogRequestError(campPlayerId, *error);
        onError();
    };
    // Captures by value, since the reference parameters may be gone when the answer arrives. The
    // scene's id is read from `param` now for the same reason.
    const auto fetchLayout = [=, this,
                              campId = param.GetSceneGUID()](const Shared<ShallowPlayerProfileResponse>& owner) {
        // From here on `Camp` returns the owner, even while the layout is still being fetched.
        SetCampProfile(owner);
        _RemotePlayerProfile->RequestCampLayout(owner, campPlayerId, campId, onSuccess, onFailure);
    };

    if (campPlayerId == Id()) {
        fetchLayout(MakeShared<ShallowPlayerProfileResponse>(ClientState));
        // An allowed result says that the layout request was issued, not that the layout is there.
        return {};
    }
    const TryRequestProfileResult result = CheckIfCanRequestPlayerProfile(campPlayerId);
    if (!result.Busy) {
        RequestPlayerProfile(campPlayerId,
                             {.CampItems = true, .InventoryItemTypes = {EItemType::ShipPart, EItemType::Currency}},
                             {this, fetchLayout}, onFailure, true);
    }
    return result;
}

// Looks only in the cache and sends nothing; an empty string means that no name is known yet.
std::string PlayerProfile::TryGetPlayerNameIfAlreadyRequested(const std::string& playerProfileId) {
    const auto cached = PublicPlayerProfilesCollection::GetCached(playerProfileId);
    return cached ? cached->Name : std::string();
}

// An empty id is refused without calling either callback. For the player's own id `onSuccess` runs
// before this method returns, so callers must be ready for it by then. Other names come from the
// public cache or a request.
TryRequestProfileResult PlayerProfile::RequestPlayerNameById(const std::string& playerProfileId,
                                                             ResultCallback<std::string> onSuccess,
                                                             ErrorResponseCallback onError) {
    if (playerProfileId.empty()) {
        return TryRequestProfileResult::Refused(RequestProfileError::InvalidProfileId);
    }
    if (playerProfileId == Id()) {
        onSuccess(Name());
        return {};
    }
    return PublicPlayerProfilesCollection::GetCachedOrRequestProfile(
        playerProfileId, [onSuccess](const PublicPlayerProfile& profile) { onSuccess(profile.Name); },
        std::move(onError));
}

} // namespace Vantreel
