/*
 * Supplies weak definitions of the voice-over methods, which report their own name through
 * `NotBuiltYet` and return a value-initialised result where one is due. `VoiceOverManager.cpp`
 * defines the same methods in the ordinary way, and a linker prefers those to the weak ones when
 * both are linked. A changed signature has to be changed here too, since a weak definition stands
 * in only for the exact overload.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/VoiceOverManager.h"

namespace Vantreel {

REFLECT(VoiceOverManager, type) {}

[[gnu::weak]] void VoiceOverManager::Init() {
    NotBuiltYet("VoiceOverManager::Init");
}

[[gnu::weak]] void VoiceOverManager::Preload(Ref<LocalizeTextAsset>) {
    NotBuiltYet("VoiceOverManager::Preload");
}

[[gnu::weak]] void VoiceOverManager::PlayDialog(Ref<LocalizeTextAsset>) {
    NotBuiltYet("VoiceOverManager::PlayDialog");
}

[[gnu::weak]] void VoiceOverManager::PlayHeroSelect(Ref<BaseGameItemConfig>) {
    NotBuiltYet("VoiceOverManager::PlayHeroSelect");
}

[[gnu::weak]] void VoiceOverManager::PlayHeroRewardScreen(Ref<BaseGameItemConfig>) {
    NotBuiltYet("VoiceOverManager::PlayHeroRewardScreen");
}

[[gnu::weak]] void VoiceOverManager::Stop() {
    NotBuiltYet("VoiceOverManager::Stop");
}

[[gnu::weak]] auto VoiceOverManager::GetCurrentDialogDelay() -> float {
    NotBuiltYet("VoiceOverManager::GetCurrentDialogDelay");
    return {};
}

[[gnu::weak]] auto VoiceOverManager::GetVoiceOverForText(std::string_view) -> std::optional<WeakAssetReference> {
    NotBuiltYet("VoiceOverManager::GetVoiceOverForText");
    // An empty optional, the same answer as for a name that has no cue.
    return {};
}

[[gnu::weak]] auto VoiceOverManager::GetHash(std::string_view) -> std::uint32_t {
    NotBuiltYet("VoiceOverManager::GetHash");
    // Zero for any name, so hashes from here cannot tell lines apart.
    return {};
}

[[gnu::weak]] void VoiceOverManager::OnSceneUnloading() {
    NotBuiltYet("VoiceOverManager::OnSceneUnloading");
}

[[gnu::weak]] void VoiceOverManager::WhenCreated() {
    NotBuiltYet("VoiceOverManager::WhenCreated");
}

[[gnu::weak]] void VoiceOverManager::WhenUpdated() {
    NotBuiltYet("VoiceOverManager::WhenUpdated");
}

[[gnu::weak]] void VoiceOverManager::Play(std::string_view) {
    NotBuiltYet("VoiceOverManager::Play");
}

} // namespace Vantreel
