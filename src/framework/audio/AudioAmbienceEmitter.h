#pragma once

#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/AudioZone.h"
#include "framework/audio/SoundHandle.h"

namespace Vantreel {

/// One-shots, such as birds, that an ambience scatters around a listener who stays in its zone.
class AudioAmbienceSurroundingSoundsConfig final : public DataAsset {
    REFLECTED(AudioAmbienceSurroundingSoundsConfig, DataAsset);

public:
    /// One kind of sound.
    struct Entry {
        REFLECTED_VALUE(Entry);

        std::string EditorTitle;

        /// Nothing stops it, so it must not loop.
        Ref<AudioCueConfig> AudioCue;

        /// It sounds only while the seconds spent in the zone lie between these.
        float MinimumTime = 3.0f;
        float MaximumTime = 300.0f;

        /// Seconds between two sounds.
        float MinimumDelay = 5.0f;
        float MaximumDelay = 15.0f;

        /// Metres from the listener, along each ground axis.
        float MinimumDistance = 5.0f;
        float MaximumDistance = 10.0f;

        float DrawDelay() const;

        /// Somewhere around `position`. False when it could not be played.
        bool Play(Vector3 position) const;
    };

    std::vector<Entry> Entries;

    int Count() const { return static_cast<int>(Entries.size()); }
    const Entry& operator[](int index) const { return Entries.at(static_cast<std::size_t>(index)); }
};

/// The looping sound of the `AudioZone` above it. From afar it comes from the zone's nearest edge, and it flattens to
/// surround the listener on the way in.
class AudioAmbienceEmitter final : public SceneBehaviour, public IAudioZoneHandler {
    REFLECTED(AudioAmbienceEmitter, SceneBehaviour);

public:
    Ref<AudioCueConfig> AudioCue;

    /// Metres from the zone: flat up to the first, and silent from the second. They replace those of the cue.
    float MinimumDistance = 10.0f;
    float MaximumDistance = 20.0f;

    /// The listener's height counts for the blend, so that the sound falls off as the camera zooms out.
    bool Use3D = false;

    std::vector<Ref<AudioAmbienceSurroundingSoundsConfig>> SurroundingSounds;

    void OnAudioZoneEnter() override { _IsInsideZone = true; }
    void OnAudioZoneExit() override { _IsInsideZone = false; }
    void OnAudioZoneUpdate(Vector3 position) override;

private:
    /// One entry of the surrounding sounds, and the seconds until it is due.
    struct SurroundingSoundInstanceData {
        AudioAmbienceSurroundingSoundsConfig::Entry Entry;
        float Delay = 0.0f;
    };

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLateUpdated() override;

    /// From 0, flat, to 1, out of earshot.
    float BlendAt(float distance) const;
    void StartSound(Vector3 position);
    void UpdateSurroundingSound(SurroundingSoundInstanceData& sound) const;

    SoundHandle _Sound;
    bool _IsInsideZone = false;

    /// Game seconds, over all visits.
    float _TotalZoneTime = 0.0f;
    std::vector<SurroundingSoundInstanceData> _SurroundingSoundInstanceData;
};

} // namespace Vantreel
