/*
 * Plays a horde from a list of entries. Load files the entries into one timeline per lane and
 * creates their zombies as inactive objects, so that a release only has to configure, place and
 * activate them. WhenUpdated drives the rest: it takes the zombies removed since the last update
 * off the living list, lets each lane release what its clock has reached, and announces the
 * results in event passes. Deaths and despawns only enter a queue, so during play the living list
 * shrinks at a single point.
 */
#include "game/level/hordes/Spawner.h"

#include "engine/physics/Physics.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "game/EngineLayers.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {
namespace {

/// Where a zombie enters that is to come near the hero: so many metres ahead, or else within so many cells of that.
constexpr float DistanceAheadOfHero = 5.0f;
constexpr int SearchRadiusNearHero = 5;

/// The buffs that the running mission gives to every zombie.
void ForEachWeakness(auto action) {
    if (const Ref<GameModeConfig> mode = GameMain::GameModeCfg(); mode && mode->ZombieWeaknesses) {
        action(*mode->ZombieWeaknesses);
    }
    if (const Ref<IslandMissionConfig> mission = GameMain::Mission()) {
        for (const Ref<BuffConfig> weakness : mission->ZombieWeaknesses) {
            if (weakness) {
                action(*weakness);
            }
        }
    }
}

void CallGuarded(auto announce) {
    try {
        announce();
    } catch (const std::exception& exception) {
        Dbg::Error("Spawner caught exception while calling an event(): {0}", exception);
    }
}

bool IsLivingOrWaiting(Ref<Zombie> zombie) {
    return zombie && (zombie->IsPrespawn() || zombie->IsAlive());
}

bool IsSurvivorNear(const ZombieLane& lane) {
    constexpr LayerMask survivors = LayerMask::Of(EngineLayers::SurvivorSkillCollider);
    return Physics::CheckSphere(lane.TriggerCenterA, lane.TriggerRangeA, survivors) ||
           Physics::CheckSphere(lane.TriggerCenterB, lane.TriggerRangeB, survivors);
}

// Without a hero this is the world's origin, and without a free cell in the radius it is the point
// ahead itself. The level must exist; GetLane has already made sure of that for the lane passed to
// PlaceOnLane.
Vector3 PositionNearHero() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return Vector3::Zero;
    }
    Vector3 ahead = hero->Position() + hero->GetTransform().Forward() * DistanceAheadOfHero;
    ahead.y = 0;
    return LevelInstance::Instance()->GetClosestUnblockedPosition(ahead, SearchRadiusNearHero).value_or(ahead);
}

void PlaceOnLane(Transform& transform, const ZombieLane& lane, const Spawner::Entry& entry) {
    Vector3 position = entry.NearPlayer ? PositionNearHero() : lane.StartPoint();
    // Facing and offset come from the lane's first segment, even for a zombie near the hero. The
    // right-hand side of direction (0, 0, 1) is (1, 0, 0), so an offset of 2 moves the zombie 2
    // metres along x. With fewer than two waypoints neither is applied.
    if (const std::vector<Vector3>& path = lane.GetWaypoints(ELevelLayer::Default); path.size() >= 2) {
        const Vector3 direction = (path[1] - path[0]).Normalized();
        transform.SetForward(direction);
        position += Vector3(direction.z, direction.y, -direction.x) * entry.SidewayOffset;
    }
    transform.SetPosition(position);
}

} // namespace

REFLECT(Spawner, type) {}

Spawner::EliteInfos Spawner::GetEliteInfos(std::span<const Entry> entries) {
    EliteInfos infos;
    for (const Entry& entry : entries) {
        if (entry.IsSpawnZombie()) {
            ++(entry.ZombieConfig->IsElite ? infos.Elites : infos.NormalZombies)[entry.ZombieConfig];
        }
    }
    return infos;
}

// Visual waves count from 0, so entries of the waves 0, 0 and 2 give 3. Conditions are passed
// over, since they bring no zombie.
int Spawner::GetWaveCount(std::span<const Entry> entries) {
    int lastWave = 0;
    for (const Entry& entry : entries) {
        if (entry.IsSpawnZombie()) {
            lastWave = std::max(lastWave, entry.VisualWave);
        }
    }
    return lastWave + 1;
}

Ref<Zombie> Spawner::InstantiateDisabledZombie(Ref<ZombieConfig> config, Ref<Transform> parent) {
    const Ref<SceneObject> prefab = config ? ContentManager::Load<SceneObject>(config->GetRandomPrefab()) : nullptr;
    if (!prefab) {
        return nullptr;
    }
    const Ref<SceneObject> object = Instantiate(prefab, Vector3::Zero, Quaternion::Identity, parent);
    object->SetActive(false);
    return object->GetComponent<Zombie>();
}

void Spawner::WhenCreated() {
    _ZombiesRootTransform = SceneObject::Create("Zombies")->GetTransform();
}

void Spawner::WhenDestroyed() {
    _LaneTimelines.clear();
    _LivingZombies.clear();
    _ZombiesSpawnedThisFrame.clear();
    _ZombiesToCount.clear();
    _ZombiesDiedThisFrame.clear();
}

// Loading

void Spawner::Load(std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        LaneTimeline* timeline = FindTimeline(entry.LaneIndex);
        if (!timeline) {
            timeline = &_LaneTimelines.emplace_back(LaneTimeline{.LaneIndex = entry.LaneIndex});
        }
        timeline->Entries.push_back({entry, nullptr});
    }

    ForEachWeakness([](BuffConfig& weakness) { weakness.Preload(); });
    for (LaneTimeline& timeline : _LaneTimelines) {
        // PreparedCount lasts between calls, so a second Load makes zombies only for the entries
        // it added: with 10 prepared and 4 new, the loop handles the indices 10 to 13.
        for (; timeline.PreparedCount < timeline.Entries.size(); ++timeline.PreparedCount) {
            InternalEntry& fresh = timeline.Entries[timeline.PreparedCount];
            fresh.ZombieInstance = InstantiateDisabledZombie(fresh.Entry.ZombieConfig, _ZombiesRootTransform);
        }
    }
    _WaveCount = std::max(_WaveCount, GetWaveCount(entries));
}

void Spawner::TrackHordeComposition() const {
    ForEachEntry([](const InternalEntry& each) {
        if (each.ZombieInstance) {
            GameDataTracker::AddZombie(each.ZombieInstance->GetSceneObject().Name());
        }
    });
}

// Playing

void Spawner::SetPaused(bool paused) {
    // The new value is stored before the listeners run, so they read the current state. Setting
    // the same value again announces nothing.
    if (std::exchange(_Paused, paused) != paused) {
        CallGuarded(PauseChanged);
    }
}

void Spawner::SetLanePaused(int laneIndex, bool paused) {
    if (LaneTimeline* const timeline = FindTimeline(laneIndex)) {
        // UpdateLaneTimeline looks at this flag only when an entry is due. A lane paused at second
        // 3 whose next entry is at 5 runs its clock on to 5 and stops there.
        timeline->Paused = paused;
    }
}

void Spawner::WhenUpdated() {
    if (_Paused) {
        return;
    }
    // Comes first, so that removed zombies make room below the limit and let LaneEmpty conditions
    // pass in this same update.
    CountRemovedZombies();

    bool hasAnnounced = false;
    // The count is read anew each time, because a listener may load further lanes during the loop.
    // A lane that released something gets its event pass before the next lane plays.
    for (int position = 0; position < UsedLaneCount(); ++position) {
        hasAnnounced = UpdateLaneTimeline(_LaneTimelines[position]);
        if (hasAnnounced) {
            RunEventPass();
        }
    }
    // The flag holds the last lane's result. If that lane released nothing, or there is no lane,
    // this pass announces the remaining deaths and lane changes.
    if (!hasAnnounced) {
        RunEventPass();
    }
    // After the removals at the start of an update the living list only grows, so its size here is
    // the highest of this update.
    _MaxLivingZombieCount = std::max(_MaxLivingZombieCount, LivingZombieCount());
}

bool Spawner::UpdateLaneTimeline(LaneTimeline& timeline) {
    bool hasReleased = false;
    while (!timeline.HasEnded() && timeline.NextEntry().Entry.Time <= timeline.Time) {
        const InternalEntry& next = timeline.NextEntry();
        // Returning here skips the clock's advance, so the gaps between later entries stay as
        // designed. If a condition at second 10 holds the lane for a minute, an entry at 12 still
        // comes about 2 seconds after it passes. With 29 living and two zombies due, one is
        // released and the other waits.
        if (timeline.Paused || !IsContinueConditionMet(next.Entry) || LivingZombieCount() >= MaxLivingZombies) {
            return hasReleased;
        }
        const int waveIdx = next.Entry.WaveIdx;
        ++timeline.NextEntryIndex;
        hasReleased = true;
        // Does nothing for a condition, which has no zombie: passing it only moves the index on.
        SpawnZombie(next);
        // Only a new highest wave is announced, so entries of the waves 0, 0 and 2 announce 0 and
        // 2.
        if (timeline.WaveChangedEventLastIndex < waveIdx) {
            timeline.WaveChangedEventLastIndex = waveIdx;
            NextWaveForLaneStarted(waveIdx);
        }
    }
    timeline.Time += Time::DeltaTime();
    return hasReleased;
}

bool Spawner::IsContinueConditionMet(const Entry& entry) const {
    switch (entry.ContinueCondition) {
    case EContinueCondition::None:
        return true;
    case EContinueCondition::LaneEmpty:
        return GetLivingZombieCountOnLane(entry.LaneIndex) == 0;
    case EContinueCondition::SurvivorNearby:
        const Ref<ZombieLane> lane = GetLane(entry.LaneIndex);
        return !lane || IsSurvivorNear(*lane);
    }
    return false;
}

void Spawner::SpawnZombie(const InternalEntry& prepared) {
    const Entry& entry = prepared.Entry;
    const Ref<Zombie> zombie = prepared.ZombieInstance;
    const Ref<ZombieLane> lane = GetLane(entry.LaneIndex);
    if (!zombie || !lane) {
        return;
    }
    // All is set while the object is still inactive, and activation comes last, so the zombie
    // starts with its wave, lane, buffs and position in place.
    _Wave = std::max(_Wave, entry.VisualWave);
    zombie->Wave = entry.VisualWave;
    zombie->SetLane(lane);
    zombie->SpawnWithBuffs = entry.Buffs;
    zombie->MaxHealthBonusFactor = entry.HealthBonusFactor;
    zombie->AlwaysRun = entry.AlwaysRun;
    PlaceOnLane(zombie->GetTransform(), *lane, entry);

    RegisterZombie(zombie);
    _ZombiesSpawnedThisFrame.push_back(zombie);
    zombie->GetSceneObject().SetActive(true);
}

// Spawns at once, whatever the pause or the limit says. The entry joins no timeline, so
// HasWaveEnded and the queries over entries do not see its zombie.
void Spawner::DebugSpawn(Ref<ZombieConfig> zombieConfig, int laneIndex, Ref<BuffConfig>) {
    SpawnZombie({.Entry = {.LaneIndex = laneIndex, .ZombieConfig = zombieConfig},
                 .ZombieInstance = InstantiateDisabledZombie(zombieConfig, _ZombiesRootTransform)});
}

// The living

void Spawner::RegisterZombie(Ref<Zombie> zombie) {
    // Death and despawn both lead to RemoveZombie. The limit on living zombies is not checked
    // here, so callers other than the timelines can exceed it.
    zombie->DiedCBs += {this, &Spawner::OnZombieDied};
    zombie->DespawnedCBs += {this, &Spawner::RemoveZombie};
    ForEachWeakness([&](BuffConfig& weakness) { zombie->AddBuff_FromBuffConfig(weakness, OperationContext(zombie)); });
    _LivingZombies.push_back(zombie);
}

void Spawner::OnZombieDied(const DamagedArgs& args) {
    // A death that does not name its zombie is counted when the body despawns.
    if (const Ref<Actor> zombie = args.OpContext.Self()) {
        RemoveZombie(*zombie);
    }
}

// Dropping both callbacks makes a zombie that dies and later despawns count once. It is only
// queued, so it still fills a place and blocks LaneEmpty until CountRemovedZombies runs.
void Spawner::RemoveZombie(Actor& actor) {
    const Ref<Zombie> zombie = Ref(&actor).Cast<Zombie>();
    zombie->DiedCBs -= {this, &Spawner::OnZombieDied};
    zombie->DespawnedCBs -= {this, &Spawner::RemoveZombie};
    _ZombiesToCount.push_back({zombie, zombie->Wave});
}

void Spawner::CountRemovedZombies() {
    for (const RemovedZombie& removed : _ZombiesToCount) {
        // The last zombie takes the freed place, so the list does not keep its order. Despawned
        // zombies count as killed too.
        if (const auto place = std::ranges::find(_LivingZombies, removed.Zombie); place != _LivingZombies.end()) {
            *place = _LivingZombies.back();
            _LivingZombies.pop_back();
        }
        ++_KilledZombieCount;
        _ZombiesDiedThisFrame.push_back(removed);
    }
    _ZombiesToCount.clear();
}

// Events. Listeners may spawn zombies and load entries, so the lists are walked by index.

void Spawner::RunEventPass() {
    // One guard covers the whole pass: an exception skips the remaining announcements, and the
    // lists are cleared all the same, so the next pass does not repeat them.
    CallGuarded([this] {
        AnnounceZombies();
        AnnounceLanes();
    });
    _ZombiesSpawnedThisFrame.clear();
    _ZombiesDiedThisFrame.clear();
}

void Spawner::AnnounceZombies() {
    if (!_LivingZombies.empty() && !std::exchange(_FirstZombieSpawnedEventCalled, true)) {
        FirstZombieSpawned(_LivingZombies.front());
    }
    for (std::size_t index = 0; index < _ZombiesSpawnedThisFrame.size(); ++index) {
        ZombieSpawned(_ZombiesSpawnedThisFrame[index]);
    }
    for (std::size_t index = 0; index < _ZombiesDiedThisFrame.size(); ++index) {
        ZombieDied(_ZombiesDiedThisFrame[index].Zombie);
    }
    for (std::size_t index = 0; index < _ZombiesDiedThisFrame.size(); ++index) {
        if (const int wave = _ZombiesDiedThisFrame[index].Wave; HasWaveEnded(wave)) {
            WaveEnded(wave);
        }
    }
}

void Spawner::AnnounceLanes() {
    for (int position = 0; position < UsedLaneCount(); ++position) {
        LaneTimeline& timeline = _LaneTimelines[position];
        if (timeline.HasEnded() && !std::exchange(timeline.LaneEndedEventCalled, true)) {
            LaneEnded(position);
        }
        if (timeline.HasStarted() && !std::exchange(timeline.LaneStartedEventCalled, true)) {
            LaneStarted(position);
        }
    }
    if (AllTimeslinesHaveEnded() && !std::exchange(_AllLanesFinishedEventCalled, true)) {
        AllLanesFinished();
    }
}

bool Spawner::HasWaveEnded(int visualWave) const {
    bool hasEnded = true;
    // Covers the entries of all lanes, so a wave has not ended while one of its zombies still
    // waits for release on another lane.
    ForEachEntry([&](const InternalEntry& each) {
        hasEnded = hasEnded && !(each.Entry.VisualWave == visualWave && IsLivingOrWaiting(each.ZombieInstance));
    });
    return hasEnded;
}

// Queries

const Spawner::LaneTimeline* Spawner::FindTimeline(int laneIndex) const {
    const auto found = std::ranges::find(_LaneTimelines, laneIndex, &LaneTimeline::LaneIndex);
    return found == _LaneTimelines.end() ? nullptr : &*found;
}

Spawner::LaneTimeline* Spawner::FindTimeline(int laneIndex) {
    return const_cast<LaneTimeline*>(std::as_const(*this).FindTimeline(laneIndex));
}

Ref<ZombieLane> Spawner::GetLane(int laneIndex) {
    if (!LevelInstance::HasInstance()) {
        return nullptr;
    }
    const LevelInstance& level = *LevelInstance::Instance();
    // With three active lanes, index 4 gives lane 1. The count is tested first because a remainder
    // by 0 is undefined. The index must not be negative, as % keeps its sign.
    return level.ActiveLaneCount() > 0 ? level.GetLane(laneIndex % level.ActiveLaneCount()) : nullptr;
}

bool Spawner::GetLanePaused(int laneIndex) const {
    const LaneTimeline* const timeline = FindTimeline(laneIndex);
    return timeline && timeline->Paused;
}

float Spawner::GetLaneTime(int laneIndex) const {
    const LaneTimeline* const timeline = FindTimeline(laneIndex);
    return timeline ? timeline->Time : 0;
}

bool Spawner::AllTimeslinesHaveEnded() const {
    // Also true while nothing is loaded, since a check over an empty list holds.
    return std::ranges::all_of(_LaneTimelines, &LaneTimeline::HasEnded);
}

int Spawner::GetLivingZombieCountOnLane(int laneIndex) const {
    // Compares the lanes themselves and not their numbers: with three active lanes, the timelines
    // 0 and 3 share a lane, and each counts the other's zombies.
    const auto isOnLane = [lane = GetLane(laneIndex)](Ref<Zombie> zombie) { return zombie && zombie->Lane() == lane; };
    return static_cast<int>(std::ranges::count_if(_LivingZombies, isOnLane));
}

void Spawner::GetZombiesForWave(int waveIndex, Zombies& result) const {
    ForEachEntry([&](const InternalEntry& each) {
        if (each.Entry.VisualWave == waveIndex && IsLivingOrWaiting(each.ZombieInstance) &&
            std::ranges::find(result, each.ZombieInstance) == result.end()) {
            result.push_back(each.ZombieInstance);
        }
    });
}

void Spawner::GetZombiesForLane(int laneIndex, Zombies& result, bool livingZombies) const {
    ForEachEntry([&](const InternalEntry& each) {
        if (each.Entry.LaneIndex == laneIndex && each.ZombieInstance &&
            (!livingZombies || IsLivingOrWaiting(each.ZombieInstance))) {
            result.push_back(each.ZombieInstance);
        }
    });
}

void Spawner::GetEntriesForRealWave(int waveIndex, std::vector<Entry>& result) const {
    ForEachEntry([&](const InternalEntry& each) {
        if (each.Entry.WaveIdx == waveIndex) {
            result.push_back(each.Entry);
        }
    });
}

void Spawner::GetEntriesForLane(int laneIndex, std::vector<Entry>& result) const {
    ForEachEntry([&](const InternalEntry& each) {
        if (each.Entry.LaneIndex == laneIndex) {
            result.push_back(each.Entry);
        }
    });
}

void Spawner::GetAllEntries(std::vector<Entry>& result) const {
    ForEachEntry([&](const InternalEntry& each) { result.push_back(each.Entry); });
}

} // namespace Vantreel
