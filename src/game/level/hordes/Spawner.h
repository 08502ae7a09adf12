#pragma once

#include "game/level/hordes/SpawnerEntry.h"

#include <deque>

namespace Vantreel {

class Actor;
class Zombie;
class ZombieLane;
struct DamagedArgs;

/// Plays a horde: it creates all its zombies in advance, releases them lane by lane, and knows which are alive.
class Spawner final : public SceneBehaviour {
    REFLECTED(Spawner, SceneBehaviour);

public:
    using Entry = SpawnerEntry;
    using EContinueCondition = Vantreel::EContinueCondition;
    using Zombies = std::vector<Ref<Zombie>>;

    /// How many zombies of each type a list of entries holds.
    struct EliteInfos {
        OrderedMap<Ref<ZombieConfig>, int> Elites;
        OrderedMap<Ref<ZombieConfig>, int> NormalZombies;
    };

    /// While so many are alive, no lane goes on.
    static constexpr int MaxLivingZombies = 30;

    static EliteInfos GetEliteInfos(std::span<const Entry> entries);
    /// Of visual waves; at least 1.
    static int GetWaveCount(std::span<const Entry> entries);
    /// One of the type's models, on an inactive object. Empty when there is no type or its template cannot be loaded.
    static Ref<Zombie> InstantiateDisabledZombie(Ref<ZombieConfig> config, Ref<Transform> parent);

    Delegate<void()> PauseChanged;
    /// With the wave's index in the design.
    Delegate<void(int)> NextWaveForLaneStarted;
    /// With the visual wave, once for each of its zombies that the last frame removed.
    Delegate<void(int)> WaveEnded;
    /// With the position among the used lanes. A lane has ended when it has released everything.
    Delegate<void(int)> LaneStarted;
    Delegate<void(int)> LaneEnded;
    Delegate<void()> AllLanesFinished;
    Delegate<void(Ref<Zombie>)> FirstZombieSpawned;
    Delegate<void(Ref<Zombie>)> ZombieSpawned;
    Delegate<void(Ref<Zombie>)> ZombieDied;

    /// Appends the entries to their lanes, in the order given, and prepares their zombies.
    void Load(std::span<const Entry> entries);
    /// Counts a zombie among the living until it dies or despawns, and gives it the mission's weaknesses.
    void RegisterZombie(Ref<Zombie> zombie);
    void DebugSpawn(Ref<ZombieConfig> zombieConfig, int laneIndex, Ref<BuffConfig> mutationConfig = nullptr);
    void TrackHordeComposition() const;

    /// While paused, nothing is released, counted or announced.
    bool Paused() const { return _Paused; }
    void SetPaused(bool paused);
    bool GetLanePaused(int laneIndex) const;
    void SetLanePaused(int laneIndex, bool paused);
    bool AllTimeslinesHaveEnded() const;

    /// The highest visual wave released so far; -1 before the first.
    int Wave() const { return _Wave; }
    int WaveCount() const { return _WaveCount; }
    int KilledZombieCount() const { return _KilledZombieCount; }

    int LivingZombieCount() const { return static_cast<int>(_LivingZombies.size()); }
    Ref<Zombie> GetLivingZombie(int index) const { return _LivingZombies.at(index); }
    const Zombies& GetLivingZombies() const { return _LivingZombies; }
    Zombies GetLivingZombiesCopy() const { return _LivingZombies; }
    int GetLivingZombieCountOnLane(int laneIndex) const;
    /// The most that were alive at once.
    int GetMaxLivingZombieCount() const { return _MaxLivingZombieCount; }

    /// Numbers beyond the level's active lanes wrap onto them. Empty without a level or without lanes.
    static Ref<ZombieLane> GetLane(int laneIndex);
    /// The lanes that have entries, in the order in which they first occur.
    int UsedLaneCount() const { return static_cast<int>(_LaneTimelines.size()); }
    int GetLaneIndex(int usedLaneIndex) const { return _LaneTimelines.at(usedLaneIndex).LaneIndex; }
    float GetLaneTime(int laneIndex) const;

    // These append to `result`. The zombies include those that still wait.

    /// Of a visual wave, without the dead.
    void GetZombiesForWave(int waveIndex, Zombies& result) const;
    void GetZombiesForLane(int laneIndex, Zombies& result, bool livingZombies) const;
    /// Of a wave of the design.
    void GetEntriesForRealWave(int waveIndex, std::vector<Entry>& result) const;
    void GetEntriesForLane(int laneIndex, std::vector<Entry>& result) const;
    void GetAllEntries(std::vector<Entry>& result) const;

private:
    struct InternalEntry {
        Spawner::Entry Entry;
        /// Empty for a condition, and for a type whose template could not be loaded.
        Ref<Zombie> ZombieInstance;
    };

    /// The entries of one lane, with a clock that stands still while the lane is held.
    struct LaneTimeline {
        int LaneIndex = 0;
        float Time = 0;
        std::vector<InternalEntry> Entries{};
        /// The entries below it have their zombies.
        std::size_t PreparedCount = 0;
        std::size_t NextEntryIndex = 0;
        bool Paused = false;
        /// The highest wave of the design that was announced.
        int WaveChangedEventLastIndex = -1;
        bool LaneStartedEventCalled = false;
        bool LaneEndedEventCalled = false;

        bool HasStarted() const { return NextEntryIndex > 0; }
        bool HasEnded() const { return NextEntryIndex >= Entries.size(); }
        const InternalEntry& NextEntry() const { return Entries[NextEntryIndex]; }
    };

    /// A zombie that has died or despawned; it may be gone before that is announced.
    struct RemovedZombie {
        Ref<Vantreel::Zombie> Zombie;
        int Wave;
    };

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    const LaneTimeline* FindTimeline(int laneIndex) const;
    LaneTimeline* FindTimeline(int laneIndex);

    void ForEachEntry(auto visit) const {
        for (const LaneTimeline& timeline : _LaneTimelines) {
            std::ranges::for_each(timeline.Entries, visit);
        }
    }

    /// True when it has released anything.
    bool UpdateLaneTimeline(LaneTimeline& timeline);
    bool IsContinueConditionMet(const Entry& entry) const;
    void SpawnZombie(const InternalEntry& prepared);

    void OnZombieDied(const DamagedArgs& args);
    void RemoveZombie(Actor& actor);
    void CountRemovedZombies();

    void RunEventPass();
    void AnnounceZombies();
    void AnnounceLanes();
    bool HasWaveEnded(int visualWave) const;

    bool _Paused = false;
    Ref<Transform> _ZombiesRootTransform;
    /// A listener may load more lanes while one is being played, so they must not move.
    std::deque<LaneTimeline> _LaneTimelines;
    Zombies _LivingZombies;
    Zombies _ZombiesSpawnedThisFrame;
    /// The first wait for the next frame's count, and the second, counted, for the event pass.
    std::vector<RemovedZombie> _ZombiesToCount;
    std::vector<RemovedZombie> _ZombiesDiedThisFrame;
    int _MaxLivingZombieCount = 0;
    int _KilledZombieCount = 0;
    int _Wave = -1;
    int _WaveCount = 0;
    bool _FirstZombieSpawnedEventCalled = false;
    bool _AllLanesFinishedEventCalled = false;
};

} // namespace Vantreel
