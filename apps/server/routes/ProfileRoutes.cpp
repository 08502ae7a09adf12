// The player's own profile, as far as a session's start needs it.

#include "server/Routes.h"

namespace Server {
namespace {

Json NewProfile(const Call& call) {
    return Json::Object({{"id", call.AccountId}, {"campLevel", 1}, {"entityVersion", 0}});
}

Json& Touch(Json& profile, const Call& call) {
    profile["entityVersion"] = profile.At("entityVersion").AsInt() + 1;
    profile["updatedAt"] = call.Now.ToString("R");
    return profile;
}

/// An account gets its profile when it first asks for it.
Json& OwnProfile(Call& call) {
    Json& profile = call.State["profiles"][call.AccountId];
    if (profile.IsNull()) {
        profile = NewProfile(call);
        Touch(profile, call);
    }
    return profile;
}

Reply ReadProfile(Call& call) {
    return OwnProfile(call);
}

Reply ChangeName(Call& call) {
    Json& profile = OwnProfile(call);
    profile["name"] = call.Body().At("name").AsString();
    return Touch(profile, call);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/playerProfiles/my", ReadProfile);
    routes.Post("/playerProfiles/checkEmergencyCalls", ReadProfile);
    routes.Put("/playerProfiles/changeMyName", ChangeName);
}

} // namespace Server
