#pragma once

#include "engine/http/HttpMessage.h"
#include "engine/http/Uri.h"
#include "engine/time/TimeSpan.h"

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct HttpTransfer;
struct HttpProgress;

/// Everything from `Finished` on is final. `Finished` means that an answer came, whatever its status.
ENUM(EHttpState, Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut);

/// One request, which can be sent any number of times with its headers, body and callbacks kept.
///
/// It belongs to the main thread, and its callbacks run there, from `HttpClient::Update`. While it runs the client
/// keeps it alive. Redirects are followed, but never from https to http, and "Authorization" stays with its origin.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Callback = std::function<void(HttpRequest&)>;

    /// Make requests with `MakeShared`; `Send` throws for one that no handle owns.
    explicit HttpRequest(Uri address, EHttpMethod method = EHttpMethod::Get);

    HttpHeaders Headers;
    std::optional<std::string> Body;
    /// Whatever the sender wants to find again.
    std::any Tag;

    /// In place of the client's two time-outs.
    std::optional<TimeSpan> Timeout;

    /// When set, a successful answer's body comes through `TakeFragments` in pieces of at most this many bytes, the
    /// completion callbacks also run for every batch of them, and the time-out counts from the last bytes received.
    std::optional<int> MaxFragmentSize;
    /// For a stream that may stay silent for ever: once it is answered it neither times out nor counts as pending work.
    bool IsEndless = false;

    /// Run in order within every `Send`; they may still change the headers.
    std::vector<Callback> BeforeHeaders;
    /// Run in order when a send has ended, however it ended.
    std::vector<Callback> Completed;
    /// Bytes received so far, and the announced length or 0.
    std::function<void(std::int64_t downloaded, std::int64_t length)> OnProgress;

    /// Appends a field to a URL-encoded form body.
    void AddFormField(std::string_view name, std::string_view value);

    /// Forgets the last answer and starts at `Address`. Throws `InvalidOperationError` while the request runs.
    void Send();
    /// Ends a running request as `Aborted`; the completion callbacks run within the call.
    void Abort();

    EHttpMethod Method() const { return _Method; }
    const Uri& Address() const { return _Address; }
    /// Where the redirects have led, with the fragment of the last "Location".
    const Uri& CurrentUri() const { return _CurrentUri; }

    EHttpState State() const { return _State; }
    bool IsRunning() const { return _State == EHttpState::Queued || _State == EHttpState::Processing; }
    bool IsTimedOut() const { return _State == EHttpState::ConnectionTimedOut || _State == EHttpState::TimedOut; }

    /// Whether the present or last send got as far as writing its headers.
    bool WasConnected() const { return _WasConnected; }

    /// The answer when `Finished` or while it streams in; otherwise none.
    std::shared_ptr<const HttpResponse> Response() const { return _Response; }
    /// An `HttpError` or `SocketError` in the state `Error`; otherwise none.
    const std::exception_ptr& Exception() const { return _Exception; }
    /// Body bytes received by the present or last send.
    std::int64_t Downloaded() const { return _Downloaded; }

    /// The fragments that arrived since the last call.
    std::vector<std::string> TakeFragments();

private:
    friend class HttpClient;

    void StartTransfer(EHttpMethod method);
    void Update();
    void Receive(HttpProgress& progress);
    void FollowRedirect(int status, const std::string& location);
    void CheckTimeout();
    void Fail(std::exception_ptr exception);
    void End(EHttpState state);
    void Notify(const std::vector<Callback>& callbacks);
    bool IsStreaming() const;

    EHttpMethod _Method;
    Uri _Address;
    Uri _CurrentUri;
    EHttpState _State = EHttpState::Initial;
    std::shared_ptr<HttpTransfer> _Transfer;
    std::shared_ptr<HttpResponse> _Response;
    std::exception_ptr _Exception;
    std::vector<std::string> _Fragments;
    std::int64_t _Downloaded = 0;
    int _Redirects = 0;
    bool _WasConnected = false;
    /// Real time from which the running time-out counts.
    TimeSpan _WaitingSince;
};

} // namespace Engine
