#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/hud/meters/SkillBar.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class ActionIntro;
class ConsumableButton;
class Minimap;

/// The controls and meters of the fight. By itself it only follows the hero's health; the rest is pushed to it.
class ActionHud final : public UIMenu<ActionHud> {
    REFLECTED(ActionHud, UIMenu<ActionHud>);

public:
    Ref<CanvasGroup> ActionHUDCanvasGroup;
    Ref<ConsumableButton> ConsumableButton0;
    Ref<ConsumableButton> ConsumableButton1;
    Ref<SceneObject> CompanionButton;
    /// By default the one on the HUD's own object.
    Ref<ActionIntro> IntroScreen;
    Ref<Image> HealthBar;
    Ref<SceneObject> RecordIndicator;
    Ref<SceneObject> ConnectionIssueIcon;
    Ref<SceneObject> VirtualPadPrototype;

    Ref<SkillBar> RepairBar;
    /// With the repair bar.
    std::vector<Ref<SkillBar>> SkillBars;
    Ref<SceneObject> SkillBarParent;

    Ref<SceneObject> DefenseModifier;
    Ref<Image> DefenseModifierMeter;
    Ref<TextLabel> DefenseModifierLabel;
    Ref<Image> DefenseModifierIcon;
    /// Takes effect when the HUD is next shown.
    bool ShouldShowDefenseMeter = false;

    /// The mission panel, and the parts of it that each game mode shows.
    Ref<SceneObject> GameModeUi;
    ActivityStateProperty<MissionGameMode> State;
    Ref<SceneObject> CampHealthCounter;
    Ref<TextLabel> TimeText;
    Ref<TextLabel> LootText;
    Ref<TextLabel> SurvivorAliveText;
    Ref<TextLabel> SurvivorDeadText;
    Ref<CanvasGroup> SurvivorDeadCanvas;

    /// The one that the HUD has added to the main camera, in the game modes that have one.
    Ref<Vantreel::Minimap> Minimap;

    void HideSkillBars();
    void ActivateSkillBars();
    void StartCountdown();

    void InitMissionView(const GameModeConfig& config);
    /// `time` is the seconds left.
    void UpdateSidemissionUI(float time, int achievedCount, int deadCount, MissionGameMode gameMode);
    void ShowGameModeUI();
    /// Lasts only until the next frame in which the HUD is fully visible.
    void CloseGameModeUI();

    void UpdateDefenseBar(float fill, int counter);
    /// Ignored while the HUD is hidden.
    void ShowConnectioIssueIcon(bool value);
    void OnPauseButtonPressed();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void OnShowing() override;
    void OnShown() override;
    void OnHidden() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;

    void BindMissionMode();
    void ReportMissingLinks() const;
    void AddMinimapIfNeeded();
    void UpdateHealthBar();
    void InitSidemissionUI(float maxTime, int maxValue, MissionGameMode gameMode);
    void ShowTimeLeft(float time);

    ActivityState<MissionGameMode> _MissionMode;
    /// The mission's seconds, and its survivors or loot.
    float _MaxTimeGameMode = 0.0f;
    int _MaxValueGameMode = 0;
};

} // namespace Vantreel
