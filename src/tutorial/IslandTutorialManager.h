#pragma once

#include "app/config/GlobalTutorialConfig.h"
#include "framework/content/WeakAssetReference.h"
#include "tutorial/TutorialArrowId.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

struct ErrorResponse;
class IslandHorde;
class TutorialBase;
struct IslandStateChangedSignal;
struct IslandStatusChangedSignal;

/// Says that the island tutorial's permissions have changed; they are read from `IslandTutorialManager`.
struct UpdateTutorialPermissionsSignal {};

/// Leads a new player through the tutorial island: creates and joins it, picks the step that fits the hordes on the
/// island, runs that step's actions one after another, limits what the player may tap meanwhile, and starts a
/// tutorial horde's fight by itself. It leaves the island once the tutorial is finished or skipped.
class IslandTutorialManager final : public SceneBehaviour {
    REFLECTED(IslandTutorialManager, SceneBehaviour);

public:
    ENUM(EState, Invalid = -1, Initializing, Initilized);

    /// One step of the island tutorial, enabled while a horde of its mission is on the island.
    struct TutorialStep {
        REFLECTED_VALUE(TutorialStep);

        /// A mission config; the step is enabled while a horde with this mission is on the island.
        WeakAssetReference TriggerMissionConfigId;
        /// The step is enabled only while this flag is not set; finishing the step sets it. Item-upgrade steps set it
        /// when they are armed.
        ETutorialFlags UnfinishedTutorialStep = ETutorialFlags::None;
        /// Among enabled steps the smallest value wins.
        int Priority = 0;
        /// The mission of a camp visit during this step; empty for none.
        WeakAssetReference CampVisitMissionConfigId;
        /// Its direct children carry the step's actions.
        Ref<SceneObject> ActionNode;
        std::vector<TutorialArrowId> VisibleObjects;
        std::vector<TutorialArrowId> HiddenObjects;
        EIslandTutorialTarget HordeTarget = EIslandTutorialTarget::PlayerCamp;
        /// How far along its road the step's horde is shown, from 0 to 1.
        float HordeRoadPosition = 0.0f;
        bool HordeIsRaiding = false;
        /// Hide every horde and side mission, so that the player visits their camp.
        bool HideAllHordes = false;
        /// An item config; set, it makes this an item-upgrade step.
        WeakAssetReference ItemToUpgrade;
        int UpgradeToLevel = 0;
        /// The camp level at which an item-upgrade step applies.
        int CampLevel = 0;
    };

    std::vector<TutorialStep> TutorialSteps;

    /// The scene's manager, or none.
    static Ref<IslandTutorialManager> Instance();
    /// The player's profile records the tutorial island as finished, or the game has no tutorial island.
    static bool IsTutorialFinished();
    /// The island has a horde that starts by itself, so that its level is loaded right after the map.
    static bool IsHordeAutoStart();
    static bool IsOnTutorialIsland();
    // True away from the tutorial island; on it, what the tutorial's current action allows.
    static bool AllowIslandHUDButtons();
    static bool AllowGachaBoxButtons();
    static bool AllowCardCollectionButton();
    static bool AllowHordeFights();
    /// On the tutorial island: the manager is missing, not running, or its step forbids horde fights.
    static bool BlockingHordeFight();

    /// Sets the tutorial up, or leaves the tutorial island and removes the manager when it is finished or skipped.
    Routine Initialize();
    /// Of the active step's horde on its road, from 0 to 1; 0 without an active step.
    float GetHordePosition() const;
    /// The location id of the active step's horde target; empty without an active step.
    std::string GetHordeTarget() const;
    /// Lets the per-frame update run.
    void SetReady();
    /// Lures the tutorial's horde and starts its fight.
    void AutoStartLevel();
    /// A step is active and shows its horde raiding.
    bool IsHordeRaiding(const IslandHorde& horde) const;
    /// Chooses the step anew from the hordes and flags, and starts its actions if it is another one.
    void UpdateCurrentTutorialStep();
    /// Asks the server to create and join the tutorial island, unless the player has an island or a join is under way.
    void JoinTutorialIsland();
    void LeaveTutorialIsland();

    EState State() const { return _State; }
    /// Index into `TutorialSteps`; -1 for none.
    int CurrentTutorialStep() const { return _CurrentTutorialStep; }
    Ref<TutorialBase> ActiveAction() const { return _ActiveAction; }
    const std::vector<Ref<TutorialBase>>& Actions() const { return _Actions; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Routine Setup();
    /// Starts the setup again after it found no horde or its request failed, one attempt at a time.
    void RetrySetupIfDue();
    int CheckTutorialStep();
    bool CanBeTriggered(const TutorialStep& step, const std::string& missionConfigId) const;
    bool CanItemUpgradeStepBeTriggered(const TutorialStep& step, const std::string& missionConfigId) const;
    void CollectActions();
    void ActivateNextAction();
    void RunActiveAction();
    bool AutoStartMission();
    void ApplyArrowLists();
    Routine ShowVisitCampArrowWhenHudIsShown();
    const TutorialStep* CurrentStep() const;
    void RemoveManager();

    void OnJoinedIsland(bool startSetup);
    void OnJoinedIslandError(const Shared<ErrorResponse>& error);
    void OnIslandStatusChanged(const IslandStatusChangedSignal& signal);
    void OnIslandStateChanged(const IslandStateChangedSignal& signal);

    int _CurrentTutorialStep = -1;
    bool _AutoHordeStart = false;
    bool _IsJoiningIsland = false;
    std::vector<Ref<TutorialBase>> _Actions;
    Ref<TutorialBase> _ActiveAction;
    bool _ReadyToUpdate = false;
    bool _DelayTutorialSetup = false;
    EState _State = EState::Invalid;
    bool _AllowHordeFights = true;
    bool _AllowIslandHUDButtons = true;
    bool _AllowGachaBoxButtons = true;
    bool _AllowCardCollectionButton = true;
    bool _ShowHideObjects = false;
    /// The last setup's island-state request failed.
    bool _SetupFailed = false;
    bool _IsSettingUp = false;
    /// Unscaled seconds at which a failed or pending setup may be tried again.
    float _NextSetupAttempt = 0.0f;
    RoutineHandle _VisitCampArrow;

    static inline Ref<IslandTutorialManager> _Instance;
};

} // namespace Vantreel
