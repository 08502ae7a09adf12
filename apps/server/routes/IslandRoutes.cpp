#include "server/Routes.h"

namespace Server {

SERVER_ROUTES(routes) {
    routes.Get("/islands/hasJoined", [](Call&) -> Reply { return Json::Object({{"islandId", ""}}); });
}

} // namespace Server
