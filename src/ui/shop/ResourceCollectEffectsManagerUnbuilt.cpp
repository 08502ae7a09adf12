/*
 * Registers the effects manager and its fly target for reflection and defines the methods of both.
 * The weak ones report their names through NotBuiltYet, and those with a result then return an
 * empty value. The lifecycle methods of both types are strong and pass straight to Super.
 */
#include "ui/shop/ResourceCollectEffectsManager.h"

namespace Vantreel {

REFLECT(ResourceCollectEffectsManager, type) {}

REFLECT(ResourceCollectFlyTarget, type) {}

[[gnu::weak]] auto ResourceCollectEffectsManager::Instance() -> Ref<ResourceCollectEffectsManager> {
    NotBuiltYet("ResourceCollectEffectsManager::Instance");
    // An empty Ref, so the result has to be tested before use.
    return {};
}

[[gnu::weak]] auto ResourceCollectEffectsManager::HasInstance() -> bool {
    NotBuiltYet("ResourceCollectEffectsManager::HasInstance");
    // False agrees with the empty Ref that Instance returns.
    return {};
}

[[gnu::weak]] void ResourceCollectEffectsManager::PlayCollectEffect(Ref<BaseGameItemConfig>, int, Vector3, FinishAction,
                                                                    std::optional<FlyTargetData>,
                                                                    std::optional<Vector3>) {
    NotBuiltYet("ResourceCollectEffectsManager::PlayCollectEffect");
}

// Takes the same arguments as PlayCollectEffect plus a texture at the end.
[[gnu::weak]] void ResourceCollectEffectsManager::PlayCollectEffectInScreenSpace(Ref<BaseGameItemConfig>, int, Vector3,
                                                                                 FinishAction,
                                                                                 std::optional<FlyTargetData>,
                                                                                 std::optional<Vector3>, Ref<Texture>) {
    NotBuiltYet("ResourceCollectEffectsManager::PlayCollectEffectInScreenSpace");
}

[[gnu::weak]] auto ResourceCollectEffectsManager::GetAnimatingObjectCount(int) -> int {
    NotBuiltYet("ResourceCollectEffectsManager::GetAnimatingObjectCount");
    return {};
}

[[gnu::weak]] auto ResourceCollectEffectsManager::RegisterFlyTarget(const ResourceCollectFlyTarget&,
                                                                    Ref<StateTransitionsCollection>,
                                                                    Ref<BaseGameItemConfig>) -> bool {
    NotBuiltYet("ResourceCollectEffectsManager::RegisterFlyTarget");
    // False tells the caller that the target was not registered.
    return {};
}

[[gnu::weak]] void ResourceCollectEffectsManager::UnregisterFlyTarget(const ResourceCollectFlyTarget&) {
    NotBuiltYet("ResourceCollectEffectsManager::UnregisterFlyTarget");
}

[[gnu::weak]] auto ResourceCollectEffectsManager::FindFlyTarget(const GameItemConfigIdentifier&) const
    -> std::optional<FlyTargetData> {
    NotBuiltYet("ResourceCollectEffectsManager::FindFlyTarget");
    // An empty optional stands for no target found; reading its value without a test would be
    // undefined or throw, depending on how it is read.
    return {};
}

[[gnu::weak]] void ResourceCollectEffectsManager::PlayAddValueEffect(const SpendableCostElement&, int) {
    NotBuiltYet("ResourceCollectEffectsManager::PlayAddValueEffect");
}

// The manager adds no step of its own to its creation, destruction or updates. An addition here
// should keep the Super call, or the base's share of the step is lost.
void ResourceCollectEffectsManager::WhenCreated() {
    Super::WhenCreated();
}

void ResourceCollectEffectsManager::WhenDestroyed() {
    Super::WhenDestroyed();
}

void ResourceCollectEffectsManager::WhenUpdated() {
    Super::WhenUpdated();
}

// Shares its name with the manager's method but takes the config alone, as the target is the
// object it is called on.
[[gnu::weak]] void ResourceCollectFlyTarget::RegisterFlyTarget(Ref<BaseGameItemConfig>) {
    NotBuiltYet("ResourceCollectFlyTarget::RegisterFlyTarget");
}

// Starting does not call RegisterFlyTarget, and WhenDestroyed does not call the manager's
// UnregisterFlyTarget; both only reach the base.
void ResourceCollectFlyTarget::WhenStarted() {
    Super::WhenStarted();
}

void ResourceCollectFlyTarget::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void ResourceCollectFlyTarget::OnLevelWillUnload(const LevelWillUnloadSignal&) {
    NotBuiltYet("ResourceCollectFlyTarget::OnLevelWillUnload");
}

} // namespace Vantreel
