#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Fades the master volume, on real time.
class AudioListenerVolume {
public:
    /// The hidden component that moves the volume; it lasts for the whole run.
    class AudioMasterVolumeInternal final : public SceneBehaviour {
        REFLECTED(AudioMasterVolumeInternal, SceneBehaviour);

    private:
        static void OnCreate();

        void WhenUpdated() override;
    };

    AudioListenerVolume() = delete;

    static float Volume();

    /// The duration is that of a whole fade between 0 and 1; without one it is a second.
    static void SetVolume(float volume, float fadeDurationInSeconds);

private:
    static inline float _TargetVolume = 1.0f;
    static inline float _FadeDuration = 1.0f;
};

} // namespace Vantreel
