#include "metagame/api/Responses.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(HasIslandResponse, json) {
    json.MEMBER(IslandId, "islandId");
}

} // namespace Vantreel
