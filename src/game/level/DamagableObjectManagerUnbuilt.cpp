/*
 * Weak definitions of the manager's methods, each of which hands its own name to NotBuiltYet.
 * Where the link also includes an ordinary definition of a method, the linker prefers that one, so
 * both can stand side by side.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/level/DamagableObjectManager.h"

namespace Vantreel {

[[gnu::weak]] auto DamagableObjectManager::IsDebugging() -> bool {
    NotBuiltYet("DamagableObjectManager::IsDebugging");
    return {};
}

[[gnu::weak]] void DamagableObjectManager::Add(Ref<IDamagableObject>) {
    NotBuiltYet("DamagableObjectManager::Add");
}

[[gnu::weak]] void DamagableObjectManager::Remove(Ref<IDamagableObject>) {
    NotBuiltYet("DamagableObjectManager::Remove");
}

[[gnu::weak]] void DamagableObjectManager::TakeDamage(Vector3, const OperationContext&, float) {
    NotBuiltYet("DamagableObjectManager::TakeDamage");
}

[[gnu::weak]] void DamagableObjectManager::OnSceneUnloading() {
    NotBuiltYet("DamagableObjectManager::OnSceneUnloading");
}

} // namespace Vantreel
