#pragma once

#include "framework/statemachines/ActivityState.h"
#include "game/session/GS_Result.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameItemReward.h"
#include "ui/hud/RewardScreenElement.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class CanvasGroup;
class RawImage;
} // namespace Engine

namespace Vantreel {

class BoxItemConfig;
class ITransitionHandler;
class LocalizeTextAssigner;
class UIList;

/// The outcome that the result screen shows.
struct ResultScreenModel {
    EResultState ResultState = EResultState::Win;
    int StarsToShow = 0;
    int AbsoluteCompletionProgress = 0;
    int MaxValue = 0;
    MissionGameMode MissionType = MissionGameMode::Camp;
    std::vector<GameItemReward> RewardEarned{};
};

/// Closes a fight: the result, the stars, the goal, the time and kills, and the rewards counting up, with a defence
/// bonus added to the coins after a pause. The first tap skips what still runs; the next leads to an instant box, the
/// rating pop-up or the island.
class ResultScreenMenu final : public UIMenu<ResultScreenMenu, ResultScreenModel> {
    REFLECTED(ResultScreenMenu, UIMenu<ResultScreenMenu, ResultScreenModel>);

public:
    using DataModel = ResultScreenModel;
    using EResultState = Vantreel::EResultState;

    Ref<LocalizeTextAssigner> KilledZombiesCount;
    Ref<LocalizeTextAssigner> SessionTime;
    Ref<RawImage> MainHeroR2TImage;
    Ref<RawImage> SurvivorR2TImage;
    Ref<SceneObject> SurvivorR2TRoot;
    Ref<UIList> RewardsList;
    Ref<UIList> StarsList;
    /// Formatted with the progress as {0} and the goal as {1}.
    std::vector<Ref<LocalizeTextAssigner>> GoalText;
    Ref<CanvasGroup> BonusCanvas;
    Ref<UIList> BonusList;
    /// Takes the defended camp's owner as {0}.
    Ref<LocalizeTextAssigner> BonusText;
    ActivityStateProperty<EResultState> ResultState;
    ActivityStateProperty<MissionGameMode> MissionType;

    /// The back key does not leave this screen.
    void Close() override {}

    void EXTERN_OnContinueClicked();
    void EXTERN_OnBonusClicked();
    void GoToIsland();
    bool IsStillAnimating() const;

    /// The coins of a defence bonus, and whether its panel is on its way or showing.
    int DefenseBonus() const { return _DefenseBonus; }
    bool IsBonusRunning() const { return _BonusSequence.IsRunning(); }

private:
    void WhenCreated() override;
    void OnShowing(const DataModel& model) override;
    void OnHiding() override;

    static bool HasDefenseBonus();
    static int ExtractDefenseBonus(int amount);
    void ShowRewards();
    void ShowDuration() const;
    void LoadR2T(bool survivor, Ref<BoxItemConfig> box);
    void ShowSurvivor(Ref<BoxItemConfig> box);
    void ShowBox(Ref<BoxItemConfig> box);
    void DestroyCurrentModels();
    Routine PlayMainHeroAnimationonLoadingDone();
    Routine AddDefenseBonus(int bonus);
    void StartBonusSequence(float holdSeconds);
    Routine BonusSequence(float holdSeconds);
    void SetupBonus(int bonus);
    void BonusComplete();
    void CancelRewardAnimations();
    bool CheckForInstantOpenGachaBoxes();
    bool DisplayRateGamePopUpOrCloseMenu();

    Ref<SceneObject> _PremiumModeUi;
    ActivityState<EResultState> _ResultState;
    ActivityState<MissionGameMode> _MissionType;
    Shared<MenuCharacter::LoadArgs> _MainHeroR2TArgs;
    Shared<MenuCharacter::LoadArgs> _SurvivorR2TArgs;
    int _DefenseBonus = 0;
    std::vector<Ref<ITransitionHandler>> _TransitionHandlers;
    std::vector<RewardScreenElement::DataModel> _ListWithBonus;
    RoutineHandle _BonusSequence;
    RoutineHandle _HeroAnimation;
    /// The island is reached once per showing.
    bool _LeftForIsland = false;
};

} // namespace Vantreel
