/*
 * Prepares a trap's model and keeps it in step with its placement: tint, base and layer follow the
 * placement result, while barricades and the mechanic follow the cells around the trap. InitModel
 * has to come before SetBuildHelperFeedback, which does nothing until the helper has been found.
 * UpdateBarricades and UpdateMechanic work from the trap's position at the time of the call, so a
 * moved trap needs them called again. The level comes from the trap's own item outside side
 * missions, and from an item made by UpdatedPreplacedTrap within them.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectExtensions.h"
#include "framework/content/NestedPrefab.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/EngineLayers.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableObject.h"
#include "game/building/Mechanic.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

// Object names inside the trap prefab. They are matched as text, and an object under another name
// is passed over without an error.
constexpr std::string_view BuildHelpersName = "BuildHelpers";
constexpr std::string_view BaseName = "Trap_Base";
constexpr std::string_view ModelName = "Trap_Model";

/// Seconds.
constexpr float ModelCrossFade = 0.2f;
constexpr float IdleCrossFade = 0.5f;
/// The idle loops of a row of traps start this far apart at most, in seconds, so that they do not move in step.
constexpr float IdleStartSpread = 5.0f;

constexpr Color ValidPlaceColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr Color BlockedAreaColor{1.0f, 0.0f, 0.0f, 1.0f};

/// Metres within which a barricade found beside a trap is taken as the one on that cell.
constexpr float NeighbourCatchDistance = 1.0f;

/// Where the mechanic may stand, in placement cells from the trap: the sides first, then the corners.
constexpr std::array<CellPos, 8> MechanicCells{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
/// Metres from the trap to the mechanic, for each placement cell that lies between them.
constexpr float MechanicDistance = 2.0f;

} // namespace

// The model

void Trap::InitModel() {
    // Either reference marks the model as prepared, so a repeated call neither restarts the idle
    // animation nor sets the level again.
    if (_BuildHelperNestedPrefab || _ModelAnimator) {
        return;
    }
    // Inactive children are searched too, so that a helper or model that is switched off is found
    // as well.
    for (const Ref<NestedPrefab>& nested : GetComponentsInChildren<NestedPrefab>(EInactive::Include)) {
        if (nested->GetSceneObject().Name() == BuildHelpersName) {
            _BuildHelperNestedPrefab = nested;
            if (nested->Instance) {
                nested->Instance->GetSceneObject().SetActive(true);
            }
            // The helper's holder stays off until SetBuildHelperFeedback switches it on.
            nested->GetSceneObject().SetActive(false);
            continue;
        }
        const Ref<AnimatorWrapper> animator =
            nested->Instance ? nested->Instance->GetComponent<AnimatorWrapper>() : nullptr;
        if (!animator) {
            continue;
        }
        _ModelAnimator = animator;
        // An animator that was set before is kept, whereas _ModelAnimator takes the last one that
        // the loop meets.
        if (!_AnimatorWrapper) {
            _AnimatorWrapper = animator;
        }
        animator->DefaultCrossFadeLength = ModelCrossFade;
        AnimationArgs idle(GlobalHashStrings::IdleHash);
        // A random draw of 0.5 starts the loop 0.5 * 5 = 2.5 seconds in.
        idle.StartTime = static_cast<float>(_Random.NextDouble()) * IdleStartSpread;
        idle.CrossfadeLength = IdleCrossFade;
        animator->Play(idle);
    }

    // Side missions are left out because UpdatedPreplacedTrap works out the level there.
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    const Ref<BuildableObject> buildable = GetComponent<BuildableObject>();
    if (mission && !mission->IsSideMission() && buildable && buildable->GameItem()) {
        SetLevel(buildable->GameItem());
    }
}

// Shows the helper in yellow for a valid place and in red for a blocked operation area. For every
// other reason it is hidden and its colour is left as it was.
void Trap::SetBuildHelperFeedback(EPlacementFailReason reason) {
    if (!_BuildHelperNestedPrefab) {
        return;
    }
    const bool shown = reason == EPlacementFailReason::None || reason == EPlacementFailReason::OperationAreaBlocked;
    // The holder and its instance are switched together, as InitModel leaves the first off and the
    // second on.
    _BuildHelperNestedPrefab->GetSceneObject().SetActive(shown);
    if (const Ref<NestedPrefabInstance> instance = _BuildHelperNestedPrefab->Instance) {
        instance->GetSceneObject().SetActive(shown);
    }
    if (shown) {
        _BuildHelperNestedPrefab->SetRendersColour(reason == EPlacementFailReason::None ? ValidPlaceColor
                                                                                        : BlockedAreaColor);
    }
}

// The base follows the last placement result alone, while the model's layer also needs the
// argument. With active false and no failure, the base shows but the model goes to the overlay
// layer; with a failure, the base is hidden and the model is on the overlay layer whatever the
// argument. Without a Blocker nothing changes.
void Trap::ActivateBaseAndUpdateLayer(bool active) {
    const Ref<Blocker> blocker = GetComponent<Blocker>();
    if (!blocker) {
        return;
    }
    const bool failed = blocker->LastPlacementFailReason() != EPlacementFailReason::None;
    if (const Ref<Transform> base = GetTransform().Find(BaseName)) {
        base->GetSceneObject().SetActive(!failed);
    }
    SetModelLayer(active && !failed);
}

void Trap::SetModelLayer(bool active) {
    if (const Ref<Transform> model = GetTransform().Find(ModelName)) {
        GameObjectExtensions::SetLayerRecursively(model->GetSceneObject(),
                                                  active ? EngineLayers::Buildable : EngineLayers::BuildableOverlay);
    }
}

// The barricades around it

void Trap::UpdateBarricades() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    std::array<Ref<Collider>, Barricade::MaxProbeHits> hits;
    const CellPos cell = level->GetPlacementCell(Position());
    for (int slot = 0; slot < Barricade::NeighbourCount; ++slot) {
        // Entry 0 of the table is skipped, so slot 0 uses entry 1 and the table needs
        // NeighbourCount + 1 entries.
        const CellPos offset = Barricade::AllCellAroundUnitOffsets.at(static_cast<std::size_t>(slot) + 1);
        Ref<Barricade> found;
        // An unblocked cell is not probed; found stays empty and a remembered neighbour is let go
        // below.
        if (level->IsPlacementBlocked(cell + offset, ELevelLayer::Default)) {
            const Vector3 probe = Position() + Vector3(offset.X, 0.0f, offset.Z) * level->PlacementCellSizeInMeter();
            const int count = Physics::OverlapSphere(probe, Barricade::ProbeRadius, hits);
            // Without a barricade close to the probe, the last one hit stands.
            for (int hit = 0; hit < count; ++hit) {
                found = hits.at(static_cast<std::size_t>(hit))->GetComponentInParent<Barricade>();
                if (found && Vector3::Distance(found->Position(), probe) <= NeighbourCatchDistance) {
                    break;
                }
            }
        }
        Ref<Barricade>& neighbour = _Neighbours.at(static_cast<std::size_t>(slot));
        if (neighbour && neighbour != found) {
            // The exchange empties the slot first, so the trap no longer holds the old barricade
            // while that one refreshes.
            std::exchange(neighbour, nullptr)->UpdateVisibleBarricadeSections(true, false);
        }
        // A barricade that was already known is refreshed as well, since its surroundings may have
        // changed.
        if (found) {
            neighbour = found;
            found->UpdateVisibleBarricadeSections(true, false);
        }
    }
}

// Side missions

void Trap::UpdatedPreplacedTrap() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    const Ref<BuildableObject> buildable = GetComponent<BuildableObject>();
    if (!mission || !mission->IsSideMission() || !buildable) {
        return;
    }
    const Shared<InventoryItem> templateItem = PlayerProfile::Client().ClientState.FindGameItemByConfig(Config());
    if (!templateItem) {
        return;
    }
    const Shared<CampItem> item = CampItem::Create(templateItem);
    int level = 1;
    if (mission->SideMissionTrapDatas.Count() > 0) {
        // The table's level is raised by one before the rarity offset is added: a table level of 4
        // and an offset of 2 give 4 + 1 + 2 = 7. With an empty table, the same offset gives 1 + 2
        // = 3.
        level = mission->SideMissionTrapDatas.GetLevel(item->ConfigId) + 1;
    }
    level += Island::Client().SideMissionPerRarityTrapLevelOffset(*item);
    // The level has to be set before the item is handed over, because the model is rebuilt from
    // this item.
    item->Level = level;
    buildable->SetGameItem(item);
    buildable->RebuildTrapModel(IsTrapActive, item);
}

// The inventory decides when it knows the item, even if the answer is unlocked; the camp is asked
// only otherwise. An item unknown to both counts as not locked.
bool Trap::IsLocked(const GameItemIdentifier& gameItemId) {
    const PlayerProfile& profile = PlayerProfile::Client();
    if (const Shared<InventoryItem> item = profile.FindInventoryItem(gameItemId)) {
        return item->IsLocked();
    }
    const Shared<CampItem> campItem = profile.FindCampItem(gameItemId);
    return campItem && campItem->IsLocked();
}

bool Trap::IsLocked(const GameItemConfigIdentifier& gameItemConfigId) {
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(gameItemConfigId);
    return item && item->IsLocked();
}

// The mechanic

void Trap::UpdateMechanic() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    const CellPos cell = level->GetPlacementCell(Position());
    const auto isFree = [&](CellPos offset) { return !level->IsPlacementBlocked(cell + offset, ELevelLayer::Default); };
    const auto free = std::ranges::find_if(MechanicCells, isFree);
    // The first column of the grid is never offered, even when a later cell would be free.
    if (free == MechanicCells.end() || cell.X + free->X == -1) {
        DestroyMechanic();
        return;
    }
    // No entry of MechanicCells is zero, so the look direction below has a length. A side cell
    // such as (1, 0) puts the mechanic 2 metres away, a corner such as (1, 1) 2 metres along both
    // axes, about 2.83 in all.
    const Vector3 away(free->X, 0.0f, free->Z);
    Vector3 position = Position() + away * MechanicDistance;
    position.y = 0.0f;
    const Quaternion facingTheTrap = Quaternion::LookRotation(-away, Vector3::Up);
    if (Mechanic) {
        Mechanic->GetTransform().SetPosition(position);
        Mechanic->GetTransform().SetRotation(facingTheTrap);
        return;
    }
    const WeakAssetReference& character = GlobalConfig::Instance()->MechanicCharacter;
    const Ref<SceneObject> prefab = character.IsNullOrEmpty() ? nullptr : ContentManager::Load<SceneObject>(character);
    if (!prefab) {
        return;
    }
    Mechanic = Instantiate(prefab, position, facingTheTrap);
    // Inside Trap the plain name Mechanic means the member, so the type needs its namespace.
    if (const Ref<Vantreel::Mechanic> mechanic = Mechanic->GetComponent<Vantreel::Mechanic>()) {
        mechanic->MyTrap = this;
    }
}

void Trap::DestroyMechanic() {
    if (!Mechanic) {
        return;
    }
    if (const Ref<Vantreel::Mechanic> mechanic = Mechanic->GetComponent<Vantreel::Mechanic>()) {
        mechanic->Kill();
    }
    // The reference reads as missing once the engine has destroyed the object, at the end of the frame.
    Destroy(Mechanic);
}

} // namespace Vantreel
