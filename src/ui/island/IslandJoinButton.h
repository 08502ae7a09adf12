#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/hud/WorldWidget.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class IslandVisual;
class UIButton;
struct PlayerStateChangedEvent;

/// The button over an island of the archipelago: its name, whether the player finished it, and the way to the island
/// information panel.
class IslandJoinButton final : public WorldWidget {
    REFLECTED(IslandJoinButton, WorldWidget);

public:
    ENUM(UIStates, Done, NotDone);

    ActivityStateProperty<UIStates> State;
    std::vector<Ref<TextLabel>> IslandName;
    Ref<SceneObject> CompletedDifficultyIndicator;
    Ref<UIButton> ButtonFinished;
    Ref<UIButton> ButtonNotFinished;

    UIStates Layout() const { return _State.State(); }

    void Init(Ref<IslandVisual> visual);
    void ShowInfo();

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    void UpdateInternal();
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);

    ActivityState<UIStates> _State;
    Ref<IslandVisual> _Visual;
    bool _IsForTutorialIsland = false;
};

} // namespace Vantreel
