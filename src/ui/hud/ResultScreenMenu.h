#pragma once

#include "game/session/GS_Result.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The outcome that the result screen shows.
struct ResultScreenModel {
    EResultState ResultState = EResultState::Win;
    int StarsToShow = 0;
    int AbsoluteCompletionProgress = 0;
    int MaxValue = 0;
    MissionGameMode MissionType = MissionGameMode::Camp;
    std::vector<GameItemReward> RewardEarned{};
};

/// Shows the stars and the rewards of a fight.
class ResultScreenMenu final : public UIMenu<ResultScreenMenu, ResultScreenModel> {
    REFLECTED(ResultScreenMenu, UIMenu<ResultScreenMenu, ResultScreenModel>);

public:
    using DataModel = ResultScreenModel;
    using EResultState = Vantreel::EResultState;
};

} // namespace Vantreel
