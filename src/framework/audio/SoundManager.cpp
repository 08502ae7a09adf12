/*
 * Offers the sound system as static calls and passes them to one SoundManagerInternal component.
 * Instance() creates that component on demand, and its destruction clears the reference, so a
 * later call makes a new one. The Play overloads lead to the one that takes PlayArgs, which has
 * the instances handed out and then starts them through the handle.
 */
#include "framework/audio/SoundManager.h"

#include "framework/audio/SoundManagerInternal.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {

Ref<SoundManager::SoundManagerInternal> SoundManager::_SoundManager;

SoundManager::SoundManagerInternal& SoundManager::Instance() {
    if (!_SoundManager) {
        _SoundManager = SceneObject::Create("zzz_SoundManager")->AddComponent<SoundManagerInternal>();
    }
    return *_SoundManager;
}

bool SoundManager::HasInstance() {
    return static_cast<bool>(_SoundManager);
}

SoundHandle SoundManager::Play(Ref<AudioCueConfig> sound, Vector3 position) {
    return Play({.Sound = sound, .Position = position});
}

SoundHandle SoundManager::Play(const WeakAssetReference& audioCue, Vector3 position) {
    // Tests the switch before Load, so that a disabled game does not load the cue.
    return DisableAudio ? SoundHandle() : Play(audioCue.Load<AudioCueConfig>(), position);
}

SoundHandle SoundManager::Play(const PlayArgs& args) {
    if (!args.Sound || DisableAudio) {
        return {};
    }
    const SoundHandle handle = Instance().CreateSoundInstance(args);
    // Instances arrive inactive and already positioned; an empty handle makes this a no-op.
    handle.Play();
    return handle;
}

void SoundManager::Preload(const WeakAssetReference& audioCueConfig) {
    if (!audioCueConfig.IsNullOrEmpty()) {
        ContentManager::LoadAsync<AudioCueConfig>(audioCueConfig);
    }
}

void SoundManager::CreatePool(AudioClipConfig& config) {
    Instance().CreatePool(config);
}

void SoundManager::Snapshot(std::string_view snapshotName, float seconds) {
    if (!DisableAudio) {
        Instance().Mixer.RequestSnapshot(snapshotName, seconds);
    }
}

bool SoundManager::SoundEnabled() {
    return Instance().Mixer.SoundEnabled();
}

void SoundManager::SetSoundEnabled(bool enabled) {
    Instance().Mixer.SetSoundEnabled(enabled);
}

bool SoundManager::MusicEnabled() {
    return Instance().Mixer.MusicEnabled();
}

void SoundManager::SetMusicEnabled(bool enabled) {
    Instance().Mixer.SetMusicEnabled(enabled);
}

void SoundManager::SaveSoundSettings() {
    Instance().Mixer.SaveSettings();
}

void SoundManager::Return(SoundInstance& sound) {
    // Does not go through Instance(), because sounds that end while the manager is being destroyed
    // must not bring up another one.
    if (_SoundManager) {
        _SoundManager->Return(sound);
    }
}

} // namespace Vantreel
