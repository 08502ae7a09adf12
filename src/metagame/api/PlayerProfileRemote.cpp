/*
 * Turns profile operations into REST requests and feeds the answers back into ClientProfile. The
 * Send helpers at the top wrap the caller's success callback so that the merge comes first, and
 * the caller therefore reads an already updated profile. The public methods below pick the path,
 * body, lock and error display, then hand over to such a helper, or go to Fetch or Send directly
 * where the answer needs other treatment. A check only reports whether a lock is held, while the
 * request takes the lock itself. ResendWhileOutdated puts a bounded retry around an operation that
 * the server finds outdated.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "app/DefaultSettingsWrapper.h"
#include "engine/text/Utf.h"
#include "framework/util/TextUtils.h"
#include "metagame/api/CheatRequests.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandState.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// RequestLastUpdate asks about the endpoint lock and takes it under this same path, so the check
// and the request must keep sharing one constant. SelectHeroPath is shared in the same way.
const std::string LastUpdatePath = "/playerProfiles/{profileId}/lastUpdate";
const std::string SelectHeroPath = "/playerProfiles/selectMyHero/v2";

// In UTF-16 units.
constexpr int MinNameLength = 3;
constexpr int MaxNameLength = 20;

} // namespace

bool PlayerProfileRemote::ProfileBusy() {
    return Request::IsSubResourceBusy(ProfileLock);
}

Shared<RestResponse<>> PlayerProfileRemote::SendForState(const Request& request, ResultCallback<> onSuccess,
                                                         ErrorResponseCallback onError, bool showErrors) {
    const auto onAnswer = [this, onSuccess](const PlayerState& state) {
        ClientProfile.UpdateFrom(state);
        onSuccess();
    };
    // The lambda is handed over together with `this`, a Trackable, because the answer arrives
    // later and the merge reaches ClientProfile through this object.
    return Fetch<PlayerState>(request, {this, onAnswer}, onError, showErrors);
}

void PlayerProfileRemote::SendForStateResponse(const Request& request, ResponseCallback<> onSuccess,
                                               ErrorResponseCallback onError, bool showErrors) {
    // Differs from SendForState in what the caller gets: the whole response instead of no
    // argument. The state to merge is its Data.
    const auto onAnswer = [this, onSuccess](const Shared<RestResponse<PlayerState>>& response) {
        ClientProfile.UpdateFrom(response->Data);
        onSuccess(response);
    };
    request.Send<PlayerState>({this, onAnswer}, onError, showErrors);
}

void PlayerProfileRemote::SendForTransaction(const Request& request, ResultCallback<ItemTransactionResponse> onSuccess,
                                             ErrorResponseCallback onError) {
    // The transaction itself is merged here, not a player state, and the same object then goes on
    // to the caller.
    const auto onAnswer = [this, onSuccess](ItemTransactionResponse& transaction) {
        ClientProfile.UpdateFrom(transaction);
        onSuccess(transaction);
    };
    Fetch<ItemTransactionResponse>(request, {this, onAnswer}, onError, ShowErrors);
}

void PlayerProfileRemote::ChangeInventoryItem(const Request& request, ResultCallback<> onSuccess,
                                              ErrorResponseCallback onError, bool showErrors) {
    const auto onAnswer = [this, onSuccess](const CombinedPlayerProfileItemTransactionResponse& answer) {
        // Only the player part of the combined answer is used; the caller learns of success
        // without a payload.
        ClientProfile.UpdateFrom(*answer.Player);
        onSuccess();
    };
    Fetch<CombinedPlayerProfileItemTransactionResponse>(request, {this, onAnswer}, onError, showErrors);
}

Shared<RestResponse<>> PlayerProfileRemote::SendForRewards(const Request& request,
                                                           ResultCallback<ItemRewardResponse> onSuccess,
                                                           ErrorResponseCallback onError, bool showErrors) {
    const auto onAnswer = [this, onSuccess](const CombinedPlayerProfileItemRewardsResponse& answer) {
        ClientProfile.UpdateFrom(*answer.Player);
        // The rewards are not part of the merge, so the caller receives them separately, after the
        // profile has been updated.
        onSuccess(answer.ItemRewards);
    };
    return Fetch<CombinedPlayerProfileItemRewardsResponse>(request, {this, onAnswer}, onError, showErrors);
}

void PlayerProfileRemote::SendForIsland(const Request& request, ResultCallback<> onSuccess,
                                        ErrorResponseCallback onError) {
    // No `this` goes along here: the method is static, and the lambda works on Island::Client()
    // instead of ClientProfile.
    const auto onAnswer = [onSuccess](IslandState& island) {
        Island::Client().UpdateFrom(island);
        onSuccess();
    };
    Fetch<IslandState>(request, onAnswer, onError, ShowErrors);
}

void PlayerProfileRemote::ResendWhileOutdated(Callback<void(ErrorResponseCallback)> send, ErrorResponseCallback onError,
                                              int resendsLeft) {
    // Starting from 3, the sends run with 3, 2, 1 and 0 resends left, so an operation goes out at
    // most four times and the failure at 0 reaches the caller. An error with another code ends the
    // loop at once. The captures are copies because this runs long after the method has returned.
    const auto onFailure = [=, this](const Shared<ErrorResponse>& error) {
        if (error->ErrorCode != ToInt(BackendErrorCode::ProbablyOutdatedRequest) || resendsLeft == 0) {
            onError(error);
            return;
        }
        // The operation has not failed yet, so no pop-up is due.
        error->WasShown = true;
        // The profile is not awaited: the first resend may be outdated too, and the next one no longer.
        ClientProfile.RequestCurrentProfile();
        ResendWhileOutdated(send, onError, resendsLeft - 1);
    };
    // The handler replaces the caller's onError. A `send` that passed on the caller's own callback
    // instead would bypass the retry.
    send({this, onFailure});
}

Shared<RestResponse<>> PlayerProfileRemote::Reset(bool skipTutorial, ResultCallback<> onSuccess,
                                                  ErrorResponseCallback onError) {
    const Request request =
        Request::Put("/playerProfiles/{profileId}/cheats/resetProfile").SetBody(ResetProfileBody{skipTutorial});
    // The answered state is not merged into ClientProfile; the caller is merely told that the
    // reset succeeded.
    return Fetch<PlayerState>(request, WithoutPayload(onSuccess), onError, ShowErrors);
}

void PlayerProfileRemote::RequestLastUpdate(ResponseCallback<LastUpdateResponse> onSuccess,
                                            ErrorResponseCallback onError) {
    if (!ClientProfile.PlayerProfileId().empty() && !Request::IsEndpointBusy(LastUpdatePath)) {
        Request::Get(LastUpdatePath).LockEndpoint(Refused).Send<LastUpdateResponse>(onSuccess, onError, ShowErrors);
    }
}

TryRequestProfileResult PlayerProfileRemote::CheckIfCanRequestMyProfile() const {
    return TryRequestProfileResult::ByLock(ProfileBusy());
}

Shared<RestResponse<>> PlayerProfileRemote::RequestMyProfile(ResultCallback<PlayerState> onSuccess,
                                                             ErrorResponseCallback onError, bool updateProfile) {
    const auto onAnswer = [this, onSuccess, updateProfile](const PlayerState& state) {
        if (updateProfile) {
            ClientProfile.UpdateFrom(state);
        }
        onSuccess(state);
    };
    // Reading the profile takes the same lock as a rename, but in Queued mode, whereas the rename
    // asks for Refused.
    return Fetch<PlayerState>(Request::Get("playerProfiles/my").LockSubResource(ProfileLock, Queued), {this, onAnswer},
                              onError, ShowErrors);
}

Shared<RestResponse<>> PlayerProfileRemote::RequestMyProfileWithEmergencyCalls(ResultCallback<> onSuccess,
                                                                               ErrorResponseCallback onError) {
    return SendForState(Request::Post("playerProfiles/checkEmergencyCalls").LockSubResource(ProfileLock, Queued),
                        onSuccess, onError, ShowErrors);
}

TryChangePlayernameResult PlayerProfileRemote::CheckIfCanChangePlayername(const std::string& newName) const {
    // The length rules speak whatever the lock, so that a name can be judged while another request runs.
    TryChangePlayernameResult result = TryChangePlayernameResult::ByLock(ProfileBusy());
    // Counts the cleaned name, because that is the text to be sent. Lengths from 3 to 20 keep the
    // lock's verdict; 2 gives InvalidName and 21 gives TooLong, either of which replaces a busy
    // verdict.
    const int length = Utf::Length(Utils::RemoveIllegalJsonElements(newName));
    if (length < MinNameLength) {
        result.Result = ChangePlayernameError::InvalidName;
    } else if (length > MaxNameLength) {
        result.Result = ChangePlayernameError::TooLong;
    }
    return result;
}

Shared<RestResponse<>> PlayerProfileRemote::RequestChangePlayerName(const std::string& newName,
                                                                    ResultCallback<> onSuccess,
                                                                    ErrorResponseCallback onError) {
    // IsAllowed is also false while the profile lock is held. A name of at most 20 units then goes
    // through the cut unchanged.
    const bool fits = CheckIfCanChangePlayername(newName).IsAllowed();
    // Cleaning comes last, so it also covers what the cut leaves. With the lock free, a name of 22
    // units that loses 3 in cleaning counts as 19 and is not cut, while one of 25 that loses none
    // is cut to 20.
    const std::string name = Utils::RemoveIllegalJsonElements(fits ? newName : Utf::Truncate(newName, MaxNameLength));
    // Cleaning can leave nothing to send. No request exists then that could report a failure, so
    // the error is built here and handed over before the method returns.
    if (name.empty()) {
        const auto error = MakeShared<ErrorResponse>();
        error->Message = "RequestChangePlayerName error occurred! Name was null or empty";
        onError(error);
        return nullptr;
    }
    // SendForState calls this after its merge, so Name() is the name in the server's answer, which
    // can differ from newName after cleaning or a cut.
    const auto onRenamed = [this, onSuccess] {
        if (onSuccess) {
            DefaultSettingsWrapper::SetPlayerName(ClientProfile.Name());
            onSuccess();
        }
    };
    const Request request =
        Request::Put("/playerProfiles/changeMyName").SetSimpleBody("name", name).LockSubResource(ProfileLock, Refused);
    return SendForState(request, onRenamed, onError, ShowErrors);
}

// The hero setup is not examined; the result depends on the endpoint lock alone.
TrySelectHeroResult PlayerProfileRemote::CheckIfCanSelectHero(const PlayerHeroSetup&) const {
    return TrySelectHeroResult::ByLock(Request::IsEndpointBusy(SelectHeroPath));
}

void PlayerProfileRemote::SelectHero(const PlayerHeroSetup& heroSetup, ResultCallback<> onSuccess,
                                     ErrorResponseCallback onError) {
    // Locks the endpoint and not ProfileLock, which is what CheckIfCanSelectHero asks about; the
    // two must change together.
    SendForState(
        Request::Post(SelectHeroPath).SetBody(GameJson::SerializeObject(heroSetup, false)).LockEndpoint(Refused),
        onSuccess, onError, Silent);
}

TryRequestProfileResult PlayerProfileRemote::CheckIfCanRequestPlayerProfileById(const std::string& profileId) const {
    // The lock belongs to one profile id, so loading one player does not make another one busy.
    // The player's own id is the InvalidProfileId case, matching the early return in
    // RequestPlayerProfileById.
    return ByLockUnless(profileId == ClientProfile.PlayerProfileId(), RequestProfileError::InvalidProfileId,
                        Request::IsIdentifierBusy(profileId));
}

Shared<RestResponse<>>
PlayerProfileRemote::RequestPlayerProfileById(const std::string& profileId, const ShallowPlayerProfileRequest& request,
                                              ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                                              ErrorResponseCallback onError, bool ignoreLock) {
    if (profileId == ClientProfile.PlayerProfileId()) {
        return nullptr;
    }
    Request post =
        Request::Post("/playerProfiles/{profileId}/shallow").AddSegment("profileId", profileId).SetBody(request);
    if (!ignoreLock) {
        // A request sent with ignoreLock takes no identifier lock, so it does not turn
        // CheckIfCanRequestPlayerProfileById busy for this id.
        post.LockIdentifier(profileId, Refused);
    }
    return Fetch<Shared<ShallowPlayerProfileResponse>>(post, onSuccess, onError, Silent);
}

Shared<RestResponse<>> PlayerProfileRemote::RequestCampLayout(Shared<ShallowPlayerProfileResponse> profileToUpdate,
                                                              const std::string& playerId,
                                                              const std::string& campLayoutId,
                                                              ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) {
    // The capture shares ownership of the profile until the answer arrives. The patch comes before
    // the link, so that linking works on the new layout.
    const auto onAnswer = [profileToUpdate, onSuccess](const CombinedCampLayoutPlayerPowerResponse& layout) {
        profileToUpdate->PatchWith(layout);
        profileToUpdate->LinkToConfig();
        onSuccess();
    };
    const Request request = Request::Get("/playerProfiles/{profileId}/camp/{campLayoutId}/getLayout/v2")
                                .AddSegment("profileId", playerId)
                                .AddSegment("campLayoutId", campLayoutId);
    return Fetch<CombinedCampLayoutPlayerPowerResponse>(request, onAnswer, onError, ShowErrors);
}

} // namespace Vantreel
