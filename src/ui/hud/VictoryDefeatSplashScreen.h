#pragma once

#include "framework/statemachines/ActivityState.h"
#include "game/session/GS_Result.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;

/// The outcome that the splash announces.
struct VictoryDefeatSplashScreenModel {
    EFinishReason State = EFinishReason::None;
    int CompletionProgress = 0;
    int MaxValue = 0;
    MissionGameMode MissionType = MissionGameMode::Camp;
    /// Called once, when the splash's time is up.
    Callback<void()> CloseCallback{};
};

/// Announces how a fight has ended and how far its goal was reached. It holds for a while, hands over to the result
/// state and stays, with a spinner if booking takes long, until the next screen takes its place.
class VictoryDefeatSplashScreen final : public UIMenu<VictoryDefeatSplashScreen, VictoryDefeatSplashScreenModel> {
    REFLECTED(VictoryDefeatSplashScreen, UIMenu<VictoryDefeatSplashScreen, VictoryDefeatSplashScreenModel>);

public:
    using Model = VictoryDefeatSplashScreenModel;
    ENUM(EUIStates, Fail, Win, WinTutorial);

    ActivityStateProperty<EFinishReason> State;
    ActivityStateProperty<EUIStates> UIState;
    ActivityStateProperty<MissionGameMode> MissionType;
    /// With a trigger "FadeOut"; may be empty.
    Ref<Animator> ScreenAnimator;
    /// Shown while the booking takes long.
    Ref<SceneObject> LatencyRotationIndicator;
    /// Formatted with the progress as {0} and the goal as {1}.
    std::vector<Ref<LocalizeTextAssigner>> GoalText;

    /// Starts the hand-over; the splash stays on screen.
    void Close() override;
    void PlayHideAnimation();

    EUIStates Look() const { return _UIState.State(); }
    bool HasHandedOver() const { return _StartMainVictoryScreenShowing; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing(const Model& model) override;

    Ref<SceneObject> _Subtitles;
    /// Seconds of capped frame time.
    float _ShowDurationInSec = 2.0f;

    ActivityState<EFinishReason> _State;
    ActivityState<EUIStates> _UIState;
    ActivityState<MissionGameMode> _MissionType;
    float _AutoCloseTimer = 0.0f;
    bool _StartMainVictoryScreenShowing = false;
};

} // namespace Vantreel
