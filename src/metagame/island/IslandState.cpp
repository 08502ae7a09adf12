#include "metagame/island/IslandState.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(IslandState, json) {
    json.MEMBER(ConfigId, "configId");
}

} // namespace Vantreel
