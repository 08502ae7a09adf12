/*
 * Keeps the list of active scripted markers and takes each one from enabling to its spawn. Once
 * the level's navigation is up, a marker verifies itself; a module or single marker then makes
 * sure the shared sync groups exist and spawns, while a random-spawn marker only signs up with its
 * `NPCSpawnLogic` and spawns through `SpawnFromHigherLogic`. The groups come before the spawn
 * because agents copy their markers' group at that moment. The list, the group flag, the horde
 * types and the random source are static, shared by all markers until the scene unloads.
 */
#include "game/actors/npc/NPCMarker.h"

#include "framework/content/ContentManager.h"
#include "framework/core/ResetStatics.h"
#include "framework/util/TransformUtils.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/npc/NPCMarkerSpawnUserData.h"
#include "game/actors/npc/NPCModule.h"
#include "game/actors/npc/NPCSpawnLogic.h"
#include "game/actors/npc/NPCSyncGroup.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(NPCMarker, type) {
    type.FIELD(Type)
        .FIELD(AgentConfig)
        .FIELD(RunGroup)
        .FIELD(Modules)
        .FIELD(DespawnInActionMode)
        .FIELD(Run)
        .FIELD(SyncWithOthers)
        .FIELD(ExactPositioning)
        .FIELD(Wait)
        .FIELD(WaitForever)
        .FIELD(WaitDuration)
        .FIELD(Animation)
        .FIELD(OverridePrefabVariation);
}

// The markers, the horde's types and the sync groups all belong to the level that is loaded.
RESET_STATIC(SceneUnload, NPCMarker::_ActiveMarkers);
RESET_STATIC(SceneUnload, NPCMarker::_ActiveEntries);
RESET_STATIC(SceneUnload, NPCMarker::_SyncGroupsInitialized);
RESET_STATIC(SceneUnload, NPCMarker::_Random);

namespace {

/// A template whose config cannot be loaded counts as missing.
bool AllTemplatesLoad(const ActorConfig& config) {
    const std::vector<PrefabItem>& items = config.PrefabContainer.Items;
    // An empty list is refused first, since `all_of` would accept it.
    return !items.empty() && std::ranges::all_of(items, [](const PrefabItem& item) {
        return static_cast<bool>(ContentManager::Load<SceneObject>(item.Prefab));
    });
}

} // namespace

Random& NPCMarker::SharedRandom() {
    if (!_Random) {
        _Random.emplace();
    }
    return *_Random;
}

// Registration

void NPCMarker::WhenEnabled() {
    // A newly enabled marker makes the groups stale, so the next spawn builds them again over all
    // active markers. Agents already spawned keep the group they copied.
    _SyncGroupsInitialized = false;
    // A random-spawn marker stays off the list, and so out of `ResetAll`, until
    // `SpawnFromHigherLogic` adds it.
    if (Type != ENPCMarkerType::RandomSpawnAction) {
        _ActiveMarkers.push_back(this);
    }
}

void NPCMarker::WhenDisabled() {
    Reset();
    std::erase(_ActiveMarkers, this);
}

void NPCMarker::WhenStarted() {
    StartRoutine(WaitForLevel());
}

Routine NPCMarker::WaitForLevel() {
    while (true) {
        // The yield precedes the test, so even in a level that is ready the marker starts no
        // earlier than the end of a frame.
        co_yield EndOfFrame;
        if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && level->IsNavigationInited()) {
            break;
        }
    }
    StartStep();
}

void NPCMarker::StartStep() {
    if (!VerifyAndDisable()) {
        return;
    }
    if (Type == ENPCMarkerType::SpawnModuleAction) {
        InitializeSyncGroupsIfNeeded();
        SpawnModule();
    } else if (Type == ENPCMarkerType::SpawnSingleAction) {
        InitializeSyncGroupsIfNeeded();
        SpawnSingle();
    }
}

bool NPCMarker::IsSpawningMarker() const {
    return Type == ENPCMarkerType::SpawnModuleAction || Type == ENPCMarkerType::SpawnSingleAction ||
           Type == ENPCMarkerType::RandomSpawnAction;
}

void NPCMarker::SpawnFromHigherLogic(const WeakAssetReference& agentConfig) {
    if (std::ranges::find(_ActiveMarkers, Ref<NPCMarker>(this)) == _ActiveMarkers.end()) {
        _ActiveMarkers.push_back(this);
    }
    AgentConfig = agentConfig;
    AgentConfig.Load<ActorConfig>();
    InitializeSyncGroupsIfNeeded();
    SpawnSingle();
}

void NPCMarker::ResetAll() {
    // A copy, because a marker that fails its check in `StartStep` deactivates its group, and
    // `WhenDisabled` then erases entries from the list. All agents are gone before the first
    // marker spawns again.
    const std::vector<Ref<NPCMarker>> markers = _ActiveMarkers;
    for (const Ref<NPCMarker> marker : markers) {
        if (marker) {
            marker->Reset();
        }
    }
    for (const Ref<NPCMarker> marker : markers) {
        if (marker) {
            marker->StartStep();
        }
    }
}

void NPCMarker::Reset() {
    for (const Ref<Actor> agent : std::exchange(_SpawnedAgents, {})) {
        if (agent) {
            ContentManager::Destroy(&agent->GetSceneObject());
        }
    }
    SyncGroup = nullptr;
}

// Verification

bool NPCMarker::Verify() {
    if (!GetTransform().Parent()) {
        return false;
    }
    switch (Type) {
    case ENPCMarkerType::SpawnModuleAction:
        // An empty list passes; `SpawnModule` then spawns nothing.
        return std::ranges::all_of(Modules, [](const WeakAssetReference& reference) {
            const Ref<NPCModule> module = reference.Load<NPCModule>();
            return module && module->Verify();
        });
    case ENPCMarkerType::SpawnSingleAction: {
        const Ref<ActorConfig> config = AgentConfig.Load<ActorConfig>();
        return config && AllTemplatesLoad(*config);
    }
    case ENPCMarkerType::RandomSpawnAction:
        _NPCSpawnLogic = TransformUtils::FindComponentInParents<NPCSpawnLogic>(GetTransform());
        if (!_NPCSpawnLogic) {
            return false;
        }
        // Verifying has a side effect for this type: it is how the marker becomes known to the
        // logic that may choose it.
        _NPCSpawnLogic->AddNPCMarker(this);
        return true;
    default:
        return true;
    }
}

bool NPCMarker::VerifyAndDisable() {
    if (Verify()) {
        return true;
    }
    // A marker without a parent fails `Verify` too; then its own object is switched off.
    const Ref<Transform> parent = GetTransform().Parent();
    (parent ? parent->GetSceneObject() : GetSceneObject()).SetActive(false);
    return false;
}

// Sync groups

void NPCMarker::InitializeSyncGroupsIfNeeded() {
    if (!std::exchange(_SyncGroupsInitialized, true)) {
        InitializeSyncGroups();
    }
}

void NPCMarker::InitializeSyncGroups() {
    for (const Ref<NPCMarker> marker : std::vector(_ActiveMarkers)) {
        if (!marker || !marker->SyncWithOthers) {
            continue;
        }
        const auto group = MakeShared<NPCSyncGroup>();
        group->Center = marker->GetTransform().Position();
        // A later group overwrites an earlier one. If A and B both ask for sync and stand 2 m
        // apart in different groups, A's turn gives both a first group and B's turn moves both to
        // a second, so they still share one.
        for (const Ref<NPCMarker> member : marker->FindNearbySyncMarkers()) {
            member->SyncGroup = group;
        }
    }
}

std::vector<Ref<NPCMarker>> NPCMarker::FindNearbySyncMarkers() {
    struct Partner {
        Ref<NPCMarker> Marker;
        float DistanceSq;
    };
    const Vector3 position = GetTransform().Position();
    const Ref<Transform> group = GetTransform().Parent();
    std::vector<Partner> partners;
    for (const Ref<NPCMarker> other : _ActiveMarkers) {
        const Ref<Transform> otherGroup = other ? other->GetTransform().Parent() : nullptr;
        if (!other || otherGroup == group) {
            continue;
        }
        const float distanceSq = (other->GetTransform().Position() - position).SqrMagnitude();
        if (distanceSq > SyncRadius * SyncRadius) {
            continue;
        }
        // One partner is kept per foreign group: with markers of one group at 2 m and 3 m, only
        // the nearer stays. At equal distance the one listed first stays.
        const auto sameGroup = std::ranges::find_if(
            partners, [&](const Partner& partner) { return partner.Marker->GetTransform().Parent() == otherGroup; });
        if (sameGroup == partners.end()) {
            partners.push_back({other, distanceSq});
        } else if (distanceSq < sameGroup->DistanceSq) {
            *sameGroup = {other, distanceSq};
        }
    }
    std::vector<Ref<NPCMarker>> markers{this};
    for (const Partner& partner : partners) {
        markers.push_back(partner.Marker);
    }
    return markers;
}

} // namespace Vantreel
