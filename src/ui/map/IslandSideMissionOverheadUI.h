#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/island/GameModeConfig.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

/// Fills the widget over a side mission: the time left and the mission's kind.
class IslandSideMissionOverheadUI final : public SceneBehaviour {
    REFLECTED(IslandSideMissionOverheadUI, SceneBehaviour);

public:
    Ref<TextLabel> TimeText;
    Ref<SceneObject> TimeTextBlock;
    ActivityStateProperty<MissionGameMode> State;

    /// The time left until the mission expires.
    void UpdateTimeUI(TimeSpan elapsedSpan);
    void UpdateMissionTypeUI(MissionGameMode mode);
    MissionGameMode MissionType() const { return _WidgetState.State(); }

private:
    void WhenCreated() override;

    ActivityState<MissionGameMode> _WidgetState;
};

} // namespace Vantreel
