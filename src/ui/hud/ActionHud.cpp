/*
 * Drives the on-screen display during a mission: health, skill bars, consumable buttons, minimap,
 * defense meter and the timed side mission counters. Creation and start bind the linked elements
 * and report missing ones, showing and hiding reset or toggle them, and the frame update refreshes
 * the health bar and the game mode panel. The mission calls InitMissionView first, which may pass
 * the time and count limits to InitSidemissionUI. UpdateSidemissionUI relies on those stored
 * limits for its totals and for announcing the starting time.
 */
#include "ui/hud/ActionHud.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Dbg.h"
#include "framework/util/VideoReplay.h"
#include "game/actors/hero/Hero.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "game/session/GameModeState.h"
#include "metagame/island/IslandMissionConfig.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/ActionIntro.h"
#include "ui/hud/Minimap.h"
#include "ui/hud/controls/ConsumableButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIValueSetters.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

namespace {

constexpr float FadedInAlpha = 0.99f;
constexpr float SecondsPerMinute = 60.0f;
/// The clock is red from here on.
constexpr float UrgentSeconds = 30.0f;
constexpr std::string_view LastMinute = "1:00";
constexpr std::array<std::string_view, 3> AnnouncedTimes{"2:00", LastMinute, "0:30"};

// Both parts are rounded down: 90.7 s gives 1 minute and 30.7 s, shown as "1:30". Seconds have two
// digits, so 65 s reads "1:05". ShowTimeLeft compares these texts, so a change of format must also
// be made in AnnouncedTimes and LastMinute.
std::string CreateTimeText(float time) {
    const float minutes = std::floor(time / SecondsPerMinute);
    const float seconds = std::floor(time - minutes * SecondsPerMinute);
    return Format("{0:0}:{1:00}", Math::FloorToInt(minutes), Math::FloorToInt(seconds));
}

// False when no game mode is configured.
bool IsGameMode(MissionGameMode mode) {
    const Ref<GameModeConfig> config = GameMain::GameModeCfg();
    return config && config->GameMode == mode;
}

} // namespace

REFLECT(ActionHud, type) {
    type.FIELD(ActionHUDCanvasGroup).FIELD(ConsumableButton0).FIELD(ConsumableButton1).FIELD(CompanionButton);
    type.FIELD(IntroScreen).FIELD(HealthBar).FIELD(RecordIndicator).FIELD(ConnectionIssueIcon);
    type.FIELD(VirtualPadPrototype).FIELD(RepairBar).FIELD(SkillBars).FIELD(SkillBarParent);
    type.FIELD(DefenseModifier).FIELD(DefenseModifierMeter).FIELD(DefenseModifierLabel).FIELD(DefenseModifierIcon);
    type.FIELD(GameModeUi).FIELD(State).FIELD(CampHealthCounter).FIELD(TimeText).FIELD(LootText);
    type.FIELD(SurvivorAliveText).FIELD(SurvivorDeadText).FIELD(SurvivorDeadCanvas);
    type.HANDLER(OnPauseButtonPressed);
}

void ActionHud::WhenCreated() {
    Super::WhenCreated();
    BindMissionMode();
    if (ConsumableButton0) {
        ConsumableButton0->ItemSlot = 0;
    }
    if (ConsumableButton1) {
        ConsumableButton1->ItemSlot = 1;
    }
}

void ActionHud::BindMissionMode() {
    // Binds only once, so both WhenCreated and InitMissionView can call it and whichever comes
    // first does the work.
    if (!_MissionMode) {
        _MissionMode = ActivityState(State);
    }
}

void ActionHud::WhenStarted() {
    Super::WhenStarted();
    if (!IntroScreen) {
        IntroScreen = GetComponent<ActionIntro>();
    }
    // Comes after the fallback above, so an IntroScreen found on the same object is not reported
    // as missing.
    ReportMissingLinks();
    if (CompanionButton && IsGameMode(MissionGameMode::EndFight)) {
        CompanionButton->SetActive(false);
    }
    // OnShown reads this flag, so a value set before start is lost; it has to be set between start
    // and showing.
    ShouldShowDefenseMeter = false;
}

void ActionHud::ReportMissingLinks() const {
    const auto require = [](const auto& link, std::string_view name) {
        if (!link) {
            Dbg::Error("No %{0}% is linked in the ActionHud. Please fix it.", name);
        }
    };
    require(IntroScreen, "IntroScreen");
    require(RepairBar, "RepairBar");
    require(CompanionButton, "CompanionButton");
    require(ConsumableButton0, "ConsumableButton1");
    require(ConsumableButton1, "ConsumableButton2");
    require(ConnectionIssueIcon, "ConnectionIssueIcon");
    require(DefenseModifier, "DefenseModifier");
    require(DefenseModifierMeter, "DefenseModifierMeter");
    require(DefenseModifierLabel, "DefenseModifierLabel");
    require(DefenseModifierIcon, "DefenseModifierIcon");
    require(CampHealthCounter, "CampHealthBar");
}

void ActionHud::OnShowing() {
    Super::OnShowing();
    if (RecordIndicator) {
        RecordIndicator->SetActive(VideoReplay::IsEnabled);
    }
    ShowConnectioIssueIcon(false);
}

void ActionHud::OnShown() {
    Super::OnShown();
    // A tutorial that hides the HUD closes it again at once, and the return skips the rest, so no
    // minimap is added either.
    if (Tutorial::IsTutorialActive() && Tutorial::HideHUD) {
        CloseMenu();
        return;
    }

    if (VirtualPadPrototype) {
        VirtualPadPrototype->SetActive(false);
    }
    // The flag is applied only here; changing it while the HUD is shown has no effect until the
    // next showing.
    if (DefenseModifier) {
        DefenseModifier->SetActive(ShouldShowDefenseMeter);
    }
    if (DefenseModifierMeter) {
        ZzzUIImage::SetFillAmount(DefenseModifierMeter, 0.0f);
    }
    AddMinimapIfNeeded();
}

void ActionHud::OnHidden() {
    Super::OnHidden();
    if (Minimap) {
        Minimap->SetEnabled(false);
    }
}

void ActionHud::AddMinimapIfNeeded() {
    const Ref<GameModeConfig> config = GameMain::GameModeCfg();
    const Ref<Camera> camera = Camera::Main();
    // The minimap lives on the camera's object, and the check for an existing one prevents a
    // second when the HUD is shown again.
    if (config && config->ShowMiniMap && camera && !camera->GetComponent<Vantreel::Minimap>()) {
        Minimap = camera->GetSceneObject().AddComponent<Vantreel::Minimap>();
    }
    // Also turns a minimap from an earlier showing back on, since OnHidden only disables it.
    if (Minimap) {
        Minimap->SetEnabled(true);
    }
}

void ActionHud::WhenUpdated() {
    if (!ShowingOrShown()) {
        return;
    }
    if (RecordIndicator) {
        RecordIndicator->SetActive(VideoReplay::IsRecording());
    }
    // Runs in each frame once the HUD has faded in, so a panel closed with CloseGameModeUI comes
    // back in the next update unless the HUD is hidden or its alpha is 0.99 or less.
    if (ActionHUDCanvasGroup->Alpha() > FadedInAlpha) {
        ShowGameModeUI();
    }
    UpdateHealthBar();
}

void ActionHud::UpdateHealthBar() {
    // Without a hero the bar keeps its last fill.
    if (const Ref<Hero> hero = Hero::Player()) {
        ZzzUIImage::SetFillAmount(HealthBar, hero->NormalizedHealth());
    }
}

void ActionHud::HideSkillBars() {
    SkillBarParent->SetActive(false);
}

void ActionHud::ActivateSkillBars() {
    if (SkillBars.empty()) {
        return;
    }
    // During a tutorial the repair bar is left out, except in the Reactivate mode.
    const bool canRepair = !Tutorial::IsTutorialActive() || IsGameMode(MissionGameMode::Reactivate);
    for (const Ref<SkillBar>& bar : SkillBars) {
        if (bar && (canRepair || bar != RepairBar)) {
            bar->Init();
        }
    }
    SkillBarParent->SetActive(true);
    // The bar that was not initialised above is hidden, as its parent has just become visible.
    if (!canRepair && RepairBar) {
        RepairBar->GetSceneObject().SetActive(false);
    }
}

void ActionHud::StartCountdown() {
    IntroScreen->StartTime();
}

void ActionHud::InitMissionView(const GameModeConfig& config) {
    // The mission may be set up before WhenCreated has run, and SetState needs the binding.
    BindMissionMode();
    _MissionMode.SetState(config.GameMode);
    // Modes without the counter UI get neither timer nor limits here, so UpdateSidemissionUI is
    // meant for the others.
    if (config.ShowCounterLootUI) {
        GameModeState::Instance()->InitSidemissionLogicTimer();
        InitSidemissionUI(static_cast<float>(config.MaxTime), config.MaxRescueLootCount(), config.GameMode);
    }
}

void ActionHud::InitSidemissionUI(float maxTime, int maxValue, MissionGameMode gameMode) {
    // Both limits are kept for later updates: the time to recognise the starting text, the count
    // as the total behind the slash.
    _MaxTimeGameMode = maxTime;
    _MaxValueGameMode = maxValue;
    TimeText->SetText(CreateTimeText(maxTime));
    if (gameMode == MissionGameMode::Survivor) {
        SurvivorAliveText->SetText(Format("0/{0}", maxValue));
        SurvivorDeadCanvas->SetAlpha(0.0f);
    } else if (gameMode == MissionGameMode::Loot) {
        LootText->SetText(Format("0/{0}", maxValue));
    }
}

void ActionHud::UpdateSidemissionUI(float time, int achievedCount, int deadCount, MissionGameMode gameMode) {
    ShowTimeLeft(time);
    if (gameMode == MissionGameMode::Survivor) {
        // The dead lower the total that can still be reached: with a maximum of 5, 2 saved and 1
        // dead, this reads "2/4".
        SurvivorAliveText->SetText(Format("{0}/{1}", achievedCount, _MaxValueGameMode - deadCount));
        // The counter of the dead stays invisible, as InitSidemissionUI left it, until the first
        // death.
        if (deadCount > 0) {
            SurvivorDeadCanvas->SetAlpha(1.0f);
            SurvivorDeadText->SetText(std::to_string(deadCount));
        }
    } else if (gameMode == MissionGameMode::Loot) {
        LootText->SetText(Format("{0}/{1}", achievedCount, _MaxValueGameMode));
    }
}

void ActionHud::ShowTimeLeft(float time) {
    const std::string text = CreateTimeText(time);
    TimeText->SetText(text);
    // The starting time is announced as well as the fixed ones; a limit of 180 s matches at
    // "3:00". The match is on whole seconds, so each call within such a second announces again.
    if (text == CreateTimeText(_MaxTimeGameMode) || std::ranges::count(AnnouncedTimes, text) > 0) {
        TextNotification::Show({text, TextNotificationDuration::ExtraLong, TextNotificationSize::Small, true, false});
    }
    if (text == LastMinute) {
        GS_Action::Instance()->Play60SecMusic();
    }
    // Compares the exact time, not the text: at 30.4 s the clock already reads "0:30" but turns
    // red only from 30 s down.
    if (time <= UrgentSeconds) {
        TimeText->SetColor(Color::Red);
    }
}

void ActionHud::ShowGameModeUI() {
    GameModeUi->SetActive(true);
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // This runs after the panel is activated and again in each update, so the counter stays hidden
    // throughout such a mission.
    if (mission && mission->SkipResultScreen && CampHealthCounter) {
        CampHealthCounter->SetActive(false);
    }
}

void ActionHud::CloseGameModeUI() {
    GameModeUi->SetActive(false);
}

void ActionHud::UpdateDefenseBar(float fill, int counter) {
    // Values that arrive while the meter or label is inactive are dropped, not stored for later.
    if (DefenseModifierMeter && DefenseModifierMeter->GetSceneObject().ActiveInHierarchy()) {
        ZzzUIImage::SetFillAmount(DefenseModifierMeter, fill);
    }
    if (DefenseModifierLabel && DefenseModifierLabel->GetSceneObject().ActiveInHierarchy()) {
        DefenseModifierLabel->SetText(std::to_string(counter));
    }
}

void ActionHud::ShowConnectioIssueIcon(bool value) {
    // Calls made while the HUD is hidden are ignored, and OnShowing switches the icon off, so the
    // state must be sent again after showing.
    if (ShowingOrShown()) {
        ConnectionIssueIcon->SetActive(value);
    }
}

void ActionHud::OnPauseButtonPressed() {
    GS_Action::Instance()->OnPauseButtonPressed();
}

void ActionHud::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    // A key press in the same frame as a button click, or while other GUI has the focus, is
    // ignored so that one input does not trigger two actions.
    if (UIButtonBase::UIButtonClickedThisFrame() || UIGameUtils::HasGuiFocus()) {
        return;
    }
    // Outside the action state, the key leads back to the island through the trap placing state
    // instead of pausing.
    if (!GameMain::IsActive<GS_Action>()) {
        GS_TrapPlacing::Instance()->OnBackToIslandButtonPressed();
        return;
    }
    // The screenshot is requested before the game is paused.
    GameMain::TakeScreenshot(Camera::Main(), true);
    GameMain::Instance()->SetPause(true);
}

} // namespace Vantreel
