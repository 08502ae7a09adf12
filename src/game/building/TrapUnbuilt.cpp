#include "game/building/Trap.h"

namespace Vantreel {

REFLECT(Trap, type) {}

[[gnu::weak]] auto Trap::IsTriggerable() const -> bool {
    NotBuiltYet("Trap::IsTriggerable");
    return {};
}

} // namespace Vantreel
