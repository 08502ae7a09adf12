/*
 * Registers the slot's type without fields and reports WhenEnabled as not built.
 */
#include "ui/loadout/CarouselItemLoaderR2T.h"

namespace Vantreel {

REFLECT(CarouselItemLoaderR2T, type) {}

void CarouselItemLoaderR2T::WhenEnabled() {
    NotBuiltYet("CarouselItemLoaderR2T::WhenEnabled");
}

} // namespace Vantreel
