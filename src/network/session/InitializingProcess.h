#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/routines/Routine.h"
#include "network/rest/RestCallbacks.h"

namespace Engine {
class SceneBehaviour;
}

namespace Vantreel {

class HalClient;

/// The session's start-up sequence: sign-in, game parameters, server version, savegame, player and island. It reports
/// once: its success, or the first failure.
class InitializingProcess final : public std::enable_shared_from_this<InitializingProcess> {
public:
    ENUM(EInitState, None, WaitForInitializing, WaitForAuthenticationResponse, WaitForBalancingResponse,
         WaitForPlayerStates, WaitForIslandStates, WaitForIslandEventLog, Done);

    /// The answer of "/version".
    struct ResponseServerVersion {
        JSON_RECORD(ResponseServerVersion);

        std::string type;
        std::string version;
        std::string instance;
        std::string pod;
    };

    /// The steps run as routines of `ownerComponent`.
    InitializingProcess(Ref<HalClient> halClient, Ref<SceneBehaviour> ownerComponent)
        : _HalClient(halClient), _OwnerComponent(ownerComponent) {}

    void Connect(Callback<void()> onSuccess, ErrorResponseCallback onError);
    /// Ends the sequence without a report, and with it every other routine of the owner.
    void Stop();

    EInitState InitState() const { return _InitState; }

private:
    Routine Run();
    Routine StartInitializing();
    Routine GetBalancingData();
    Routine GetServerVersion();
    Routine GetPlayerState();
    Routine GetIslandState();
    std::string DeterminePlayerName() const;

    void OnDone();
    void OnError(const Shared<ErrorResponse>& error);

    Ref<HalClient> _HalClient;
    Ref<SceneBehaviour> _OwnerComponent;
    Callback<void()> _OnInitializingFinished;
    ErrorResponseCallback _OnInitializingError;
    EInitState _InitState = EInitState::None;
};

} // namespace Vantreel
