/*
 * Binds the bodies of the development requests to their JSON names, which are part of the
 * agreement with the server and can differ from the members.
 */
#include "metagame/api/CheatRequests.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(CheatItemRequest, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Amount, "amount");
    json.MEMBER(Level, "level");
}

JSON_MEMBERS(CheatUnlockItemBody, json) {
    // Here the JSON name differs from the member's.
    json.MEMBER(SpecificType, "itemConfigType");
    json.MEMBER(LevelToUnlock, "level");
}

JSON_MEMBERS(ResetProfileBody, json) {
    json.MEMBER(SkipTutorial, "skipTutorial");
}

JSON_MEMBERS(SetPlayerLastLoginDateBody, json) {
    json.MEMBER(PlayerId, "playerId");
    json.MEMBER(Date, "date");
}

} // namespace Vantreel
