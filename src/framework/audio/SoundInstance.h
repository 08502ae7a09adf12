#pragma once

#include "framework/audio/AudioClipConfig.h"

namespace Vantreel {

/// One pooled player of a clip config. Its clips follow each other on the audio clock, while its end is on game time.
/// It goes back to its pool whenever its object is deactivated.
class SoundInstance final : public SceneBehaviour {
    REFLECTED(SoundInstance, SceneBehaviour);

public:
    static constexpr int NoHandle = -1;
    static constexpr float NotScheduled = -1.0f;

    void Initialize(AudioClipConfig& config);

    /// Tells the uses of the instance apart.
    int Handle() const { return _Handle; }
    void SetHandle(int handle) { _Handle = handle; }

    bool IsLoop() const { return static_cast<bool>(_Loop.Source); }
    float ReturnTime() const { return _ReturnTime; }

    void Play();
    void Stop(bool asAuthored);

    /// Makes a one-shot quieter, and stops one that would hardly be heard.
    void ScaleVolume(float value);

    /// Fades to a share of the authored volume, from `overwriteActiveValue` or else from the present share.
    void SetMusicVolumeScale(float targetValue, std::optional<float> overwriteActiveValue = std::nullopt);

    void SetSpatialBlend(float value);
    void SetMinMaxDistance(float min, float max);

private:
    /// One of the three clips. It has no source when the config lacks that clip.
    struct Voice {
        Ref<AudioSource> Source;
        float Length = 0.0f;

        /// As authored.
        float Volume = 0.0f;

        bool IsPlaying() const { return Source && Source->IsPlaying(); }
        float RemainingTime() const { return Length - Source->Position(); }
        void Start(const AudioClipConfig& config, float delay) const;
    };

    void WhenUpdated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    Voice AddVoice(Ref<AudioClip> clip, float clipVolume);
    void UpdateVolumeScaling();

    /// Answers the seconds until the sound is over.
    float StopAsAuthored();

    template <class Action>
    void ForEachVoice(Action action) const;

    int _Handle = NoHandle;
    Ref<AudioClipConfig> _Config;
    Voice _FadeIn, _Loop, _FadeOut;
    float _ReturnTime = NotScheduled;
    float _MusicVolumeScale = 1.0f;
    std::optional<float> _MusicVolumeScaleTarget;
};

} // namespace Vantreel
