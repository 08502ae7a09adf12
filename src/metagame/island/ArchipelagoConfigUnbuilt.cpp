/*
 * Reflects ArchipelagoConfig with an empty body that registers no fields.
 */
#include "metagame/island/ArchipelagoConfig.h"

namespace Vantreel {

REFLECT(ArchipelagoConfig, type) {}

} // namespace Vantreel
