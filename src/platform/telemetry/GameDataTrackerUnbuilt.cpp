#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {

[[gnu::weak]] void GameDataTracker::AddZombie(const std::string&) {
    NotBuiltYet("GameDataTracker::AddZombie");
}

[[gnu::weak]] void GameDataTracker::AddDamageToCycle(eActivationType, Ref<Actor>, const std::string&, int, float, int) {
    NotBuiltYet("GameDataTracker::AddDamageToCycle");
}

[[gnu::weak]] void GameDataTracker::AddChargesToCycle(eActivationType, Ref<Actor>, const std::string&, int, int, int) {
    NotBuiltYet("GameDataTracker::AddChargesToCycle");
}

[[gnu::weak]] void GameDataTracker::SetHeroLevel(int) {
    NotBuiltYet("GameDataTracker::SetHeroLevel");
}

[[gnu::weak]] void GameDataTracker::SetWeaponLevel(int) {
    NotBuiltYet("GameDataTracker::SetWeaponLevel");
}

[[gnu::weak]] void GameDataTracker::AddRevive() {
    NotBuiltYet("GameDataTracker::AddRevive");
}

[[gnu::weak]] void GameDataTracker::Add(const std::string&, Json) {
    NotBuiltYet("GameDataTracker::Add");
}

[[gnu::weak]] void GameDataTracker::AddUsedConsumable(const std::string&, int) {
    NotBuiltYet("GameDataTracker::AddUsedConsumable");
}

} // namespace Vantreel
