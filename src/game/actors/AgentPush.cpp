/*
 * Lets an operation take an agent over, either by pushing it or by pinning it to another actor.
 * Both make a running skill yield, stop the body and enter the Pushed state. `UpdatePush` and
 * `UpdatePin` then advance them until they end and the agent is handed back to Idle.
 */
#include "game/actors/Agent.h"

#include "framework/effects/AttachmentPoint.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/TransformUtils.h"
#include "game/level/LevelInstance.h"
#include "game/operations/DamageConfig.h"
#include "game/operations/PinConfig.h"
#include "game/operations/Push.h"

namespace Vantreel {

namespace {

constexpr float HoleDamage = 100000.0f;
constexpr std::string_view RootBoneName = "Bip001";

} // namespace

bool Agent::Push(PushConfig& config, const OperationContext& opContext) {
    // A knockdown push no longer counts here once the agent is standing up.
    const bool isDown = IsKnockedDown() || (_Push && _Push->IsKnockdown() && !_Push->IsStandingUp());
    if (isDown || !YieldSkillTo(ESkillInterruptFlags::Push)) {
        return false;
    }
    // `_Push` and the state change only after the start has succeeded.
    const Shared<Vantreel::Push> push = Vantreel::Push::TryStart(*this, config, opContext);
    if (!push) {
        return false;
    }
    StopAtOnce();
    _Push = push;
    _StateHandler.Switch(AgentStates::Pushed, true);
    return true;
}

void Agent::UpdatePush(LevelInstance& level) {
    // The local copy keeps the push alive even if `_Push` is replaced during its own `Update`. The
    // comparison below then spares the new push from being cleared.
    const Shared<Vantreel::Push> push = _Push;
    if (!push) {
        return;
    }
    if (push->Update() && _Push == push) {
        _Push = nullptr;
        StopAtOnce();
        ToIdle();
    }
    if (level.CheckInfoCell(Position(), LevelInstance::InfoFlags::Hole)) {
        FallIntoHole();
    }
}

void Agent::FallIntoHole() {
    DamageConfig& damage = *DamageConfig::Default();
    // Reset first, so that nothing from an earlier use carries over.
    damage.ResetDamageConfig();
    damage.Amount.Set(HoleDamage);
    damage.Type = DamageType::Hole;
    TakeDamage(damage, OperationContext(this));
}

bool Agent::InterruptPush() {
    if (!InterruptPushInternal()) {
        return false;
    }
    ToIdle();
    return true;
}

// Leaves the state unchanged so that the caller can choose the next one; `InterruptPush` goes to
// Idle.
bool Agent::InterruptPushInternal() {
    if (const Shared<Vantreel::Push> push = _Push; !push || !push->InterruptFromAgent()) {
        return false;
    }
    _Push = nullptr;
    StopAtOnce();
    return true;
}

void Agent::StandupIfKnockedDown() {
    if (_Push && IsKnockedDown()) {
        _Push->Standup();
    }
}

bool Agent::Pin(PinConfig& config, const OperationContext& opContext) {
    const Ref<Actor> holder = opContext.Self();
    const Ref<AttachmentPoint> point = holder ? holder->FindAttachmentPoint(config.AttachmentPoint) : nullptr;
    const Ref<Transform> rootBone = TransformUtils::FindChildRecursive(GetTransform(), RootBoneName);
    // A point below the agent's own transform is refused, as parenting to it would make a loop.
    if (!point || !rootBone || point->GetTransform().IsChildOf(GetTransform())) {
        return false;
    }
    // Yielding comes last, so a pin that fails another check does not cost the agent its skill.
    if (IsKnockedDown() || !IsTargetable() || !YieldSkillTo(ESkillInterruptFlags::Push)) {
        return false;
    }
    StopAtOnce();
    _StateHandler.Switch(AgentStates::Pushed, true);
    SetIsTargetable(false);

    _Pin = PinState{
        .Holder = holder, .RootBone = rootBone, .OnReachedEnd = config.OnReachedEnd, .MaxTime = config.Lifetime};
    GetTransform().SetParent(point->GetTransform(), EKeep::Local);
    HangOnPin();
    if (!config.AnimationName.empty()) {
        PlayAnimation(AnimationArgs(config.AnimationName));
    }
    return true;
}

void Agent::HangOnPin() {
    // Shifts the agent so that its root bone, not its origin, sits on the point: a bone at (0, 1,
    // 0) puts the agent at (0, -1, 0). It is repeated on each update because animation can move
    // the bone.
    GetTransform().SetLocalPosition(-_Pin->RootBone->LocalPosition());
    GetTransform().SetLocalRotation(Quaternion::Identity);
}

void Agent::UpdatePin() {
    if (!_Pin) {
        return;
    }
    _Pin->Time += Time::DeltaTime();
    HangOnPin();
    if (_Pin->Time >= _Pin->MaxTime || HasPinHolderLeft()) {
        ReleasePin();
    }
}

bool Agent::HasPinHolderLeft() const {
    const Ref<Actor> holder = _Pin->Holder;
    return ActorStatic::IsNullOrDead(holder) || holder->Health() <= 0.0f || holder->GetSceneObject().IsDoomed();
}

void Agent::ReleasePin() {
    // Copied out before the reset destroys it. As the pin is cleared before the operations are
    // sent, a new pin that they set survives.
    const Ref<OperationList> onReachedEnd = _Pin->OnReachedEnd;
    _Pin.reset();

    Transform& transform = GetTransform();
    transform.SetParent(nullptr);
    // Only the heading is kept, so the agent stands upright again however the holder was tilted.
    transform.SetLocalEulerAngles({0.0f, transform.LocalEulerAngles().y, 0.0f});
    SetPosition(Position().WithY(0.0f));
    // A state that replaced Pushed while the agent hung is left alone.
    if (IsPushed()) {
        ToIdle();
    }
    SetIsTargetable(ActorStatic::IsSetAndAlive(this));
    OperationConfigStatics::Send(onReachedEnd, OperationContext(this));
}

} // namespace Vantreel
