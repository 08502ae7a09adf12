/*
 * Runs a small HTTP or HTTPS server on the loopback address for tests to talk to. One thread
 * accepts connections and hands each to a thread of its own, which reads a single request, finds
 * its route, runs the handler and writes the answer, whole or in chunks. Plain and encrypted
 * connections share that path through templates on the stream type. The mutex guards the open
 * descriptors and not the routes, so routes have to be added before `Start`.
 */
#include "support/HttpPeer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <openssl/pem.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <regex>
#include <thread>

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr int InternalError = 500;
constexpr int NotFound = 404;

bool IsSameName(std::string_view left, std::string_view right) {
    // `std::tolower` is undefined for negative values, which a plain char may hold, hence the
    // cast.
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(left, right, [&](char a, char b) { return lower(a) == lower(b); });
}

HttpPeer::Request ToRequest(const http::request<http::string_body>& message, int remotePort) {
    HttpPeer::Request request{.Method = std::string(message.method_string()),
                              .Target = std::string(message.target()),
                              .Body = message.body(),
                              .RemotePort = remotePort};
    for (const auto& field : message) {
        // A header that occurs twice gives two entries. `name_string` also keeps names for which
        // the library has no constant.
        request.Headers.emplace_back(field.name_string(), field.value());
    }
    return request;
}

// Without a matching route the answer is 404. When a handler throws, the response is replaced as a
// whole, so the headers and body that it had already set are dropped and only a 500 remains.
HttpPeer::Response Answer(const HttpPeer::Routes& routes, const HttpPeer::Request& request) {
    HttpPeer::Response response;
    const HttpPeer::Handler* handler = routes.Find(request.Method, request.Target);
    if (!handler) {
        response.Status = NotFound;
        return response;
    }
    try {
        (*handler)(request, response);
    } catch (const std::exception&) {
        // A handler's failure is the test's to see in what the client got, not a reason to end the test's process.
        response = {.Status = InternalError};
    }
    return response;
}

/// Writes each piece of a body as a chunk of its own to one connection.
template <class Stream>
class StreamChunkWriter final : public HttpPeer::ChunkWriter {
public:
    explicit StreamChunkWriter(Stream& stream) : _Stream(stream) {}

    // False means that the connection failed, so that a chunk source can stop producing.
    bool Write(std::string_view piece) override {
        // An empty chunk would be the body's end.
        if (piece.empty()) {
            return true;
        }
        ErrorCode error;
        // Each chunk is preceded by its length in hexadecimal: a piece of 26 bytes goes out behind
        // the line "1a".
        asio::write(_Stream, http::make_chunk(asio::buffer(piece.data(), piece.size())), error);
        return !error;
    }

private:
    // Borrowed, as the writer lives only within one call of `Send`.
    Stream& _Stream;
};

template <class Message>
void FillHead(Message& message, const HttpPeer::Response& response) {
    message.result(static_cast<unsigned>(response.Status));
    for (const auto& [name, value] : response.Headers) {
        // `insert` keeps earlier fields of the same name, so an answer can carry several
        // "Set-Cookie" lines.
        message.insert(name, value);
    }
    // Each connection carries one request.
    message.keep_alive(false);
}

/// Whether the whole answer went out.
template <class Stream>
bool Send(Stream& stream, HttpPeer::Response response) {
    ErrorCode error;
    // A chunk source takes precedence: once it is set, `Body` is not sent.
    if (!response.Chunks) {
        http::response<http::string_body> message;
        FillHead(message, response);
        // The size has to be read before the next line moves the body away.
        message.content_length(response.Body.size());
        message.body() = std::move(response.Body);
        http::write(stream, message, error);
        return !error;
    }
    http::response<http::empty_body> message;
    FillHead(message, response);
    message.chunked(true);
    // The empty body makes the serializer good for the head alone; the chunks are then written to
    // the stream by hand.
    http::response_serializer<http::empty_body> serializer(message);
    http::write_header(stream, serializer, error);
    if (error) {
        return false;
    }
    StreamChunkWriter<Stream> writer(stream);
    // A source that returns false leaves the body without its last chunk, so a test can show the
    // client an answer that breaks off.
    if (!response.Chunks(writer)) {
        return false;
    }
    // This chunk of length zero is what tells the client that the body is complete.
    asio::write(stream, http::make_chunk_last(), error);
    return !error;
}

/// Reads one request, answers it and says whether the whole answer went out.
template <class Stream>
bool Exchange(Stream& stream, const HttpPeer::Routes& routes, int remotePort) {
    boost::beast::flat_buffer buffer;
    // The parser's default limit for a request body is 1 MB; a larger one ends in `error` and gets
    // no answer.
    http::request_parser<http::string_body> parser;
    ErrorCode error;
    http::read(stream, buffer, parser, error);
    if (error) {
        return false;
    }
    const HttpPeer::Request request = ToRequest(parser.get(), remotePort);
    // The handler has returned before the first byte goes out, but a chunk source that it set runs
    // inside `Send`.
    return Send(stream, Answer(routes, request));
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    write(memory.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // `data` points into the BIO's own memory, so the string copies it before `memory` is freed.
    return {data, static_cast<std::size_t>(size)};
}

} // namespace

std::string HttpPeer::Request::Header(std::string_view name) const {
    // The first match counts, and a missing header looks the same as an empty one.
    for (const auto& [headerName, value] : Headers) {
        if (IsSameName(headerName, name)) {
            return value;
        }
    }
    return "";
}

void HttpPeer::Response::SetHeader(std::string name, std::string value) {
    // Appends and does not replace, so a name that is set twice is sent twice.
    Headers.emplace_back(std::move(name), std::move(value));
}

void HttpPeer::Response::SetContent(std::string body, std::string type) {
    SetHeader("Content-Type", std::move(type));
    Body = std::move(body);
}

void HttpPeer::Response::SetChunks(std::string type, ChunkSource chunks) {
    SetHeader("Content-Type", std::move(type));
    Chunks = std::move(chunks);
}

void HttpPeer::Response::Redirect(std::string location, int status) {
    SetHeader("Location", std::move(location));
    Status = status;
}

// The first route added that fits wins. The query is cut off first, and the pattern must cover the
// whole path: "/items" serves "/items?id=7" but not "/items/7". The pointer leads into `_Routes`
// and may not outlast a change to it.
const HttpPeer::Handler* HttpPeer::Routes::Find(std::string_view method, std::string_view target) const {
    const std::string path(target.substr(0, target.find('?')));
    for (const Route& route : _Routes) {
        if (route.Method == method && std::regex_match(path, std::regex(route.Path))) {
            return &route.Serve;
        }
    }
    return nullptr;
}

/// Accepts connections on a thread of its own and serves each on a thread of the connection's.
class HttpPeer::Listener {
public:
    // Port 0 lets the system pick a free port, which `_Port` reads back; this relies on the
    // members being declared in that order. The acceptor listens from here on, so a client that
    // connects before `Start` waits in the queue.
    Listener(const Routes& routes, std::optional<TlsIdentity> identity)
        : _Routes(routes),
          _Acceptor(_Io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _Port(_Acceptor.local_endpoint().port()) {
        if (identity) {
            _Tls.emplace(asio::ssl::context::tls_server);
            _Tls->use_certificate(asio::buffer(identity->CertificatePem), asio::ssl::context::pem);
            _Tls->use_private_key(asio::buffer(identity->PrivateKeyPem), asio::ssl::context::pem);
        }
    }

    ~Listener() {
        _Io.stop();
        // Not joinable when `Start` was never called.
        if (_AcceptThread.joinable()) {
            _AcceptThread.join();
        }
        // No connection is added any more; a client that keeps one open without a word must not hold the test up.
        {
            const std::scoped_lock lock(_Mutex);
            for (const int handle : _OpenHandles) {
                ::shutdown(handle, SHUT_RDWR);
            }
        }
        // Joined outside the lock, because each connection's thread takes it in `Forget` before it
        // can end. The shutdown above wakes those that are blocked on their socket.
        for (std::thread& connection : _Connections) {
            connection.join();
        }
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return _Port; }

    void Start() {
        // Queued before the thread starts, since `run` returns at once when there is nothing to
        // wait for.
        Accept();
        _AcceptThread = std::thread([this] { _Io.run(); });
    }

private:
    // Each accepted connection queues the next accept. An error ends the chain, and `run` then
    // returns for lack of work.
    void Accept() {
        _Acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            if (error) {
                return;
            }
            {
                const std::scoped_lock lock(_Mutex);
                // Noted before the socket moves into its thread: afterwards this object no longer
                // has the descriptor, and the thread might already have tried to forget it.
                _OpenHandles.push_back(socket.native_handle());
            }
            _Connections.emplace_back([this, socket = std::move(socket)]() mutable { Serve(std::move(socket)); });
            Accept();
        });
    }

    void Serve(tcp::socket socket) {
        ErrorCode error;
        // With `error` passed, a client that has already gone gives port 0 instead of an
        // exception.
        const int remotePort = socket.remote_endpoint(error).port();
        if (!_Tls) {
            if (Exchange(socket, _Routes, remotePort)) {
                socket.shutdown(tcp::socket::shutdown_send, error);
            }
        } else {
            // The secure stream only refers to the socket, which is therefore still there to be
            // forgotten and closed below.
            asio::ssl::stream<tcp::socket&> secure(socket, *_Tls);
            secure.handshake(asio::ssl::stream_base::server, error);
            // Only a complete answer is followed by the TLS closing message, so a client can tell
            // one that was cut short.
            if (!error && Exchange(secure, _Routes, remotePort)) {
                secure.shutdown(error);
            }
        }
        Forget(socket.native_handle());
        socket.close(error);
    }

    /// Before the socket closes, so that the number is never that of another's.
    void Forget(int handle) {
        const std::scoped_lock lock(_Mutex);
        std::erase(_OpenHandles, handle);
    }

    const Routes& _Routes;
    asio::io_context _Io;
    tcp::acceptor _Acceptor;
    int _Port;
    std::optional<asio::ssl::context> _Tls;
    std::thread _AcceptThread;
    /// Only the accepting thread adds to them, until it is stopped.
    std::vector<std::thread> _Connections;
    std::mutex _Mutex;
    /// The sockets of the connections not yet closed, by their descriptors; guarded by `_Mutex`.
    std::vector<int> _OpenHandles;
};

// The listener keeps a reference to `_Routes`, so routes added after this and before `Start` are
// served.
HttpPeer::HttpPeer(std::optional<TlsIdentity> identity)
    : _Listener(std::make_unique<Listener>(_Routes, std::move(identity))) {}

// Defined here, where `Listener` is complete, as the `unique_ptr` needs that to delete it.
HttpPeer::~HttpPeer() = default;

// `origin` has to end with the host and `path` to begin with a slash, because nothing but the port
// is put between them.
std::string HttpPeer::Url(std::string_view path, std::string_view origin) const {
    return std::string(origin) + ":" + std::to_string(_Listener->Port()) + std::string(path);
}

void HttpPeer::Start() {
    _Listener->Start();
}

// Makes a new key and certificate on each call. The file receives the certificate alone, for a
// client to trust; the private key is only in the returned identity.
TlsIdentity SelfSignedServer(const std::filesystem::path& pemFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from a minute ago, which tolerates a small difference between clocks, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the certificate is signed with its own key;
    // signing comes last because the signature covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return {.CertificatePem = ToPem([&](BIO* memory) { return PEM_write_bio_X509(memory, certificate.get()); }),
            .PrivateKeyPem = ToPem([&](BIO* memory) {
                // Without a cipher the key is written unencrypted, so the listener can load it
                // without a password.
                return PEM_write_bio_PrivateKey(memory, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

} // namespace Engine
