/*
 * Decides which of a barricade's nine sections stand, and shapes models and footprint to match. An
 * update scans the eight cells around it, drops the corners that a side makes needless, and
 * reworks model, blocker and level grids if the filtered result differs from the cached one. The
 * neighbours found are compared with an earlier copy, so that barricades gained or lost rescan as
 * well, without passing the update on. `_FilteredSections` must be set before the model and
 * footprint steps, which read it.
 */
#include "engine/physics/Physics.h"
#include "framework/content/GameObjectPool.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

using Flags = Barricade::ESectionConfigFlags;

/// Metres from the barricade to the level cell whose obstacle earns a half wall on that side.
constexpr float ObstacleProbeDistance = 2.0f;
/// The footprint cell that lands on the middle of the barricade's placement cell.
constexpr CellPos Pivot{1, 1};

constexpr std::string_view DestroyedChildName = "Barricade_Destroyed";
constexpr std::string_view HighlightChildName = "Highlight";

/// Degrees of yaw of each section's model, in the order of the sections.
constexpr std::array<float, Barricade::NeighbourCount + 1> SectionYaws{0, 180, 90, 270, 180, 0, 270, 90, 0};

constexpr Flags SectionFlag(std::size_t section) {
    return static_cast<Flags>(1 << section);
}

constexpr bool HasSection(Flags flags, std::size_t section) {
    return HasFlag(flags, SectionFlag(section));
}

/// The slot on the other side of a neighbour, which is where this barricade lies for it.
constexpr int OppositeSlot(int slot) {
    // Slots run clockwise, so the opposite is four away: slot 1 (up) gives 5 (down), and slot 6
    // gives 2.
    return slot < Barricade::NeighbourCount / 2 ? slot + Barricade::NeighbourCount / 2
                                                : slot - Barricade::NeighbourCount / 2;
}

void ReturnPart(const Ref<SceneObject>& part) {
    if (!GameObjectPool::Return(part)) {
        Destroy(part);
    }
}

} // namespace

void Barricade::UpdateVisibleBarricadeSections(bool propagate, bool forceApplyModel) {
    if (!LevelInstance::Instance()) {
        return;
    }
    // Copied first, because the scan overwrites every slot.
    const Neighbours before = _CurrentNeighbours;
    const ESectionConfigFlags flags = ScanNeighbours();
    const ESectionConfigFlags filteredBefore = _FilteredSections;
    UpdateActiveSections(flags);
    // The neighbours are told before `forceApplyModel` is looked at; the other way round, a forced
    // update would skip them.
    const bool force = (propagate && TellChangedNeighbours(before)) || forceApplyModel;
    // A change of the sections has applied the model already.
    if (force && _FilteredSections == filteredBefore) {
        ApplySectionsToModel();
    }
}

Barricade::ESectionConfigFlags Barricade::ScanNeighbours() {
    const LevelInstance& level = *LevelInstance::Instance();
    const CellPos cell = level.GetPlacementCell(Position());
    ESectionConfigFlags flags = ESectionConfigFlags::Center;
    for (int slot = 0; slot < NeighbourCount; ++slot) {
        const std::size_t section = static_cast<std::size_t>(slot) + 1;
        const CellPos offset = AllCellAroundUnitOffsets.at(section);
        // Left unnormalised, so that a diagonal probe reaches the diagonal cell: for `TopLeft` the
        // obstacle probe lies 2 m along -x and 2 m along +z.
        const Vector3 direction(offset.X, 0.0f, offset.Z);
        Ref<Barricade> neighbour;
        if (level.IsPlacementBlocked(cell + offset, ELevelLayer::Default)) {
            neighbour = FindOtherBarricadeAt(Position() + direction * level.PlacementCellSizeInMeter());
            // A trap or a fixed obstacle beside it also gets a half wall, but is no neighbour.
            if (neighbour || level.IsBlocked(Position() + direction * ObstacleProbeDistance, ELevelLayer::Default)) {
                flags = flags | SectionFlag(section);
            }
        }
        // Also written when nothing was found, which clears the slot of a barricade that has gone.
        _CurrentNeighbours.at(static_cast<std::size_t>(slot)) = neighbour;
    }
    return flags;
}

Ref<Barricade> Barricade::FindOtherBarricadeAt(Vector3 position) const {
    std::array<Ref<Collider>, MaxProbeHits> hits;
    const int count = Physics::OverlapSphere(position, ProbeRadius, hits);
    for (int hit = 0; hit < count; ++hit) {
        const Ref<Barricade> barricade = hits.at(static_cast<std::size_t>(hit))->GetComponentInParent<Barricade>();
        // The sphere can touch this barricade's own colliders, which must not count as a
        // neighbour.
        if (barricade && barricade != this) {
            return barricade;
        }
    }
    return nullptr;
}

bool Barricade::TellChangedNeighbours(const Neighbours& before) {
    bool changed = false;
    for (int slot = 0; slot < NeighbourCount; ++slot) {
        const Ref<Barricade>& former = before.at(static_cast<std::size_t>(slot));
        const Ref<Barricade>& current = _CurrentNeighbours.at(static_cast<std::size_t>(slot));
        // If one barricade has taken another's place in a slot, both are told. A former neighbour
        // in slot 3 had this one in its slot 7, so that is the slot it clears.
        if (former && former != current) {
            former->SetNeighbourAt(OppositeSlot(slot), nullptr);
            changed = true;
        }
        // A neighbour that has lost sight of this one, as while it was dragged, is told again.
        const bool knowsThis =
            current && current->_CurrentNeighbours.at(static_cast<std::size_t>(OppositeSlot(slot))) == this;
        if (current && (current != former || !knowsThis)) {
            current->SetNeighbourAt(OppositeSlot(slot), this);
            changed = true;
        }
    }
    return changed;
}

void Barricade::SetNeighbourAt(int slot, Ref<Barricade> neighbour) {
    _CurrentNeighbours.at(static_cast<std::size_t>(slot)) = neighbour;
    // Without `propagate`, so the update ends at the direct neighbours. The rescan fills the slots
    // anew from the level.
    UpdateVisibleBarricadeSections(false, true);
}

void Barricade::UpdateActiveSections(ESectionConfigFlags sectionFlags) {
    if (sectionFlags == _Sections) {
        return;
    }
    _Sections = sectionFlags;
    const ESectionConfigFlags filtered = FlagFilter();
    const EBarricadeStates state = _StateHandler.CurrentState();
    // A corner that appears beside a shown side changes the scan but not the filtered set: in an
    // unchanged state, `TopLeft` joining `Up` ends here, with no model or grid work.
    if (filtered == _FilteredSections && state == _LastState) {
        return;
    }
    _FilteredSections = filtered;
    _LastState = state;
    ApplySectionsToModel();
    UpdateFootprint();
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->RefreshNavigationGridsIfRequired();
        level->RefreshPlacementGridsIfRequired();
    }
}

Barricade::ESectionConfigFlags Barricade::FlagFilter() const {
    // A corner is shown only where neither of its sides is.
    constexpr std::array<std::pair<Flags, Flags>, 4> sidesAndCorners{{
        {Flags::Down, Flags::BottomRight | Flags::BottomLeft},
        {Flags::Up, Flags::TopLeft | Flags::TopRight},
        {Flags::Right, Flags::TopRight | Flags::BottomRight},
        {Flags::Left, Flags::TopLeft | Flags::BottomLeft},
    }};
    // Center, Up, TopLeft, Right and BottomLeft make 151. Up clears TopLeft, while BottomLeft
    // stays because neither Down nor Left is set, which leaves 149.
    int filtered = ToInt(_Sections);
    for (const auto& [side, corners] : sidesAndCorners) {
        if (HasFlag(_Sections, side)) {
            filtered &= ~ToInt(corners);
        }
    }
    return static_cast<Flags>(filtered);
}

void Barricade::ApplyBlockerConfig(ESectionConfigFlags sections, BlockerConfig& config) const {
    // An authored footprint is shared by every barricade of its kind, so it is never written.
    const Ref<BarricadeConfig> barricadeConfig = GetBarricadeConfig();
    if (barricadeConfig && barricadeConfig->FixedBlockers) {
        return;
    }
    // Cleared before the state is tested, so a destroyed barricade is left with an empty list and
    // blocks no cell.
    config.Blockers.clear();
    if (IsDestroyed()) {
        return;
    }
    config.PivotCellX = Pivot.X;
    config.PivotCellZ = Pivot.Z;
    for (std::size_t section = 1; section < AllCellAroundUnitOffsets.size(); ++section) {
        if (HasSection(sections, section)) {
            // Offsets of -1 to 1 become cells 0 to 2: Left (-1, 0) is stored as (0, 1).
            config.Blockers.push_back(Pivot + AllCellAroundUnitOffsets.at(section));
        }
    }
    config.Blockers.push_back(Pivot);
}

void Barricade::UpdateFootprint() {
    if (!_Blocker || !_Blocker->Config || !LevelInstance::Instance()) {
        return;
    }
    // A broken barricade with an authored footprint stays off the level until it is repaired.
    const Ref<BarricadeConfig> config = GetBarricadeConfig();
    if (IsDestroyed() && config && config->FixedBlockers) {
        return;
    }
    // The order matters: `Setup` derives the turned lists from the config just written, and only
    // then is the blocker placed anew. `UpdatePlacedBlocker` does not call `Setup` itself for a
    // footprint made of sections.
    ApplyBlockerConfig(_FilteredSections, *_Blocker->Config);
    _Blocker->Setup();
    _Blocker->UpdatePlacedBlocker();
}

void Barricade::ApplySectionsToModel() {
    // A scan always sets `Center`, so `None` means that nothing has been settled yet.
    if (_FilteredSections == ESectionConfigFlags::None) {
        return;
    }
    EnableOutline(false, Color::White);
    UpdateOutline();
    for (std::size_t section = 0; section < _Parts.size(); ++section) {
        Ref<SceneObject>& part = _Parts.at(section);
        if (!HasSection(_FilteredSections, section)) {
            if (part) {
                ReturnPart(std::exchange(part, nullptr));
            }
        } else if (!part) {
            part = InitModel(static_cast<int>(section));
        } else {
            // A part that stays keeps its randomly chosen model, so the wall does not change its
            // look whenever a neighbour comes or goes.
            part->SetActive(true);
            SwitchBuildableLayer(*part, _LastActive);
        }
    }
    InitMaterials();
}

Ref<SceneObject> Barricade::InitModel(int section) {
    const std::size_t index = static_cast<std::size_t>(section);
    // Clockwise from `TopLeft`, corners have odd numbers and sides even ones.
    const bool isSide = section % 2 == 0;
    const std::vector<WeakAssetReference>& models =
        section == 0 ? Pole_Models : (isSide ? StraightHalf_Models : DiagonalHalf_Models);
    if (const Ref<SceneObject> previous = std::exchange(_Parts.at(index), nullptr)) {
        ReturnPart(previous);
    }
    // An empty list must stop here, before a random index is drawn for it. The slot stays null, so
    // the next pass tries again.
    if (models.empty()) {
        return nullptr;
    }
    const WeakAssetReference& model = models.at(static_cast<std::size_t>(_Random.Next(std::ssize(models))));
    const Ref<SceneObject> part = GameObjectPool::TryAcquire(model);
    if (!part) {
        return nullptr;
    }
    part->GetTransform().SetParent(GetTransform(), EKeep::Local);
    // Section 2 is `Up`: a yaw of 90 turns the straight half from -x to +z.
    part->GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, SectionYaws.at(index), 0.0f));
    part->SetActive(true);
    return part;
}

// `Highlight` is switched off in either state. Broken, only the `Barricade_Destroyed` child shows;
// intact, everything but these two.
void Barricade::ShowAsDestroyed(SceneObject& part, bool destroyed) const {
    for (const Ref<Transform>& child : part.GetTransform().Children()) {
        const std::string& name = child->GetSceneObject().Name();
        const bool isDestroyedLook = name == DestroyedChildName;
        child->GetSceneObject().SetActive(destroyed ? isDestroyedLook : !isDestroyedLook && name != HighlightChildName);
    }
}

} // namespace Vantreel
