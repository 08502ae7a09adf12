#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/Barricade.h"

namespace Vantreel {

// Neither of these two bodies adds a field or handler to its type, and only the methods below are
// marked weak.
REFLECT(BarricadeConfig, type) {}

REFLECT(Barricade, type) {}

// The signatures must match the class declaration, or this does not compile. Parameters have no
// names because the bodies do not use them.
[[gnu::weak]] void Barricade::UpdateVisibleBarricadeSections(bool, bool) {
    NotBuiltYet("Barricade::UpdateVisibleBarricadeSections");
}

[[gnu::weak]] void Barricade::UpdateLayer(bool) {
    NotBuiltYet("Barricade::UpdateLayer");
}

[[gnu::weak]] auto Barricade::FilterFlagPasses(AssetEnum<ScriptedFilter>::Value, const OperationContext&) const
    -> bool {
    NotBuiltYet("Barricade::FilterFlagPasses");
    // An empty initialiser is false here, null for a `Ref` and `None` for the section flags, so
    // the non-void bodies have a value to return.
    return {};
}

[[gnu::weak]] void Barricade::WhenCreated() {
    NotBuiltYet("Barricade::WhenCreated");
}

[[gnu::weak]] void Barricade::WhenUpdated() {
    NotBuiltYet("Barricade::WhenUpdated");
}

[[gnu::weak]] void Barricade::OnSpawn() {
    NotBuiltYet("Barricade::OnSpawn");
}

[[gnu::weak]] void Barricade::OnDespawned(bool) {
    NotBuiltYet("Barricade::OnDespawned");
}

[[gnu::weak]] void Barricade::OnTakeDamage(const DamagedArgs&) {
    NotBuiltYet("Barricade::OnTakeDamage");
}

[[gnu::weak]] void Barricade::OnComa() {
    NotBuiltYet("Barricade::OnComa");
}

[[gnu::weak]] void Barricade::OnHeal(float) {
    NotBuiltYet("Barricade::OnHeal");
}

[[gnu::weak]] void Barricade::OnRevive() {
    NotBuiltYet("Barricade::OnRevive");
}

[[gnu::weak]] auto Barricade::WantsMaterialBindings() const -> bool {
    NotBuiltYet("Barricade::WantsMaterialBindings");
    return {};
}

[[gnu::weak]] void Barricade::OnEndEdit() {
    NotBuiltYet("Barricade::OnEndEdit");
}

[[gnu::weak]] auto Barricade::NotifiesOnDisabled() const -> bool {
    NotBuiltYet("Barricade::NotifiesOnDisabled");
    return {};
}

[[gnu::weak]] void Barricade::InitFootprint() {
    NotBuiltYet("Barricade::InitFootprint");
}

[[gnu::weak]] void Barricade::InitForBuildPhase() {
    NotBuiltYet("Barricade::InitForBuildPhase");
}

[[gnu::weak]] void Barricade::SetState(EBarricadeStates, bool) {
    NotBuiltYet("Barricade::SetState");
}

[[gnu::weak]] void Barricade::UpdateEdit() {
    NotBuiltYet("Barricade::UpdateEdit");
}

[[gnu::weak]] void Barricade::EnterDestroyed() {
    NotBuiltYet("Barricade::EnterDestroyed");
}

[[gnu::weak]] void Barricade::UpdateHighlight() {
    NotBuiltYet("Barricade::UpdateHighlight");
}

[[gnu::weak]] void Barricade::SetRepairButtonActive(bool) {
    NotBuiltYet("Barricade::SetRepairButtonActive");
}

[[gnu::weak]] void Barricade::FadeHeight(float) {
    NotBuiltYet("Barricade::FadeHeight");
}

// A trailing return type is looked up in the scope of the class, so `ESectionConfigFlags` needs no
// `Barricade::` before it.
[[gnu::weak]] auto Barricade::ScanNeighbours() -> ESectionConfigFlags {
    NotBuiltYet("Barricade::ScanNeighbours");
    return {};
}

[[gnu::weak]] auto Barricade::FindOtherBarricadeAt(Vector3) const -> Ref<Barricade> {
    NotBuiltYet("Barricade::FindOtherBarricadeAt");
    return {};
}

// `Neighbours` is a private alias; it can be named here because the parameters of a member
// definition are looked up within the class.
[[gnu::weak]] auto Barricade::TellChangedNeighbours(const Neighbours&) -> bool {
    NotBuiltYet("Barricade::TellChangedNeighbours");
    return {};
}

[[gnu::weak]] void Barricade::SetNeighbourAt(int, Ref<Barricade>) {
    NotBuiltYet("Barricade::SetNeighbourAt");
}

[[gnu::weak]] void Barricade::UpdateActiveSections(ESectionConfigFlags) {
    NotBuiltYet("Barricade::UpdateActiveSections");
}

[[gnu::weak]] auto Barricade::FlagFilter() const -> ESectionConfigFlags {
    NotBuiltYet("Barricade::FlagFilter");
    return {};
}

[[gnu::weak]] void Barricade::ApplyBlockerConfig(ESectionConfigFlags, BlockerConfig&) const {
    NotBuiltYet("Barricade::ApplyBlockerConfig");
}

[[gnu::weak]] void Barricade::UpdateFootprint() {
    NotBuiltYet("Barricade::UpdateFootprint");
}

[[gnu::weak]] void Barricade::ApplySectionsToModel() {
    NotBuiltYet("Barricade::ApplySectionsToModel");
}

[[gnu::weak]] auto Barricade::InitModel(int) -> Ref<SceneObject> {
    NotBuiltYet("Barricade::InitModel");
    return {};
}

[[gnu::weak]] void Barricade::ShowAsDestroyed(SceneObject&, bool) const {
    NotBuiltYet("Barricade::ShowAsDestroyed");
}

} // namespace Vantreel
