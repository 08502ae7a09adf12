#pragma once

#include "framework/Vantreel.h"

#include <bitset>

namespace Vantreel {

// clang-format off
/// The numbers are bit positions in the savegame and must never change. Those below 20 belong to the guided tutorial.
ENUM(ETutorialFlags,
    None = 0, FinishedGuidedTutorial, FinishedTutorialCombat, FinishedTutorialBuildAutoTurret,
    FinishedTutorialBuildFlamer, FinishedTutorialBuildCannon, FinishedTutorialBoostTrap,
    FinishedTutorialBoostTrapStarted, FinishedCompanion, HasJoinedIsland,
    FinishedRescueSurvivorDialogue = 13, OpenTutorialBoxFirst, OpenTutorialBoxSecond, FinishedUpgradeGachaCard,
    FinishedMutatedHordeDialogue,
    FreeFlow_CoopGoal = 20, FreeFlow_Companion_Reward, FreeFlow_Besieged, FreeFlow_Raided, FreeFlow_Boss,
    FreeFlow_Besieged_Boss, FreeFlow_Raided_Boss, FreeFlow_Mutated, FreeFlow_SideMission, FreeFlow_Companion_Selection,
    FreeFlow_Weapon_Unlock = 30, FreeFlow_Consumable_Unlock, FreeFlow_NewIsland, FreeFlow_LeaveIsland,
    FreeFlow_Zombie_Exploder, FreeFlow_Zombie_Nurse, FreeFlow_OpenHeroSelection, FreeFlow_TrapDestroyed,
    FreeFlow_NewWeapon, FreeFlow_NewConsumable, FreeFlow_LowConsumable,
    FreeFlow_UnlockedItems = 42, FreeFlow_FinishedIsland, FreeFlow_UsableObject, FreeFlow_SidemissionReactivate,
    FreeFlow_SidemissionOnslaught, FreeFlow_SidemissionSurvivor, FreeFlow_SidemissionLoot, FreeFlow_EliteHorde,
    FreeFlow_CrateMetal = 51,
    FreeFlow_FailedSwipe = 53, FreeFlow_Builder, FreeFlow_NewDay, FreeFlow_DefendingOtherCamp, FreeFlow_ReplayKit,
    FreeFlow_EnterPlayername, FreeFlow_EnterPlayernameFinished);
// clang-format on

/// Remembers which tutorial steps and hints the player has seen. A change is made to the server savegame in memory
/// only: writing it to the device and uploading it (`ServerSavegame::Save`) is up to the caller, and a change that is
/// not saved is lost when the game is killed.
class TutorialTracker {
public:
    TutorialTracker() = delete;

    using Flags = std::vector<ETutorialFlags>;

    /// Loads the flags, once per run of the application. The savegame must have been loaded.
    static void Initialize();

    /// Makes the next start mark the island tutorial as done.
    static void SkipTutorialNextStart();

    /// `None` is never set.
    static void Set(const Flags& flags);
    static void Unset(const Flags& flags);
    static bool IsSet(ETutorialFlags flag);
    /// False for an empty list.
    static bool AreAllSet(const Flags& flags);

    static void SetAll();
    static void UnsetAll();
    static void SetAllIslandTutorialFlags();

    static void SendTutorialStepFinished(const std::string& tutorialStep);

    /// To the development log.
    static void Print(const Flags& flags);
    static void PrintAll();

private:
    static void Load();
    static void Save();

    static inline std::bitset<128> _Flags;
    static inline bool _Initialized = false;
};

} // namespace Vantreel
