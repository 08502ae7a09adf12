#pragma once

#include "engine/math/Random.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/util/AnimationsProperty.h"

namespace Vantreel {

class Actor;
class ActorConfig;
class NPCSpawnLogic;
class NPCSyncGroup;
class ZombieConfig;

/// The role of a marker: one of the three kinds that spawn, or a step of one of the four paths.
ENUM(ENPCMarkerType, SpawnModuleAction = -1, SpawnSingleAction = 0, BuildModeLoopAction = 1, ActionModeEntryAction = 2,
     ActionModeLoopAction = 3, RandomSpawnAction = 4, BuildModeEntryAction = 5);

/// A place where a scripted character appears, or a step of its path. Use multiple of these inside a game object to
/// create sequences of actions that loop: the group's one spawning marker creates the agents, and its other markers,
/// in sibling order, are the steps of their paths.
class NPCMarker final : public SceneBehaviour {
    REFLECTED(NPCMarker, SceneBehaviour);

public:
    /// Run group n is bit n; bit 0 belongs to no group.
    FLAGS(ERunGroupFlags, None = 0, Group1 = 2, Group2 = 4, Group3 = 8, Group4 = 16);

    /// Within this distance of a sync marker, in metres, a marker of another group joins its sync group.
    static constexpr float SyncRadius = 3.5f;
    /// A module spawns at most so many agents of one entry.
    static constexpr int MaxAgentsPerModuleEntry = 20;

    ENPCMarkerType Type = ENPCMarkerType::SpawnSingleAction;
    /// The agent to spawn; `NPCSpawnLogic` sets it on a random-spawn marker that it chooses.
    WeakAssetReference AgentConfig;
    /// Given to the agents that this marker spawns.
    int RunGroup = 1;
    /// The candidates of a module marker.
    std::vector<WeakAssetReference> Modules;
    /// True: Agents spawned by this marker despawn at action mode start.
    bool DespawnInActionMode = false;
    /// Normally units walk. Which groups should run?
    ERunGroupFlags Run = ERunGroupFlags::None;
    /// Make other NPCs wait on their markers before playing their animation, so it looks as if they are interacting.
    bool SyncWithOthers = false;
    /// The NPC will try to get as close as possible to the marker and take the same pos/rot as the marker. Note that
    /// this can clog up multiple NPCs.
    bool ExactPositioning = false;
    /// True: stay `WaitDuration` at this step whatever the animation does; false: play the animation once and go on.
    bool Wait = false;
    /// With `Wait`: never leave this step.
    bool WaitForever = false;
    /// Duration in seconds before moving on to the next marker. Independent of the animation system.
    float WaitDuration = 5.0f;
    AnimationsProperty Animation;
    /// The model variation of the agent's config; -1 for a random one.
    int OverridePrefabVariation = -1;
    /// With one, its agents wear a name plate. Only the camp's survivors have one.
    std::string SurvivorName;
    /// The sync group that this marker belongs to, once the groups are built.
    Shared<NPCSyncGroup> SyncGroup;

    /// Spawns one agent of that config here, as chosen by `NPCSpawnLogic`.
    void SpawnFromHigherLogic(const WeakAssetReference& agentConfig);
    /// Takes back what every active marker has spawned, then starts them all again.
    static void ResetAll();
    /// Destroys the agents that this marker has spawned, and leaves its sync group.
    void Reset();
    bool Verify();
    /// When the marker fails `Verify`, its group is deactivated.
    bool VerifyAndDisable();

    const std::vector<Ref<Actor>>& SpawnedAgents() const { return _SpawnedAgents; }
    static const std::vector<Ref<NPCMarker>>& ActiveMarkers() { return _ActiveMarkers; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

    Routine WaitForLevel();
    void StartStep();
    bool IsSpawningMarker() const;

    static void InitializeSyncGroups();
    static void InitializeSyncGroupsIfNeeded();
    /// The marker itself first, then of every other group the nearest active marker within `SyncRadius`.
    std::vector<Ref<NPCMarker>> FindNearbySyncMarkers();

    void SpawnSingle();
    void SpawnModule();
    /// A scripted zombie becomes one of the horde's types.
    Ref<ActorConfig> PickHordeZombie(Ref<ActorConfig> config) const;
    static const std::vector<Ref<ZombieConfig>>& ActiveEntries();
    void SpawnAgentNow(Ref<ActorConfig> config, Vector3 position, Quaternion rotation, int runGroup);
    void AddSurvivorName(Actor& actor) const;

    static Random& SharedRandom();

    /// Unseeded: renewed from the clock after every level.
    static inline std::optional<Random> _Random;
    static inline std::vector<Ref<NPCMarker>> _ActiveMarkers;
    /// The zombie type of every entry of the level's horde, built on first use.
    static inline std::optional<std::vector<Ref<ZombieConfig>>> _ActiveEntries;
    static inline bool _SyncGroupsInitialized = false;

    std::vector<Ref<Actor>> _SpawnedAgents;
    Ref<NPCSpawnLogic> _NPCSpawnLogic;
};

} // namespace Vantreel
