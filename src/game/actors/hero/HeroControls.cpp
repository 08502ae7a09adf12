/*
 * Turns the player's gestures into targets, special attacks and movement. The update methods read
 * one shared input buffer, and a method that acts on a gesture normally consumes it, so that the
 * same gesture is not obeyed twice. Many also lock the input for some frames, or hold the
 * auto-attack back through NoAutoAttackUntilFrame, to let the new action begin undisturbed.
 * InputController::UseNewControls switches between two schemes: in the old one taps choose targets
 * and destinations, in the new one the start of a drag does.
 */
#include "game/actors/hero/Hero.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/effects/EffectManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/zombie/Zombie.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/building/Trap.h"
#include "game/skills/Skill.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/TutorialTracker.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

namespace {

using EInputGestures = InputController::EInputGestures;

// How long a gesture locks the input.
constexpr int LockFramesAfterTap = 2;
constexpr int LockFramesAfterSwipe = 5;
constexpr int LockFramesAfterCharge = 2;
constexpr int LockFramesAfterDodge = 5;
/// The auto-attack waits this many frames after a charge began, so that it does not replace it.
constexpr int PauseFramesAfterCharge = 3;

/// A shorter drag is taken for the start of a swipe, and keeps the target.
constexpr float SteerSecondsToDropTarget = 0.25f;
/// While steering, the hero changes its gait only this far to either side of the walk range.
constexpr float GaitHysteresis = 0.1f;
/// The second failed swipe within this time brings up the tutorial.
constexpr float FailedSwipeMemorySeconds = 10.0f;

// Range and facing are waived because the callers see to them: the uppercut turns the hero first,
// and the charge moves it into range.
SkillExecuteArgs SpecialAttackArgs() {
    return SkillExecuteArgs(ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo,
                            ESkillInterruptFlags::AIAndInput);
}

// Only these failures are reported to the player; a refusal for another reason stays silent.
bool IsExhausted(ESkillRequirements failures) {
    return HasAnyFlag(failures, ESkillRequirements::NoChargesLeft | ESkillRequirements::NoStamina);
}

void ShowCooldownNotification() {
    TextNotification::Show({.Text = Localize(GlobalLocalizationConfigs::Instance()->TextNotification_OnCoolDown),
                            .Duration = TextNotificationDuration::Normal,
                            .Size = TextNotificationSize::Small,
                            .InterruptOthers = false,
                            .InterruptSelf = true});
}

/// Tells the player why a special attack was refused. A lack of stamina always gets the text.
void ReportExhaustion(const Skill& skill, ESkillRequirements failures, bool showsText = false) {
    const bool lacksStamina = HasFlag(failures, ESkillRequirements::NoStamina);
    if (showsText || lacksStamina) {
        ShowCooldownNotification();
    }
    Signal<>::Fire(SkillRechargingExecutionFailEvent{skill.Tag(), lacksStamina});
}

template <class T>
Ref<T> Touched(const InputController::InputValues& input) {
    return input.InputObject ? input.InputObject->GetComponent<T>() : nullptr;
}

} // namespace

// The longer lock wins, so a short one cannot cut it off. The limit is inclusive: 5 frames asked
// for in frame 100 block the input up to and including frame 105, and 0 blocks the rest of frame
// 100.
void Hero::IgnoreInputForFrames(int frames) {
    _IgnoreInputUntilFrame = std::max(_IgnoreInputUntilFrame, Time::FrameCount() + frames);
}

// With the old controls a lock keeps new input out of the buffer. With the new ones the buffer is
// updated even then.
void Hero::UpdateInputBuffer() {
    if (InputController::UseNewControls || !IgnoreInput()) {
        _InputBuffer.Update(InputController::CurrentInput(), GlobalConfig::Instance()->InputCommandTimeOut);
    }
}

bool Hero::IsInInterruptableCombo() const {
    // IsComboAttack is false for an empty skill, so the order of the two tests protects the call
    // on ActiveSkill().
    return IsComboAttack(ActiveSkill()) && ActiveSkill()->IsComboAttackInterruptable();
}

void Hero::UpdateTargetInput() {
    const auto& input = _InputBuffer.Current();
    const Ref<Zombie> zombie = Touched<Zombie>(input);
    if (!zombie) {
        return;
    }
    if (InputController::UseNewControls) {
        if (input.DragJustStarted()) {
            OnDragStartedOnZombie(*zombie);
        }
    } else if (input.InputGesture == EInputGestures::Tap) {
        OnZombieTapped(*zombie);
    }
}

// The tap is consumed even when nothing changes, or it would also count as an order to walk.
// Tapping the present target matters only during an interruptable combo blow, which it cuts short.
// If a new target is chosen at another moment, the combo count is kept and the chain goes on
// against the new zombie.
void Hero::OnZombieTapped(Zombie& zombie) {
    ConsumeBufferedInput();
    IgnoreInputForFrames(LockFramesAfterTap);

    const bool cutsComboShort = IsInInterruptableCombo();
    if (cutsComboShort) {
        ResetComboAttack();
    }
    if (cutsComboShort || AutoAttackTarget() != &zombie) {
        SetAutoAttackTarget(zombie);
        StopCurrentExecutedSkill(false);
    }
}

// Unlike a tap, a drag to a new target always starts the combo afresh.
void Hero::OnDragStartedOnZombie(Zombie& zombie) {
    ConsumeBufferedInput();
    IgnoreInputForFrames(0);

    if (AutoAttackTarget() != &zombie) {
        SetAutoAttackTarget(zombie);
        ResetComboAttack();
        StopCurrentExecutedSkill(false);
    } else if (IsInInterruptableCombo()) {
        ResetComboAttack();
        StopCurrentExecutedSkill(true);
    }
}

void Hero::UpdateSpecialAttackInput() {
    // A combo blow does not block special attacks, even when input could not otherwise interrupt
    // it.
    if (!CanInterruptForInput() && !IsComboAttack(ActiveSkill())) {
        return;
    }
    const EInputGestures gesture = _InputBuffer.Current().InputGesture;
    if (gesture == EInputGestures::Swipe) {
        TryUppercut();
    } else if (WaitForSwipe && gesture != EInputGestures::None) {
        ConsumeBufferedInput();
    } else if (gesture == EInputGestures::DoubleTap && _Charge) {
        TryCharge();
    } else if (gesture == EInputGestures::DoubleTap) {
        TryDodge();
    }
}

bool Hero::CanExecuteUppercut() const {
    return _Uppercut && _Uppercut->CanExecute(SpecialAttackArgs()) == ESkillRequirements::None;
}

void Hero::TryUppercut() {
    if (!_Uppercut) {
        return;
    }
    // Consumed and locked before the check, so a refused swipe costs the same lock and is counted
    // once, not again in the following frames.
    ConsumeBufferedInput();
    IgnoreInputForFrames(LockFramesAfterSwipe);

    const ESkillRequirements failures = _Uppercut->CanExecute(SpecialAttackArgs());
    if (failures == ESkillRequirements::None) {
        // The running skill is interrupted only after the check has passed, so a refused swipe
        // does not disturb it.
        InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
        TurnAtOnceTo(_InputBuffer.Current().InputPoint);
        _Uppercut->Execute(SpecialAttackArgs());
        UsedSwipeAttack = true;
        _FailedSwipeCounter = 0;
        _FailedSwipeTimestamp.reset();
    } else if (IsExhausted(failures)) {
        CountFailedSwipe();
        ReportExhaustion(*_Uppercut, failures, true);
    }
}

// The time is measured from the last failure. Failures at 3 s and 12 s are 9 s apart, so the count
// reaches 2 and the tutorial starts unless its flag is set. With the second at 14 s, the count
// restarts and ends at 1. A successful uppercut clears both count and time.
void Hero::CountFailedSwipe() {
    const float now = Time::GameTime();
    if (_FailedSwipeTimestamp && now - *_FailedSwipeTimestamp > FailedSwipeMemorySeconds) {
        _FailedSwipeCounter = 0;
    }
    if (++_FailedSwipeCounter > 1 && !TutorialTracker::IsSet(ETutorialFlags::FreeFlow_FailedSwipe)) {
        FreeFlowManager::ForceTutorial(ETutorialFlags::FreeFlow_FailedSwipe);
    }
    _FailedSwipeTimestamp = now;
}

void Hero::TryCharge() {
    const Ref<Actor> target = AutoAttackTarget();
    // The double tap is not consumed here, nor after a refusal other than exhaustion, so it can
    // still be obeyed in a later frame while the buffer holds it.
    if (!target) {
        return;
    }

    const ESkillRequirements failures = _Charge->CanExecute(SpecialAttackArgs());
    if (failures == ESkillRequirements::None) {
        if (IsComboAttack(ActiveSkill())) {
            StopCurrentExecutedSkill(true);
        }
        ConsumeBufferedInput();
        IgnoreInputForFrames(LockFramesAfterCharge);
        // A special attack keeps its own damage type; only the basic attacks take the weapon's.
        GotoAndExecuteSkill({.ExecuteArgs = SkillExecuteArgs(target), .Skill = _Charge, .MoveIntoRange = true});
        NoAutoAttackUntilFrame = Time::FrameCount() + PauseFramesAfterCharge;
    } else if (IsExhausted(failures)) {
        ConsumeBufferedInput();
        ReportExhaustion(*_Charge, failures);
    }
}

// Dodging is for a hero without a target, and the finger must be far enough away along the ground
// to give a clear direction. Otherwise the input is left in the buffer. In contrast to the
// uppercut, the input is locked only when the dodge really starts.
void Hero::TryDodge() {
    const Vector3 point = _InputBuffer.Current().InputPoint;
    const float distance = (point - Position()).WithY(0.0f).Magnitude();
    if (!_Dodge || HasAutoAttackTarget() || distance < GlobalConfig::Instance()->DodgeMinimumInputDistance) {
        return;
    }
    ConsumeBufferedInput();

    const ESkillRequirements failures = _Dodge->CanExecute({});
    if (failures == ESkillRequirements::None) {
        IgnoreInputForFrames(LockFramesAfterDodge);
        InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
        ResetAutoTarget();
        TurnAtOnceTo(point);
        _Dodge->Execute({});
    } else if (IsExhausted(failures)) {
        ReportExhaustion(*_Dodge, failures);
    }
}

void Hero::TurnAtOnceTo(Vector3 point) {
    StopMovement(point, true);
    LookAt(point);
}

void Hero::UpdateMovementInput() {
    if (InputController::UseNewControls) {
        MoveByNewControls();
        return;
    }
    if (_InputBuffer.Current().InputGesture == EInputGestures::Tap) {
        MoveByTap();
    }
    MoveByDrag();
}

void Hero::MoveByTap() {
    // The target is dropped at once, so that the auto-attack does not start another blow before
    // the tap can be obeyed.
    if (!CanInterruptForInput()) {
        // The tap stays in the buffer, and is obeyed if the skill ends in time.
        ResetAutoTarget();
        return;
    }
    // A tap on a triggerable trap is no order to walk; target and tap are left as they are.
    if (const Ref<Trap> trap = Touched<Trap>(_InputBuffer.Current()); !trap || !trap->IsTriggerable()) {
        ResetAutoTarget();
        WalkToFloorPoint();
    }
}

void Hero::MoveByDrag() {
    if (!_InputBuffer.Current().InputIsMoving) {
        // The hero was steered in the previous frame and the finger no longer moves, so the drag
        // has just ended. This holds for one frame only.
        if (_LastTouchMovementInputOnFrame == Time::FrameCount() - 1) {
            ResetAutoTarget();
        }
    } else if (CanInterruptForInput()) {
        DoMoveDrag();
        if (Time::GameTime() - _TouchMovementBeginTime > SteerSecondsToDropTarget) {
            ResetAutoTarget();
        }
    }
}

void Hero::DoMoveDrag() {
    const int frame = Time::FrameCount();
    // A gap in the frame numbers marks a new drag: steering in frames 200 and 201 is one drag, and
    // steering again in 203 begins another. Only the first frame restarts the clock and stops the
    // current skill.
    if (std::exchange(_LastTouchMovementInputOnFrame, frame) != frame - 1) {
        _TouchMovementBeginTime = Time::GameTime();
        StopCurrentExecutedSkill(true);
    }
    // Renewed in each steered frame, so the auto-attack stays quiet for the whole drag and one
    // frame beyond.
    NoAutoAttackUntilFrame = frame + 1;
    SteerToFloorPoint();
}

void Hero::MoveByNewControls() {
    // A click on a button must not send the hero walking to the floor behind it.
    if (!CanInterruptForInput() || UIButtonBase::UIButtonClickedThisFrame()) {
        return;
    }
    const auto& input = _InputBuffer.Current();
    if (input.DragJustStarted()) {
        // A drag that begins on a zombie keeps the target, so the hero can approach without losing
        // it.
        if (!Touched<Zombie>(input)) {
            ResetAutoTarget();
        }
        WalkToFloorPoint();
    } else if (input.InputIsTouched && input.InputIsMoving) {
        ResetAutoTarget();
        StopCurrentExecutedSkill(true);
        SteerToFloorPoint();
    }
}

void Hero::WalkToFloorPoint() {
    const Vector3 point = _InputBuffer.Current().FloorPoint;
    StopCurrentExecutedSkill(true);
    IsRunning = GetMovementDirection(point).Magnitude() > static_cast<float>(GetHeroConfig()->WalkRange);
    // If no path is found, the hero heads for the point without pathfinding instead of ignoring
    // the order.
    if (MoveToGoal(point) != MovementResult::Ok) {
        MoveToGoal(point, EMovementFlags::IgnorePathfinding);
    }
    ConsumeBufferedInput();
    EffectManager::PlayOneShot(GlobalConfig::Instance()->TapEffectPrefab, point, Quaternion::Identity);
}

void Hero::SteerToFloorPoint() {
    const Vector3 direction = GetMovementDirection(_InputBuffer.Current().FloorPoint);
    // With a walk range of 5, a running hero slows down at 4.5 and a walking one starts to run
    // beyond 5.5. Without this gap, a finger held near 5 would make the gait flicker.
    const float bias = IsRunning ? -GaitHysteresis : GaitHysteresis;
    IsRunning = direction.Magnitude() > static_cast<float>(GetHeroConfig()->WalkRange) * (1.0f + bias);
    MoveInDirection(direction);
    ConsumeBufferedInput();
}

// The result is not normalised: its length is the distance along the ground, which the callers
// compare with the walk range.
Vector3 Hero::GetMovementDirection(Vector3 point) const {
    // The zero vector stands for a finger that is over no floor.
    return point == Vector3::Zero ? Vector3::Zero : (point - Position()).WithY(0.0f);
}

} // namespace Vantreel
