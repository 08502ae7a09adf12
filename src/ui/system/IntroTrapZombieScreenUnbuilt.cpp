#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(IntroTrapZombieScreen, type) {}

} // namespace Vantreel
