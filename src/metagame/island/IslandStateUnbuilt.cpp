/*
 * Weak fallback for ConnectWithConfig; a strong definition takes precedence when linked.
 */
#include "metagame/island/IslandState.h"

namespace Vantreel {

[[gnu::weak]] void IslandState::ConnectWithConfig() {
    NotBuiltYet("IslandState::ConnectWithConfig");
}

} // namespace Vantreel
