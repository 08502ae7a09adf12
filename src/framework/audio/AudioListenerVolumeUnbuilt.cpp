/*
 * Supplies weak definitions for the volume fader, which report their name through `NotBuiltYet`
 * and give way to ordinary ones at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/AudioListenerVolume.h"

namespace Vantreel {

REFLECT(AudioListenerVolume::AudioMasterVolumeInternal, type) {}

[[gnu::weak]] void AudioListenerVolume::AudioMasterVolumeInternal::WhenUpdated() {
    NotBuiltYet("AudioListenerVolume::AudioMasterVolumeInternal::WhenUpdated");
}

// Returns 0, which reads as silence.
[[gnu::weak]] auto AudioListenerVolume::Volume() -> float {
    NotBuiltYet("AudioListenerVolume::Volume");
    return {};
}

// Leaves the target and the fade duration as they were.
[[gnu::weak]] void AudioListenerVolume::SetVolume(float, float) {
    NotBuiltYet("AudioListenerVolume::SetVolume");
}

[[gnu::weak]] void AudioListenerVolume::ApplicationStartMethod() {
    NotBuiltYet("AudioListenerVolume::ApplicationStartMethod");
}

} // namespace Vantreel
