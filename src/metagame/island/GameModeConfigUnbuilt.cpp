/*
 * Reflects GameModeConfig with an empty body that registers no fields.
 */
#include "metagame/island/GameModeConfig.h"

namespace Vantreel {

REFLECT(GameModeConfig, type) {}

} // namespace Vantreel
