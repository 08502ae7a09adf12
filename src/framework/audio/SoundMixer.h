#pragma once

#include "engine/audio/AudioMixer.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The sound manager's hold on the mixer asset: the player's switches and the snapshot of the frame. Without the asset
/// it only remembers the switches.
class SoundMixer {
public:
    static constexpr std::string_view AssetGUID = "ce32d0cfb20bd486e98c7bcebca8321a";
    static constexpr std::string_view VolumeMusicParam = "Volume_Music";
    static constexpr std::string_view VolumeSfxParam = "Volume_Sfx";
    static constexpr std::string_view VolumeVoiceParam = "Volume_Voice";
    static constexpr float DecibelOff = -80.0f;

    /// Loads the asset if need be and applies the stored switches. `context` is named in errors.
    void Start(const Object& context);

    bool SoundEnabled() const { return _Sfx.IsEnabled; }
    bool MusicEnabled() const { return _Music.IsEnabled; }
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SaveSettings() const;

    /// An unknown name withdraws the frame's request.
    void RequestSnapshot(std::string_view name, float seconds);

    /// Once a frame: moves to the requested snapshot, or else back to the default one.
    void UpdateSnapshotJobs();

private:
    /// One exposed volume, which is either at its authored level or silent.
    struct Switch {
        std::string_view Parameter;
        float DefaultVolume = 0.0f;
        bool IsEnabled = false;
    };

    void LoadMixer(const Object& context);
    void Apply(Switch& group, bool enabled) const;

    Ref<AudioMixer> _Mixer;
    Switch _Music{VolumeMusicParam};
    Switch _Sfx{VolumeSfxParam};
    Switch _Voice{VolumeVoiceParam};
    std::string _SnapshotFrame;
    float _SnapshotFrameTime = 0.0f;
};

} // namespace Vantreel
