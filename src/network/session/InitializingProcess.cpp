/*
 * Runs the start-up requests of a session one after another as nested routines, each step waiting
 * for its answer before the next begins. `Connect` stores the two callbacks and starts `Run`,
 * which waits for the sign-in and then goes through `StartInitializing`. A required request that
 * fails is thrown as a `StepFailure` and travels up through the nested routines to `Run`, where
 * failures are turned into the error callback. `_InitState` follows the progress, and both
 * callbacks are dropped once the sequence has ended or been stopped.
 */
#include "network/session/InitializingProcess.h"

#include "app/DefaultSettingsWrapper.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/math/Random.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TextUtils.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/api/PlayerProfileRemote.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandRemote.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"
#include "network/session/Request.h"
#include "network/session/Session.h"
#include "platform/telemetry/SessionTracker.h"

namespace Vantreel {
namespace {

// Upper bound for the random number in a default name, which therefore has at most six digits.
constexpr int DefaultNameNumberLimit = 999'999;

/// Carries the error of a step's request out of the sequence.
struct StepFailure : Error {
    // A missing cause is replaced by an empty `ErrorResponse`, because `Run` dereferences `Cause`
    // without a check.
    explicit StepFailure(Shared<ErrorResponse> cause)
        : Error("A step of the start-up failed."), Cause(cause ? std::move(cause) : MakeShared<ErrorResponse>()) {}

    Shared<ErrorResponse> Cause;
};

/// Waits for a request without which the start-up cannot go on.
Routine Require(Shared<RestResponse<>> response) {
    // Without a handle there is nothing to wait for; `Request::Send` gives none when the session
    // is offline, for instance. This is not a `StepFailure`, since there is no server error to
    // carry.
    if (!response) {
        throw InvalidOperationError("The session did not send a request of its start-up.");
    }
    // The yield comes back once the request has ended, so the result must not be read before it.
    co_yield response;
    if (!response->IsOk()) {
        throw StepFailure(response->ErrorData);
    }
}

/// Logs why, when it gives none.
std::optional<double> ReadParameter(const Json& parameters, std::string_view name) {
    if (!parameters.IsObject()) {
        Dbg::Error("Parameters list is not existing, while trying to read Parameter {0}.", name);
        return std::nullopt;
    }
    const Json& value = parameters.Get(name);
    if (value.IsNull()) {
        Dbg::Error("Parameter {0} not found.", name);
        return std::nullopt;
    }
    // A value of another kind is refused, not converted: the text "2" gives no value, the number 2
    // gives 2.0.
    if (!value.IsNumber()) {
        Dbg::Error("invalid type {0} for param {1}. {2} expected.", value.KindName(), name, "Double");
        return std::nullopt;
    }
    return value.AsDouble();
}

void ReadServerParams(const Json& serverParams) {
    // A missing or mistyped parameter leaves the speed as it is and does not stop the start-up.
    if (const auto speed = ReadParameter(serverParams, "server.speed")) {
        MetaGameGlobalConfig::ServerGameSpeed = static_cast<float>(*speed);
    }
}

// Puts a random number into the localized pattern: "Guest{0}" with 4711 becomes "Guest4711". The
// device's name stands in when the result is empty.
std::string DefaultPlayerName() {
    const std::string pattern = Localize(GlobalLocalizationConfigs::Instance()->DefaultPlayerName);
    const std::string name = Format(pattern, Random().Next(1, DefaultNameNumberLimit));
    return name.empty() ? Device::Facts().Name : name;
}

} // namespace

JSON_MEMBERS(InitializingProcess::ResponseServerVersion, json) {
    json.MEMBER(type, "type");
    json.MEMBER(version, "version");
    json.MEMBER(instance, "instance");
    json.MEMBER(pod, "pod");
}

void InitializingProcess::Connect(Callback<void()> onSuccess, ErrorResponseCallback onError) {
    // Callbacks and state are set before the routine starts, so even a sequence that ends at once
    // finds them in place.
    _OnInitializingFinished = std::move(onSuccess);
    _OnInitializingError = std::move(onError);
    _InitState = EInitState::WaitForInitializing;
    _OwnerComponent->StartRoutine(Run());
}

void InitializingProcess::Stop() {
    // Without an owner there are no routines to end, but the state and the callbacks are still
    // reset.
    if (_OwnerComponent) {
        _OwnerComponent->StopAllRoutines();
    }
    _InitState = EInitState::None;
    _OnInitializingFinished = nullptr;
    _OnInitializingError = nullptr;
}

Routine InitializingProcess::Run() {
    // Turns the error callback of the sign-in into an exception, so that it takes the same way out
    // as a failed request.
    const auto giveUp = [](const Shared<ErrorResponse>& error) { throw StepFailure(error); };
    try {
        co_yield _HalClient->WaitForAuthentication(nullptr, giveUp);
        // Set before the first step, because the later steps make their requests through
        // `PlayerProfile::Client()`.
        PlayerProfile::Client().SetRemoteProfile(MakeShared<PlayerProfileRemote>(PlayerProfile::Client()));
        co_yield StartInitializing();
        OnDone();
    } catch (const StepFailure& failure) {
        BackendErrorHandler::ParseErrorCodeIfNeeded(*failure.Cause);
        OnError(failure.Cause);
    } catch (const std::exception& exception) {
        // Other exceptions must reach the error callback too, or the caller would wait for a
        // report for ever. The caller gets an empty error; the details are in the log.
        Log::Exception(exception, "Start-up of the session");
        OnError(MakeShared<ErrorResponse>());
    }
}

Routine InitializingProcess::StartInitializing() {
    _InitState = EInitState::WaitForBalancingResponse;
    co_yield GetBalancingData();
    co_yield GetServerVersion();

    // The savegame has to be loaded before `GetPlayerState`, because `DeterminePlayerName` looks
    // in it for a stored name.
    SessionTracker::TrackStartFunnel("LoadServerSavegame");
    co_yield Require(ServerSavegame::Load());
    // The reset comes before the profile is requested, so that `GetPlayerState` asks for the
    // profile after it.
    if (CommandLine::GetBool("-DebugPlayerProfileReset", false)) {
        co_yield PlayerProfile::Client().RequestReset(false);
    }

    _InitState = EInitState::WaitForPlayerStates;
    SessionTracker::TrackStartFunnel("GetPlayerState");
    co_yield GetPlayerState();

    _InitState = EInitState::WaitForIslandStates;
    SessionTracker::TrackStartFunnel("GetIslandState");
    co_yield GetIslandState();

    SessionTracker::TrackStartFunnel("GetIslandEventLog");
    // Without a valid island there are no events to poll, and the state goes from
    // `WaitForIslandStates` straight to `Done`.
    if (Island::Client().IsValid()) {
        _InitState = EInitState::WaitForIslandEventLog;
        co_yield Island::Client().PollIslandEvents();
    }
}

Routine InitializingProcess::GetBalancingData() {
    // No callbacks are given, because `Require` reads the outcome from the handle; `true` also
    // shows a failure to the player.
    const auto response = Request::Get("/gamedata/params").Send<Json>(nullptr, nullptr, true);
    co_yield Require(response);
    ReadServerParams(response->Data);
}

Routine InitializingProcess::GetServerVersion() {
    const auto response = Request::Get("/version").Send<ResponseServerVersion>(nullptr, nullptr, true);
    co_yield Require(response);
    Session::Instance().ServerVersion = response->Data.version;
    Session::Instance().ServerInstance = response->Data.instance;
}

Routine InitializingProcess::GetPlayerState() {
    const bool withEmergencyCalls = GlobalFeatureToggleConfig::Instance()->EmergencyCalls;
    co_yield Require(withEmergencyCalls ? PlayerProfile::Client().RequestCurrentProfileWithEmergencyCalls()
                                        : PlayerProfile::Client().RequestCurrentProfile());

    // The name is cleaned before the test, so one made up of illegal characters alone causes no
    // rename.
    if (const std::string name = Utils::RemoveIllegalJsonElements(DeterminePlayerName()); !name.empty()) {
        // Not wrapped in `Require`: an error answer to the rename does not become a `StepFailure`.
        co_yield PlayerProfile::Client().RequestChangePlayerName(name);
    }
    // Read again after the rename, so both receivers get the name the profile holds now, changed
    // or not.
    DefaultSettingsWrapper::SetPlayerName(PlayerProfile::Client().Name());
    CrashReporter::Instance().SetUserName(PlayerProfile::Client().Name());

    co_yield Require(AchievementState::Instance().RequestAchievements());
}

Routine InitializingProcess::GetIslandState() {
    Island::Client().SetRemoteIsland(MakeShared<IslandRemote>(Island::Client()));
    const auto membership = Island::Client().RequestHasJoined();
    co_yield Require(membership);
    // An empty id means that the player is on no island, so there is no state to request.
    if (!membership->Data.IslandId.empty()) {
        co_yield Require(Island::Client().RequestCurrentState());
    }
}

// Gives the name to send to the server, or an empty text for no change. A stored name key ends the
// search at once. Otherwise a platform name that differs from the current one wins, and a default
// is made up only while the profile has no name. With "Fox" as current and "Owl" as platform name
// the result is "Owl"; with "Fox" for both it is empty.
std::string InitializingProcess::DeterminePlayerName() const {
    if (ServerSavegame::HasKey(ServerSavegame::PlayernameSavegameKey)) {
        return {};
    }
    const std::string currentName = PlayerProfile::Client().Name();
    const auto authenticator = _HalClient->Authenticator();
    std::string platformName = authenticator ? authenticator->AuthenticationInfo().ExternalPlayerName : "";
    if (!platformName.empty() && platformName != currentName) {
        return platformName;
    }
    return currentName.empty() ? DefaultPlayerName() : "";
}

void InitializingProcess::OnDone() {
    SessionTracker::TrackStartFunnel("SessionInitDone");
    // Set before the callback, which can then already see `Done`.
    _InitState = EInitState::Done;
    _OnInitializingFinished();
    _OnInitializingFinished = nullptr;
    _OnInitializingError = nullptr;
    SessionTracker::TrackStartFunnel("SessionInitFinished");
}

void InitializingProcess::OnError(const Shared<ErrorResponse>& error) {
    // Copied first, because `Stop` clears the member. The report comes last, so the callback finds
    // the sequence ended and its state back at `None`.
    const ErrorResponseCallback report = _OnInitializingError;
    Stop();
    report(error);
}

} // namespace Vantreel
