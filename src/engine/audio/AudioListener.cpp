/*
 * Keeps one master volume for all listeners, clamped when it is set, and passes pausing on to the
 * audio clock, where sources and outputs see the same state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioClock.h"
#include "engine/math/Math.h"

namespace Engine {

namespace {

float masterVolume = 1.0f;

} // namespace

REFLECT(AudioListener, type) {}

float AudioListener::Volume() {
    return masterVolume;
}

void AudioListener::SetVolume(float volume) {
    masterVolume = Math::Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return AudioClock::IsPaused();
}

void AudioListener::SetPaused(bool isPaused) {
    AudioClock::SetPaused(isPaused);
}

} // namespace Engine
