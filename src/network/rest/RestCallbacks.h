#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Shared.h"
#include "framework/Vantreel.h"

// Enough to declare functions that send requests.

namespace Vantreel {

struct ErrorResponse;

/// `RestResponse<>` is the handle without typed data, and the base of all others.
template <class T = void>
class RestResponse;

template <>
class RestResponse<void>;

template <class T = void>
using ResponseCallback = Callback<void(const Shared<RestResponse<T>>&)>;
using ErrorResponseCallback = Callback<void(const Shared<ErrorResponse>&)>;
/// Runs on the response worker, and throws for an answer that reads but cannot be what was asked for.
template <class T>
using AnswerCheck = void (*)(const T&);

} // namespace Vantreel
