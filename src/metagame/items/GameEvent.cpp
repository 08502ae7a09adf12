/*
 * Binds feed events to JSON and decides which of them to show by id, server time and type.
 */
#include "metagame/items/GameEvent.h"

#include "engine/core/TypeName.h"
#include "engine/json/JsonBinding.h"
#include "network/session/Session.h"

namespace Vantreel {

JSON_MEMBERS(GameEvent, json) {
    json.MEMBER(Id, "objectId");
    json.MEMBER(RewardId, "rewardId");
    json.MEMBER(TimeStamp, "timeStamp");
    json.MEMBER(Type, "type");
}

std::string GameEvent::ToString() const {
    return Format("{0} ({1}) {2}", SimpleTypeName(typeid(*this)), TimeStamp, Id);
}

bool GameEvent::IsValidAndRelevant() const {
    // A time stamp equal to the server's time counts as happened; a later one becomes relevant
    // once the clock reaches it.
    return !Id.empty() && TimeStamp != DateTime::MinValue() && TimeStamp <= Session::ServerTime() && !IsObsolete(Type);
}

} // namespace Vantreel
