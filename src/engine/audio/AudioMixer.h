#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

/// A named level in decibels.
struct AudioMixerParameter {
    REFLECTED_VALUE(AudioMixerParameter);

    std::string Name;
    float Value = 0.0f;
};

/// A mood of the mixer: the parameters that differ from their authored values in it.
struct AudioMixerSnapshot {
    REFLECTED_VALUE(AudioMixerSnapshot);

    std::string Name;
    std::vector<AudioMixerParameter> Values;
};

/// Holds the levels of the sound groups and glides between snapshots of them. It starts in its first snapshot.
class AudioMixer final : public DataAsset {
    REFLECTED(AudioMixer, DataAsset);

public:
    std::vector<AudioMixerParameter> Parameters;
    std::vector<AudioMixerSnapshot> Snapshots;

    /// Nothing for a parameter that the mixer does not have.
    std::optional<float> GetFloat(std::string_view name) const;
    /// From now on snapshots leave that parameter alone. False when the mixer does not have it.
    bool SetFloat(std::string_view name, float decibels);

    bool HasSnapshot(std::string_view name) const;
    /// The snapshot that the mixer is in or on its way to.
    std::string_view TargetSnapshot() const;
    /// Glides there on the audio clock. Asking again for the same snapshot can hasten the arrival but never delays it.
    /// False for an unknown name.
    bool TransitionTo(std::string_view snapshot, float seconds);

private:
    float SnapshotLevel(std::size_t parameter) const;

    std::map<std::string, float, std::less<>> _Overrides;
    /// The level of each parameter when the transition began.
    std::vector<float> _StartLevels;
    std::size_t _Target = 0;
    double _StartTime = 0.0;
    double _EndTime = 0.0;
};

/// A route into a mixer, which sources name as their output.
class AudioMixerGroup final : public DataAsset {
    REFLECTED(AudioMixerGroup, DataAsset);

public:
    Ref<AudioMixer> Mixer;
    /// The mixer's parameters whose levels add up to the group's.
    std::vector<std::string> Levels;

    /// The factor that the group's levels make of what is routed into it: 1 at 0 dB, and 0 at -80 dB or below.
    /// Parameters that the mixer does not have count as 0 dB.
    float Volume() const;
};

} // namespace Engine
