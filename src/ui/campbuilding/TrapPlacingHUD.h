#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenu.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class BuildableManager;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class NotificationButton;
class ResourceBarSpawner;
class UIButton;
class UIList;
struct PlayerStateChangedEvent;

/// The HUD of the build phase: whose camp it is, the trap count against the limit, the camp's power against the
/// mission's, the button on to the fight, and the queue of introductions of new traps and zombies.
class TrapPlacingHUD final : public UIMenu<TrapPlacingHUD> {
    REFLECTED(TrapPlacingHUD, UIMenu<TrapPlacingHUD>);

public:
    ENUM(EVideoReplayToggle, NotAvailable, Enabled, Disabled);
    ENUM(ECampOwner, YourCamp, OtherCamp, NoCampMission);

    /// The open-trap-list button pulses to this scale, for this many seconds each way, once every `WaitTime` seconds.
    static constexpr float ScaleSize = 1.2f;
    static constexpr float ScaleTime = 0.2f;
    static constexpr float WaitTime = 4.0f;

    Color _CampMatchingPowerColor = Color::White;
    Color _CampOverPowerColor = Color::Green;
    Color _CampUnderPowerColor = Color::Red;
    Ref<RectTransform> _RecommendedPowerGrp;
    Ref<LocalizeTextAsset> _TooltipRecommendedPowerTitle;
    Ref<LocalizeTextAsset> _TooltipRecommendedPowerDesc;
    Ref<RectTransform> _CampPowerGrp;
    Ref<LocalizeTextAsset> _TooltipCampPowerTitle;
    Ref<LocalizeTextAsset> _TooltipCampPowerDesc;
    Ref<TextLabel> _RecommendedPowerAmount;
    Ref<TextLabel> _CampPowerAmount;
    Ref<UIList> _WeaknessList;
    Ref<UIButton> ActionButton;
    /// Hidden at creation.
    Ref<UIButton> InvalidButton;
    Ref<UIButton> BackToIslandButton;
    Ref<SceneObject> BackToIslandButtonRoot;
    Ref<UIButton> OpenTrapMenuButton;
    /// The build phase shows it only when the game mode starts with building.
    Ref<SceneObject> OpenTrapMenuButtonRoot;
    Ref<SceneObject> PlayerNameRoot;
    Ref<NotificationButton> CardCollectionButton;
    UIExtensions::Labels PlayerName;
    /// "{0}/{1}".
    UIExtensions::Labels TrapAmount;
    Ref<LocalizeTextAssigner> CampLevel;
    Ref<SceneObject> Music;
    Ref<SceneObject> VisitMusic;
    Ref<ResourceBarSpawner> _ResourceBar;
    Ref<NotificationButton> _ShopButton;
    Ref<SceneObject> _PremiumModeUi;
    /// The build phase takes its editor from here.
    Ref<BuildableManager> BuildManager;
    ActivityStateProperty<EVideoReplayToggle> VideoReplayFeatureToggle;
    ActivityStateProperty<ECampOwner> CampOwner;

    /// Shows whose camp this is, and queues the introductions of new traps.
    void InitHUDState();
    /// `maxTraps` is -1 without a limit.
    void UpdateCampCount(int trapCount, int maxTraps);
    /// Of the traps that need a decision.
    void UpdateInvalidCount(int count);
    void SetActionButtonBusy(bool isBusy);
    void SetButtonsInteractable(bool enable);
    void SetResourceBarActive(bool value);
    /// Nothing calls it.
    void ShowButtons(bool show);

    /// Shown once nothing else is in the way; a model queued after the others were shown is shown too.
    void AddIntroModel(IntroTrapZombieScreen::Model model);
    const std::vector<IntroTrapZombieScreen::Model>& GetIntroModels() const { return _IntroModels; }
    /// Shows every queued introduction now.
    void TutorialTriggerIntroductions();
    bool IntrosShown() const { return _IntrosShown; }
    bool IsOpenTrapHintRunning() const { return _OpenTrapTween.IsActive(); }
    ECampOwner CampOwnerState() const { return _CampOwner.State(); }

    void ShowTrapMenu();
    void OnActionButtonPressed();
    void OnInvalidButtonPressed();
    void OnBackToIslandButtonPressed();
    void OptionsClicked();
    void ShowGachaCardOverview();
    void OpenShop();
    void OnClickVideoReplayFeatureEnabled();
    void OnClickVideoReplayFeatureDisabled();
    void OnShowTooltipRecommendedPower();
    void OnShowTooltipCampPower();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnShowing() override;
    void OnShown() override;
    void OnPlayerStateChanged() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& event);

    bool _ActionButtonActive() const;
    void RefreshActionButton();
    void RefreshUIButtons();
    void Refresh();
    void UpdateShopNotification();
    void UpdateCardCollectionNotification();
    void SetPowerRatings();
    void InitWeaknesses();
    void CheckOpenTrapHint();
    void EnableOpenTrapTween(bool enable);
    void OnShowTooltip(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> desc, Ref<RectTransform> origin);
    void StartIntroductions();
    void StopIntroductions();
    Routine ShowIntroductions();
    Routine FinishIntroductions();

    std::vector<IntroTrapZombieScreen::Model> _IntroModels;
    bool _IntrosShown = false;
    ActivityState<EVideoReplayToggle> _VideoReplayFeatureState;
    ActivityState<ECampOwner> _CampOwner;
    Tween _OpenTrapTween;
    std::optional<Vector3> _InitialScale;
    int _InvalidTraps = 0;
    Shared<SafeCoroutine> _IntroRoutine;
};

} // namespace Vantreel
