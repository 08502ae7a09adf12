// The gate between a request and the client: locks, the queues behind them, and the order of things at a request's end.

#include "network/session/Session.h"

#include "app/ApplicationMain.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "network/client/HalClient.h"
#include "network/session/Request.h"

namespace Vantreel {

// A null result means that nothing was sent now: offline, neither callback runs, while a busy lock
// queues the request or answers it through OnError.
Shared<RestResponse<>> Session::SendRequest(const Request& request, const ResponseTarget& target,
                                            bool defaultErrorHandler) {
    if (!_IsOnline || !_HalClient || !_HalClient->IsInitialized()) {
        return nullptr;
    }
    if (IsRequestBusy(request)) {
        RefuseOrEnqueue(request, target, defaultErrorHandler);
        return nullptr;
    }
    _LastRequest = ServerTime();
    // Both callbacks keep a copy, since the answer can arrive after this call has returned. The
    // ticket ties the release to this request's own lock.
    const std::optional<HeldLock> held = LockRequest(request);

    const auto onSuccess = [this, held, callback = target.OnSuccess](const Shared<RestResponse<>>& response) {
        // The lock is released first, so that the callback can send a follow-up under the same
        // lock; a request already queued for it is sent before that.
        FinishRequest(held);
        callback(response);
    };
    const auto onError = [this, held, callback = target.OnError,
                          defaultErrorHandler](const Shared<ErrorResponse>& error) {
        FinishRequest(held);
        // The callback goes first: if it marks this shared error as shown, the default handler
        // stays silent.
        callback(error);
        if (defaultErrorHandler) {
            ErrorHandler(error);
        }
    };
    try {
        return _HalClient->SendTo({target.CreateHandle, {this, onSuccess}, {this, onError}}, request.Method(),
                                  _HalClient->BaseUri(), request.EndPoint(), request.Body(), request.Parameters(),
                                  request.CheckBalancingData());
    } catch (const std::exception&) {
        // The lock is given back here, as it would otherwise block its key until it expired.
        FinishRequest(held);
        throw;
    }
}

void Session::RefuseOrEnqueue(const Request& request, const ResponseTarget& target, bool defaultErrorHandler) {
    const LockData& lock = *request.LockedData();
    if (lock.ShouldEnqueue) {
        // The whole of SendRequest is queued, so that the request passes the checks again and
        // takes its own lock when its turn comes.
        _Locks.Enqueue(lock, Bind(this, &Session::SendRequest, request, target, defaultErrorHandler));
    } else if (target.OnError) {
        _RequestBusyError->Path = request.EndPoint();
        // Every refused request gets this one object: a mark that an earlier one's callback left on it must not keep
        // the default handling from showing this refusal.
        _RequestBusyError->HasOwnPopup = false;
        target.OnError(_RequestBusyError);
    }
}

bool Session::IsRequestBusy(const Request& request) {
    return request.LockedData() && IsBusy(*request.LockedData());
}

// Expiry is noticed by asking. With a lifetime of 30 seconds, a lock taken at 12:00:00 is still
// busy at 12:00:30 and is dropped by the first query after that, unless a pause has ended that the
// wait has not yet noted.
bool Session::IsBusy(const LockData& lock) {
    const auto expiry = _Locks.ExpiryOf(lock);
    if (!expiry) {
        return false;
    }
    // After a pause the time has run out without the request having had its chance.
    if (ServerTime() <= *expiry || ApplicationMain::LastPauseEnded() != _LastPauseEnded) {
        return true;
    }
    Dbg::ReleaseWarning("Request lock expired for enpoint: {0} with {1}", lock.Key, _LastPauseEnded);
    _Locks.Expire(lock);
    return false;
}

std::optional<Session::HeldLock> Session::LockRequest(const Request& request) {
    if (!request.LockedData()) {
        return std::nullopt;
    }
    const LockData& lock = *request.LockedData();
    const HeldLock held{lock, _Locks.Lock(lock, ServerTime() + _RequestLockLifetime)};
    Signal<>::Fire(RequestBusyChangedSignal{});
    return held;
}

void Session::FinishRequest(const std::optional<HeldLock>& held) {
    if (!held) {
        return;
    }
    // The release must precede the queued send, which would otherwise find the lock busy and queue
    // up again. One request is sent per release; its own end sends the next.
    if (_Locks.Release(held->Lock, held->Ticket)) {
        if (const auto sendNext = _Locks.Dequeue(held->Lock)) {
            Guarded("Request that waited for its lock", this, sendNext);
        }
    }
    Signal<>::Fire(RequestBusyChangedSignal{});
}

void Session::ErrorHandler(const Shared<ErrorResponse>& error) const {
    if (!_IsInitializing && !error->WasShown) {
        ConnectionErrorHandler(ErrorResult<BackendErrorCode>(error));
    }
}

} // namespace Vantreel
