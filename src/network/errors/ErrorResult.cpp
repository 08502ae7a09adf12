/*
 * Copies the texts and flags out of an `ErrorResponse`, so that a result does not depend on the
 * response's lifetime.
 */
#include "network/errors/ErrorResult.h"

#include "engine/text/Format.h"
#include "network/rest/Extensions.h"

namespace Vantreel {

// The fallback texts go into the debug details only; an empty message stays empty in `_Message`.
ErrorResultBase::ErrorResultBase(const ErrorResponse& error)
    : _Path(error.Path),
      _StatusCodeRange(Extensions::GetRange(error.StatusCode)),
      _Message(error.Message),
      _DebugExceptionName(error.ExceptionName),
      _DebugDetails(Format("Failed for resource: {0}\n\n{1}: {2}", error.Path,
                           error.Message.empty() ? "No detailed description" : error.Message,
                           error.ExceptionName.empty() ? "No detailed information!" : error.ExceptionName)),
      _WasShown(error.WasShown),
      _HasOwnPopup(error.HasOwnPopup) {}

// The derived template passes the name in, because only it knows the code's enum.
std::string ErrorResultBase::Describe(std::string_view codeName) const {
    return Format("{0} | {1}: {2} {3}", _StatusCodeRange, codeName, _Message, _Path);
}

} // namespace Vantreel
