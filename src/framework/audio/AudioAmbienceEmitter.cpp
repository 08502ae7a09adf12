/*
 * Plays a zone's ambience in two independent parts. Zone updates start, stop, move and blend the
 * main sound by the listener's distance. Late updates count down the surrounding sounds while the
 * listener is inside the zone, using entries copied at start. The pools are requested earlier, on
 * creation.
 */
#include "framework/audio/AudioAmbienceEmitter.h"

#include "framework/audio/SceneAudioListener.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/VectorXZ.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {
namespace {

using SurroundingEntry = AudioAmbienceSurroundingSoundsConfig::Entry;

constexpr float StartHeight = 10.0f;

/// The emitters draw the countdowns of the surrounding sounds, and the surrounding configs where those sound.
SeededRandom emitterRandom{39};
// With separate generators, the number of delays drawn does not shift the sequence of offsets.
SeededRandom surroundingRandom{42};

float DrawOffset(const SurroundingEntry& entry) {
    const float distance =
        ZSystemRandomExtension::Range(surroundingRandom, entry.MinimumDistance, entry.MaximumDistance);
    return surroundingRandom.Next(2) == 0 ? -distance : distance;
}

// Drops null configs and entries without a cue, so callers can use AudioCue unchecked. The entries
// are copies, so later edits to a config do not reach a started emitter.
std::vector<SurroundingEntry> EntriesWithCue(const std::vector<Ref<AudioAmbienceSurroundingSoundsConfig>>& configs) {
    std::vector<SurroundingEntry> entries;
    for (const auto& config : configs) {
        if (config) {
            std::ranges::copy_if(config->Entries, std::back_inserter(entries),
                                 [](const SurroundingEntry& entry) { return entry.AudioCue != nullptr; });
        }
    }
    return entries;
}

} // namespace

REFLECT(AudioAmbienceSurroundingSoundsConfig::Entry, type) {
    type.FIELD(EditorTitle).FIELD(AudioCue).FIELD(MinimumTime).FIELD(MaximumTime);
    type.FIELD(MinimumDelay).FIELD(MaximumDelay).FIELD(MinimumDistance).FIELD(MaximumDistance);
}

REFLECT(AudioAmbienceSurroundingSoundsConfig, type) {
    type.FIELD(Entries);
}

REFLECT(AudioAmbienceEmitter, type) {
    type.FIELD(AudioCue).FIELD(MinimumDistance).FIELD(MaximumDistance).FIELD(Use3D).FIELD(SurroundingSounds);
}

float SurroundingEntry::DrawDelay() const {
    return ZSystemRandomExtension::Range(emitterRandom, MinimumDelay, MaximumDelay);
}

// The axes are drawn separately. With distances of 5 to 10, a sound lands about 7.1 to 14.1 metres
// away over the ground, never straight overhead.
bool SurroundingEntry::Play(Vector3 position) const {
    position.x += DrawOffset(*this);
    position.z += DrawOffset(*this);
    return SoundManager::Play(AudioCue, position).IsValid();
}

void AudioAmbienceEmitter::WhenCreated() {
    if (AudioCue) {
        AudioCue->CreatePool();
    }
    for (const SurroundingEntry& entry : EntriesWithCue(SurroundingSounds)) {
        entry.AudioCue->CreatePool();
    }
}

void AudioAmbienceEmitter::WhenStarted() {
    GetTransform().SetPosition(GetTransform().Position().WithY(StartHeight));
    for (const SurroundingEntry& entry : EntriesWithCue(SurroundingSounds)) {
        _SurroundingSoundInstanceData.push_back({entry, entry.DrawDelay()});
    }
}

float AudioAmbienceEmitter::BlendAt(float distance) const {
    if (distance <= MinimumDistance) {
        return 0.0f;
    }
    // Equal distances would divide by zero, so the blend then jumps from 0 to 1. With 10 and 20, a
    // distance of 15 gives 0.5.
    return MaximumDistance == MinimumDistance ? 1.0f : Math::InverseLerp(MinimumDistance, MaximumDistance, distance);
}

void AudioAmbienceEmitter::OnAudioZoneUpdate(Vector3 position) {
    const std::optional<Vector3> listener = FindListenerPosition();
    if (!IsActiveAndEnabled() || !listener) {
        return;
    }
    // Height is ignored here, so the ground distance alone decides whether the sound plays, even
    // with Use3D.
    float blend = BlendAt(VectorXZ(*listener - position).Magnitude());
    if (blend >= 1.0f) {
        // Emptying the handle lets a later update within range start the sound again.
        std::exchange(_Sound, {}).Stop(false);
    } else if (!_Sound) {
        StartSound(position);
    }
    // If the sound did not start, the emitter stays where it is and the next update within range
    // tries again.
    if (!_Sound) {
        return;
    }

    // The emitter keeps its own height, and the blend is measured from where it stood before this
    // move. A listener 15 metres straight above it gets 0.5 with distances of 10 and 20, where the
    // ground distance would give 0.
    if (Use3D) {
        blend = BlendAt(Vector3::Distance(*listener, GetTransform().Position()));
        position.y = GetTransform().Position().y;
    }
    GetTransform().SetPosition(position);
    _Sound.SetSpatialBlend(blend);
}

void AudioAmbienceEmitter::StartSound(Vector3 position) {
    _Sound = SoundManager::Play(AudioCue, position);
    _Sound.SetMinMaxDistance(MinimumDistance, MaximumDistance);
    // The sound hangs on the emitter, so moving the emitter is enough to move it.
    _Sound.SetParent(GetTransform());
}

void AudioAmbienceEmitter::WhenLateUpdated() {
    if (!_IsInsideZone) {
        return;
    }
    for (SurroundingSoundInstanceData& sound : _SurroundingSoundInstanceData) {
        UpdateSurroundingSound(sound);
    }
    _TotalZoneTime += Time::DeltaTime();
}

void AudioAmbienceEmitter::UpdateSurroundingSound(SurroundingSoundInstanceData& sound) const {
    if (_TotalZoneTime < sound.Entry.MinimumTime || _TotalZoneTime > sound.Entry.MaximumTime) {
        return;
    }
    // The delay runs only within the time window. With a minimum time of 3 and a drawn delay of 5,
    // the first sound comes after about 8 seconds in the zone.
    sound.Delay -= Time::DeltaTime();
    // A failed play leaves the delay used up, so the next frame tries again.
    if (sound.Delay <= 0.0f && sound.Entry.Play(GetTransform().Position())) {
        sound.Delay = sound.Entry.DrawDelay();
    }
}

} // namespace Vantreel
