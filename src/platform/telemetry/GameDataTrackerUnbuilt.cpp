/*
 * Gives each static function of GameDataTracker a fallback body that ignores its arguments and
 * calls NotBuiltYet with the function's qualified name. Every definition is weak, so an ordinary
 * definition of the same function linked into the program takes its place without a
 * duplicate-symbol error. The choice falls per function, so real bodies can be added one at a
 * time. HordePowerLevel is not touched here: it is defined inline in the header and works
 * whichever bodies are linked.
 */
#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {

[[gnu::weak]] void GameDataTracker::AddZombie(const std::string&) {
    NotBuiltYet("GameDataTracker::AddZombie");
}

// A replacement must have exactly these parameter types; an overload with others is a different
// symbol and would leave this body in use.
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

[[gnu::weak]] void GameDataTracker::AddUsedTrap(const std::string&) {
    NotBuiltYet("GameDataTracker::AddUsedTrap");
}

[[gnu::weak]] void GameDataTracker::SetCampPowerRating(int) {
    NotBuiltYet("GameDataTracker::SetCampPowerRating");
}

[[gnu::weak]] void GameDataTracker::SetRecommendedCampPowerRating(int) {
    NotBuiltYet("GameDataTracker::SetRecommendedCampPowerRating");
}

[[gnu::weak]] void GameDataTracker::SetLoadoutPowerRating(int) {
    NotBuiltYet("GameDataTracker::SetLoadoutPowerRating");
}

[[gnu::weak]] void GameDataTracker::SetRecommendedLoadoutPowerRating(int) {
    NotBuiltYet("GameDataTracker::SetRecommendedLoadoutPowerRating");
}

[[gnu::weak]] void GameDataTracker::SetOwnCampUnderAttack(bool) {
    NotBuiltYet("GameDataTracker::SetOwnCampUnderAttack");
}

[[gnu::weak]] void GameDataTracker::SendGameData() {
    NotBuiltYet("GameDataTracker::SendGameData");
}

[[gnu::weak]] void GameDataTracker::ResetData() {
    NotBuiltYet("GameDataTracker::ResetData");
}

} // namespace Vantreel
