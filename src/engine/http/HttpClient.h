#pragma once

#include "engine/time/TimeSpan.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class HttpRequest;

/// What all requests share. Certificates and host names are always verified; no setting turns that off.
struct HttpSettings {
    /// How long after its send a request may still be unconnected.
    TimeSpan ConnectTimeout{0, 0, 20};
    /// How long after its send a request may still be unanswered.
    TimeSpan RequestTimeout{0, 1, 0};
    /// An open connection that was unused for longer is not used again.
    TimeSpan MaxConnectionIdleTime{0, 0, 20};
    /// Whether requests sent from now on leave their connection open.
    bool KeepAlive = true;
    /// The longest answer body, in bytes, that a request keeps; one that grows past it ends the request as `Error`.
    /// Bodies taken in fragments (`HttpRequest::MaxFragmentSize`) are bounded by whoever takes them.
    std::int64_t MaxBodySize = std::int64_t{64} << 20;
    /// Sends small packets at once.
    bool MinimizeTcpLatency = false;
    /// "http://host:port", or empty for direct connections.
    std::string Proxy;
    /// A PEM file of authorities to trust in place of the system's.
    std::string CertificateAuthorities;
};

/// Runs the requests. Sockets are served by a thread of its own; everything here is for the main thread unless it says
/// otherwise. Time-outs follow `Clock`, so a driven clock drives them.
class HttpClient {
public:
    HttpClient() = delete;

    static HttpSettings& Settings();

    /// Requests sent from now on carry none of the cookies received so far.
    static void ClearCookies();

    /// Hands the requests what has arrived, ends the overdue ones and runs their callbacks. The frame loop calls it.
    static void Update();

    /// `hook` runs in `Quit`. Returning false keeps the running requests alive, so that they still go out.
    static void SetBeforeQuit(std::function<bool()> hook);
    /// Aborts every request, unless the hook objects. The engine calls it when the application quits.
    static void Quit();

    /// Stops counting the exchange on that local port as `PendingWork`. A server in this process that means to leave it
    /// unanswered says so, from any thread, or a run that settles between frames would never reach the time-out.
    static void StopAwaiting(int localPort);
    /// Blocks until an exchange has ended or an endless stream has brought bytes: the way to wait for what does not
    /// count as pending work.
    static bool WaitForNews(std::chrono::milliseconds timeout);

private:
    friend class HttpRequest;

    static void Adopt(std::shared_ptr<HttpRequest> request);
};

} // namespace Engine
