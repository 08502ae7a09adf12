/*
 * Draws the recharge of one hero skill, or the hero's stamina, and switches the bar between its
 * cool-down and ready looks. Init has to run first, as updates do nothing until it has made the
 * state. Each update in a started session finds the skill if need be, sets the fills, and then
 * shows cool-down or ready. For skills with several charges, the count last shown links these
 * steps: it picks the image that fills up, and a difference from the skill's own count refreshes
 * the label.
 */
#include "ui/hud/meters/SkillBar.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "framework/statemachines/StateTransitionTween.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/session/GS_Action.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillConfig.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

REFLECT(SkillBar, type) {
    type.FIELD(UseStamina).FIELD(SkillTag).FIELD(Filling).FIELD(Filled).FIELD(HideOnReady).FIELD(Visual).FIELD(State);
    type.FIELD(BounceTweens).FIELD(ReadySound).FIELD(_RemainingChargesLabel).FIELD(_RemainingChargesFill).FIELD(_Group);
}

void SkillBar::Init() {
    _Skill = nullptr;
    // No real count is -1, so the first ready frame of a skill with several charges is sure to set
    // the label.
    _CurrentCharges = -1;
    if (!HideOnReady) {
        // Without a group WhenUpdated skips the fading, and the bar keeps its alpha.
        _Group = nullptr;
    } else if (!_Group && Visual) {
        _Group = Visual->GetComponent<CanvasGroup>();
    }
    if (_Group) {
        _Group->SetAlpha(0.0f);
    }

    // Made once and used again by later calls. Bounce and WhenUpdated also take its presence as
    // the sign that Init has run.
    if (!_State) {
        _State.emplace(State);
    }
    _State->Init(SkillBarState::Ready);
    GetSceneObject().SetActive(true);

    Signal<SkillRechargingExecutionFailEvent>::Event += {this, &Self::OnSkillRechargingExecutionFail};
    for (const Ref<StateTransitionEffect>& effect :
         GetComponentsInChildren<StateTransitionEffect>(EInactive::Include)) {
        effect->PreloadAssets();
    }
}

void SkillBar::WhenDestroyed() {
    Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
}

void SkillBar::OnSkillRechargingExecutionFail(const SkillRechargingExecutionFailEvent& event) {
    if ((event.StaminaSkill && IsStaminaBar()) || event.Tag == SkillTag) {
        Bounce();
    }
}

void SkillBar::Bounce() {
    if (_State) {
        _State->SwitchTo(SkillBarState::Bounce);
        UIExtensions::DoTrigger(BounceTweens);
    }
}

bool SkillBar::IsStaminaBar() const {
    return UseStamina && !GlobalFeatureToggleConfig::Instance()->UseRechargeSwipe;
}

int SkillBar::ChargeCount() const {
    // Before a skill is found, and on a stamina bar, this is 0, which leads UpdateFills to the
    // single image and makes CountsCharges false.
    return _Skill ? static_cast<int>(_Skill->Config->ChannelCharges) : 0;
}

// Runs from 0 just after use to 1 when full; 6 seconds left of 8 give 0.25. A maximum or duration
// of zero gives 0 instead of a division by zero. The hero is not tested here, since WhenUpdated
// has already done so.
float SkillBar::FillAmount() const {
    if (IsStaminaBar()) {
        const Ref<Hero> hero = Hero::Player();
        const float maximum = hero->Config()->Stamina;
        return maximum != 0.0f ? hero->Stamina() / maximum : 0.0f;
    }
    const float duration = _Skill->RechargeDuration();
    return duration != 0.0f ? 1.0f - _Skill->RechargeTimeLeft() / duration : 0.0f;
}

bool SkillBar::IsRecharging() const {
    if (IsStaminaBar()) {
        const Ref<Hero> hero = Hero::Player();
        return hero->Stamina() < hero->Config()->Stamina;
    }
    // With charges that return one at a time, one of three left still counts as ready, although
    // the next is under way. With other recharge types, any time left means cool-down.
    const bool hasSpareCharge =
        _Skill->Config->RechargeType == ERechargeType::ChargeOneAtATime && _Skill->ChargesLeft() > 0;
    return _Skill->RechargeTimeLeft() > 0.0f && !hasSpareCharge;
}

void SkillBar::WhenUpdated() {
    const Ref<GS_Action> action = GS_Action::Instance();
    if (!_State || !Hero::Player() || !action || !action->SessionHasStarted()) {
        return;
    }
    if (!IsStaminaBar() && !_Skill && !FindSkill()) {
        // The next Init activates the bar again and forgets the skill, so the search starts
        // afresh.
        GetSceneObject().SetActive(false);
        return;
    }

    // Comes before the charge count is brought up to date, so the images are drawn with the count
    // shown last frame.
    UpdateFills();
    const bool isRecharging = IsRecharging();
    if (isRecharging) {
        ShowCoolDown();
    } else {
        ShowReady();
    }
    if (_Group) {
        Fade(isRecharging);
    }
}

bool SkillBar::FindSkill() {
    const Shared<Skill> skill = Hero::Player()->FindSkill(SkillTag);
    // What costs stamina is left to the stamina bar.
    if (!skill || skill->Config->StaminaCost > 0.0f) {
        return false;
    }

    // Has to be set before the label and images below, because the charge count is read from it.
    _Skill = skill;
    if (_RemainingChargesLabel) {
        _RemainingChargesLabel->GetSceneObject().SetActive(CountsCharges());
    }
    for (int slot = 0; const Ref<Image>& fill : _RemainingChargesFill) {
        // Images beyond the skill's number of charges stay hidden: with five images and three
        // charges, the last two go.
        fill->GetSceneObject().SetActive(slot++ < ChargeCount());
    }
    return true;
}

void SkillBar::UpdateFills() {
    if (_RemainingChargesFill.empty() || ChargeCount() <= 1) {
        ZzzUIImage::SetFillAmount(Filling, FillAmount());
        return;
    }

    // With three charges, one left and the next 40% back, slot 0 is hidden, slot 1 is filled to
    // 0.4 and slot 2 is empty. With all three left no slot matches the count, and all are set to
    // full.
    for (int slot = 0; const Ref<Image>& fill : _RemainingChargesFill) {
        SceneObject& object = fill->GetSceneObject();
        if (slot == _CurrentCharges) {
            object.SetActive(true);
            ZzzUIImage::SetFillAmount(fill, FillAmount());
        } else {
            // The first slot shows only while it is the one being refilled.
            if (slot == 0 && object.ActiveInHierarchy()) {
                object.SetActive(false);
            }
            ZzzUIImage::SetFillAmount(fill, slot < _CurrentCharges ? 1.0f : 0.0f);
        }
        ++slot;
    }
}

void SkillBar::ShowCoolDown() {
    // Makes slot 0 the one that refills, and lets ShowReady notice the first charge that comes
    // back.
    _CurrentCharges = 0;
    if (_State->State() != SkillBarState::CoolDown) {
        if (CountsCharges()) {
            _RemainingChargesLabel->GetSceneObject().SetActive(false);
        }
        _State->SwitchTo(SkillBarState::CoolDown);
    } else if (Filled && Filled->ActiveInHierarchy()) {
        Filled->SetActive(false);
    }
}

void SkillBar::ShowReady() {
    if (_State->State() != SkillBarState::Ready) {
        OnReady();
        if (CountsCharges()) {
            _RemainingChargesLabel->GetSceneObject().SetActive(true);
        }
        _State->SwitchTo(SkillBarState::Ready);
    }
    if (CountsCharges() && _CurrentCharges != _Skill->ChargesLeft()) {
        ShowChargesLeft();
    }
}

void SkillBar::ShowChargesLeft() {
    if (_CurrentCharges < _Skill->ChargesLeft()) {
        // A charge that has come back plays the transition into the ready look again.
        OnReady();
        // The bar already stands at ready here, so it passes through cool-down to have a change to
        // play.
        _State->SwitchTo(SkillBarState::CoolDown);
        _State->SwitchTo(SkillBarState::Ready);
    }
    // A spent charge skips the transition above and only lowers the number.
    _CurrentCharges = _Skill->ChargesLeft();
    _RemainingChargesLabel->SetText(_CurrentCharges);
}

void SkillBar::Fade(bool isRecharging) {
    const float target = isRecharging ? 1.0f : 0.0f;
    if (_Group->Alpha() != target) {
        // A full fade takes one second. The object is switched off once the alpha reaches 0, and
        // on again as soon as recharging starts.
        _Group->SetAlpha(Math::MoveTowards(_Group->Alpha(), target, Time::DeltaTime()));
        _Group->GetSceneObject().SetActive(isRecharging || _Group->Alpha() > 0.0f);
    }
}

void SkillBar::OnReady() const {
    if (ReadySound) {
        SoundManager::Play(ReadySound);
    }
}

} // namespace Vantreel
