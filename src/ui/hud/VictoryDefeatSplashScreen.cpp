/*
 * Shows a fight's outcome for a set time, then calls the model's close callback and stays visible.
 * OnShowing resets the timer and the hand-over flag and picks the look. Close raises that flag and
 * restarts the same timer, which from then on measures the wait before the spinner appears.
 */
#include "ui/hud/VictoryDefeatSplashScreen.h"

#include "engine/animation/Animator.h"
#include "tutorial/Tutorial.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

namespace {

/// A slow frame counts as this many seconds, so that the splash is seen for its time however the game runs.
constexpr float LongestFrameSeconds = 0.033f;
constexpr std::string_view FadeOutTrigger = "FadeOut";

} // namespace

REFLECT(VictoryDefeatSplashScreen, type) {
    type.FIELD(State)
        .FIELD(UIState)
        .FIELD(MissionType)
        .FIELD(ScreenAnimator)
        .FIELD(LatencyRotationIndicator)
        .FIELD(GoalText)
        .FIELD(_Subtitles)
        .FIELD(_ShowDurationInSec);
}

void VictoryDefeatSplashScreen::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<EFinishReason>(State);
    _MissionType = ActivityState<MissionGameMode>(MissionType);
    _UIState = ActivityState<EUIStates>(UIState);
}

void VictoryDefeatSplashScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    _State.SetState(model.State);
    _AutoCloseTimer = 0.0f;
    _StartMainVictoryScreenShowing = false;
    if (LatencyRotationIndicator) {
        LatencyRotationIndicator->SetActive(false);
    }
    const bool tutorialSkip = Tutorial::IsTutorialActive() && GS_Result::SkipResultScreen();
    const bool won = GS_Result::IsWin(model.State);
    // A loss looks the same in and out of tutorials; only a win depends on the skipped result
    // screen.
    _UIState.SetState(!won ? EUIStates::Fail : tutorialSkip ? EUIStates::WinTutorial : EUIStates::Win);
    UIExtensions::SetFormatEx(GoalText, model.CompletionProgress, model.MaxValue);
    _MissionType.SetState(model.MissionType);
    if (_Subtitles) {
        _Subtitles->SetActive(_Subtitles->ActiveSelf() && !tutorialSkip);
    }
}

void VictoryDefeatSplashScreen::WhenUpdated() {
    if (Visibility() != EMenuVisibility::Shown) {
        return;
    }
    // Unscaled time keeps the count independent of the game's time scale. A hitch of 0.5 s adds
    // just 0.033 s.
    _AutoCloseTimer += std::min(Time::UnscaledDeltaTime(), LongestFrameSeconds);
    // The timer passes this limit again after the hand-over, but Close then returns at its flag,
    // so the callback is not repeated.
    if (_AutoCloseTimer >= _ShowDurationInSec) {
        Close();
    }
    if (_AutoCloseTimer >= GlobalUIConfig::Instance()->SecondsForShowConnectionDelayUI &&
        _StartMainVictoryScreenShowing && !GS_Result::SkipResultScreen() && LatencyRotationIndicator) {
        LatencyRotationIndicator->SetActive(true);
    }
}

void VictoryDefeatSplashScreen::Close() {
    if (!ShowingOrShown() || _StartMainVictoryScreenShowing) {
        return;
    }
    // The local copy stays valid while it runs, even if the call replaces the model.
    if (const Callback<void()> callback = _Model.CloseCallback) {
        callback();
    }
    _StartMainVictoryScreenShowing = true;
    _AutoCloseTimer = 0.0f;
}

void VictoryDefeatSplashScreen::PlayHideAnimation() {
    if (ScreenAnimator) {
        ScreenAnimator->SetTrigger(FadeOutTrigger);
    }
}

} // namespace Vantreel
