/*
 * Keeps a pool of sound instances for each clip config and decides which requests may sound.
 * CreateSoundInstance peeks at the configs of a sound, and TryHandOut checks the limits and the
 * distance for each before it takes a free instance or makes one. An instance comes back through
 * Return when it is deactivated and leaves through Forget when it is destroyed. Prewarming and
 * moving returned instances back under the manager are queued for WhenUpdated. An instance counts
 * as in use while it is in All but not in Free.
 */
#include "framework/audio/SoundManagerInternal.h"

#include "engine/text/Strings.h"
#include "framework/audio/AudioInstanceLimitConfig.h"
#include "framework/audio/SceneAudioListener.h"

namespace Vantreel {
namespace {

using SoundManagerInternal = SoundManager::SoundManagerInternal;

/// A sound with less spatial blend than this counts as flat.
constexpr float FlatBlend = 0.01f;
constexpr int MaxPrewarmsPerFrame = 2;
constexpr float SystemMusicSettleSeconds = 1.0f;

/// A pool is prewarmed while it holds no more than this. Few of the hero's sounds overlap.
int PrewarmTarget(std::string_view configName) {
    // The footstep text may stand anywhere in the name, while the other two must begin it. A
    // target of 2 lets a pool grow to 3 by prewarming, since the caller still adds one at exactly
    // 2.
    if (Strings::ContainsIgnoreCase(configName, "_Footstep_") ||
        Strings::StartsWithIgnoreCase(configName, "Sfx_Hero_")) {
        return 2;
    }
    return Strings::StartsWithIgnoreCase(configName, "Vo_Hero_") ? 1 : 3;
}

void LeaveLimitGroup(Ref<AudioClipConfig> config, SoundInstance& sound) {
    // Also runs for sounds that the group never acquired, such as free ones being forgotten or
    // those of a group with a negative Count.
    if (const Ref<AudioInstanceLimitConfig> group = config ? config->InstanceLimitGroup() : nullptr) {
        group->Release(sound);
    }
}

} // namespace

REFLECT(SoundManagerInternal, type) {}

void SoundManagerInternal::WhenCreated() {
    Mixer.Start(*this);
    for (const auto& asset : DataAsset::AllLoaded<ISoundManagerCreateHandler>()) {
        asset->OnSoundManagerCreate();
    }
}

void SoundManagerInternal::WhenDestroyed() {
    // Cleared first, so that the instances ended below find no manager in Return or Forget and the
    // lists stay unchanged while they are walked.
    _SoundManager = nullptr;
    for (const auto& asset : DataAsset::AllLoaded<ISoundManagerDestroyHandler>()) {
        asset->OnSoundManagerDestroy();
    }

    // Some may be following objects that outlive the scene.
    for (const auto& [id, entry] : _ConfigToEntry) {
        for (const Ref<SoundInstance>& sound : entry.All) {
            if (sound && !sound->IsDoomed()) {
                sound->GetSceneObject().SetActive(false);
                Destroy(sound->GetSceneObject());
            }
        }
    }
}

bool SoundManagerInternal::Entry::Admits(float sqrDistanceToListener) const {
    const int limit = Config->InstanceLimit();
    // A negative limit means none. With 5 instances of which 3 are free, 2 are in use, so a limit
    // of 2 refuses the next.
    if (limit >= 0 && std::ssize(All) - std::ssize(Free) >= limit) {
        return false;
    }
    // A loop is admitted at any distance, since the listener may come closer while it runs.
    if (Config->LoopClip()) {
        return true;
    }
    // A flat one-shot is admitted once per frame for each config; a positional one must lie within
    // its maximum distance, compared in squares.
    return Config->SpatialBlend() < FlatBlend ? LastCreatedFrame < Time::FrameCount()
                                              : sqrDistanceToListener <= Config->MaxDistanceSqr();
}

SoundHandle SoundManagerInternal::CreateSoundInstance(const PlayArgs& args) {
    const std::optional<Vector3> listener = FindListenerPosition();
    if (!args.Sound || !listener) {
        return {};
    }
    // The parameters are shared static state, replaced before Peek by every request that gets this
    // far, so one without parameters clears those of the last.
    SoundParameter::Params.assign(args.Parameters.begin(), args.Parameters.end());
    _PeekCache.clear();
    args.Sound->Peek(_PeekCache);

    SoundHandle handle;
    const float sqrDistance = (args.Position - *listener).SqrMagnitude();
    for (const Ref<AudioClipConfig>& config : _PeekCache) {
        // Configs beyond the handle's capacity are skipped, because an instance without an entry
        // would be taken from its pool but never started.
        if (handle.IsFull()) {
            break;
        }
        if (const Ref<SoundInstance> sound = TryHandOut(EntryOf(*config), sqrDistance)) {
            sound->GetTransform().SetPosition(args.Position);
            handle.AddSoundInstance(*sound);
        }
    }
    if (handle) {
        args.Sound->Advance();
    }
    return handle;
}

Ref<SoundInstance> SoundManagerInternal::TryHandOut(Entry& entry, float sqrDistanceToListener) {
    const Ref<AudioInstanceLimitConfig> group = entry.Config->InstanceLimitGroup();
    const bool isGrouped = group && group->Count >= 0;
    // The group is asked last, and only for a sound that its own pool admits.
    if (!entry.Admits(sqrDistanceToListener) || (isGrouped && !group->TryAcquire())) {
        return nullptr;
    }
    SoundInstance& sound = TakeInstance(entry);
    if (isGrouped) {
        group->Acquire(sound);
    }
    return sound;
}

SoundInstance& SoundManagerInternal::TakeInstance(Entry& entry) {
    if (entry.Free.empty()) {
        AddInstance(entry);
    }
    SoundInstance& sound = *entry.Free.back();
    entry.Free.pop_back();
    entry.LastCreatedFrame = Time::FrameCount();
    // The counter is static and goes up with each use, so a handle kept from an earlier scene does
    // not match an instance of this one.
    sound.SetHandle(_UniqueHandle++);

    // One that has only just returned may still hang below an inactive object, where it could not play.
    if (std::erase(_Reparent, &sound) > 0) {
        sound.GetTransform().SetParent(GetTransform());
    }
    return sound;
}

SoundManagerInternal::Entry& SoundManagerInternal::EntryOf(AudioClipConfig& config) {
    // Creates an empty entry on first use. A std::map does not move its elements, so the Entry
    // pointers kept elsewhere stay valid as more configs are added.
    Entry& entry = _ConfigToEntry[config.InstanceId()];
    entry.Config = config;
    return entry;
}

SoundManagerInternal::Entry* SoundManagerInternal::FindEntry(const SoundInstance& sound) {
    const auto found = _SoundInstanceToEntry.find(sound.InstanceId());
    return found != _SoundInstanceToEntry.end() ? found->second : nullptr;
}

void SoundManagerInternal::AddInstance(Entry& entry) {
    const Ref<SceneObject> object = SceneObject::Create(entry.Config->Name(), GetTransform());
    object->SetActive(false);
    const Ref<SoundInstance> sound = object->AddComponent<SoundInstance>();
    sound->Initialize(*entry.Config);
    _SoundInstanceToEntry[sound->InstanceId()] = &entry;
    entry.All.push_back(sound);
    entry.Free.push_back(sound);
    // All of them may come back in one frame, which must not allocate.
    entry.Free.reserve(entry.All.capacity());
    if (_Reparent.capacity() < _SoundInstanceToEntry.size()) {
        // At least doubles the capacity, for example from 8 to 16 for the ninth instance, so that
        // not every new instance causes a reallocation.
        _Reparent.reserve(std::max(_SoundInstanceToEntry.size(), 2 * _Reparent.capacity()));
    }
}

void SoundManagerInternal::CreatePool(AudioClipConfig& config) {
    // Requests made before the first instance exists are queued each time, and each may add one
    // instance up to the prewarm target's bound.
    if (Entry& entry = EntryOf(config); entry.All.empty()) {
        _PendingPooling.push_back(&entry);
    }
}

void SoundManagerInternal::Return(SoundInstance& sound) {
    // An instance about to be destroyed must not get into Free, where it could be handed out
    // again.
    if (sound.IsDoomed()) {
        Forget(sound);
    } else if (Entry* const entry = FindEntry(sound)) {
        LeaveLimitGroup(entry->Config, sound);
        entry->Free.emplace_back(sound);
        // If only a parent was deactivated, the object itself is still set active and would wake
        // up once moved under the manager.
        sound.GetSceneObject().SetActive(false);
        _Reparent.emplace_back(sound);
    }
}

void SoundManagerInternal::Forget(SoundInstance& sound) {
    // A second call for the same sound finds no entry and does nothing, which matters as both
    // Return and WhenDestroyed can lead here.
    if (Entry* const entry = FindEntry(sound)) {
        LeaveLimitGroup(entry->Config, sound);
        std::erase(entry->All, &sound);
        std::erase(entry->Free, &sound);
        _SoundInstanceToEntry.erase(sound.InstanceId());
    }
}

void SoundManagerInternal::WhenUpdated() {
    UpdateSystemMusicHandling();
    Mixer.UpdateSnapshotJobs();
    UpdatePoolingJobs();
    UpdateReparentJobs();
}

void SoundManagerInternal::UpdateSystemMusicHandling() {
    // The flag is consumed each frame, and every notice moves the deadline: notices at 10.0 and
    // 10.5 seconds have the switch applied after 11.5.
    if (std::exchange(_IsSystemMusicPlaying, false)) {
        _IsSystemMusicPlayingChangedTime = Time::UnscaledTime() + SystemMusicSettleSeconds;
    }
    if (_IsSystemMusicPlayingChangedTime && Time::UnscaledTime() > *_IsSystemMusicPlayingChangedTime) {
        Mixer.SetMusicEnabled(Mixer.MusicEnabled());
        _IsSystemMusicPlayingChangedTime.reset();
    }
}

void SoundManagerInternal::UpdatePoolingJobs() {
    for (int created = 0; created < MaxPrewarmsPerFrame && !_PendingPooling.empty();) {
        Entry& entry = *_PendingPooling.back();
        _PendingPooling.pop_back();
        // Entries that are already full enough are dropped without using up the frame's allowance.
        if (entry.Config && std::ssize(entry.All) <= PrewarmTarget(entry.Config->Name())) {
            AddInstance(entry);
            ++created;
        }
    }
}

void SoundManagerInternal::UpdateReparentJobs() {
    for (const Ref<SoundInstance>& sound : _Reparent) {
        // An instance may have been destroyed since it was queued, and Forget does not take it off
        // this list.
        if (sound) {
            sound->GetTransform().SetParent(GetTransform());
        }
    }
    _Reparent.clear();
}

} // namespace Vantreel
