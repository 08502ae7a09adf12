/*
 * Turns the player's music and sound switches into volumes on the mixer asset, and moves the mixer
 * between snapshots. Start has to come first: it loads the asset, notes the authored levels and
 * applies the stored switches. After that a switch takes effect at once, whereas a snapshot
 * request waits for UpdateSnapshotJobs.
 */
#include "framework/audio/SoundMixer.h"

#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr std::string_view SoundEnabledKey = "SoundEnabled";
constexpr std::string_view MusicEnabledKey = "MusicEnabled";
constexpr std::string_view DefaultSnapshot = "Default";
constexpr int StoredOn = 1;
constexpr int StoredOff = 0;

bool IsStoredOn(std::string_view key) {
    // A key that was never stored counts as on; a stored value other than 1 counts as off.
    return Preferences::GetInt(key, StoredOn) == StoredOn;
}

} // namespace

void SoundMixer::Start(const Object& context) {
    if (!_Mixer) {
        LoadMixer(context);
    }
    _SnapshotFrame.clear();
    _SnapshotFrameTime = 0.0f;
    SetSoundEnabled(IsStoredOn(SoundEnabledKey));
    SetMusicEnabled(IsStoredOn(MusicEnabledKey));
}

void SoundMixer::LoadMixer(const Object& context) {
    _Mixer = ContentManager::Load<AudioMixer>(WeakAssetReference::CreateFromGUID(std::string(AssetGUID)));
    if (!_Mixer) {
        Dbg::Error(&context, "SoundManager: Could not load audio-mixer.");
        return;
    }
    for (Switch* group : {&_Music, &_Sfx, &_Voice}) {
        const std::optional<float> level = _Mixer->GetFloat(group->Parameter);
        if (!level) {
            Dbg::Error(&context, "SoundManager: Could not read parameter '{0}'", group->Parameter);
        }
        // Must be read before Apply writes, or a muted -80 would be taken for the authored level.
        group->DefaultVolume = level.value_or(0.0f);
    }
}

void SoundMixer::Apply(Switch& group, bool enabled) const {
    group.IsEnabled = enabled;
    if (_Mixer) {
        _Mixer->SetFloat(group.Parameter, enabled ? group.DefaultVolume : DecibelOff);
    }
}

// Both groups must change together, because SoundEnabled reads only the Sfx switch.
void SoundMixer::SetSoundEnabled(bool enabled) {
    Apply(_Sfx, enabled);
    Apply(_Voice, enabled);
}

void SoundMixer::SetMusicEnabled(bool enabled) {
    Apply(_Music, enabled);
}

void SoundMixer::SaveSettings() const {
    Preferences::SetInt(SoundEnabledKey, SoundEnabled() ? StoredOn : StoredOff);
    Preferences::SetInt(MusicEnabledKey, MusicEnabled() ? StoredOn : StoredOff);
    Preferences::Save();
}

void SoundMixer::RequestSnapshot(std::string_view name, float seconds) {
    _SnapshotFrame = name;
    _SnapshotFrameTime = seconds;
}

void SoundMixer::UpdateSnapshotJobs() {
    if (!_Mixer || !_Mixer->HasSnapshot(DefaultSnapshot)) {
        return;
    }
    if (!_Mixer->TransitionTo(_SnapshotFrame, _SnapshotFrameTime)) {
        // The time outlasts the name: after a request of 0.5 seconds, the first frame without one
        // returns to the default over 0.5 seconds as well.
        _Mixer->TransitionTo(DefaultSnapshot, _SnapshotFrameTime);
    }
    _SnapshotFrame.clear();
}

} // namespace Vantreel
