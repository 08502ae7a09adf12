/*
 * Weak fallback definitions for the kill effect manager, which give way at link time to ordinary
 * ones. Each passes its name to `NotBuiltYet`, and `Instance` has an empty reference to return, so
 * callers must allow for none.
 */
#include "game/actors/zombie/ZombieKillEffectManager.h"

namespace Vantreel {

REFLECT(ZombieKillEffectManager, type) {}

[[gnu::weak]] auto ZombieKillEffectManager::Instance() -> Ref<ZombieKillEffectManager> {
    NotBuiltYet("ZombieKillEffectManager::Instance");
    return {};
}

[[gnu::weak]] void ZombieKillEffectManager::CheckZombieKillEffect(const ZombieConfig&, Actor&) {
    NotBuiltYet("ZombieKillEffectManager::CheckZombieKillEffect");
}

[[gnu::weak]] void ZombieKillEffectManager::Spree::Restart(int, int) {
    NotBuiltYet("ZombieKillEffectManager::Spree::Restart");
}

[[gnu::weak]] void ZombieKillEffectManager::PlayEffect(Ref<SceneObject>) {
    NotBuiltYet("ZombieKillEffectManager::PlayEffect");
}

} // namespace Vantreel
