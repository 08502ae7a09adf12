#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class BoxItemConfig;
class IslandHorde;
class IslandMissionConfig;
class LocalizeTextAssigner;
class UIButton;
class UIList;
struct RequestBusyChangedSignal;

/// The horde, side mission or event horde that the dialog shows.
struct HordeInfoDialogModel {
    Shared<IslandHorde> Horde{};

    HordeInfoDialogModel() = default;
    explicit HordeInfoDialogModel(Shared<IslandHorde> horde) : Horde(std::move(horde)) {}
};

/// Says what a fight on the island is about, and starts it: the box-slot warning, the requirement check with a gem
/// top-up, and the lure request, after which the island loads the level.
class HordeInfoDialog final : public UIMenu<HordeInfoDialog, HordeInfoDialogModel> {
    REFLECTED(HordeInfoDialog, UIMenu<HordeInfoDialog, HordeInfoDialogModel>);

public:
    using Model = HordeInfoDialogModel;

    ActivityStateProperty<MissionGameMode> State;
    /// Always hidden.
    Ref<SceneObject> PowerBlock;
    Ref<TextLabel> Power;
    Ref<TextLabel> DMR;
    Ref<TextLabel> Desc;
    Ref<TextLabel> HordeLevelText;
    /// The start button when the fight defends another player's camp.
    Ref<UIButton> DefendButton;
    /// The start button that lists the required resources.
    Ref<UIButton> FightButton;
    /// The start button when the mission requires nothing.
    Ref<UIButton> FightButtonNoResources;
    Ref<CanvasGroup> DefendRaidInfoBox;
    /// Hidden during the tutorial.
    Ref<SceneObject> MissionAvailabilityUI;
    Ref<UIList> RewardList;
    Ref<UIList> ZombieList;
    Ref<UIList> LootList;
    Ref<UIList> MutationList;
    Ref<UIList> WeaknessesList;
    Ref<TextLabel> TimelimitText;
    Ref<TextLabel> MissionAvailableTimeText;
    Ref<TextLabel> StrayedSurvivorsText;
    Ref<RawImage> R2TImage;
    Ref<RawImage> BoxR2TImage;
    /// Shown while the zombie list loads.
    Ref<Transform> BusyIcon;
    Ref<SceneObject> RewardsUnavailableBadge;
    /// Its own text takes the hours as {0} and the minutes as {1}.
    Ref<LocalizeTextAssigner> TimeUntilResetText;
    Ref<UIButton> ARButton;
    Ref<LocalizeTextAssigner> DifficultyLabel;

    /// "<unknown>" without a horde.
    std::string MissionName() const;
    Shared<IslandHorde> Horde() const { return _Horde; }

    void FightHorde();
    void ARButtonClicked();
    void EXTERN_OnZombiePreviewClicked();
    /// Refused while a lure request on the horde runs.
    void Close() override;

    /// The time until the daily horde rewards come back, on the device's clock, as (hours, minutes).
    static std::pair<int, int> TimeUntilDailyReset(DateTime localNow, int resetHourOfDay);
    /// The food multiplier of the horde's level, applied to each requirement and rounded half to even.
    static int MultipliedRequirement(int amount, float multiplier);

protected:
    void OnShowing(const Model& model) override;
    void OnShown() override;
    void OnHiding() override;
    void OnClosing() override;
    void OnHidden() override;
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    ENUM(EFightResult, NotShowingOrPendingRequest, InvalidMissionOrHorde, RequirementsNotFullfillable, Success,
         GemSpendingNeededForRequirements);

    bool RequestPending() const;
    bool PlayerIsDefending() const;
    bool IsEndFight() const;
    static bool IsGachaBoxSlotAvailable();

    void UpdateBusy();
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void InitStartMissionButton();
    void UpdateRequirements();
    void UpdateDefendRaidInfo();
    void FightHordeInternal();
    void Lure(int spendGems);
    void OnLured();
    void TrackFunnel(std::string_view funnelEvent, std::vector<std::string> keyValues) const;
    void TrackFightHorde(EFightResult result) const;
    void StopListeningToBusy();
    bool IsValidHorde() const;
    void CloseAsExpired();

    // The contents.
    void InitZombieList();
    void ShowZombies();
    void UpdateMissionAvailableTimeText();
    void InitHeaderText();
    void InitDifficulty();
    void InitMutations();
    void InitWeaknesses();
    void InitSideMissionUI();
    void InitRender2TextureUI();
    void PrepareRenderToTexture(const WeakAssetReference& model, HashString animation);
    WeakAssetReference PickHordeR2TModel(const IslandHorde& horde) const;
    Routine PlayRileUpWhenLoaded();
    void PlayIdle();
    void InitRewardsUI();
    bool DisplayCashRewardsAvailabilityCountdownIfNecessary();
    void ShowBox(const BoxItemConfig& boxItemConfig);

    ActivityState<MissionGameMode> _WidgetState;
    Shared<IslandHorde> _Horde;
    Ref<IslandMissionConfig> _MissionConfig;
    /// -1: the next frame refreshes.
    std::int64_t _IslandVersion = -1;
    std::int64_t _MissionExpiredInTotalSeconds = 0;
    Shared<MenuCharacter::LoadArgs> _Load;
    Shared<MenuCharacter::LoadArgs> _BoxR2TArgs;
    Tween _RaidInfoSequence;
    std::vector<Ref<Image>> _DifficultyIndicatorsActive;
    std::vector<Ref<Image>> _DifficultyIndicatorsInActive;
    Ref<SceneObject> _DifficultyWarning;

    static inline bool _RewardsWarningShownThisSession = false;
};

} // namespace Vantreel
