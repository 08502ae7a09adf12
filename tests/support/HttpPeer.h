#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The key and certificate, in PEM, with which a TLS peer speaks.
struct TlsIdentity {
    std::string CertificatePem;
    std::string PrivateKeyPem;
};

/// A server of the test's own making on a loopback port, which answers each connection's one request on a thread of
/// that connection and then closes it.
class HttpPeer {
public:
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    /// A request as the peer has read it.
    struct Request {
        std::string Method;
        /// As sent: the path and query, or the whole URL when the peer is asked as a proxy.
        std::string Target;
        HeaderList Headers;
        std::string Body;
        int RemotePort = 0;

        /// The value of the first header of that name, whatever its case, or "" when there is none.
        std::string Header(std::string_view name) const;
    };

    /// Sends the pieces of a chunked body, each as a chunk of its own at once.
    class ChunkWriter {
    public:
        virtual ~ChunkWriter() = default;
        /// False once the connection is broken.
        virtual bool Write(std::string_view piece) = 0;
    };

    /// Writes the body through the writer; true then ends it, false breaks the connection off without its end.
    using ChunkSource = std::function<bool(ChunkWriter&)>;

    /// The answer that a handler fills in; it starts as 200 with no headers and no body.
    struct Response {
        int Status = 200;
        HeaderList Headers;
        std::string Body;
        /// When set, the body is sent chunked from it instead of `Body`.
        ChunkSource Chunks;

        void SetHeader(std::string name, std::string value);
        void SetContent(std::string body, std::string type);
        void SetChunks(std::string type, ChunkSource chunks);
        void Redirect(std::string location, int status = 302);
    };

    using Handler = std::function<void(const Request&, Response&)>;

    /// The handlers by method and path; a path is a regular expression that the whole of the target's path, before
    /// any query, matches. A request that none takes is answered 404. They are all added before the peer starts.
    class Routes {
    public:
        void Get(std::string path, Handler handler) { Add("GET", std::move(path), std::move(handler)); }
        void Post(std::string path, Handler handler) { Add("POST", std::move(path), std::move(handler)); }
        void Put(std::string path, Handler handler) { Add("PUT", std::move(path), std::move(handler)); }

        /// The handler of the first route that takes the request, or nullptr.
        const Handler* Find(std::string_view method, std::string_view target) const;

    private:
        struct Route {
            std::string Method;
            std::string Path;
            Handler Serve;
        };

        void Add(std::string method, std::string path, Handler handler) {
            _Routes.push_back({std::move(method), std::move(path), std::move(handler)});
        }

        std::vector<Route> _Routes;
    };

    /// Listens at once on a free port of 127.0.0.1, in plain HTTP or, given an identity, in TLS.
    explicit HttpPeer(std::optional<TlsIdentity> identity = std::nullopt);
    /// Stops listening, breaks off the connections still open and waits for their threads.
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    /// The routes, which are all added before `Start`.
    Routes* operator->() { return &_Routes; }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const;

    /// Begins to serve; the connections made before wait for it.
    void Start();

private:
    class Listener;

    Routes _Routes;
    std::unique_ptr<Listener> _Listener;
};

/// The identity of a TLS server whose certificate names "localhost" and is signed by itself. The certificate is written
/// to `pemFile`.
TlsIdentity SelfSignedServer(const std::filesystem::path& pemFile);

} // namespace Engine
