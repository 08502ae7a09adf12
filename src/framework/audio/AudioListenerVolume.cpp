#include "framework/audio/AudioListenerVolume.h"

#include "engine/audio/AudioListener.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

/// The long frames of a level load must not swallow the fade.
constexpr float LongestStepSeconds = 1.0f / 30.0f;

} // namespace

REFLECT(AudioListenerVolume::AudioMasterVolumeInternal, type) {}

HOOK(ApplicationStartMethod, AudioListenerVolume::AudioMasterVolumeInternal::OnCreate);

float AudioListenerVolume::Volume() {
    return AudioListener::Volume();
}

void AudioListenerVolume::SetVolume(float volume, float fadeDurationInSeconds) {
    _TargetVolume = Math::Clamp01(volume);
    _FadeDuration = fadeDurationInSeconds > 0.0f ? fadeDurationInSeconds : 1.0f;
}

void AudioListenerVolume::AudioMasterVolumeInternal::OnCreate() {
    Utils::FindOrCreateKept<AudioMasterVolumeInternal>("zzz_AudioMasterVolumeInternal");
}

void AudioListenerVolume::AudioMasterVolumeInternal::WhenUpdated() {
    const float step = std::min(Time::UnscaledDeltaTime(), LongestStepSeconds) / _FadeDuration;
    float volume = Volume();

    // A step up that overshoots is taken back, so the volume comes to rest within one step below its target.
    if (volume < _TargetVolume) {
        volume = Math::Clamp01(volume + step);
    }
    if (volume > _TargetVolume) {
        volume = Math::Clamp01(volume - step);
    }
    if (volume != Volume()) {
        AudioListener::SetVolume(volume);
    }
}

} // namespace Vantreel
