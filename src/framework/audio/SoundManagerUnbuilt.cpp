/*
 * Provides weak definitions of the sound manager's functions, so that a program that calls them
 * links even without ordinary definitions. An ordinary definition elsewhere in the link takes
 * precedence over its weak one without a duplicate-symbol error. Each body reports a name through
 * NotBuiltYet, then gives back an empty result where one is due. The bodies keep no sound state,
 * so the setters have no effect on what the getters return.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/SoundManager.h"

namespace Vantreel {

[[gnu::weak]] auto SoundManager::Instance() -> SoundManagerInternal& {
    NotBuiltYet("SoundManager::Instance");
    // A reference has no empty value to return, so this function leaves by an exception instead.
    throw InvalidOperationError("SoundManager::Instance has nothing to give yet");
}

[[gnu::weak]] auto SoundManager::HasInstance() -> bool {
    NotBuiltYet("SoundManager::HasInstance");
    return {};
}

[[gnu::weak]] auto SoundManager::Play(Ref<AudioCueConfig>, Vector3) -> SoundHandle {
    NotBuiltYet("SoundManager::Play");
    return {};
}

[[gnu::weak]] auto SoundManager::Play(const WeakAssetReference&, Vector3) -> SoundHandle {
    NotBuiltYet("SoundManager::Play");
    return {};
}

[[gnu::weak]] auto SoundManager::Play(const PlayArgs&) -> SoundHandle {
    NotBuiltYet("SoundManager::Play");
    return {};
}

[[gnu::weak]] void SoundManager::Preload(const WeakAssetReference&) {
    NotBuiltYet("SoundManager::Preload");
}

[[gnu::weak]] void SoundManager::CreatePool(AudioClipConfig&) {
    NotBuiltYet("SoundManager::CreatePool");
}

[[gnu::weak]] void SoundManager::Snapshot(std::string_view, float) {
    NotBuiltYet("SoundManager::Snapshot");
}

[[gnu::weak]] auto SoundManager::SoundEnabled() -> bool {
    NotBuiltYet("SoundManager::SoundEnabled");
    return {};
}

[[gnu::weak]] void SoundManager::SetSoundEnabled(bool) {
    NotBuiltYet("SoundManager::SetSoundEnabled");
}

[[gnu::weak]] auto SoundManager::MusicEnabled() -> bool {
    NotBuiltYet("SoundManager::MusicEnabled");
    return {};
}

[[gnu::weak]] void SoundManager::SetMusicEnabled(bool) {
    NotBuiltYet("SoundManager::SetMusicEnabled");
}

[[gnu::weak]] void SoundManager::SaveSoundSettings() {
    NotBuiltYet("SoundManager::SaveSoundSettings");
}

[[gnu::weak]] void SoundManager::Return(SoundInstance&) {
    NotBuiltYet("SoundManager::Return");
}

} // namespace Vantreel
