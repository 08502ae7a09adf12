/*
 * Registers AchievementsMenu for reflection, with no fields or handlers listed.
 */
#include "ui/system/AchievementsMenu.h"

namespace Vantreel {

REFLECT(AchievementsMenu, type) {}

} // namespace Vantreel
