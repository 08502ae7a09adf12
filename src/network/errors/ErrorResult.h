#pragma once

#include "network/errors/BackendErrorHandler.h"
#include "network/errors/OperationErrors.h"
#include "network/rest/StatusCodeRange.h"

namespace Vantreel {

/// All of an `ErrorResult` but its code.
class ErrorResultBase {
public:
    /// Empty for an error that arose on the client.
    const std::string& Path() const { return _Path; }
    Vantreel::StatusCodeRange StatusCodeRange() const { return _StatusCodeRange; }
    /// The server's message, or the code's name for an error that arose on the client.
    const std::string& Message() const { return _Message; }
    const std::string& DebugExceptionName() const { return _DebugExceptionName; }
    const std::string& DebugDetails() const { return _DebugDetails; }
    /// See `ErrorResponse::WasShown`.
    bool WasShown() const { return _WasShown; }
    /// See `ErrorResponse::HasOwnPopup`.
    bool HasOwnPopup() const { return _HasOwnPopup; }

protected:
    explicit ErrorResultBase(std::string message) : _Message(std::move(message)) {}
    explicit ErrorResultBase(const ErrorResponse& error);

    std::string Describe(std::string_view codeName) const;

private:
    std::string _Path;
    Vantreel::StatusCodeRange _StatusCodeRange = Vantreel::StatusCodeRange::ClientError;
    std::string _Message;
    std::string _DebugExceptionName;
    std::string _DebugDetails;
    bool _WasShown = false;
    bool _HasOwnPopup = false;
};

/// What an operation hands to its error callback: the failure, with its code narrowed to the operation's enum.
template <class T>
class ErrorResult final : public ErrorResultBase {
public:
    explicit ErrorResult(const Shared<ErrorResponse>& error)
        : ErrorResultBase(*error), _ErrorCode(BackendErrorHandler::TransformToSpecific<T>(error)) {}

    /// An error that arose on the client.
    static ErrorResult From(T errorCode) { return {EnumName(errorCode), errorCode}; }

    /// The same error under another enum.
    template <class E>
    static ErrorResult From(const ErrorResult<E>& error) {
        return {error, BackendErrorHandler::TransformTo<E, T>(error.ErrorCode())};
    }

    T ErrorCode() const { return _ErrorCode; }
    std::string ToString() const { return Describe(EnumName(_ErrorCode)); }

private:
    ErrorResult(std::string message, T errorCode) : ErrorResultBase(std::move(message)), _ErrorCode(errorCode) {}
    ErrorResult(const ErrorResultBase& error, T errorCode) : ErrorResultBase(error), _ErrorCode(errorCode) {}

    T _ErrorCode;
};

template <class T = BackendErrorCode>
using ErrorCallback = Callback<void(const ErrorResult<T>&)>;

} // namespace Vantreel
