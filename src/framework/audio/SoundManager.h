#pragma once

#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// Plays every sound of the game, from pools that die with the scene.
class SoundManager {
public:
    class SoundManagerInternal;

    /// A play request in full.
    struct PlayArgs {
        Ref<AbstractSoundEffect> Sound;

        /// They select the entries of parameter cues.
        ValueList4<Ref<SoundParameter>> Parameters;
        Vector3 Position;
    };

    SoundManager() = delete;

    /// While set, nothing plays and snapshots are ignored.
    static inline bool DisableAudio = false;

    static SoundManagerInternal& Instance();
    static bool HasInstance();

    /// The handle is empty, and tests as false, when nothing was started: no sound, no listener, a limit reached or too
    /// far away. A one-shot's handle can be dropped.
    static SoundHandle Play(Ref<AudioCueConfig> sound, Vector3 position = {});
    static SoundHandle Play(const WeakAssetReference& audioCue, Vector3 position);
    static SoundHandle Play(const PlayArgs& args);

    /// Starts loading a cue in the background.
    static void Preload(const WeakAssetReference& audioCueConfig);

    /// Has an instance made in one of the next frames, unless there is one.
    static void CreatePool(AudioClipConfig& config);

    /// Asks for a mood of the mixer, for this frame only. The way back to "Default" takes the last request's time.
    static void Snapshot(std::string_view snapshotName, float seconds);

    /// A switch mutes its mixer group; the sounds play on. The sound switch covers voices too. The next scene reads the
    /// stored settings again, so a change that should last has to be saved.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static void SaveSoundSettings();

    /// Called by an instance that has ended.
    static void Return(SoundInstance& sound);

private:
    static Ref<SoundManagerInternal> _SoundManager;
};

} // namespace Vantreel
