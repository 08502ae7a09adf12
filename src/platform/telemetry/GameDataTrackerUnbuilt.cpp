#pragma clang diagnostic ignored "-Wunused-private-field"
#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {

[[gnu::weak]] void GameDataTracker::AddDamageToCycle(eActivationType, Ref<Actor>, const std::string&, int, float, int) {
    NotBuiltYet("GameDataTracker::AddDamageToCycle");
}

[[gnu::weak]] void GameDataTracker::AddChargesToCycle(eActivationType, Ref<Actor>, const std::string&, int, int, int) {
    NotBuiltYet("GameDataTracker::AddChargesToCycle");
}

} // namespace Vantreel
