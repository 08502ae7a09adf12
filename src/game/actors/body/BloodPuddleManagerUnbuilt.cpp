/*
 * Defines Emit weakly: a strong definition wins at link time; this one calls NotBuiltYet.
 */
#include "game/actors/body/BloodPuddleManager.h"

namespace Vantreel {

[[gnu::weak]] void BloodPuddleManager::Emit(Vector3, float) {
    NotBuiltYet("BloodPuddleManager::Emit");
}

} // namespace Vantreel
