/*
 * Searches for the audio listener only while the static reference tests false, so later calls
 * reuse the one found before.
 */
#include "framework/audio/SceneAudioListener.h"

#include "engine/audio/AudioListener.h"

namespace Vantreel {

std::optional<Vector3> FindListenerPosition() {
    static Ref<AudioListener> listener;
    if (!listener) {
        listener = FindObjectOfType<AudioListener>();
    }
    return listener ? std::optional(listener->GetTransform().Position()) : std::nullopt;
}

} // namespace Vantreel
