#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// One request from its first send to its outcome, through however many retries. Exactly one of its two callbacks
/// runs, once.
struct RestCall {
    Shared<RestResponse<>> Response;
    ResponseCallback<> OnSuccess;
    ErrorResponseCallback OnError;
    /// Runs after either.
    Delegate<void()> OnFinish{};
    /// It rests with the connection-loss handler: nothing more happens until that resends it or gives it up.
    bool IsHeld = false;
};

} // namespace Vantreel
