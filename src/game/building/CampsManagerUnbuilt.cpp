/*
 * Weak definitions of the manager's methods, which report their own name through `NotBuiltYet` and
 * yield to ordinary definitions at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/CampsManager.h"

namespace Vantreel {

REFLECT(CampsManager, type) {}

[[gnu::weak]] auto CampsManager::Instance() -> Ref<CampsManager> {
    NotBuiltYet("CampsManager::Instance");
    // Null, so a caller has to check it before use.
    return {};
}

[[gnu::weak]] void CampsManager::Init() {
    // Fills nothing: the health stays at the largest int and the maximum at 0, as the header
    // initialises them.
    NotBuiltYet("CampsManager::Init");
}

[[gnu::weak]] void CampsManager::Registrate(Camp&) {
    NotBuiltYet("CampsManager::Registrate");
}

[[gnu::weak]] void CampsManager::SetGUI(Ref<CampHealthCounter>) {
    NotBuiltYet("CampsManager::SetGUI");
}

[[gnu::weak]] void CampsManager::OnKilledOther(const DamagedArgs&) {
    NotBuiltYet("CampsManager::OnKilledOther");
}

[[gnu::weak]] void CampsManager::OnCaptured() {
    NotBuiltYet("CampsManager::OnCaptured");
}

[[gnu::weak]] void CampsManager::LoseHealth(int) {
    NotBuiltYet("CampsManager::LoseHealth");
}

[[gnu::weak]] void CampsManager::DamageAllCamps(int) {
    NotBuiltYet("CampsManager::DamageAllCamps");
}

[[gnu::weak]] void CampsManager::UpdateGUI() {
    NotBuiltYet("CampsManager::UpdateGUI");
}

} // namespace Vantreel
