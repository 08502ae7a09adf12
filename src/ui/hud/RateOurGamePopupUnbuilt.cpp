/*
 * A weak definition that only reports its name through NotBuiltYet.
 */
#include "ui/hud/RateOurGamePopup.h"

namespace Vantreel {

REFLECT(RateOurGamePopup, type) {}

[[gnu::weak]] void RateOurGamePopup::Increment3StarsCounter() {
    NotBuiltYet("RateOurGamePopup::Increment3StarsCounter");
}

} // namespace Vantreel
