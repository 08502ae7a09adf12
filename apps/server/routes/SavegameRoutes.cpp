#include "server/Routes.h"

// The server keeps each player's savegame as it was last sent. Which copy wins is the client's business.
namespace Server {
namespace {

/// Far above what the client writes, which is flags and counters: a few KiB.
constexpr std::size_t MaxSavegameBytes = 64 << 10;

const std::string& OwnId(const Call& call) {
    if (call.Segment("profileId") != call.AccountId) {
        throw Refusal::Forbidden("The savegame belongs to another player");
    }
    return call.AccountId;
}

Reply ReadSavegame(Call& call) {
    const Json& savegame = call.Draft.Document("savegames", OwnId(call));
    return savegame.IsNull() ? Json::Object({{"version", 0}, {"data", Json::Object()}}) : savegame;
}

Reply WriteSavegame(Call& call) {
    const Json body = call.Body();
    Json data = Json::Object();
    for (const auto& [key, value] : body.At("data").Members()) {
        data.Set(key, value.AsString());
    }
    call.State["savegames"][OwnId(call)] = Json::Object({{"version", body.At("version").AsInt64()}, {"data", data}});
    return Json::Object();
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/clientSavegame/{profileId}", ReadSavegame);
    routes.Put("/clientSavegame/{profileId}", WriteSavegame, EAccess::SignedIn, MaxSavegameBytes);
}

} // namespace Server
