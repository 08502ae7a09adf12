#pragma once

#include "game/session/GameMain.h"

namespace Vantreel {

class BuildableManager;
class CampItem;
class FreeFlowManager;
class TrapPlacingHUD;
struct TrapSelectionChangedSignal;

/// The build phase, which is also the whole of a camp visit. It sets up the stored camp, lets the player edit it, and
/// leads on to the fight or back to the island.
class GS_TrapPlacing final : public GlobalGameState<GameMain::EState, GS_TrapPlacing> {
    REFLECTED(GS_TrapPlacing, GlobalGameState<GameMain::EState, GS_TrapPlacing>);

public:
    GameMain::EState StateId() const override { return GameMain::EState::TrapPlacing; }

    /// Empty until the phase has begun.
    Ref<BuildableManager> BuildingManager() const { return _BuildingManager; }
    static Ref<Vantreel::ShipController> ShipController();

    void UpdateInvalidCount(int count);
    /// Selects the first trap that needs a decision.
    void OnInvalidTrapsButton();

    // The steps towards the fight. After a failed request the phase goes on.
    void SaveCampAndSwitchToActionPhase();
    /// Opens the loadout, which calls `StartAction`.
    void SwitchToActionPhase();
    void StartAction(Callback<void()> onSuccess = nullptr, Callback<void()> onError = nullptr);
    /// Deletes the traps that the server does not know.
    void RemoveAllUnconfirmedTraps();

    /// Saves the layout and gives the horde back before it leaves.
    void OnBackToIslandButtonPressed();
    void OnBackToIsland();

    /// Builds the stored layout of the camp that is shown.
    void PlacePlayerSavedBuildable();
    /// Gives how many it has built. What cannot stand is dropped in another player's camp, and else left unresolved.
    int PlacePlayerSavedBuildable(const std::vector<Shared<CampItem>>& campItems, bool visitingOtherPlayer);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenQuitting() override;
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void InitCamp();
    void OnCreate();
    void InitCamera();
    void RestartTimeoutGuard();
    void ShowScreens();
    void UnlockShip();
    void HideAndLockShipUI();
    void OnExit();
    void SetActionButtonBusy(bool busy);
    void TrapSelectionChanged(const TrapSelectionChangedSignal& signal);

    static inline bool _WarnOnce = true;
    static inline bool _LogOnce = true;

    std::vector<Ref<FreeFlowManager>> _FreeFlowManagers;
    /// Runs in their place in another player's camp.
    Ref<FreeFlowManager> _FreeFlowManagerOtherCamp;
    Ref<TrapPlacingHUD> _TrapPlacingUI;
    Ref<OnlineTimeoutGuard> _OnlineTimeoutGuard;
    Ref<BuildableManager> _BuildingManager;
    bool _IsCampMode = false;
    /// The player's camp items in all camps when the HUD's counter was last set.
    int _LastKnwonTrapCount = -1;
};

} // namespace Vantreel
