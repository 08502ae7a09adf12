/*
 * Rates a hand-made horde by summing power over its entries and looking for elites. Entries
 * without a linked configuration count for nothing in both.
 */
#include "metagame/island/HordeModule.h"

#include "game/actors/zombie/ZombieConfig.h"

namespace Vantreel {

REFLECT(HordeModuleZombieConfig, type) {
    type.FIELD(ZombieConfigOld).FIELD(ZombieConfig).FIELD(Amount);
}

REFLECT(HordeModule, type) {
    type.FIELD(PowerMultiplier).FIELD(ZombieConfigs);
}

int HordeModule::PowerLevel() const {
    int power = 0;
    for (const HordeModuleZombieConfig& entry : ZombieConfigs) {
        power += entry.ZombieConfig ? entry.ZombieConfig->Power * entry.Amount : 0;
    }
    // The multiplier is applied once to the whole sum: 3 zombies of power 10 and 2 of power 25
    // give 80, which at 1.5 becomes 120.
    return Math::RoundToInt(static_cast<float>(power) * PowerMultiplier);
}

bool HordeModule::ContainsElites() const {
    return std::ranges::any_of(ZombieConfigs, [](const HordeModuleZombieConfig& entry) {
        return entry.ZombieConfig && entry.ZombieConfig->IsElite;
    });
}

std::string HordeModule::ToString() const {
    return Format("[HordeModule: Name={0} PowerLevel={1}]", Name(), PowerLevel());
}

} // namespace Vantreel
