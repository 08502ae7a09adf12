#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

ENUM(EAudioRolloff, Logarithmic, Linear, Custom);

/// Plays one clip at its object's position, without a sound: it keeps the time that a real source would. It never
/// starts by itself, and stops when it is disabled or its object is deactivated.
class AudioSource final : public Component {
    REFLECTED(AudioSource, Component);

public:
    /// These four are read by `Play`.
    Ref<AudioClip> Clip;
    bool Loop = false;
    float Pitch = 1.0f;
    bool IgnoreListenerPause = false;

    Ref<AudioMixerGroup> Output;
    /// From 0, the most important, to 256.
    int Priority = 128;
    float Volume = 1.0f;
    float StereoPan = 0.0f;
    /// From 0, flat, to 1, fully positional.
    float SpatialBlend = 0.0f;
    float DopplerLevel = 1.0f;
    float Spread = 0.0f;
    EAudioRolloff VolumeRolloff = EAudioRolloff::Logarithmic;
    /// Metres.
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    float ReverbZoneMix = 1.0f;

    /// Starts anew after `delay` seconds of the audio clock, `position` seconds into the clip. Does nothing without a
    /// clip, or unless the source is active and enabled.
    void Play(float delay = 0.0f, float position = 0.0f);
    /// Ends the playback after `delay` seconds of the audio clock, also one that has yet to start.
    void Stop(float delay = 0.0f);

    /// True from the start, after any delay, to the end. A source that the listener's pause holds is still playing.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 unless it is playing.
    float Position() const;
    /// Grows with every `Play` that starts a run, so that an output can tell a new run from the one before.
    int RunCount() const { return _RunCount; }

private:
    /// One run of a clip. All moments are on its clock.
    struct Playback {
        double (*Clock)();
        double StartTime;
        double EndTime;
        float StartPosition;
        float Length;
        float Rate;
    };

    void WhenDisabled() override;

    std::optional<Playback> _Playback;
    int _RunCount = 0;
};

} // namespace Engine
