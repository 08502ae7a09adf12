/*
 * Keeps the register of obstacles and passes grid refreshes on to the two helpers. An obstacle
 * enters `PlacedBlockers` through `AddBlocker` and leaves it through `RemoveBlocker`; both then
 * mark its layers dirty in the navigation and the placement helper, and a refresh has to follow
 * before the grids show the change. While `Init` holds `_isInitializing`, the refresh methods do
 * nothing.
 */
#include "game/level/LevelInstance.h"

#include "framework/core/Dbg.h"
#include "framework/util/ZzzVantreelExtensions.h"
#include "game/building/Blocker.h"
#include "game/building/Trap.h"
#include "game/level/grids/LevelInstanceNavigation.h"
#include "game/level/grids/LevelInstancePlacement.h"

namespace Vantreel {

void LevelInstance::RegisterSceneBlockers() {
    for (const Ref<Blocker>& blocker : FindObjectsOfType<Blocker>()) {
        if (!blocker || !blocker->IsActiveAndEnabled()) {
            continue;
        }
        // Caught one by one, so an obstacle that fails is switched off and the others are still
        // registered.
        try {
            RegisterSceneBlocker(*blocker);
        } catch (const std::exception& exception) {
            Dbg::Error(blocker, "Disabling Blocker {0} because initialization failed: {1}", blocker->Name(),
                       Describe(exception));
            blocker->GetSceneObject().SetActive(false);
        }
    }
}

void LevelInstance::RegisterSceneBlocker(Blocker& blocker) {
    blocker.RefreshBlockerInfo();
    if (AddBlocker(blocker)) {
        // The obstacle now stands in both lists, since `AddBlocker` has put it in
        // `PlacedBlockers`. A refused one enters neither.
        _Shared.PrePlacedBlockers.push_back(blocker);
        blocker.UpdatePlacedBlocker();
    } else if (blocker.GetComponent<Trap>()) {
        Dbg::Error(&blocker,
                   "A trap's blocker existing in the scene could not be added to the level. Consequence: Agents can "
                   "walk through a pre-placed trap. Solution: Make sure all pre-placed traps are placed on placeable "
                   "areas. Variation: {0}",
                   ActiveVariation ? ActiveVariation->Name : "");
    }
}

bool LevelInstance::AddBlocker(Ref<Blocker> blocker) {
    if (!blocker->Config) {
        Dbg::Error(blocker, "No Config!");
        return false;
    }
    // Every affected layer is tested before the obstacle is stored, so a refusal on the last one
    // still leaves the list as it was.
    for (const Layer layer : AllLevelLayers) {
        if (blocker->AffectsLayer(layer) && CanPlaceBlocker(*blocker, layer) != PlacementFailReason::None) {
            return false;
        }
    }
    _Shared.PlacedBlockers.push_back(blocker);
    SetDirty(blocker->Config->LayerMask);
    return true;
}

bool LevelInstance::RemoveBlocker(Ref<Blocker> blocker) {
    if (!blocker) {
        // A null reference counts as already removed.
        return true;
    }
    if (!blocker->Config) {
        Dbg::Error(blocker,
                   "Can't remove blocker {0} with missing BlockerConfig. Make sure Blockers have always a valid "
                   "BlockerConfig.",
                   blocker->Name());
    }
    if (!ZzzVantreelExtensions::RemoveUnordered(_Shared.PlacedBlockers, blocker)) {
        return false;
    }
    // Without a config the obstacle's layers cannot be read, so both of these are marked. The
    // missing config is reported above but does not stop the removal.
    SetDirty(blocker->Config ? blocker->Config->LayerMask : LayerMask::Default | LayerMask::WithoutBarricades);
    return true;
}

EPlacementFailReason LevelInstance::CanPlaceBlocker(const Blocker& blocker, Layer layer) {
    return _Placement->CanPlaceBlocker(blocker, layer);
}

// Skips entries that are null, have no config or do not affect this layer. Nothing is cleared
// here, so the caller must bring a grid that is ready to be filled.
void LevelInstance::SetBlockers(std::span<const Ref<Blocker>> blockers, Layer layer, NavigationGrid& grid,
                                int gridScale) {
    for (const Ref<Blocker>& blocker : blockers) {
        if (blocker && blocker->Config && blocker->AffectsLayer(layer)) {
            grid.PlaceBlockers(blocker->GetCellOffset(), blocker->RotatedBlockers(), gridScale);
        }
    }
}

void LevelInstance::SetDirty(LayerMask layerMask) {
    _Navigation->SetDirty(layerMask);
    _Placement->SetDirty(layerMask);
}

void LevelInstance::RefreshPlacementGridsIfRequired() {
    // Returning early leaves the dirty marks alone, and `Init` ends with a refresh of all layers.
    if (!_isInitializing) {
        _Placement->RefreshPlacementGridsIfRequired();
    }
}

void LevelInstance::RefreshNavigationGridsIfRequired() {
    if (!_isInitializing) {
        _Navigation->RefreshNavigationGridsIfRequired(*_Placement);
    }
}

void LevelInstance::ResfreshPlacementGrids(LayerMask mask) {
    if (!_isInitializing) {
        _Placement->ResfreshPlacementGrids(mask);
    }
}

void LevelInstance::ResfreshNavigationGrids(LayerMask mask) {
    if (!_isInitializing) {
        _Navigation->ResfreshNavigationGrids(*_Placement, mask);
    }
}

void LevelInstance::RefreshPlacementGrid(Layer layer) {
    if (!_isInitializing) {
        _Placement->RefreshPlacementGrid(layer);
    }
}

// Asks for all layers, marked dirty or not. Placement goes first because the navigation refresh is
// handed the placement helper and must find it up to date.
void LevelInstance::RefreshGrids() {
    ResfreshPlacementGrids(LayerMaskAll);
    ResfreshNavigationGrids(LayerMaskAll);
}

void LevelInstance::RefreshInformationGrid() {
    if (!_isInitializing) {
        _Navigation->RefreshInformationGrid();
    }
}

} // namespace Vantreel
