#include "server/Routes.h"

namespace Server {
namespace {

Reply ListAchievements(Call& call) {
    const Json& achievements = call.State.Get("achievements").Get(call.AccountId);
    return achievements.IsNull() ? Json::Array() : achievements;
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/achievements/my", ListAchievements);
}

} // namespace Server
