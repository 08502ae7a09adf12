#pragma once

#include "game/session/GS_Result.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The outcome that the splash announces.
struct VictoryDefeatSplashScreenModel {
    EFinishReason State = EFinishReason::None;
    int CompletionProgress = 0;
    int MaxValue = 0;
    MissionGameMode MissionType = MissionGameMode::Camp;
    Callback<void()> CloseCallback{};
};

/// Announces how a fight has ended.
class VictoryDefeatSplashScreen final : public UIMenu<VictoryDefeatSplashScreen, VictoryDefeatSplashScreenModel> {
    REFLECTED(VictoryDefeatSplashScreen, UIMenu<VictoryDefeatSplashScreen, VictoryDefeatSplashScreenModel>);

public:
    using Model = VictoryDefeatSplashScreenModel;

    void PlayHideAnimation();
};

} // namespace Vantreel
