/*
 * Gives `IsShown` a weak definition that reports itself as not built and yields false.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/hud/GameItemMenuFasade.h"

namespace Vantreel {

[[gnu::weak]] auto GameItemMenuFasade::IsShown() -> bool {
    NotBuiltYet("GameItemMenuFasade::IsShown");
    return {};
}

} // namespace Vantreel
