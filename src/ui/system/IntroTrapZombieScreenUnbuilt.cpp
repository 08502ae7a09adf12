#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(IntroTrapZombieScreen, type) {}

} // namespace Vantreel
