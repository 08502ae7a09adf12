/*
 * Registers a mission's item requirement for reflection and JSON, where the item appears as its
 * configuration id.
 */
#include "metagame/items/GameItemRequirement.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(GameItemRequirement, type) {
    type.FIELD(Amount).FIELD(Item);
}

JSON_MEMBERS(GameItemRequirement, json) {
    json.MEMBER(Amount, "amount");
    // Derived from Item on output, so reading JSON leaves Item untouched.
    json.WriteOnly("itemConfigId", &GameItemRequirement::ItemConfigId);
}

GameItemConfigIdentifier GameItemRequirement::ItemConfigId() const {
    return BaseGameItemConfig::IdOf(Item);
}

} // namespace Vantreel
