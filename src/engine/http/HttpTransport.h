#pragma once

// Private to engine/http.

#include "engine/http/HttpClient.h"
#include "engine/http/HttpMessage.h"
#include "engine/http/Uri.h"
#include "engine/threading/PendingWork.h"

#include <condition_variable>
#include <curl/curl.h>
#include <thread>

namespace Engine {

/// What has happened to a transfer since the main thread last looked.
struct HttpProgress {
    bool IsConnected = false;
    /// Status and headers; reported once, and before any bytes.
    std::optional<HttpResponse> Head;
    std::string Bytes;
    bool IsOver = false;
    std::exception_ptr Failure;
};

/// One exchange with one address. A request makes a new one for every send and every redirect.
struct HttpTransfer {
    // Fixed before the start.
    Uri Address;
    EHttpMethod Method;
    HttpHeaders Headers;
    std::optional<std::string> Body;
    bool IsEndless;
    /// A successful answer's body goes to fragments, so its size is not bounded here.
    bool IsStreamed;
    HttpSettings Settings;

    // Guarded by the transport's mutex.
    HttpProgress Progress{};
    PendingWork Work{};
    int LocalPort = 0;
    bool IsCancelled = false;
};

bool IsRedirect(const HttpResponse& response);

/// The thread that drives all sockets. It knows nothing of time-outs or redirects and calls no one back.
class HttpTransport {
public:
    static HttpTransport& Instance();
    ~HttpTransport();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    /// Harmless for a transfer that is over.
    void Cancel(HttpTransfer& transfer);
    HttpProgress TakeProgress(HttpTransfer& transfer);

    void ClearCookies();
    void StopAwaiting(int localPort);
    bool WaitForNews(std::chrono::milliseconds timeout);

private:
    class Connection;

    HttpTransport();
    void Run();
    bool TakeOrders();
    void CollectFinished();
    void EmptyCookieStore();

    /// Changes a transfer's guarded members and wakes whoever waits for news.
    void Report(HttpTransfer& transfer, const std::function<void()>& change);

    // Used by the thread alone, but for waking it.
    CURLM* _Multi;
    CURLSH* _Cookies;
    std::vector<std::unique_ptr<Connection>> _Connections;

    std::mutex _Mutex;
    std::condition_variable _NewsArrived;
    /// Transfers to start, in order. An empty entry clears the cookies at that point.
    std::vector<std::shared_ptr<HttpTransfer>> _Orders;
    std::vector<std::weak_ptr<HttpTransfer>> _Transfers;
    bool _IsStopping = false;

    std::thread _Thread;
};

} // namespace Engine
