#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AbstractSoundEffect.h"

namespace Vantreel {

class AudioInstanceLimitConfig;

/// One playable sound: up to three clips and how they are played. A setting whose bit is not in `Override` comes from
/// the config at the far end of the template chain; those in between are not asked.
class AudioClipConfig final : public AbstractSoundEffect,
                              public ISoundManagerCreateHandler,
                              public ISoundManagerDestroyHandler {
    REFLECTED(AudioClipConfig, AbstractSoundEffect);

public:
    FLAGS(EOverrides, Output = 1, Priority = 1 << 2, Volume = 1 << 3, Pitch = 1 << 4, StereoPan = 1 << 5,
          SpatialBlend = 1 << 6, DopplerLevel = 1 << 7, Spread = 1 << 8, VolumeRolloff = 1 << 9, MinDistance = 1 << 10,
          MaxDistance = 1 << 11, InstanceLimit = 1 << 12, Clip = 1 << 13, InstanceLimitGroup = 1 << 14,
          FadeInClip = 1 << 15, LoopClip = 1 << 16, FadeOutClip = 1 << 17, IgnoreListenerPause = 1 << 18,
          BypassEffects = 1 << 19, BypassListenerEffects = 1 << 20, BypassReverbZones = 1 << 21,
          ReverbZoneMix = 1 << 22, FadeInClipVolume = 1 << 23, LoopClipVolume = 1 << 24, FadeOutClipVolume = 1 << 25,
          Delay = 1 << 26, StopMode = 1 << 27);

    /// What a stop as authored lets finish.
    FLAGS(EStopFlags, CompleteFadeIn = 1, CompleteLoop = 2, CompleteFadeOut = 4);

    EOverrides Override = EOverrides::FadeInClip;

    /// The end of the template chain.
    Ref<AudioClipConfig> Template() const;

    /// A one-shot, or the lead-in of the loop.
    Ref<AudioClip> FadeInClip() const { return SourceOf(EOverrides::FadeInClip)._FadeInClip; }
    Ref<AudioClip> LoopClip() const { return SourceOf(EOverrides::LoopClip)._LoopClip; }
    Ref<AudioClip> FadeOutClip() const { return SourceOf(EOverrides::FadeOutClip)._FadeOutClip; }

    /// `Volume` multiplies that of each clip.
    float Volume() const { return SourceOf(EOverrides::Volume)._Volume; }
    float FadeInClipVolume() const { return SourceOf(EOverrides::FadeInClipVolume)._FadeInClipVolume; }
    float LoopClipVolume() const { return SourceOf(EOverrides::LoopClipVolume)._LoopClipVolume; }
    float FadeOutClipVolume() const { return SourceOf(EOverrides::FadeOutClipVolume)._FadeOutClipVolume; }

    /// Both are drawn from their ranges at every reset, which follows each play. The delay is in seconds.
    float Pitch() const { return SourceOf(EOverrides::Pitch)._PitchValue; }
    float Delay() const { return SourceOf(EOverrides::Delay)._DelayValue; }

    /// How many may play at once; negative for no limit.
    int InstanceLimit() const { return SourceOf(EOverrides::InstanceLimit)._InstanceLimit; }
    Ref<AudioInstanceLimitConfig> InstanceLimitGroup() const {
        return SourceOf(EOverrides::InstanceLimitGroup)._InstanceLimitGroup;
    }

    /// Metres. A positional one-shot beyond `MaxDistance` is not played.
    float MinDistance() const { return SourceOf(EOverrides::MinDistance)._MinDistance; }
    float MaxDistance() const { return SourceOf(EOverrides::MaxDistance)._MaxDistance; }
    float MaxDistanceSqr() const { return Math::Square(MaxDistance()); }

    EStopFlags StopMode() const { return SourceOf(EOverrides::StopMode)._StopMode; }

    // These go to the `AudioSource` as they are.
    Ref<AudioMixerGroup> Output() const { return SourceOf(EOverrides::Output)._Output; }
    int Priority() const { return SourceOf(EOverrides::Priority)._Priority; }
    float StereoPan() const { return SourceOf(EOverrides::StereoPan)._StereoPan; }
    float SpatialBlend() const { return SourceOf(EOverrides::SpatialBlend)._SpatialBlend; }
    float DopplerLevel() const { return SourceOf(EOverrides::DopplerLevel)._DopplerLevel; }
    float Spread() const { return SourceOf(EOverrides::Spread)._Spread; }
    EAudioRolloff VolumeRolloff() const { return SourceOf(EOverrides::VolumeRolloff)._VolumeRolloff; }
    bool IgnoreListenerPause() const { return SourceOf(EOverrides::IgnoreListenerPause)._IgnoreListenerPause; }
    bool BypassEffects() const { return SourceOf(EOverrides::BypassEffects)._BypassEffects; }
    bool BypassListenerEffects() const { return SourceOf(EOverrides::BypassListenerEffects)._BypassListenerEffects; }
    bool BypassReverbZones() const { return SourceOf(EOverrides::BypassReverbZones)._BypassReverbZones; }
    float ReverbZoneMix() const { return SourceOf(EOverrides::ReverbZoneMix)._ReverbZoneMix; }

    bool GetMaximumRecursion(int count, int maximum) const override;
    void OnSoundManagerCreate() override { DrawValues(); }
    void OnSoundManagerDestroy() override { DrawValues(); }

private:
    void WhenDisabled() override { DrawValues(); }

    void OnReset() override;
    void OnPeek(AudioClipConfigList& result) override { result.emplace_back(this); }
    bool OnNext() override { return false; }
    void OnCreatePool() override;
    void OnCollectAudioClipConfigs(AudioClipConfigList& result) override { result.emplace_back(this); }

    const AudioClipConfig& SourceOf(EOverrides setting) const;
    void DrawValues();

    Ref<AudioClipConfig> _Template;
    Ref<AudioClip> _FadeInClip;
    Ref<AudioClip> _LoopClip;
    Ref<AudioClip> _FadeOutClip;
    float _Volume = 1.0f;
    float _FadeInClipVolume = 1.0f;
    float _LoopClipVolume = 1.0f;
    float _FadeOutClipVolume = 1.0f;

    /// Ranges, as (min, max).
    Vector2 _Pitch{1.0f, 1.0f};
    Vector2 _Delay;

    int _InstanceLimit = -1;
    Ref<AudioInstanceLimitConfig> _InstanceLimitGroup;
    float _MinDistance = 10.0f;
    float _MaxDistance = 30.0f;
    EStopFlags _StopMode = EStopFlags::CompleteFadeIn | EStopFlags::CompleteFadeOut;
    Ref<AudioMixerGroup> _Output;
    int _Priority = 128;
    float _StereoPan = 0.0f;
    float _SpatialBlend = 0.0f;
    float _DopplerLevel = 1.0f;
    float _Spread = 0.0f;
    EAudioRolloff _VolumeRolloff = EAudioRolloff::Linear;
    bool _IgnoreListenerPause = false;
    bool _BypassEffects = false;
    bool _BypassListenerEffects = false;
    bool _BypassReverbZones = false;
    float _ReverbZoneMix = 0.0f;

    float _PitchValue = 1.0f;
    float _DelayValue = 0.0f;
    mutable int _TemplateRecursionGuard = 0;
};

} // namespace Vantreel
