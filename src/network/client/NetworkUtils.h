#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/http/HttpRequest.h"
#include "engine/text/Format.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// What an answer calls for. `Retry` keeps the request's place in the send queue; `DelayedRetry` gives it up.
ENUM(ResponseResult, Success, Fail, Retry, DelayedRetry);

/// The operating system's HTTP proxy.
namespace ProxySettings {

struct ProxyConfig {
    bool isEnabled = false;
    std::string ip;
    int port = 0;
};

/// The platforms of this build report none.
inline ProxyConfig GetProxyData() {
    return {};
}

} // namespace ProxySettings

/// Which game server the client talks to, and how answers are classified. The client takes the address only when it is
/// initialised.
namespace NetworkUtils {

/// `Override` is the address given by option or stored setting.
ENUM(Server, Dev, Demo, DevMachine1, DevMachine2, DevMachine3, Override, QA, EndOfSprint, Live, Staging, DevMachine4,
     None, Loadtest);

ENUM(RemoteProxy, None = -1, DebugProxy1, DebugProxy2, DebugProxy3, DebugProxy4, DebugProxy5, Override);

inline bool LogEnabled = false;

/// The deployment's addresses, with scheme and without a trailing "/". The built-in ones are placeholders.
OrderedMap<Server, std::string>& ServerList();
OrderedMap<RemoteProxy, std::string>& RemoteProxyMap();

/// "protocol://host", with "https" while no protocol is chosen.
std::string ServerUrl();
/// An address without a scheme leaves the protocol as it is.
void SetServerUrl(std::string_view url);

const std::optional<std::string>& Protocol();
void SetProtocol(std::optional<std::string> protocol);
const std::string& Host();
void SetHost(std::string host);

Server DefaultServer();
Server CurrentServer();
/// False, and nothing changes, for a server without an address.
bool SelectServer(Server server);
std::optional<Server> GetServerEnumForUrl(std::string_view url);

/// Stores the choice for later starts.
void SaveServerUrl(Server server);
void ResetSavedServerUrl();
/// The stored address, or else the current one.
std::string LoadSavedServerUrl();

/// Chooses address and proxy from the command line and the stored setting. Runs at application start.
void InitServerUrlConfig();

std::string GetProxyUrlBy(RemoteProxy proxy);
RemoteProxy GetRemoteProxyBy(std::string_view url);

/// Proxies cannot be switched while the game runs; only the one given at start is used.
constexpr bool SelectProxy(RemoteProxy) {
    return false;
}

constexpr RemoteProxy CurrentProxy() {
    return RemoteProxy::None;
}

ResponseResult GetResponseResult(const HttpRequest& request, const std::exception_ptr& exception);
ResponseResult GetResponseResult(EHttpState requestState, int statusCode, const std::exception_ptr& exception);

void LogList(std::string_view format, FormatArguments arguments);

/// Writes to the log only while `LogEnabled`.
template <class... Args>
void Log(std::string_view format, const Args&... arguments) {
    LogList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace NetworkUtils
} // namespace Vantreel
