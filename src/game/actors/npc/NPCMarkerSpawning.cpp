/*
 * Turns a spawning marker into agents. A single marker spawns one, a module marker picks a module
 * and scatters its agents around itself, and both end in `SpawnAgentNow`, which instantiates the
 * model, places it and attaches the agent's four paths. Those paths are copied from the marker's
 * active siblings, so the agent does not read the markers again for them. A module's choice,
 * places and headings follow from the marker's position and the horde seed, whereas a single
 * marker's horde zombie comes from the shared unseeded source. Finished actors are recorded so
 * that `Reset` can destroy them.
 */
#include "framework/content/ContentManager.h"
#include "framework/math/GameUtils.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/body/Dismember.h"
#include "game/actors/npc/NPCMarker.h"
#include "game/actors/npc/NPCMarkerSpawnUserData.h"
#include "game/actors/npc/NPCModule.h"
#include "game/actors/npc/NPCSyncGroup.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Blocker.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "ui/hud/SurvivorName.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

// No field is registered: the paths are filled in at spawn time by `FillSpawnUserData`.
REFLECT(NPCMarkerSpawnUserData, type) {}

namespace {

/// Seconds.
constexpr float AgentCrossFadeLength = 0.2f;
/// Metres: the places of a module's agents lie on rings of circles this wide.
constexpr float ModuleCircleRadius = 0.5f;
constexpr float MaxModuleSpreadFactor = 50.0f;
/// Degrees by which a module's agents may turn away from the marker's heading, to either side together.
constexpr float ModuleHeadingSpread = 90.0f;

bool HasRunGroup(NPCMarker::ERunGroupFlags flags, int runGroup) {
    constexpr int FlagBits = 31;
    // Run group 3 tests bit 3, which is `Group3` = 8. Group 0 matches none of the flags. The range
    // check comes first because a shift by a negative count is undefined and bit 31 is the sign.
    return runGroup >= 0 && runGroup < FlagBits && (ToInt(flags) & (1 << runGroup)) != 0;
}

// Sibling order becomes step order, and inactive children are skipped. Children in the order loop
// L, spawner S, entry E1, entry E2 give the build entry path S, E1, E2 and the build loop L.
void FillSpawnUserData(NPCMarkerSpawnUserData& userData, const Transform& group, int runGroup) {
    for (const Transform* child : group.ChildrenInPlace()) {
        const Ref<NPCMarker> marker = child->GetComponent<NPCMarker>();
        if (!marker || !child->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        NPCMarkerData data(*marker, runGroup);
        switch (marker->Type) {
        case ENPCMarkerType::SpawnModuleAction:
        case ENPCMarkerType::SpawnSingleAction:
        case ENPCMarkerType::RandomSpawnAction:
            // Inserted in front, so the spawner leads the path even when entry steps precede it
            // among the siblings.
            userData.BuildModeEntryMarkers.insert(userData.BuildModeEntryMarkers.begin(), std::move(data));
            break;
        case ENPCMarkerType::BuildModeEntryAction:
            userData.BuildModeEntryMarkers.push_back(std::move(data));
            break;
        case ENPCMarkerType::BuildModeLoopAction:
            userData.BuildModeLoopMarkers.push_back(std::move(data));
            break;
        case ENPCMarkerType::ActionModeEntryAction:
            userData.ActionModeEntryMarkers.push_back(std::move(data));
            break;
        case ENPCMarkerType::ActionModeLoopAction:
            userData.ActionModeLoopMarkers.push_back(std::move(data));
            break;
        default:
            throw OutOfRangeError(Format("No such marker type: {0}", ToInt(marker->Type)));
        }
    }
}

} // namespace

// `StopAt` is worked out from the members and not the marker, so the four that it reads must stay
// declared before it. `WaitForever` counts only together with `Wait`. A wait of 5 or infinite
// seconds makes the agent stop; -1 or 0 does not, unless an animation, a sync group or exact
// positioning asks for it.
NPCMarkerData::NPCMarkerData(const NPCMarker& marker, int runGroup)
    : Run(HasRunGroup(marker.Run, runGroup)),
      Pos(marker.GetTransform().Position()),
      Rot(marker.GetTransform().Rotation()),
      SyncGroup(marker.SyncGroup),
      Animation(marker.Animation),
      WaitDuration(!marker.Wait         ? -1.0f
                   : marker.WaitForever ? Math::Infinity
                                        : marker.WaitDuration),
      ExactPositioning(marker.ExactPositioning),
      StopAt(Animation.HasAny() || SyncGroup || WaitDuration > 0.0f || ExactPositioning),
      DespawnInActionMode(marker.DespawnInActionMode) {}

bool NPCMarkerData::operator==(const NPCMarkerData& other) const {
    // Animations are compared by their names alone.
    return Run == other.Run && Pos == other.Pos && Rot == other.Rot && SyncGroup == other.SyncGroup &&
           Animation.AnimationNames() == other.Animation.AnimationNames() && WaitDuration == other.WaitDuration &&
           ExactPositioning == other.ExactPositioning && StopAt == other.StopAt &&
           DespawnInActionMode == other.DespawnInActionMode;
}

void NPCMarker::SpawnSingle() {
    Ref<ActorConfig> config = AgentConfig.Load<ActorConfig>();
    // Only a single marker swaps its zombie for one of the horde's; a random-spawn marker keeps
    // the config that it was given.
    if (GameMain::Instance() && Type == ENPCMarkerType::SpawnSingleAction && config.As<ZombieConfig>()) {
        config = PickHordeZombie(config);
    }
    SpawnAgentNow(config, GetTransform().Position(), GetTransform().Rotation(), RunGroup);
}

const std::vector<Ref<ZombieConfig>>& NPCMarker::ActiveEntries() {
    if (!_ActiveEntries) {
        std::vector<SpawnerEntry> entries;
        if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
            spawner->GetAllEntries(entries);
        }
        // The list is created even when there is no spawner, so an empty result is kept too and
        // the lookup is not repeated in this level.
        _ActiveEntries.emplace();
        for (const SpawnerEntry& entry : entries) {
            _ActiveEntries->push_back(entry.ZombieConfig);
        }
    }
    return *_ActiveEntries;
}

Ref<ActorConfig> NPCMarker::PickHordeZombie(Ref<ActorConfig> config) const {
    const std::vector<Ref<ZombieConfig>>& entries = ActiveEntries();
    if (entries.empty()) {
        return config;
    }
    // Entries are not made unique: a type that fills two of four entries is drawn half the time.
    // An entry without a type leaves the marker's own config in place.
    const Ref<ZombieConfig> chosen = entries[SharedRandom().Next(static_cast<int>(entries.size()))];
    return chosen ? Ref<ActorConfig>(chosen) : config;
}

void NPCMarker::SpawnModule() {
    const Vector3 position = GetTransform().Position();
    // The height, and not the depth, is the second term; levels were made with this seed.
    const std::int32_t seed = Math::RoundToInt(position.x) + Math::RoundToInt(position.y) + GameMain::HordeSeed();
    // The order of draws matters: first the module, then one turn per agent. An extra draw in
    // between would change every later heading for the same seed.
    Random random(seed);
    if (Modules.empty()) {
        return;
    }
    const Ref<NPCModule> module = Modules[random.Next(static_cast<int>(Modules.size()))].Load<NPCModule>();
    if (!module) {
        return;
    }
    const int count = module->GetTotalAgentCount();
    // The spread is squared and held between 1 and 50. With 10 agents, a `SpatialSpread` of 3
    // gives 9 and so 10 places out of 90; a spread of 10 gives 100, cut to 50, and so 10 out of
    // 500.
    const float spread = std::clamp(module->SpatialSpread * module->SpatialSpread, 1.0f, MaxModuleSpreadFactor);
    const std::vector<Vector3> offsets = GameUtils::GetExclusiveCirclesRandomSubset(
        Math::TruncateToInt(static_cast<float>(count) * spread), ModuleCircleRadius, count, seed);
    const float yaw = GetTransform().Rotation().EulerAngles().y;
    int offset = 0;
    for (const NPCModule::ModuleZombie& entry : module->AgentConfigs) {
        const int agents = std::clamp(entry.Amount, 0, MaxAgentsPerModuleEntry);
        for (int agent = 0; agent < agents; ++agent) {
            // A draw of 0 turns the agent by 45 degrees, 0.5 by none, and 1 by -45.
            const float turn = (0.5f - ZSystemRandomExtension::Range(random, 0.0f, 1.0f)) * ModuleHeadingSpread;
            SpawnAgentNow(entry.AgentConfig, position + offsets.at(offset + agent), Quaternion::Euler(0, yaw + turn, 0),
                          entry.RunGroup);
        }
        // Moves on by the capped number, so the next entry starts at the first place not yet
        // taken.
        offset += agents;
    }
}

void NPCMarker::SpawnAgentNow(Ref<ActorConfig> config, Vector3 position, Quaternion rotation, int runGroup) {
    if (!config) {
        return;
    }
    const WeakAssetReference model =
        OverridePrefabVariation == -1 ? config->GetRandomPrefab() : config->GetPrefab(OverridePrefabVariation);
    const Ref<SceneObject> object = ContentManager::Instantiate<SceneObject>(model);
    if (!object) {
        return;
    }
    object->GetTransform().SetPositionAndRotation(position, rotation);
    if (DespawnInActionMode) {
        // Those that leave when the fight starts are never cut.
        if (const Ref<Dismember> limbs = object->GetComponentInChildren<Dismember>()) {
            DestroyImmediate(limbs);
        }
    }
    if (const Ref<Blocker> blocker = object->GetComponent<Blocker>()) {
        blocker->UpdatePlacedBlocker();
    }
    const Ref<Actor> actor = object->GetComponent<Actor>();
    if (!actor) {
        return;
    }
    if (const Ref<AnimatorWrapper> animator = actor->GetAnimatorWrapper()) {
        animator->DefaultCrossFadeLength = AgentCrossFadeLength;
    }
    // Before the spawn, so that the behaviours find it when they are initialised.
    const Ref<NPCMarkerSpawnUserData> userData = object->AddComponent<NPCMarkerSpawnUserData>();
    // The paths hang on the parent: without one the user data is still attached, but with empty
    // paths.
    if (const Ref<Transform> group = GetTransform().Parent()) {
        FillSpawnUserData(*userData, *group, runGroup);
    }
    actor->SpawnUserdata = userData;
    AddSurvivorName(*actor);
    if (const Ref<Zombie> zombie = actor.As<Zombie>()) {
        if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
            spawner->RegisterZombie(zombie);
        }
    }
    _SpawnedAgents.push_back(actor);
}

void NPCMarker::AddSurvivorName(Actor& actor) const {
    if (SurvivorName.empty()) {
        return;
    }
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    if (!ui || ui->SurvivorName.IsNullOrEmpty()) {
        return;
    }
    // The type is qualified because the marker's own `SurvivorName` string hides it here.
    if (const auto plate =
            WorldWidgetCanvas::CreateWidget<Vantreel::SurvivorName>(ui->SurvivorName, actor.GetTransform())) {
        plate->SetName(SurvivorName);
    }
}

} // namespace Vantreel
