/*
 * Supplies weak definitions for the camera shake classes, whose bodies report their own qualified
 * name through NotBuiltYet. Because the symbols are weak, an ordinary definition of the same
 * method elsewhere in the program wins at link time without a duplicate-symbol error. The
 * signatures must match the header exactly, or the two would count as different functions.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/CameraShakeManager.h"

namespace Vantreel {

REFLECT(CameraShakeManagerConfig, type) {}

[[gnu::weak]] void CameraShakeManager::Play(Vector3, Vector3, Vector3, float, float) {
    NotBuiltYet("CameraShakeManager::Play");
}

// Both public overloads report the same name, so the message alone does not tell which one was
// called.
[[gnu::weak]] void CameraShakeManager::Play(Vector3, Vector3, float, float) {
    NotBuiltYet("CameraShakeManager::Play");
}

[[gnu::weak]] void CameraShakeManager::Preload() {
    NotBuiltYet("CameraShakeManager::Preload");
}

REFLECT(CameraShakeManagerInternal, type) {}

[[gnu::weak]] auto CameraShakeManagerInternal::Instance() -> Ref<CameraShakeManagerInternal> {
    NotBuiltYet("CameraShakeManagerInternal::Instance");
    // Gives the function a value, an empty reference, should NotBuiltYet return.
    return {};
}

[[gnu::weak]] void CameraShakeManagerInternal::Play(float, Vector3, float, float) {
    NotBuiltYet("CameraShakeManagerInternal::Play");
}

[[gnu::weak]] void CameraShakeManagerInternal::WhenCreated() {
    NotBuiltYet("CameraShakeManagerInternal::WhenCreated");
}

[[gnu::weak]] void CameraShakeManagerInternal::WhenLateUpdated() {
    NotBuiltYet("CameraShakeManagerInternal::WhenLateUpdated");
}

[[gnu::weak]] auto CameraShakeManagerInternal::OffsetOf(const ShakeJob&) const -> Vector3 {
    NotBuiltYet("CameraShakeManagerInternal::OffsetOf");
    return {};
}

REFLECT(CameraShakeEffectController, type) {}

[[gnu::weak]] void CameraShakeEffectController::InitializeEffect(InitializeEffectArgs&) {
    NotBuiltYet("CameraShakeEffectController::InitializeEffect");
}

[[gnu::weak]] void CameraShakeEffectController::PlayEffect() {
    NotBuiltYet("CameraShakeEffectController::PlayEffect");
}

} // namespace Vantreel
