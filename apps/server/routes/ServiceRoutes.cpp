// What every client needs whatever it plays: version, parameters, the event stream, telemetry and push tokens.

#include "server/Routes.h"

namespace Server {
namespace {

/// The client sends its queue of at most 32 events in one request, a fight's samples among them as one batch; its
/// events are a few hundred bytes each, a log event's text a few thousand, and its largest requests some 15 KiB.
constexpr std::size_t MaxClientEventBytes = 256 << 10;
/// What the server keeps of the latest events: no request brings more.
constexpr std::size_t MaxKeptEvents = 1000;
/// In bytes of the events' JSON text.
constexpr std::int64_t MaxKeptEventBytes = 2 << 20;
/// Far above a platform's token, which is a few hundred characters.
constexpr std::size_t MaxPushTokenBytes = 4 << 10;

Reply Version(Call&) {
    return Json::Object({{"type", "local"}, {"version", "1.0.0"}, {"instance", "local"}, {"pod", "loopback"}});
}

Reply GameParameters(Call& call) {
    const Json* speed = call.State.Find("speed");
    return Json::Object({{"server.speed", speed ? *speed : Json(1.0)}});
}

/// Adds the event to `events`, or each event of a batch; batches can nest. `count` is of the events of the request so
/// far, batches included, and a request of too many is refused before the texts of the batch are read.
void Unpack(const Json& event, Json::ItemList& events, std::size_t& count) {
    if (!event.IsObject()) {
        throw Refusal::Malformed("An event must be an object.");
    }
    if (event.Get("eventName") != Json("MultiClientEvent")) {
        events.push_back(event);
        return;
    }
    const Json::ItemList& texts = event.At("stringEvents").Items();
    count += texts.size();
    if (count > MaxKeptEvents) {
        throw Refusal::Malformed("A request brings at most " + std::to_string(MaxKeptEvents) + " events.");
    }
    for (const Json& text : texts) {
        Unpack(Json::Parse(text.AsString()), events, count);
    }
}

/// Keeps the latest events, in memory only, as many as their bounds allow.
Reply ReceiveClientEvent(Call& call) {
    Json::ItemList events;
    std::size_t count = 0;
    Unpack(call.Body(), events, count);

    const Json& keptBytes = call.Memory.Get("clientEventBytes");
    std::int64_t bytes = keptBytes.IsInteger() ? keptBytes.AsInt64() : 0;
    Json& list = call.Memory["clientEvents"];
    if (!list.IsArray()) {
        list = Json::Array();
    }
    Json::ItemList& kept = list.Items();
    for (Json& event : events) {
        bytes += static_cast<std::int64_t>(event.ToString().size());
        kept.push_back(std::move(event));
    }
    std::size_t dropped = 0;
    while (dropped < kept.size() && (kept.size() - dropped > MaxKeptEvents || bytes > MaxKeptEventBytes)) {
        bytes -= static_cast<std::int64_t>(kept[dropped++].ToString().size());
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(dropped));
    call.Memory["clientEventBytes"] = bytes;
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
    routes.Put("/playerProfiles/pnTokenRegistration", RegisterPushToken, EAccess::SignedIn, MaxPushTokenBytes);

    // The start funnel reports before the sign-in has ended.
    routes.Put("/sendClientEvent", ReceiveClientEvent, EAccess::Public, MaxClientEventBytes);
}

} // namespace Server
