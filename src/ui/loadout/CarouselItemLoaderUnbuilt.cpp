/*
 * Registers the type CarouselItemLoader for reflection, without any fields.
 */
#include "ui/loadout/CarouselItemLoader.h"

namespace Vantreel {

REFLECT(CarouselItemLoader, type) {}

} // namespace Vantreel
