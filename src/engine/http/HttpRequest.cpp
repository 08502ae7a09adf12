/*
 * Drives one request through its states on the main thread, while the socket thread works on a
 * separate `HttpTransfer`. `Send` resets the results and starts a transfer; `Update` then takes
 * what has arrived and follows a redirect with a fresh transfer, stores bytes, ends the request or
 * checks its time-out. A running request ends through `End`, which cancels the transfer before it
 * runs the callbacks. Since callbacks may abort or resend the request, code after a `Notify` must
 * not assume that the state is unchanged.
 */
#include "engine/http/HttpRequest.h"

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpTransport.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

constexpr int MaxRedirects = 10;

bool RedirectKeepsMethod(int status) {
    return status == 307 || status == 308;
}

} // namespace

HttpRequest::HttpRequest(Uri address, EHttpMethod method)
    : _Method(method), _Address(address), _CurrentUri(std::move(address)) {}

void HttpRequest::AddFormField(std::string_view name, std::string_view value) {
    Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    // A further field joins with '&': the body "a=1" plus the field b with value 2 gives
    // "a=1&b=2".
    Body = (Body ? *Body + '&' : "") + EscapeUrl(name) + '=' + EscapeUrl(value);
}

void HttpRequest::Send() {
    if (IsRunning()) {
        throw InvalidOperationError("The request is still running.");
    }
    // Comes before the reset: `shared_from_this` throws when no handle owns the request, and the
    // last results then stay.
    HttpClient::Adopt(shared_from_this());
    _CurrentUri = _Address;
    _Response.reset();
    _Exception = nullptr;
    _Fragments.clear();
    _Downloaded = 0;
    _Redirects = 0;
    _WasConnected = false;

    if (Body) {
        Headers.Set("Content-Length", std::to_string(Body->size()));
    }
    Notify(BeforeHeaders);
    StartTransfer(_Method);
}

void HttpRequest::Abort() {
    if (IsRunning()) {
        End(EHttpState::Aborted);
    }
}

std::vector<std::string> HttpRequest::TakeFragments() {
    return std::exchange(_Fragments, {});
}

void HttpRequest::StartTransfer(EHttpMethod method) {
    _Transfer = std::make_shared<HttpTransfer>(_CurrentUri, method, Headers, Body, IsEndless,
                                               MaxFragmentSize.has_value(), HttpClient::Settings());
    // The methods differ only after a redirect turned the request into a GET, which carries no
    // body and so no fields describing one.
    if (method != _Method) {
        _Transfer->Body.reset();
        _Transfer->Headers.Remove("Content-Length");
        _Transfer->Headers.Remove("Content-Type");
    }
    if (_CurrentUri.Origin() != _Address.Origin()) {
        _Transfer->Headers.Remove("Authorization");
    }
    _State = EHttpState::Queued;
    _WaitingSince = Clock::RealTime();
    HttpTransport::Instance().Start(_Transfer);
}

void HttpRequest::Update() {
    if (!IsRunning()) {
        return;
    }
    // Held to notice below whether a callback in `Receive` aborted or resent the request, which
    // replaces `_Transfer`.
    const auto transfer = _Transfer;
    HttpProgress progress = HttpTransport::Instance().TakeProgress(*transfer);
    if (progress.IsConnected && _State == EHttpState::Queued) {
        _State = EHttpState::Processing;
        _WasConnected = true;
    }
    if (progress.Head && IsRedirect(*progress.Head)) {
        FollowRedirect(progress.Head->StatusCode, *progress.Head->Headers.First("Location"));
        return;
    }

    const bool hasNews = progress.Head || !progress.Bytes.empty();
    if (hasNews) {
        Receive(progress);
    }
    if (_Transfer != transfer) {
        return;
    }
    if (progress.Failure) {
        Fail(progress.Failure);
    } else if (progress.IsOver) {
        End(EHttpState::Finished);
    } else if (hasNews && IsStreaming()) {
        // A new batch restarts the time-out of a streamed answer; a body that is not streamed must
        // be complete within the limit counted from its transfer's start.
        _WaitingSince = Clock::RealTime();
        Notify(Completed);
    } else {
        CheckTimeout();
    }
}

void HttpRequest::Receive(HttpProgress& progress) {
    if (progress.Head) {
        _Response = std::make_shared<HttpResponse>(std::move(*progress.Head));
    }
    if (IsStreaming()) {
        // At least 1, or the loop would never advance. With a size of 4, ten bytes become pieces
        // of 4, 4 and 2.
        const auto size = static_cast<std::size_t>(std::max(*MaxFragmentSize, 1));
        for (std::size_t start = 0; start < progress.Bytes.size(); start += size) {
            _Fragments.push_back(progress.Bytes.substr(start, size));
        }
    } else {
        _Response->Body += progress.Bytes;
    }

    _Downloaded += std::ssize(progress.Bytes);
    if (OnProgress && !progress.Bytes.empty()) {
        const auto length = std::strtoll(_Response->Headers.First("Content-Length").value_or("0").c_str(), nullptr, 10);
        Notify({[&](HttpRequest&) { OnProgress(_Downloaded, length); }});
    }
}

void HttpRequest::FollowRedirect(int status, const std::string& location) {
    const auto target = _CurrentUri.Resolve(location);
    if (!target) {
        Fail(std::make_exception_ptr(HttpError("A redirect names no valid address.")));
    } else if (_CurrentUri.IsSecure() && !target->IsSecure()) {
        Fail(std::make_exception_ptr(HttpError("Refused a redirect from https to " + target->Origin() + ".")));
    } else if (++_Redirects > MaxRedirects) {
        // With the limit of 10, the tenth redirect is still followed and the eleventh ends here.
        Fail(std::make_exception_ptr(HttpError("Too many redirects.")));
    } else {
        _CurrentUri = *target;
        // Takes the transfer's method, not `_Method`: a POST that became a GET at a 303 stays a
        // GET at a later 307.
        StartTransfer(RedirectKeepsMethod(status) ? _Transfer->Method : EHttpMethod::Get);
    }
}

void HttpRequest::CheckTimeout() {
    if (IsEndless && IsStreaming()) {
        return;
    }
    const bool isConnecting = _State == EHttpState::Queued;
    const HttpSettings& settings = HttpClient::Settings();
    const TimeSpan limit = Timeout.value_or(isConnecting ? settings.ConnectTimeout : settings.RequestTimeout);
    if (Clock::RealTime() - _WaitingSince >= limit) {
        End(isConnecting ? EHttpState::ConnectionTimedOut : EHttpState::TimedOut);
    }
}

void HttpRequest::Fail(std::exception_ptr exception) {
    _Exception = std::move(exception);
    End(EHttpState::Error);
}

void HttpRequest::End(EHttpState state) {
    HttpTransport::Instance().Cancel(*std::exchange(_Transfer, nullptr));
    // Set before the callbacks run, so that one of them may call `Send` again.
    _State = state;
    if (state != EHttpState::Finished) {
        _Response.reset();
    }
    Notify(Completed);
}

void HttpRequest::Notify(const std::vector<Callback>& callbacks) {
    const auto keepAlive = shared_from_this();
    // Walks a copy, since a callback may change the list it was called from.
    for (const Callback& callback : std::vector(callbacks)) {
        Guarded("HTTP callback", nullptr, [&] { callback(*this); });
    }
}

bool HttpRequest::IsStreaming() const {
    return MaxFragmentSize && _Response && _Response->IsSuccess();
}

} // namespace Engine
