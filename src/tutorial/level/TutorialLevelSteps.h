#pragma once

#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class LevelLogicBrush;

/// Releases one of the spawner's lanes; lanes count from 1 here.
class TutorialActivateLane final : public TutorialBase {
    REFLECTED(TutorialActivateLane, TutorialBase);

public:
    /// 1 to 8.
    int Lane = 1;

    bool Run() override;
    void Finish() override {}
};

/// Switches the level to another entry of its camera bounds.
class TutorialChangeCameraBounds final : public TutorialBase {
    REFLECTED(TutorialChangeCameraBounds, TutorialBase);

public:
    int CameraBoundsIndex = 0;

    bool Run() override;
    void Finish() override {}
};

/// Paints the cells under a brush, so that the player may not walk or build there, or may again, and refreshes the
/// level's grids. Waits for the level to be loaded.
class TutorialChangeLevelLogic final : public TutorialBase {
    REFLECTED(TutorialChangeLevelLogic, TutorialBase);

public:
    Ref<LevelLogicBrush> LevelLogic;
    /// Wins over `SetNoPlace`; with neither the cells are cleared.
    bool SetBlockPlayer = false;
    bool SetNoPlace = false;

    bool Run() override;
    void Finish() override {}
};

/// Shows the build phase's HUD and the resource bar again after a cutscene.
class TutorialCutSceneFinished final : public TutorialBase {
    REFLECTED(TutorialCutSceneFinished, TutorialBase);

public:
    bool Run() override;
    void Finish() override {}
};

/// An island step that keeps a hint on screen, except during cutscene mode. It never completes by itself: it stays
/// until its runner skips it or the island's tutorial moves on.
class TutorialExplainIslandProgress final : public TutorialBase {
    REFLECTED(TutorialExplainIslandProgress, TutorialBase);

public:
    GameplayHint::Setup Hint;

    bool Run() override;
    void Finish() override {}

    /// Closes the hint and hides the box arrows for good.
    void ConditionDeactivated();

    bool IsHintVisible() const { return _IsHintVisible; }

private:
    bool _ConditionIsDisabled = false;
    bool _IsHintVisible = false;
};

/// Books the tutorial's flag, saves it to the server and, in a fight, ends the fight as a finished mission.
class TutorialFinish final : public TutorialBase {
    REFLECTED(TutorialFinish, TutorialBase);

public:
    ETutorialFlags FinishFlag = ETutorialFlags::FinishedTutorialCombat;

    bool Run() override;
    void Finish() override;
};

} // namespace Vantreel
