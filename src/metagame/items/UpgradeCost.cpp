/*
 * Finds the price of a level step in a table indexed by the level being left.
 */
#include "metagame/items/UpgradeCost.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(UpgradeCost, type) {
    type.FIELD(CardsAmount).NotNegative().FIELD(ResourcesAmount).NotNegative();
}

JSON_MEMBERS(UpgradeCost, json) {
    json.MEMBER(CardsAmount, "cardsAmount");
    json.MEMBER(ResourcesAmount, "resourcesAmount");
}

UpgradeCost UpgradeCost::StepOf(std::span<const UpgradeCost> costsPerLevel, int level) {
    // The level is verified before it is used as an index. With three entries, level 2 reads the
    // last one and level 3 is impossible.
    return VerifyLevel(level) && level < std::ssize(costsPerLevel) ? costsPerLevel[level] : Impossible();
}

bool UpgradeCost::VerifyLevel(int level) {
    if (level < 0) {
        Dbg::Error("Level invalid! Level: {0}", level);
    }
    return level >= 0;
}

} // namespace Vantreel
