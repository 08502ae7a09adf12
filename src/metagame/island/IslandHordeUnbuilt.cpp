/*
 * Holds a weak definition of the mission config getter that returns an empty reference.
 */
#include "metagame/island/IslandHorde.h"

namespace Vantreel {

[[gnu::weak]] auto IslandHorde::MissionConfig() const -> Ref<IslandMissionConfig> {
    NotBuiltYet("IslandHorde::MissionConfig");
    return {};
}

} // namespace Vantreel
