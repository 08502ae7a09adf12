// The road of an answer: read on the worker, then classified on the main thread, where it is retried or ends its call.

#include "network/client/HalClient.h"

#include "app/DoOnMainThread.h"
#include "engine/scene/FrameOrder.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/util/CoroutineUtils.h"
#include "network/client/ConnectionLostHandler.h"
#include "network/client/ResponseWorker.h"
#include "network/client/RestCall.h"
#include "network/errors/BackendErrorHandler.h"
#include "network/rest/Extensions.h"

namespace Vantreel {
namespace {

std::string WithoutLineBreaks(std::string_view text) {
    return Strings::Replace(text, "\n", "");
}

/// Fills the handle's data from a 2xx answer, on the worker. Gives what went wrong, if anything did.
std::exception_ptr ReadAnswer(RestResponse<>& handle, const HttpResponse& answer, const std::string& address) {
    // An answer that is not JSON still reaches `ReadData`, but without text.
    const bool isJson = NetworkExtensions::FindInContentType(answer, "json");
    const auto text = isJson ? std::optional(WithoutLineBreaks(answer.Body)) : std::nullopt;
    try {
        handle.ReadData(text);
        return nullptr;
    } catch (const std::exception&) {
        Dbg::Error("Error while parsing response content for {0} -> {1}", address,
                   handle.IsConfidential ? std::string(MaskedSecret) : text);
        // The parser's own message quotes the text.
        return handle.IsConfidential ? std::make_exception_ptr(JsonError("The login answer cannot be read."))
                                     : std::current_exception();
    }
}

// Rethrowing is how the message is read out of the pointer, which must not be null;
// `HandleOutcome` checks that first.
Shared<ErrorResponse> ErrorOfReadFailure(const std::exception_ptr& failure) {
    const auto error = MakeShared<ErrorResponse>();
    error->SystemException = failure;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        error->ExceptionName = exception.what();
    }
    return error;
}

/// None when the text is empty or not an error body.
Shared<ErrorResponse> ReadErrorBody(const std::string& text) {
    try {
        return GameJson::Deserialize<Shared<ErrorResponse>>(WithoutLineBreaks(text));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Nothing keeps a handle to the timer, so the delay cannot be called off. The callers therefore
// bind the action to the client.
void CallLater(float realSeconds, Callback<void()> action) {
    CoroutineManager::StartSafeCoroutine(CoroutineUtils::CallAfterRealtimeDelay(realSeconds, std::move(action)));
}

} // namespace

const FrameService HalClient::_WorkerService("HalClient", EFramePhase::Input, FrameOrder::NetworkWorker,
                                             &HalClient::AwaitWorker);

// Driven frames take no real time, so without this the threads' race would decide in which frame an answer arrives.
void HalClient::AwaitWorker() {
    if (_Instance && Clock::IsDriven()) {
        _Instance->_ResponseWorker->WaitUntilIdle();
    }
}

// Only a successful request gives the worker something to read. A failed one passes null but takes
// the same road, so both kinds are classified in `ResponseHandlerAsync` on the main thread. A read
// failure travels there as an exception pointer, since it cannot be thrown across threads.
void HalClient::OnRequestCompleted(const Shared<RestCall>& call) {
    const HttpRequest& request = *call->Response->Request;
    const auto answer = NetworkExtensions::WasSuccessful(request) ? request.Response() : nullptr;
    const auto onMainThread = Bind(this, [this, weakCall = std::weak_ptr(call)](const std::exception_ptr& readFailure) {
        ResponseHandlerAsync(weakCall.lock(), readFailure);
    });

    // The client joins its worker before it goes, so the worker may use `this`.
    _ResponseWorker->AddCallback([this, handle = call->Response, answer,
                                  address = request.CurrentUri().WithoutQueryAndFragment(), onMainThread] {
        if (!IsAppQuitting) {
            const auto readFailure = answer ? ReadAnswer(*handle, *answer, address) : nullptr;
            DoOnMainThread::Execute([onMainThread, readFailure] { onMainThread(readFailure); });
        }
    });
}

// A callback further down may destroy the client or send new requests. `keepAlive` lets the
// members be used after that, and `slotHolder` records who held the slot before any callback ran.
void HalClient::ResponseHandlerAsync(const Shared<RestCall>& call, const std::exception_ptr& readFailure) {
    const auto keepAlive = shared_from_this();
    const auto slotHolder = _CurrentPendingRequest;
    const RestResponse<>& response = *call->Response;
    const ResponseResult result = NetworkUtils::GetResponseResult(*response.Request, response.Exception());

    // Returns without moving the queue on: the call keeps its slot through the retry, and the
    // waiting requests stay behind it.
    if (result == ResponseResult::Retry) {
        RetryOrHandOver(call);
        return;
    }
    if (result == ResponseResult::DelayedRetry) {
        // Here the queue does move on during the pause, which is 10 seconds with the default
        // time-out.
        CallLater(GetConnectionTimeOutInSec(), Bind(this, &HalClient::RetryOrHandOver, call));
    } else {
        HandleOutcome(call, result, readFailure);
    }
    MoveQueueOnAfter(response.Request, slotHolder);
}

// Say A waits for its delayed resend and B has taken the slot. When A's answer comes, `slotHolder`
// is B and not A, so B keeps the slot and its own answer moves the queue on.
void HalClient::MoveQueueOnAfter(const Shared<HttpRequest>& answered, const Shared<HttpRequest>& slotHolder) {
    // A resend after the connect time-out goes out beside the queue, so its answer may come while another request holds
    // the slot. With the slot free the queue is empty, and moving on only marks it idle.
    const bool isAwaited = !slotHolder || slotHolder == answered;
    // A call that was given up on the way may have moved the queue on already.
    if (isAwaited && _CurrentPendingRequest == slotHolder) {
        ProcessNextQueuedRequest();
    }
}

void HalClient::HandleOutcome(const Shared<RestCall>& call, ResponseResult result,
                              const std::exception_ptr& readFailure) {
    RestResponse<>& response = *call->Response;
    response.SetResponse(response.Request->Response());
    response.SetException(readFailure);
    const auto synchronizeTime = [&] {
        _TimeSynchronizer.SynchronizeTime(response);
        PublishServerTime();
    };

    // The connection-loss handler hears of the outcome before any callback runs. Only the last
    // branch heeds the result: a call that was taken over gets no callback here and stays in
    // `_OpenCalls` until it is resent or abandoned.
    const bool isTakenOver = ConnectionLostHandlerUpdate(call);
    // Checked before the result, because an answer with a success status can still be unreadable
    // and must not reach `Succeed`.
    if (readFailure) {
        Fail(call, ErrorOfReadFailure(readFailure));
    } else if (result == ResponseResult::Success) {
        // Comes before `Succeed`, so that the success callback already sees the corrected server
        // time.
        synchronizeTime();
        Succeed(call);
    } else {
        if (!isTakenOver) {
            Fail(call, ErrorOf(call->Response));
        }
        synchronizeTime();
    }
}

// Asks `IsInstantiated` first, so that a mere question does not create the handler. Without a
// loss, or when `OnRetry` declines, the client's own retry goes ahead.
void HalClient::RetryOrHandOver(const Shared<RestCall>& call) {
    const bool isConnectionLost =
        ConnectionLostHandler::IsInstantiated() && ConnectionLostHandler::Instance().IsConnectionLost();
    if (!isConnectionLost || !ConnectionLostHandler::Instance().OnRetry(call)) {
        RetryRequest(call);
    }
}

// `IsRetry` is what sends the call past the queue in `SendRequestAsync`. The attempt is counted
// before the check, so the budget already includes it.
void HalClient::RetryRequest(const Shared<RestCall>& call) {
    RestResponse<>& response = *call->Response;
    call->IsHeld = false;
    response.IsRetry = true;
    response.IncreaseNumAttempts();

    if (response.HasRetryLeft()) {
        CallLater(static_cast<float>(response.NextRetryInSec()), Bind(this, &HalClient::SendRequestAsync, call));
        return;
    }
    const auto slotHolder = _CurrentPendingRequest;
    // When the handler takes the call over, the slot is left as it is. If this call holds it, the
    // queue stands still until a resend ends the call or `Abandon` frees the slot.
    if (!ConnectionLostHandlerUpdate(call)) {
        Fail(call, ErrorOf(call->Response));
        MoveQueueOnAfter(response.Request, slotHolder);
    }
}

void HalClient::Abandon(const Shared<RestCall>& call) {
    call->IsHeld = false;
    const auto error = ErrorOf(call->Response);
    // Set before `Fail`, so that the error callback already finds the mark.
    error->WasShown = true;
    Fail(call, error);
    // Looked up after the callbacks, and only a slot that this call still holds is freed; a resend
    // beside the queue has none to give back.
    if (_CurrentPendingRequest == call->Response->Request) {
        ProcessNextQueuedRequest();
    }
}

bool HalClient::ConnectionLostHandlerUpdate(const Shared<RestCall>& call) {
    return ConnectionLostHandler::IsInstantiated() && ConnectionLostHandler::Instance().UpdateStatus(call);
}

// The caller must hold its own share of the call and not pass a reference into `_OpenCalls`,
// because the erase removes that element. The handle turns successful only after the success
// callback, so code that watches the handle sees the callback's effects.
void HalClient::Succeed(const Shared<RestCall>& call) {
    std::erase(_OpenCalls, call);
    Guarded("Success callback of a request", nullptr, [&] { call->OnSuccess(call->Response); });
    call->Response->SetSuccess(true);
    Guarded("End of a retry", nullptr, call->OnFinish);
}

// Unlike in `Succeed`, the handle is settled first, so the error callback finds it already failed
// and carrying its error.
void HalClient::Fail(const Shared<RestCall>& call, const Shared<ErrorResponse>& error) {
    std::erase(_OpenCalls, call);
    call->Response->SetSuccess(false, error);
    Guarded("Error callback of a request", nullptr, [&] { call->OnError(error); });
    Guarded("End of a retry", nullptr, call->OnFinish);
}

// Prefers the server's own error body and builds an error from the response when there is none.
// The result is never null, which `Abandon` relies on.
Shared<ErrorResponse> HalClient::ErrorOf(const Shared<RestResponse<>>& response) const {
    Shared<ErrorResponse> error = ReadErrorBody(response->DataAsText());
    if (error) {
        error->Path = response->ResourcePath();
    } else {
        error = Transform(response);
    }
    BackendErrorHandler::ParseErrorCodeIfNeeded(*error);
    return error;
}

Shared<ErrorResponse> HalClient::Transform(const Shared<RestResponse<>>& response) const {
    const auto error = MakeShared<ErrorResponse>();
    error->Response = response;
    error->Timestamp = ServerTime();
    error->Message = response->DataAsText();
    error->StatusCode = response->StatusCode();
    error->ErrorName = response->Message();
    error->Path = response->ResourcePath();
    error->SystemException = response->Exception();

    // Later steps override earlier ones. A time-out reports status 408 whatever the response held.
    // If there is an exception as well, the status stays 408, but the message becomes the name of
    // the request's state in place of the body text.
    if (response->IsTimedOut()) {
        error->StatusCode = HttpStatus::RequestTimeout;
        error->ErrorName = "RequestTimeout";
    }
    if (error->SystemException) {
        error->ExceptionName = Describe(error->SystemException);
        error->Message = EnumName(response->Request->State());
    }
    return error;
}

} // namespace Vantreel
