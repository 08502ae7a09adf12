// What every client needs whatever it plays: version, parameters, the event stream, telemetry and push tokens.

#include "server/Routes.h"

namespace Server {
namespace {

constexpr std::size_t MaxClientEvents = 1000;

Reply Version(Call&) {
    return Json::Object({{"type", "local"}, {"version", "1.0.0"}, {"instance", "local"}, {"pod", "loopback"}});
}

Reply GameParameters(Call& call) {
    const Json* speed = call.State.Find("speed");
    return Json::Object({{"server.speed", speed ? *speed : Json(1.0)}});
}

/// Adds the event to `events`, or each event of a batch; batches can nest.
void Unpack(const Json& event, Json::ItemList& events) {
    if (!event.IsObject()) {
        throw Refusal::Malformed("An event must be an object.");
    }
    if (event.Get("eventName") != Json("MultiClientEvent")) {
        events.push_back(event);
        return;
    }
    for (const Json& text : event.At("stringEvents").Items()) {
        Unpack(Json::Parse(text.AsString()), events);
    }
}

/// Keeps the latest events, in memory only.
Reply ReceiveClientEvent(Call& call) {
    Json::ItemList events;
    Unpack(call.Body(), events);

    Json& kept = call.Memory["clientEvents"];
    for (Json& event : events) {
        kept.Add(std::move(event));
        if (kept.Size() > MaxClientEvents) {
            kept.Items().erase(kept.Items().begin());
        }
    }
    return {};
}

Reply RegisterPushToken(Call& call) {
    const Json body = call.Body();
    call.State["pushTokens"][call.AccountId] = Json::Object({{"token", body.At("token").AsString()},
                                                             {"languageCode", body.At("languageCode").AsString()},
                                                             {"deviceType", body.At("deviceType").AsInt()}});
    return {};
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/version", Version, EAccess::Public);
    routes.Get("/gamedata/params", GameParameters);
    routes.Get("/playerProfiles/registerForServerSentEvents", [](Call&) { return Reply::EventStream(); });
    routes.Put("/playerProfiles/pnTokenRegistration", RegisterPushToken);

    // The start funnel reports before the sign-in has ended.
    routes.Put("/sendClientEvent", ReceiveClientEvent, EAccess::Public);
}

} // namespace Server
