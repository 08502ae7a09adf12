/*
 * Builds a table of routes from functions registered during static initialisation, and picks one
 * entry for a request by its method and path. Patterns and request paths are cut by the same
 * SplitPath, so Find can compare them segment by segment. Resolve and BodyBound both go through
 * Find, so the bound on a body and the handler come from the same entry. Resolve also fills the
 * call's segments, which Call::Segment reads later.
 */
#include "server/Routes.h"

#include "engine/http/Uri.h"

namespace Server {
namespace {

// A static inside a function is made on first use, so static initialisers of other files can
// register in whatever order they run.
std::vector<void (*)(Routes&)>& Registrations() {
    static std::vector<void (*)(Routes&)> registrations;
    return registrations;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    // The path is cut before it is unescaped, so an escaped slash stays inside its segment.
    // Skipping empty pieces makes "/pets//7/" the same as "/pets/7".
    for (const auto segment : std::views::split(path, '/')) {
        if (!segment.empty()) {
            segments.push_back(UnescapeUrl({segment.begin(), segment.end()}));
        }
    }
    return segments;
}

bool IsPlaceholder(const std::string& segment) {
    return segment.starts_with('{');
}

bool Matches(const Routes::Route& route, const std::vector<std::string>& path) {
    return std::ranges::equal(route.Pattern, path, [](const std::string& expected, const std::string& actual) {
        return IsPlaceholder(expected) || expected == actual;
    });
}

auto PlaceholderCount(const Routes::Route& route) {
    return std::ranges::count_if(route.Pattern, IsPlaceholder);
}

} // namespace

const std::string& Call::Segment(std::string_view name) const {
    const auto found = Segments.find(name);
    if (found == Segments.end()) {
        throw ArgumentError("The route has no segment " + std::string(name) + ".");
    }
    return found->second;
}

const std::string& Call::Query(std::string_view name) const {
    const auto found = Received.Query.find(name);
    if (found == Received.Query.end() || found->second.empty()) {
        throw Refusal::Malformed("The parameter " + std::string(name) + " is missing.");
    }
    return found->second;
}

Routes Routes::Registered() {
    Routes routes;
    for (const auto addRoutes : Registrations()) {
        addRoutes(routes);
    }
    return routes;
}

// The result gives SERVER_ROUTES a static constant to initialise, which is what runs this call.
bool Routes::Register(void (*addRoutes)(Routes&)) {
    Registrations().push_back(addRoutes);
    return true;
}

void Routes::Get(std::string_view pattern, Handler handler, EAccess access) {
    _Routes.push_back({"GET", SplitPath(pattern), std::move(handler), access});
}

void Routes::Put(std::string_view pattern, Handler handler, EAccess access, std::size_t maxBodyBytes) {
    _Routes.push_back({"PUT", SplitPath(pattern), std::move(handler), access, maxBodyBytes});
}

void Routes::Post(std::string_view pattern, Handler handler, EAccess access, std::size_t maxBodyBytes) {
    _Routes.push_back({"POST", SplitPath(pattern), std::move(handler), access, maxBodyBytes});
}

void Routes::AddForDevelopment(const std::function<void(Routes&)>& add) {
    // An index, because adding routes may move the vector's storage: with 5 routes before and 2
    // added, drop(5) marks just those two.
    const std::size_t first = _Routes.size();
    add(*this);
    for (Route& route : _Routes | std::views::drop(first)) {
        route.IsForDevelopment = true;
    }
}

void Routes::DropDevelopmentRoutes() {
    std::erase_if(_Routes, [](const Route& route) { return route.IsForDevelopment; });
}

// Fewer placeholders win wherever they stand: for "/pets/new", the pattern "/pets/new" counts 0
// and beats "/pets/{petId}" with 1. On a tie, <= lets the later route win. The pointer leads into
// _Routes, so adding or dropping routes ends its use.
const Routes::Route* Routes::Find(std::string_view method, const std::vector<std::string>& path) const {
    const Route* best = nullptr;
    for (const Route& route : _Routes) {
        if (route.Method == method && Matches(route, path) &&
            (!best || PlaceholderCount(route) <= PlaceholderCount(*best))) {
            best = &route;
        }
    }
    return best;
}

std::size_t Routes::BodyBound(std::string_view method, std::string_view path) const {
    const Route* route = Find(method, SplitPath(path));
    return route ? route->MaxBodyBytes : DefaultBodyBytes;
}

const Routes::Route* Routes::Resolve(Call& call) const {
    const std::vector<std::string> path = SplitPath(call.Received.Path);
    const Route* best = Find(call.Received.Method, path);
    // Matches has required equal lengths, so index is within the pattern too.
    for (std::size_t index = 0; best && index < path.size(); ++index) {
        if (const std::string& segment = best->Pattern[index]; IsPlaceholder(segment)) {
            call.Segments[segment.substr(1, segment.size() - 2)] = path[index];
        }
    }
    return best;
}

} // namespace Server
