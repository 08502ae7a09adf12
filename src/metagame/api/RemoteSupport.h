#pragma once

#include "metagame/profile/OperationResults.h"
#include "network/errors/ErrorResult.h"
#include "network/session/Request.h"

/// What the files of `PlayerProfileRemote` share.
namespace Vantreel::RemoteSupport {

// What a request does when its lock is held.
inline constexpr bool Queued = true;
inline constexpr bool Refused = false;

// Whether a failure also raises the network error pop-up.
inline constexpr bool ShowErrors = true;
inline constexpr bool Silent = false;

/// Sends a request and hands the answer's data to `onAnswer`, which may change it.
template <class T>
Shared<RestResponse<>> Fetch(const Request& request, Callback<void(T&)> onAnswer, ErrorResponseCallback onError,
                             bool showErrors) {
    return request.Send<T>([onAnswer](const Shared<RestResponse<T>>& response) { onAnswer(response->Data); },
                           std::move(onError), showErrors);
}

/// Narrows a failure to the operation's own codes.
template <class Code>
ErrorResponseCallback Wrap(ErrorCallback<Code> onError) {
    return [onError](const Shared<ErrorResponse>& error) { onError(ErrorResult<Code>(error)); };
}

/// For a caller who wants to know only that the operation has succeeded.
inline auto WithoutPayload(ResultCallback<> onSuccess) {
    return [onSuccess](const auto&) { onSuccess(); };
}

/// The lock's answer, unless the argument is refused with `code`.
template <class Code>
TryResult<Code> ByLockUnless(bool isRefused, Code code, bool busy) {
    return isRefused ? TryResult<Code>{busy, code} : TryResult<Code>::ByLock(busy);
}

} // namespace Vantreel::RemoteSupport
