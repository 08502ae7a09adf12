#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/EffectRoot.h"

namespace Vantreel {

REFLECT(EffectRoot, type) {}

[[gnu::weak]] auto EffectRoot::DeltaTime() const -> float {
    NotBuiltYet("EffectRoot::DeltaTime");
    // Satisfies the return type; a caller would get 0 here if `NotBuiltYet` comes back.
    return {};
}

[[gnu::weak]] void EffectRoot::Play() {
    NotBuiltYet("EffectRoot::Play");
}

// Reports the same name as the overload without parameters, so the message does not tell which of
// the two was called.
[[gnu::weak]] void EffectRoot::Play(const EffectParameterCollection&) {
    NotBuiltYet("EffectRoot::Play");
}

[[gnu::weak]] void EffectRoot::Stop(bool) {
    NotBuiltYet("EffectRoot::Stop");
}

[[gnu::weak]] auto EffectRoot::IsVisible(Vector3) const -> bool {
    NotBuiltYet("EffectRoot::IsVisible");
    return {};
}

[[gnu::weak]] void EffectRoot::OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo&) {
    NotBuiltYet("EffectRoot::OnGetPoolableGameObjectEventInfo");
}

[[gnu::weak]] void EffectRoot::OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs&) {
    NotBuiltYet("EffectRoot::OnPoolableGameObjectEvent");
}

[[gnu::weak]] auto EffectRoot::CallBinding::SortKey() const -> int {
    NotBuiltYet("EffectRoot::CallBinding::SortKey");
    return {};
}

[[gnu::weak]] void EffectRoot::WhenUpdated() {
    NotBuiltYet("EffectRoot::WhenUpdated");
}

[[gnu::weak]] void EffectRoot::WhenLateUpdated() {
    NotBuiltYet("EffectRoot::WhenLateUpdated");
}

[[gnu::weak]] void EffectRoot::InitializeEffect() {
    NotBuiltYet("EffectRoot::InitializeEffect");
}

[[gnu::weak]] void EffectRoot::InitializeController(AbstractEffectController&,
                                                    std::vector<Ref<AbstractEffectController>>&) {
    NotBuiltYet("EffectRoot::InitializeController");
}

[[gnu::weak]] void EffectRoot::ResetEffect() {
    NotBuiltYet("EffectRoot::ResetEffect");
}

[[gnu::weak]] void EffectRoot::PlayEffect() {
    NotBuiltYet("EffectRoot::PlayEffect");
}

[[gnu::weak]] void EffectRoot::StopEffect(bool) {
    NotBuiltYet("EffectRoot::StopEffect");
}

[[gnu::weak]] void EffectRoot::Expire() {
    NotBuiltYet("EffectRoot::Expire");
}

[[gnu::weak]] void EffectRoot::Finish() {
    NotBuiltYet("EffectRoot::Finish");
}

[[gnu::weak]] void EffectRoot::Enter(EffectState, float) {
    NotBuiltYet("EffectRoot::Enter");
}

[[gnu::weak]] auto EffectRoot::UpdatesControllers() const -> bool {
    NotBuiltYet("EffectRoot::UpdatesControllers");
    return {};
}

} // namespace Vantreel
