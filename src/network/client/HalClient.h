#pragma once

#include "engine/scene/Frame.h"
#include "network/auth/AuthenticationHandler.h"
#include "network/client/NetworkUtils.h"
#include "network/client/TimeSynchronizer.h"
#include "network/errors/ErrorResponse.h"
#include "network/rest/JsonBody.h"
#include "network/rest/RequestParameter.h"
#include "network/rest/RestResponse.h"

namespace Vantreel {

class ResponseWorker;
struct RestCall;

/// The one client of the game server: it signs in, sends one ordinary request at a time, reads the answers on a worker
/// thread, retries, and calls back on the main thread. The game reaches it through `Request` and `Session`.
class HalClient final : public Trackable, public std::enable_shared_from_this<HalClient> {
public:
    /// How far the sign-in has come.
    ENUM(EState, None, Busy, Succeeded, Failed);

    using ProgressCallback = Callback<void(std::int64_t downloaded, std::int64_t length)>;

    static constexpr int TimeOutInMs = 10'000;
    static constexpr int ConnectTimeOutInMs = 2'000;

    /// Creates and initialises the client on first use, which starts its sign-in.
    static HalClient& Instance();
    static bool IsInstantiated() { return static_cast<bool>(_Instance); }
    /// Requests that are still open never call back.
    static void Destroy();

    /// Use `Instance`.
    HalClient();
    ~HalClient() override;

    /// Takes the selected server's address and signs in anew.
    void Init();

    EState State() const { return _State; }
    /// The last sign-in that ended has succeeded.
    bool IsInitialized() const { return _IsInitialized; }
    bool IsAuthenticated() const;
    bool IsDebugActive() const { return _IsDebugActive; }
    /// An ordinary request is in flight or waits.
    bool IsRequestQueueBusy() const { return _IsRequestQueueBusy; }

    /// Answers that arrive once this is set are dropped.
    std::atomic<bool> IsAppQuitting = false;

    const Uri& BaseUri() const { return _BaseUri.value(); }
    std::string ServiceUrl() const { return BaseUri().ToString(); }

    DateTime ServerTime() const;
    /// The server's time while an initialised client exists, and the device's otherwise. Safe on any thread.
    static DateTime BestKnownTime();

    Ref<AuthenticationHandler> Authenticator() const { return _AuthenticationHandler.get(); }
    /// Empty unless the sign-in has succeeded.
    std::string AccountId() const;
    /// The same for whichever client signed in last, on any thread: the reader of an answer checks it there.
    static std::string SignedInAccountId();
    void ResetAuthentication();
    /// Waits, without a time limit, until the sign-in has ended, and calls one of the two.
    Routine WaitForAuthentication(Callback<void()> onSuccess, ErrorResponseCallback onError);

    /// Sets both the connect and the request time-out.
    void SetRequestTimeOut(int requestTimeOutInMs);
    float GetConnectionTimeOutInSec() const;
    float GetRequestTimeOutInSec() const;

    /// For requests made from now on.
    void RequestMaxRetries(int requestMaxRetryAttempts) { _MaxRetryAttempts = requestMaxRetryAttempts; }
    int MaxRetryAttempts() const { return _MaxRetryAttempts; }

    /// Sends every waiting request at once, before the process is suspended or ends.
    void ProcessAllQueuedEvents();
    /// The function runs when the application quits, after the waiting requests have gone out. See
    /// `HttpClient::SetBeforeQuit` for its result.
    void SetBeforeApplicationQuit(Callback<bool()> onBeforeApplicationQuit);

    /// Queues a request for a path below `baseUri` and reads its answer as a `T`. Throws, before anything is queued,
    /// when the address cannot be built or the body cannot be written.
    template <class T>
    Shared<RestResponse<T>> Send(EHttpMethod method, const Uri& baseUri, const std::string& resourcePath,
                                 ResponseCallback<T> onSuccess = {}, ErrorResponseCallback onError = {},
                                 const JsonBody& jsonBody = {}, const RequestParameters& parameters = {},
                                 bool checkBalancingVersion = true) {
        return SendTo(ResponseTarget::For<T>(std::move(onSuccess), std::move(onError)), method, baseUri, resourcePath,
                      jsonBody, parameters, checkBalancingVersion)
            .template Cast<RestResponse<T>>();
    }

    /// The same below the game server's address.
    template <class T>
    Shared<RestResponse<T>> Send(EHttpMethod method, const std::string& resourcePath,
                                 ResponseCallback<T> onSuccess = {}, ErrorResponseCallback onError = {},
                                 const JsonBody& jsonBody = {}, const RequestParameters& parameters = {},
                                 bool checkBalancingVersion = true) {
        return Send<T>(method, BaseUri(), resourcePath, std::move(onSuccess), std::move(onError), jsonBody, parameters,
                       checkBalancingVersion);
    }

    /// The same for a link from an answer. The link's query is not carried over.
    template <class T>
    Shared<RestResponse<T>> Send(EHttpMethod method, const Uri& absoluteUri, ResponseCallback<T> onSuccess = {},
                                 ErrorResponseCallback onError = {}, const JsonBody& jsonBody = {},
                                 const RequestParameters& parameters = {}, bool checkBalancingVersion = true) {
        return Send<T>(method, Uri(absoluteUri.Origin()), absoluteUri.AbsolutePath(), std::move(onSuccess),
                       std::move(onError), jsonBody, parameters, checkBalancingVersion);
    }

    /// Reads the answer as a `Resource`.
    Shared<RestResponse<>> Send(EHttpMethod method, const std::string& resourcePath, ResponseCallback<> onSuccess = {},
                                ErrorResponseCallback onError = {}, const JsonBody& jsonBody = {},
                                const RequestParameters& parameters = {}, bool checkBalancingVersion = true);

    /// What all forms of `Send` come down to.
    Shared<RestResponse<>> SendTo(const ResponseTarget& target, EHttpMethod method, const Uri& baseUri,
                                  const std::string& resourcePath, const JsonBody& jsonBody,
                                  const RequestParameters& parameters, bool checkBalancingVersion);

    /// Counts a retry and resends after the back-off or, with no retry left, ends the call.
    void RetryRequest(const Shared<RestCall>& call);
    /// Fails a call that the connection-loss handler will not resend, and frees its place in the send queue.
    void Abandon(const Shared<RestCall>& call);

    // Downloads go out at once, beside the send queue, and are never retried.

    /// Appends the resource to `destination`. A failed download leaves the file as it was.
    Shared<RestResponse<>> DownloadFile(const std::string& resourcePath, const std::filesystem::path& destination,
                                        int maxStreamFragmantSizeInByte, ProgressCallback onDownloadProgress,
                                        ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                                        const RequestParameters& parameters = {});

    /// Fetches the chunk at `offset`. When all of it has come with a 2xx status it joins `downloadedFiles` and the
    /// handle succeeds; otherwise nothing is kept and the handle fails. Offset 0 starts the file anew. A chunk that
    /// brings more than `maxBytes` is cut off there and fails.
    Shared<RestResponse<>> DownLoadFilePartially(const std::string& resourcePath, std::int64_t offset,
                                                 int maxStreamFragmantSizeInByte, ProgressCallback onDownloadProgress,
                                                 std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

    /// The fragments of the chunk downloads, by resource path.
    std::map<std::string, std::vector<std::string>> downloadedFiles;

private:
    struct FileDownload;

    static constexpr int DefaultMaxRetryAttempts = 2;

    static void ProbeProtocol();
    static void AwaitWorker();
    void OnAuthenticationSucceded(const AuthenticationHandler::AuthenticationSuccededSignal& signal);
    void OnAuthenticationFailed(const AuthenticationHandler::AuthenticationFailedSignal& signal);
    void StopListeningToAuthentication();
    void PublishServerTime() const;

    void SendRequestAsync(const Shared<RestCall>& call);
    void Authorize(HttpRequest& request) const;
    void SendOrEnqueue(const Shared<HttpRequest>& request);
    void ProcessNextQueuedRequest();
    /// Moves the queue on after the answer to `answered`, unless another queued request holds the slot or the slot has
    /// changed hands since `slotHolder` held it.
    void MoveQueueOnAfter(const Shared<HttpRequest>& answered, const Shared<HttpRequest>& slotHolder);

    void OnRequestCompleted(const Shared<RestCall>& call);
    void ResponseHandlerAsync(const Shared<RestCall>& call, const std::exception_ptr& readFailure);
    void HandleOutcome(const Shared<RestCall>& call, ResponseResult result, const std::exception_ptr& readFailure);
    void RetryOrHandOver(const Shared<RestCall>& call);
    static bool ConnectionLostHandlerUpdate(const Shared<RestCall>& call);
    void Succeed(const Shared<RestCall>& call);
    void Fail(const Shared<RestCall>& call, const Shared<ErrorResponse>& error);
    Shared<ErrorResponse> ErrorOf(const Shared<RestResponse<>>& response) const;
    Shared<ErrorResponse> Transform(const Shared<RestResponse<>>& response) const;

    Shared<RestCall> PrepareDownload(const std::string& path, const RequestParameters& parameters, int fragmentSize,
                                     ProgressCallback onProgress, std::function<void(const Shared<RestCall>&)> onNews);
    void OnFileNews(const Shared<RestCall>& call, const FileDownload& download);
    void OnChunkNews(const Shared<RestCall>& call, const std::string& resourcePath, std::int64_t maxBytes);

    static inline Shared<HalClient> _Instance;
    static inline std::atomic<TimeSpan> _PublishedTimeOffset;
    static const FrameService _WorkerService;

    EState _State = EState::None;
    bool _IsInitialized = false;
    bool _IsDebugActive = false;
    int _MaxRetryAttempts = DefaultMaxRetryAttempts;
    std::optional<Uri> _BaseUri;
    TimeSynchronizer _TimeSynchronizer;
    std::unique_ptr<AuthenticationHandler> _AuthenticationHandler;
    Shared<ErrorResponse> _AuthenticationError;

    /// Owns every call until its outcome; requests and timers hold calls weakly or briefly.
    std::vector<Shared<RestCall>> _OpenCalls;
    std::deque<Shared<HttpRequest>> _RequestQueue;
    Shared<HttpRequest> _CurrentPendingRequest;
    bool _IsRequestQueueBusy = false;

    /// Last, so that its thread has ended before anything else goes.
    std::unique_ptr<ResponseWorker> _ResponseWorker;
};

} // namespace Vantreel
