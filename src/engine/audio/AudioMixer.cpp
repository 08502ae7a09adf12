/*
 * Works out mixer levels on demand from the audio clock, so nothing needs updating each frame. A
 * level set by hand comes first, then the target snapshot's value, then the authored one. During a
 * transition the result lies between the levels recorded at its start and those of the target.
 * Groups add up such levels and turn them into a factor.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClock.h"
#include "engine/math/Math.h"

namespace Engine {

namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& entries, std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &Named::Name);
    return entry == entries.end() ? std::nullopt : std::optional<std::size_t>(entry - entries.begin());
}

} // namespace

REFLECT(AudioMixerParameter, type) {
    type.FIELD(Name).FIELD(Value);
}

REFLECT(AudioMixerSnapshot, type) {
    type.FIELD(Name).FIELD(Values);
}

REFLECT(AudioMixer, type) {
    type.FIELD(Parameters).FIELD(Snapshots);
}

REFLECT(AudioMixerGroup, type) {
    type.FIELD(Mixer).FIELD(Levels);
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    if (const auto level = _Overrides.find(name); level != _Overrides.end()) {
        return level->second;
    }
    const auto parameter = IndexOf(Parameters, name);
    return parameter ? std::optional(SnapshotLevel(*parameter)) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (!IndexOf(Parameters, name)) {
        return false;
    }
    // The override has no end here: it hides the parameter from snapshots, while their glides run
    // on underneath.
    _Overrides[std::string(name)] = decibels;
    return true;
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
    return IndexOf(Snapshots, name).has_value();
}

std::string_view AudioMixer::TargetSnapshot() const {
    return _Target < Snapshots.size() ? Snapshots[_Target].Name : std::string_view();
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto target = IndexOf(Snapshots, snapshot);
    if (!target) {
        return false;
    }
    const double endTime = AudioClock::Now() + std::max(seconds, 0.0f);
    // The mixer is already there or will arrive no later than asked, so restarting would only
    // delay it.
    if (*target == _Target && endTime >= _EndTime) {
        return true;
    }
    // The current levels depend on the old start levels, target and times. They are gathered in a
    // local list first, and the members change only afterwards, so a transition that interrupts
    // another starts without a jump.
    std::vector<float> levels;
    for (std::size_t parameter = 0; parameter < Parameters.size(); ++parameter) {
        levels.push_back(SnapshotLevel(parameter));
    }
    _StartLevels = std::move(levels);
    _Target = *target;
    _StartTime = AudioClock::Now();
    _EndTime = endTime;
    return true;
}

float AudioMixer::SnapshotLevel(std::size_t parameter) const {
    float level = Parameters[parameter].Value;
    if (_Target < Snapshots.size()) {
        const auto& values = Snapshots[_Target].Values;
        if (const auto value = IndexOf(values, Parameters[parameter].Name)) {
            level = values[*value].Value;
        }
    }
    // This also covers a transition of 0 seconds, whose equal start and end would divide by zero
    // below.
    if (AudioClock::Now() >= _EndTime) {
        return level;
    }
    const double progress = (AudioClock::Now() - _StartTime) / (_EndTime - _StartTime);
    // From -20 to 0 dB over 2 seconds, the level after half a second is -15 dB.
    return Math::Lerp(_StartLevels.at(parameter), level, static_cast<float>(progress));
}

float AudioMixerGroup::Volume() const {
    constexpr float Silence = -80.0f;
    float decibels = 0.0f;
    if (Mixer) {
        for (const std::string& level : Levels) {
            decibels += Mixer->GetFloat(level).value_or(0.0f);
        }
    }
    // Adding decibels multiplies factors: levels of -6 and -14 make -20 dB, a factor of 0.1.
    return decibels <= Silence ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

} // namespace Engine
