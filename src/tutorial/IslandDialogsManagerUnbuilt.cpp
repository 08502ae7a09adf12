/*
 * Registers the manager as a global and supplies weak bodies that pass their own name to
 * NotBuiltYet; an ordinary definition linked into the same program takes precedence over a weak
 * one.
 */
#include "tutorial/IslandDialogsManager.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(IslandDialogsManager, type) {}

GLOBAL(IslandDialogsManager);

[[gnu::weak]] bool IslandDialogsManager::IsPlayingDialog() const {
    NotBuiltYet("IslandDialogsManager::IsPlayingDialog");
    return {};
}

[[gnu::weak]] void IslandDialogsManager::PlayIslandEndBossDialogs(Ref<IslandConfig>) {
    NotBuiltYet("IslandDialogsManager::PlayIslandEndBossDialogs");
}

[[gnu::weak]] void IslandDialogsManager::PlayIslandFinishedDialogs(Ref<IslandConfig>) {
    NotBuiltYet("IslandDialogsManager::PlayIslandFinishedDialogs");
}

} // namespace Vantreel
