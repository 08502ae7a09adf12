/*
 * Switches a shared cutscene flag together with player input, the HUD of the phase, the resource
 * bar and the cutscene bars. `Run` retries `Init` until no menu is open, then counts down before
 * completing. Each branch acts only when the flag differs from the wanted mode, so a repeated
 * enter or leave step changes nothing but still takes its half second.
 */
#include "tutorial/TutorialCutsceneMode.h"

#include "engine/ui/CanvasGroup.h"
#include "game/actors/hero/Hero.h"
#include "game/session/GameMain.h"
#include "game/session/InputController.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/TutorialHud.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(TutorialCutsceneMode, type) {
    type.FIELD(EnableCutsceneMode).FIELD(SkipFadeIn);
}

namespace {

void ShowTrapPlacingHud(bool show) {
    // In other states this HUD's alpha and interactivity stay untouched.
    if (GameMain::ActiveStateId() != GameMain::EState::TrapPlacing) {
        return;
    }
    if (const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance()) {
        if (const Ref<CanvasGroup> group = hud->GetCanvasGroup()) {
            group->SetAlpha(show ? 1.0f : 0.0f);
            group->SetInteractable(show);
        }
    }
}

void ShowResourceBar(bool show) {
    if (const Ref<ResourceBar> resourceBar = ResourceBar::Instance()) {
        resourceBar->SetGlobalHidden(!show);
    }
}

void SwitchPlayerInput(bool on) {
    // The two switches are independent: if the controller or the hero does not exist, the other is
    // still set.
    if (const Ref<InputController> input = InputController::Instance()) {
        input->SwitchInputActivation(on);
    }
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->IsInputDisabled = !on;
    }
}

} // namespace

bool TutorialCutsceneMode::Run() {
    if (!started) {
        // The frame that initialises does not complete the step, even when `Init` succeeds.
        Init();
        return false;
    }
    timer -= Time::DeltaTime();
    return timer <= 0.0f;
}

void TutorialCutsceneMode::Init() {
    // Leaves `started` false, so the next frame tries again.
    if (UIManager::IsAnySubMenuActive() || UIManager::ActiveSideMenu()) {
        return;
    }
    if (EnableCutsceneMode && !IsActive) {
        IsActive = true;
        SwitchPlayerInput(false);
        TutorialHud::StartCutscene(SkipFadeIn);
        if (GameMain::ActiveStateId() == GameMain::EState::Action) {
            ActionHud::CloseMenu();
        }
        ShowTrapPlacingHud(false);
        ShowResourceBar(false);
    } else if (!EnableCutsceneMode && IsActive) {
        IsActive = false;
        SwitchPlayerInput(true);
        TutorialHud::StopCutscene();
        if (GameMain::ActiveStateId() == GameMain::EState::Action) {
            ActionHud::Show();
        }
        ShowTrapPlacingHud(true);
        ShowResourceBar(true);
    }
    timer = 0.5f;
    started = true;
}

void TutorialCutsceneMode::RestoreHud() {
    ShowTrapPlacingHud(true);
    ShowResourceBar(true);
}

void TutorialCutsceneMode::Finish() {
    // `IsActive` is kept, so a later leaving step still finds the mode on and gives the input
    // back.
    RestoreHud();
}

} // namespace Vantreel
