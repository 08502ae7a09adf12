#pragma once

#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundMixer.h"

namespace Vantreel {

/// The hidden component behind `SoundManager`: one pool of instances for each clip config. When it dies with its scene,
/// every sound ends.
class SoundManager::SoundManagerInternal final : public SceneBehaviour {
    REFLECTED(SoundManagerInternal, SceneBehaviour);

public:
    /// Outlives the manager, since the authored levels can be read only before a switch has overwritten them.
    static inline SoundMixer Mixer;

    /// Hands out instances, not yet playing, for what the sound plays now. The sound advances only if there are any.
    SoundHandle CreateSoundInstance(const PlayArgs& args);

    void CreatePool(AudioClipConfig& config);
    void Return(SoundInstance& sound);

    /// For an instance that is destroyed with an object that it followed.
    void Forget(SoundInstance& sound);

    /// For a platform that can tell when another application plays music.
    void NotifySystemMusicPlaying() { _IsSystemMusicPlaying = true; }

private:
    /// The pool of one clip config.
    struct Entry {
        Ref<AudioClipConfig> Config;
        std::vector<Ref<SoundInstance>> All;

        /// The last is handed out first.
        std::vector<Ref<SoundInstance>> Free;
        int LastCreatedFrame = -1;

        bool Admits(float sqrDistanceToListener) const;
    };

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Entry& EntryOf(AudioClipConfig& config);
    Entry* FindEntry(const SoundInstance& sound);
    void AddInstance(Entry& entry);
    Ref<SoundInstance> TryHandOut(Entry& entry, float sqrDistanceToListener);
    SoundInstance& TakeInstance(Entry& entry);

    void UpdateSystemMusicHandling();
    void UpdatePoolingJobs();
    void UpdateReparentJobs();

    static inline int _UniqueHandle = 0;

    /// Both by instance id.
    std::map<int, Entry> _ConfigToEntry;
    std::unordered_map<int, Entry*> _SoundInstanceToEntry;

    std::vector<Entry*> _PendingPooling;

    /// Returned instances, which are not moved inside their deactivation.
    std::vector<Ref<SoundInstance>> _Reparent;
    AudioClipConfigList _PeekCache;

    bool _IsSystemMusicPlaying = false;

    /// The real time at which the music switch is applied again.
    std::optional<float> _IsSystemMusicPlayingChangedTime;
};

} // namespace Vantreel
