/*
 * Binds the request's single field to the JSON member "islandLevel".
 */
#include "network/json/CheatSetIslandLevelRequest.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(CheatSetIslandLevelRequest, json) {
    json.MEMBER(IslandLevel, "islandLevel");
}

} // namespace Vantreel
