/*
 * Keeps the choice of server and proxy and decides what a request's outcome calls for. The server
 * choice lives in one `Selection`, built on first use from the command line's default address. At
 * application start `InitServerUrlConfig` settles the address from the command line or the
 * preferences and then applies a proxy if there is one. The accessors read and change that same
 * object; classifying a response does not depend on it.
 */
#include "network/client/NetworkUtils.h"

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Hooks.h"
#include "network/rest/Extensions.h"

namespace Vantreel::NetworkUtils {
namespace {

constexpr std::string_view ServerUrlKey = "ServerUrl";
constexpr std::string_view SchemeSeparator = "://";
constexpr std::string_view DevelopmentHost = "dev.harrowfen.invalid";
constexpr int StartPriority = -150;

// Searches by value and needs an exact match: a trailing slash or another scheme finds nothing. If
// two keys share an address, the first in the table's order wins.
template <class Key>
std::optional<Key> KeyOf(const OrderedMap<Key, std::string>& table, std::string_view url) {
    const auto entry = std::ranges::find_if(table, [&](const auto& each) { return each.second == url; });
    return entry == table.end() ? std::nullopt : std::optional(entry->first);
}

/// The chosen server.
struct Selection {
    // Must not go through `Selected()`, whose static object is still being built here. With no
    // option given, the bare development host gets the `https` default, and the resulting address
    // is found in the list as `Dev`.
    Selection() {
        SetUrl(CommandLine::GetString("-ServerUrlDefault", DevelopmentHost));
        Default = GetServerEnumForUrl(Url()).value_or(Server::Dev);
    }

    std::string Url() const { return Format("{0}://{1}", Protocol.value_or("https"), Host); }

    void SetUrl(std::string_view url) {
        // For an `https` address the separator is at 5, so 5 + 3 = 8 characters are cut off. A
        // scheme that does not begin with `http` stays part of the host.
        const auto separator = url.find(SchemeSeparator);
        if (separator != std::string_view::npos && Strings::StartsWithIgnoreCase(url, "http")) {
            Protocol = url.substr(0, separator);
            url.remove_prefix(separator + SchemeSeparator.size());
        }
        Host = url;
    }

    std::optional<std::string> Protocol;
    std::string Host;
    Server Default = Server::Dev;
    Server Current = Server::None;
};

Selection& Selected() {
    static Selection selection;
    return selection;
}

// The command line wins over the system proxy. With neither, the map and the client settings stay
// untouched.
void InitProxy() {
    std::string proxy = CommandLine::GetString("-NetworkProxy", "");
    if (const auto system = ProxySettings::GetProxyData(); proxy.empty() && system.isEnabled) {
        proxy = Format("http://{0}:{1}", system.ip, system.port);
    }
    if (!proxy.empty()) {
        RemoteProxyMap()[RemoteProxy::Override] = proxy;
        HttpClient::Settings().Proxy = proxy;
    }
}

void ApplicationEntryPoint() {
    InitServerUrlConfig();
}

} // namespace

HOOK(ApplicationStartMethod, NetworkUtils::ApplicationEntryPoint, StartPriority);

// `Override` has no entry until `InitServerUrlConfig` adds one, and `None` is not listed, so
// selecting either fails.
OrderedMap<Server, std::string>& ServerList() {
    static OrderedMap<Server, std::string> servers{
        {Server::Dev, Format("https://{0}", DevelopmentHost)},
        {Server::Demo, "https://demo.harrowfen.invalid"},
        {Server::DevMachine1, "http://machine1.harrowfen.invalid:8080"},
        {Server::DevMachine2, "http://machine2.harrowfen.invalid:8080"},
        {Server::DevMachine3, "http://machine3.harrowfen.invalid:8080"},
        {Server::QA, "https://qa.harrowfen.invalid"},
        {Server::EndOfSprint, "http://review.harrowfen.invalid"},
        {Server::Live, "https://live.harrowfen.invalid"},
        {Server::Staging, "https://staging.harrowfen.invalid"},
        {Server::DevMachine4, "http://machine4.harrowfen.invalid:8080"},
        {Server::Loadtest, "https://loadtest.harrowfen.invalid"},
    };
    return servers;
}

OrderedMap<RemoteProxy, std::string>& RemoteProxyMap() {
    static OrderedMap<RemoteProxy, std::string> proxies{
        {RemoteProxy::None, ""},
        {RemoteProxy::DebugProxy1, "http://proxy1.harrowfen.invalid:8888"},
        {RemoteProxy::DebugProxy2, "http://proxy2.harrowfen.invalid:8888"},
        {RemoteProxy::DebugProxy3, "http://proxy3.harrowfen.invalid:8888"},
        {RemoteProxy::DebugProxy4, "http://proxy4.harrowfen.invalid:8888"},
        {RemoteProxy::DebugProxy5, "http://proxy5.harrowfen.invalid:8888"},
    };
    return proxies;
}

std::string ServerUrl() {
    return Selected().Url();
}

// Leaves `CurrentServer` as it was; `SelectServer` changes both together.
void SetServerUrl(std::string_view url) {
    Selected().SetUrl(url);
}

const std::optional<std::string>& Protocol() {
    return Selected().Protocol;
}

void SetProtocol(std::optional<std::string> protocol) {
    Selected().Protocol = std::move(protocol);
}

const std::string& Host() {
    return Selected().Host;
}

void SetHost(std::string host) {
    Selected().Host = std::move(host);
}

Server DefaultServer() {
    return Selected().Default;
}

Server CurrentServer() {
    return Selected().Current;
}

bool SelectServer(Server server) {
    const std::string* url = ServerList().Find(server);
    if (url) {
        SetServerUrl(*url);
        Selected().Current = server;
    }
    return url != nullptr;
}

std::optional<Server> GetServerEnumForUrl(std::string_view url) {
    return KeyOf(ServerList(), url);
}

// Stores the address rather than the key, so a later start takes it as `Override` whichever server
// it came from. A server without an address leaves the stored one in place.
void SaveServerUrl(Server server) {
    if (const std::string* url = ServerList().Find(server)) {
        Preferences::SetString(ServerUrlKey, *url);
        Preferences::Save();
    }
}

void ResetSavedServerUrl() {
    SaveServerUrl(DefaultServer());
}

std::string LoadSavedServerUrl() {
    return Preferences::GetString(ServerUrlKey, ServerUrl());
}

// The command line comes before the stored address, and the current one is the fallback. What is
// found is selected as `Override`, so a first start on the default address also reports
// `Override`, not `Dev`.
void InitServerUrlConfig() {
    std::string url = CommandLine::GetString("-ServerUrl", "");
    if (url.empty()) {
        url = LoadSavedServerUrl();
    }
    if (url.empty()) {
        Selected().Current = GetServerEnumForUrl(ServerUrl()).value_or(Selected().Current);
    } else {
        ServerList()[Server::Override] = url;
        SelectServer(Server::Override);
    }
    InitProxy();
}

std::string GetProxyUrlBy(RemoteProxy proxy) {
    const std::string* url = RemoteProxyMap().Find(proxy);
    return url ? *url : "";
}

RemoteProxy GetRemoteProxyBy(std::string_view url) {
    return KeyOf(RemoteProxyMap(), url).value_or(RemoteProxy::None);
}

ResponseResult GetResponseResult(const HttpRequest& request, const std::exception_ptr& exception) {
    const auto response = request.Response();
    // An absent response counts as a 408, so a finished request without one is classed as `Fail`.
    return GetResponseResult(request.State(), response ? response->StatusCode : HttpStatus::RequestTimeout, exception);
}

// A finished request with status 200 gives `Success`, 409 `Retry` and 503 `Fail`. Time-outs are
// retried whatever the status, while an error or abort is retried only when an exception came with
// it. Other states read as `Fail`, so ask only once the request has ended.
ResponseResult GetResponseResult(EHttpState requestState, int statusCode, const std::exception_ptr& exception) {
    switch (requestState) {
    case EHttpState::Finished:
        if (Extensions::GetRange(statusCode) == StatusCodeRange::Successful) {
            return ResponseResult::Success;
        }
        return statusCode == HttpStatus::Conflict ? ResponseResult::Retry : ResponseResult::Fail;
    case EHttpState::Error:
    case EHttpState::Aborted:
        return exception ? ResponseResult::DelayedRetry : ResponseResult::Fail;
    case EHttpState::ConnectionTimedOut:
    case EHttpState::TimedOut:
        return ResponseResult::Retry;
    default:
        return ResponseResult::Fail;
    }
}

// The text is put together only when logging is on, though the caller's arguments have been
// evaluated by then.
void LogList(std::string_view format, FormatArguments arguments) {
    if (LogEnabled) {
        Engine::Log::Info("NETWORK: " + FormatList(format, arguments));
    }
}

} // namespace Vantreel::NetworkUtils
