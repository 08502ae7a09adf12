#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/statemachines/ActivityState.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class IslandHorde;

/// Fills the widget over a selected horde: its actions, status badges, time, level and boss lives.
class IslandHordeOverheadUI final : public SceneBehaviour {
    REFLECTED(IslandHordeOverheadUI, SceneBehaviour);

public:
    ENUM(UiStates, NormalHorde, SideMission, EventHorde);

    ActivityStateProperty<UiStates> UiState;
    Ref<SceneObject> Actions;
    Ref<SceneObject> RaidingUI;
    Ref<SceneObject> TargetingUI;
    Ref<SceneObject> WalkingUI;
    Ref<SceneObject> MutatingUI;
    Ref<SceneObject> EventHordeUI;
    Ref<TextLabel> TimeText;
    Ref<TextLabel> LevelText;
    Ref<TextLabel> Level;
    /// One child per boss life.
    Ref<SceneObject> BossLives;

    UiStates State() const { return _UiState.State(); }
    void UpdateUI(const IslandHorde& horde, bool isMutating, bool raidingCamp, bool targetingCamp);

private:
    void WhenCreated() override;

    ActivityState<UiStates> _UiState;
};

} // namespace Vantreel
