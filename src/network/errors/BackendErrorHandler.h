#pragma once

#include "network/errors/BackendErrorCode.h"
#include "network/errors/ErrorResponse.h"

/// Puts error codes into their final form and narrows them to the enum of one operation.
namespace Vantreel::BackendErrorHandler {

/// Gives a code to the conditions that are reported only by a status or an exception: a ban, outdated game data and a
/// socket failure.
void ParseErrorCodeIfNeeded(ErrorResponse& error);

/// The same number as an `E`, or 0 (`UnknownError`) when `E` has no such member.
template <NamedEnum E>
E Narrow(int errorCode) {
    return static_cast<E>(EnumTableOf<E>().IsDefined(errorCode) ? errorCode : 0);
}

template <NamedEnum T>
T TransformToSpecific(const Shared<ErrorResponse>& error) {
    return Narrow<T>(error ? error->ErrorCode : 0);
}

template <NamedEnum T, NamedEnum E>
E TransformTo(T errorCode) {
    return Narrow<E>(ToInt(errorCode));
}

} // namespace Vantreel::BackendErrorHandler
