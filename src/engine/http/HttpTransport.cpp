/*
 * Runs the HTTP transfers on one socket thread with libcurl's multi interface. Other threads leave
 * orders in `_Orders` and wake the thread, which turns a transfer into a `Connection`, lets
 * libcurl work and gathers the finished ones. The connection's callbacks assemble the head and
 * body and pass them through `Report` into the transfer's `Progress`, from where `TakeProgress`
 * fetches them. `_Mutex` guards the orders and what both sides touch in a transfer; apart from
 * wake-up calls, the libcurl handles and `_Connections` belong to the socket thread until it is
 * joined.
 */
#include "engine/http/HttpTransport.h"

namespace Engine {
namespace {

constexpr int PollMilliseconds = 1000;
/// How long the last requests may take to go out when the process ends.
constexpr std::chrono::milliseconds LingerAtExit{1000};

// Separates a peer that was not reached or a broken connection from the rest, such as a refused
// certificate, which becomes a plain `HttpError`.
bool IsSocketFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

std::exception_ptr FailureOf(CURLcode code) {
    const char* text = curl_easy_strerror(code);
    return IsSocketFailure(code) ? std::make_exception_ptr(SocketError(text))
                                 : std::make_exception_ptr(HttpError(text));
}

/// Not through the enum's name table: this thread still works while the process destroys its statics.
const char* WireName(EHttpMethod method) {
    // In the order of `EHttpMethod`, which serves as the index: `Post` is 2 and gives "POST".
    constexpr std::array names{"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH", "MERGE"};
    return names.at(ToInt(method));
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// What follows the first `separator`, trimmed.
std::string_view After(std::string_view text, char separator) {
    const auto position = text.find(separator);
    return position == std::string_view::npos ? std::string_view() : Trimmed(text.substr(position + 1));
}

} // namespace

bool IsRedirect(const HttpResponse& response) {
    constexpr std::array statuses{301, 302, 303, 307, 308};
    return std::ranges::count(statuses, response.StatusCode) > 0 && response.Headers.Contains("Location");
}

/// A running transfer as the socket thread sees it.
class HttpTransport::Connection {
public:
    // Runs under `_Mutex` in `TakeOrders`, so nothing here may call `Report`; the callbacks fire
    // later, from `curl_multi_perform`.
    Connection(HttpTransport& transport, std::shared_ptr<HttpTransfer> transfer)
        : Transfer(std::move(transfer)), _Transport(transport) {
        SetUpRoute();
        SetUpMessage();
        SetUpCallbacks();
        curl_multi_add_handle(_Transport._Multi, Handle);
    }

    ~Connection() {
        // The handle leaves the multi handle before it is destroyed, and the header list goes last
        // because the handle refers to it without a copy.
        curl_multi_remove_handle(_Transport._Multi, Handle);
        curl_easy_cleanup(Handle);
        curl_slist_free_all(_HeaderLines);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Finish(CURLcode code) {
        // An answer that is complete with its head stands even if what follows it breaks.
        const bool isAnswered = _IsHeadHeldBack || (code == CURLE_OK && _HasHead);
        // One report for everything, so the main thread never sees the end without the failure or
        // held-back head that belongs to it.
        _Transport.Report(*Transfer, [&] {
            if (_IsHeadHeldBack) {
                Transfer->Progress.Head = std::move(_Head);
            }
            // `_Failure` goes first, as the library would only report a write error. A 102 also
            // ends with such an error, yet counts as answered. `CURLE_OK` without a head becomes
            // `CURLE_GOT_NOTHING`.
            Transfer->Progress.Failure = _Failure     ? _Failure
                                         : isAnswered ? nullptr
                                                      : FailureOf(code == CURLE_OK ? CURLE_GOT_NOTHING : code);
            Transfer->Progress.IsOver = true;
            Transfer->Work.End();
        });
    }

    const std::shared_ptr<HttpTransfer> Transfer;
    CURL* const Handle = curl_easy_init();

private:
    void SetUpRoute() {
        const HttpSettings& settings = Transfer->Settings;
        const Uri& address = Transfer->Address;
        curl_easy_setopt(Handle, CURLOPT_URL, (address.WithoutQueryAndFragment() + address.Query()).c_str());
        curl_easy_setopt(Handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(Handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        curl_easy_setopt(Handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(Handle, CURLOPT_PROXY, settings.Proxy.c_str());
        curl_easy_setopt(Handle, CURLOPT_NOPROXY, "");
        // Otherwise the proxy's own answer to CONNECT would reach `OnHeaderLine` and be taken for
        // the server's head.
        curl_easy_setopt(Handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(Handle, CURLOPT_TCP_NODELAY, long{settings.MinimizeTcpLatency});
        curl_easy_setopt(Handle, CURLOPT_FORBID_REUSE, long{!settings.KeepAlive});
        curl_easy_setopt(Handle, CURLOPT_MAXAGE_CONN, static_cast<long>(settings.MaxConnectionIdleTime.TotalSeconds()));
        curl_easy_setopt(Handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(Handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.CertificateAuthorities.empty()) {
            curl_easy_setopt(Handle, CURLOPT_CAINFO, settings.CertificateAuthorities.c_str());
        }
    }

    void SetUpMessage() {
        if (Transfer->Body) {
            // The explicit size lets the body hold zero bytes. The library keeps only the pointer,
            // so `Transfer->Body` must stay unchanged while the connection lives.
            curl_easy_setopt(Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Transfer->Body->size()));
            curl_easy_setopt(Handle, CURLOPT_POSTFIELDS, Transfer->Body->data());
        }
        if (Transfer->Method == EHttpMethod::Head) {
            curl_easy_setopt(Handle, CURLOPT_NOBODY, 1L);
        }
        curl_easy_setopt(Handle, CURLOPT_CUSTOMREQUEST, WireName(Transfer->Method));

        // A name without a value keeps the library from adding that header by itself.
        AddHeaderLine("Expect:");
        if (!Transfer->Headers.Contains("Content-Type")) {
            AddHeaderLine("Content-Type:");
        }
        if (!Transfer->Settings.KeepAlive) {
            AddHeaderLine("Connection: close");
        }
        for (const auto& [name, value] : Transfer->Headers) {
            AddHeaderLine(name + ": " + value);
        }
        curl_easy_setopt(Handle, CURLOPT_HTTPHEADER, _HeaderLines);
        curl_easy_setopt(Handle, CURLOPT_SHARE, _Transport._Cookies);
        curl_easy_setopt(Handle, CURLOPT_COOKIEFILE, "");
    }

    void AddHeaderLine(const std::string& line) { _HeaderLines = curl_slist_append(_HeaderLines, line.c_str()); }

    void SetUpCallbacks() {
        const curl_prereq_callback connected = [](void* self, char*, char*, int, int localPort) {
            static_cast<Connection*>(self)->OnConnected(localPort);
            return CURL_PREREQFUNC_OK;
        };
        // A count other than `size` makes the library end the transfer. Trimming turns the blank
        // line that closes a head into empty text.
        const curl_write_callback header = [](char* data, std::size_t, std::size_t size, void* self) {
            return static_cast<Connection*>(self)->OnHeaderLine(Trimmed({data, size})) ? size : 0;
        };
        const curl_write_callback body = [](char* data, std::size_t, std::size_t size, void* self) {
            return static_cast<Connection*>(self)->OnBytes({data, size}) ? size : 0;
        };
        curl_easy_setopt(Handle, CURLOPT_PREREQFUNCTION, connected);
        curl_easy_setopt(Handle, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(Handle, CURLOPT_HEADERFUNCTION, header);
        curl_easy_setopt(Handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, body);
        curl_easy_setopt(Handle, CURLOPT_WRITEDATA, this);
    }

    void OnConnected(int localPort) {
        _Transport.Report(*Transfer, [&] {
            Transfer->Progress.IsConnected = true;
            Transfer->LocalPort = localPort;
        });
    }

    /// False ends the transfer.
    bool OnHeaderLine(std::string_view line) {
        // Trailer fields after a chunked body also arrive here and are ignored.
        if (_HasHead) {
            return true;
        }
        if (line.empty()) {
            return OnHeadComplete();
        }
        // A new status line starts over, which drops the fields of an earlier 1xx answer.
        // "HTTP/1.1 404 Not Found" gives the code 404 and the message "Not Found".
        if (line.starts_with("HTTP/")) {
            const std::string status(After(line, ' '));
            _Head = {};
            _Head.StatusCode = std::atoi(status.c_str());
            _Head.Message = After(status, ' ');
        } else if (line.find_first_of("\r\n") == std::string_view::npos) {
            // Splits at the first colon, so a value may hold more of them. Lines with an inner
            // break never get here, because `Add` would throw through the library's C code.
            _Head.Headers.Add(std::string(line.substr(0, line.find(':'))), std::string(After(line, ':')));
        }
        return true;
    }

    bool OnHeadComplete() {
        // The game server uses 102 as a final answer; any other 1xx only announces the real one.
        const bool isProcessing = _Head.StatusCode == HttpStatus::Processing;
        if (_Head.StatusCode < HttpStatus::Ok && !isProcessing) {
            return true;
        }
        _HasHead = true;
        _IsHeadHeldBack = isProcessing || IsRedirect(_Head);
        // Worked out before `_Head` is moved away below; an error answer to a streaming request is
        // bounded too, since the request collects that body whole.
        _IsBodyBounded = !(Transfer->IsStreamed && _Head.IsSuccess());
        if (_IsHeadHeldBack) {
            // A 102 ends the transfer at once; a redirect runs on to its end while `OnBytes` drops
            // its body.
            return !isProcessing;
        }
        _Transport.Report(*Transfer, [&] {
            if (Transfer->IsEndless && _Head.IsSuccess()) {
                Transfer->Work.End();
            }
            Transfer->Progress.Head = std::move(_Head);
        });
        return true;
    }

    /// False ends the transfer.
    bool OnBytes(std::string_view bytes) {
        if (!_HasHead || _IsHeadHeldBack) {
            return true;
        }
        _BodySize += std::ssize(bytes);
        if (_IsBodyBounded && _BodySize > Transfer->Settings.MaxBodySize) {
            _Failure = std::make_exception_ptr(
                HttpError("The answer's body grew past " + std::to_string(Transfer->Settings.MaxBodySize) + " bytes."));
            return false;
        }
        _Transport.Report(*Transfer, [&] { Transfer->Progress.Bytes += bytes; });
        return true;
    }

    HttpTransport& _Transport;
    curl_slist* _HeaderLines = nullptr;
    HttpResponse _Head;
    bool _HasHead = false;
    /// The body does not matter, so the head is reported together with the end.
    bool _IsHeadHeldBack = false;
    bool _IsBodyBounded = true;
    std::int64_t _BodySize = 0;
    /// Why the transfer was ended here, in place of what the library reports.
    std::exception_ptr _Failure;
};

HttpTransport& HttpTransport::Instance() {
    static HttpTransport transport;
    return transport;
}

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _Multi = curl_multi_init();
    _Cookies = curl_share_init();
    // No lock callbacks are set, so handles that use the share must stay on one thread.
    curl_share_setopt(_Cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    // The thread starts last, because `Run` uses the handles made above.
    _Thread = std::thread(&HttpTransport::Run, this);
}

HttpTransport::~HttpTransport() {
    {
        std::unique_lock lock(_Mutex);
        // Waits for transfers that still count as pending work; an expired one, a cancelled one or
        // an answered endless stream does not hold up the exit.
        _NewsArrived.wait_for(lock, LingerAtExit, [&] {
            return std::ranges::none_of(_Transfers, [](const auto& weak) {
                const auto transfer = weak.lock();
                return transfer && transfer->Work;
            });
        });
        _IsStopping = true;
    }
    curl_multi_wakeup(_Multi);
    _Thread.join();
    // Connections go first, since their destructors still need `_Multi`; the share can only be
    // freed once no handle uses it.
    _Connections.clear();
    curl_multi_cleanup(_Multi);
    curl_share_cleanup(_Cookies);
    curl_global_cleanup();
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(_Mutex);
    // Begun before the order is queued and under the lock, so that the count cannot miss a
    // transfer that ends quickly.
    transfer->Work = PendingWork::Begin();
    std::erase_if(_Transfers, [](const auto& known) { return known.expired(); });
    _Transfers.push_back(transfer);
    _Orders.push_back(std::move(transfer));
    curl_multi_wakeup(_Multi);
}

void HttpTransport::Cancel(HttpTransfer& transfer) {
    const std::scoped_lock lock(_Mutex);
    // From here on `Report` discards what still arrives; the connection itself is closed by the
    // next `TakeOrders`.
    transfer.IsCancelled = true;
    transfer.Progress = {};
    transfer.Work.End();
    curl_multi_wakeup(_Multi);
}

HttpProgress HttpTransport::TakeProgress(HttpTransfer& transfer) {
    const std::scoped_lock lock(_Mutex);
    return std::exchange(transfer.Progress, {});
}

void HttpTransport::ClearCookies() {
    const std::scoped_lock lock(_Mutex);
    // An empty order means clearing the cookies. Its place in the queue puts it before transfers
    // started later.
    _Orders.emplace_back();
    curl_multi_wakeup(_Multi);
}

void HttpTransport::StopAwaiting(int localPort) {
    const std::scoped_lock lock(_Mutex);
    for (const auto& weak : _Transfers) {
        if (const auto transfer = weak.lock(); transfer && transfer->LocalPort == localPort) {
            // `End` may reach the same work again from `Finish` or `Cancel`, so it has to bear
            // repeated calls.
            transfer->Work.End();
        }
    }
}

bool HttpTransport::WaitForNews(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_Mutex);
    // The condition is tested before sleeping, so news not yet taken returns true at once; a
    // time-out returns false.
    return _NewsArrived.wait_for(lock, timeout, [&] {
        return std::ranges::any_of(_Transfers, [](const auto& weak) {
            const auto transfer = weak.lock();
            return transfer &&
                   (transfer->Progress.IsOver || (transfer->IsEndless && !transfer->Progress.Bytes.empty()));
        });
    });
}

void HttpTransport::Run() {
    while (TakeOrders()) {
        int running = 0;
        curl_multi_perform(_Multi, &running);
        CollectFinished();
        // A wake-up sent before this call is not lost; the poll then returns at once.
        curl_multi_poll(_Multi, nullptr, 0, PollMilliseconds, nullptr);
    }
}

bool HttpTransport::TakeOrders() {
    // Declared before the lock and so destroyed after it, which closes the connections outside the
    // lock.
    std::vector<std::unique_ptr<Connection>> cancelled;
    const std::scoped_lock lock(_Mutex);
    for (auto& transfer : std::exchange(_Orders, {})) {
        if (transfer) {
            _Connections.push_back(std::make_unique<Connection>(*this, std::move(transfer)));
        } else {
            EmptyCookieStore();
        }
    }
    // Closing can block on a name look-up, so it happens after the lock is released.
    for (auto& connection : _Connections) {
        if (connection->Transfer->IsCancelled) {
            cancelled.push_back(std::move(connection));
        }
    }
    std::erase(_Connections, nullptr);
    return !_IsStopping;
}

void HttpTransport::CollectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_Multi, &remaining)) {
        // Always found, since each handle in `_Multi` belongs to an entry here. `Finish` comes
        // before the erase, which destroys the handle.
        const auto finished = std::ranges::find(_Connections, message->easy_handle, &Connection::Handle);
        (*finished)->Finish(message->data.result);
        _Connections.erase(finished);
    }
}

void HttpTransport::EmptyCookieStore() {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_SHARE, _Cookies);
    curl_easy_setopt(handle, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(handle);
}

void HttpTransport::Report(HttpTransfer& transfer, const std::function<void()>& change) {
    const std::scoped_lock lock(_Mutex);
    // Tested under the lock that `Cancel` takes, so no report changes a transfer after its
    // cancellation. `change` must not take the lock itself.
    if (!transfer.IsCancelled) {
        change();
        _NewsArrived.notify_all();
    }
}

} // namespace Engine
