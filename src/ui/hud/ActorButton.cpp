/*
 * Keeps a button over an actor and turns a press into a skill. Initialize supplies the actor and
 * the config; from then on each update moves the widget, tests whether the skill could start and
 * shows or hides the visible button to match. A press either executes the skill on the actor
 * itself or sends the hero to approach and execute it. The test and the press both get the skill
 * from Skill(), which caches it until WhenDestroyed lets it go.
 */
#include "ui/hud/ActorButton.h"

#include "framework/effects/AttachmentPoint.h"
#include "game/actors/ActorButtonConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "game/session/InputController.h"
#include "game/skills/Skill.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

namespace {

/// Frames after an accepted press in which no actor button takes input.
constexpr int LockedFrames = 2;
constexpr int IgnoredHeroInputFrames = 15;
/// What a test of the button's skill leaves to the hero's own approach.
constexpr ESkillRequirements WaivedRequirements = ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo |
                                                  ESkillRequirements::ActorNotReady |
                                                  ESkillRequirements::AlreadyExecutingSkill;

} // namespace

REFLECT(ActorButton, type) {
    type.FIELD(Button).HANDLER(OnPressedButton);
}

void ActorButton::Initialize(Actor& actor, ActorButtonConfig& buttonConfig) {
    _Actor = actor;
    _ButtonConfig = buttonConfig;
    // An empty name, or one that finds no point, falls back to the actor's own transform.
    const Ref<AttachmentPoint> point =
        buttonConfig.AttachmentPoint.empty() ? nullptr : actor.FindAttachmentPoint(buttonConfig.AttachmentPoint);
    _AttachmentPoint = point ? Ref<Transform>(point->GetTransform()) : Ref<Transform>(actor.GetTransform());
    _OrgY = _AttachmentPoint->Position().y;
    GetTransform().SetLocalPosition(Vector3::Zero);
    GetTransform().SetLocalRotation(Quaternion::Identity);
    GetSceneObject().SetActive(true);
    if (Button) {
        Button->GetSceneObject().SetActive(false);
    }
}

// A lookup that finds nothing is not remembered, so it is repeated on later calls, for example
// until the hero exists.
Shared<Skill> ActorButton::Skill() {
    if (_CachedSkill || !_ButtonConfig) {
        return _CachedSkill;
    }
    const Ref<Actor> executor =
        _ButtonConfig->SkillExecutedBy == ActorButtonConfig::EExecutor::ThisActor ? _Actor : Ref<Actor>(Hero::Player());
    if (executor) {
        _CachedSkill = executor->FindSkill(_ButtonConfig->SkillTag);
    }
    return _CachedSkill;
}

void ActorButton::WhenUpdated() {
    if (_AttachmentPoint) {
        const Vector3 point = _AttachmentPoint->Position();
        // Only x and z follow the point, so an attachment that moves up and down does not take the
        // button with it.
        SetWorldPos({point.x, _OrgY, point.z});
    }
    _IsInteractible = IsInteractable();
    if (Button && Button->GetSceneObject().ActiveSelf() != _IsInteractible) {
        Button->GetSceneObject().SetActive(_IsInteractible);
    }
}

bool ActorButton::IsInteractable() {
    if (!_Actor || !_Actor->Enabled()) {
        return false;
    }
    const Shared<Vantreel::Skill> skill = Skill();
    if (!skill) {
        return false;
    }
    if (_ButtonConfig->InteractableOnlyWhileSkillIdle && !skill->IsIdle()) {
        return false;
    }
    if (_ButtonConfig->InteractableOnlyWhileNoComa && _Actor->IsComa()) {
        return false;
    }
    if (!IsPlayerNear() || !GameMain::IsActive<GS_Action>()) {
        return false;
    }
    // Range, facing, readiness and a skill already running do not hide the button; any other unmet
    // requirement does.
    return skill->CanExecute(SkillExecuteArgs(_Actor, WaivedRequirements)) == ESkillRequirements::None;
}

bool ActorButton::IsPlayerNear() const {
    const Ref<Hero> player = Hero::Player();
    if (!player) {
        return false;
    }
    // The offset is in the actor's local space, so the spot turns with the actor.
    const Vector3 point = _ButtonConfig->InteractOffset == Vector3::Zero
                              ? _Actor->Position()
                              : _Actor->GetTransform().TransformPoint(_ButtonConfig->InteractOffset);
    return Vector3::Distance(player->Position(), point) <= _ButtonConfig->InteractRadius;
}

void ActorButton::OnPressedButton() {
    // A press accepted in frame 100 sets the limit to 102, so presses are ignored up to frame 102
    // and taken again from 103.
    if (InputConsumabledUntilFrame >= Time::FrameCount() || !_Actor) {
        return;
    }
    const Shared<Vantreel::Skill> skill = Skill();
    if (!skill) {
        return;
    }
    InputConsumabledUntilFrame = Time::FrameCount() + LockedFrames;
    if (_ButtonConfig->SkillExecutedBy == ActorButtonConfig::EExecutor::ThisActor) {
        skill->Execute(SkillExecuteArgs(_Actor));
        return;
    }
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return;
    }
    if (_ButtonConfig->CancelAutoAttack) {
        hero->SetAutoAttackTarget(nullptr);
    }
    // Comes before the new order, so that the interruption cannot hit the order itself.
    hero->InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    // A unit vector from the actor to the hero: with the hero at x 5 and the actor at x 2, y and z
    // being equal, it is (1, 0, 0).
    const Vector3 towardsHero = (hero->Position() - _Actor->Position()).Normalized();
    hero->GotoAndExecuteSkill({.ExecuteArgs = SkillExecuteArgs(_Actor, towardsHero),
                               .Skill = skill,
                               .MoveIntoRange = _ButtonConfig->MoveIntoSkillRange});
    if (InputController::UseNewControls) {
        hero->StopMovement(std::nullopt, true);
    }
    hero->IgnoreInputForFrames(IgnoredHeroInputFrames);
}

void ActorButton::WhenDestroyed() {
    _Actor = nullptr;
    _ButtonConfig = nullptr;
    // The config is already cleared, so Skill() cannot look the skill up again while the cached
    // one is being released.
    if (const Shared<Vantreel::Skill> skill = std::exchange(_CachedSkill, nullptr)) {
        Vantreel::Skill::ActorInterface::OnDestroy(skill);
    }
    WorldWidget::WhenDestroyed();
}

} // namespace Vantreel
