/*
 * Puts an effect's object on an actor's attachment point and turns it. Both controllers look the
 * point up once, in PlayEffect, and keep it, so later frames follow that point even if another
 * actor would be chosen by then. Placing and turning go through Follow, which leaves the object as
 * it is when no point was found.
 */
#include "game/skills/effects/AttachEffectControllers.h"

#include "engine/rendering/Camera.h"
#include "framework/effects/AttachmentPoint.h"

namespace Vantreel {

REFLECT(AttachTo2SkillEffectController, type) {
    type.FIELD(Actor).FIELD(ActorAttachmentPoint).FIELD(UsePosition).FIELD(PositionPerFrame).FIELD(UseRotation);
    type.FIELD(RotatePerFrame).FIELD(RotateTo).FIELD(RotateToActorAttachmentPoint);
}

void AttachTo2SkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = EffectCallOrder::Highest;
    if (PositionPerFrame || RotatePerFrame) {
        args.LateUpdateOrder = EffectCallOrder::Highest;
    }
}

void AttachTo2SkillEffectController::PlayEffect() {
    _Point = FindAttachmentPoint(GetActor(Actor), ActorAttachmentPoint);
    // RotateTo can name an actor from the full group or from the level one, so both are tried.
    // With neither, no second point is kept and Rotate uses the other modes.
    std::optional<EActorChoice> lookedAt = ChoiceFrom(ERotateChoice::LastSelf);
    if (!lookedAt) {
        lookedAt = ChoiceFrom(ERotateChoice::LastSelf2D);
    }
    _RotateToPoint = lookedAt ? FindAttachmentPoint(GetActor(*lookedAt), RotateToActorAttachmentPoint) : nullptr;
    Follow(UsePosition, UseRotation);
}

void AttachTo2SkillEffectController::LateUpdateEffect() {
    // The per-frame flags only narrow the general ones: PositionPerFrame without UsePosition moves
    // nothing.
    Follow(UsePosition && PositionPerFrame, UseRotation && RotatePerFrame);
}

std::optional<EActorChoice> AttachTo2SkillEffectController::ChoiceFrom(ERotateChoice first) const {
    // Relies on each group listing its actors in the order of EActorChoice. Originator2D is 32, so
    // from LastSelf2D (30) it gives 2, just as Originator (12) does from LastSelf (10).
    const int choice = ToInt(RotateTo) - ToInt(first);
    return EnumTableOf<EActorChoice>().IsDefined(choice) ? std::optional(EActorChoice{choice}) : std::nullopt;
}

void AttachTo2SkillEffectController::Follow(bool position, bool rotation) {
    if (!_Point) {
        return;
    }
    // Position comes before rotation because LookAt aims from where the object stands.
    if (position) {
        GetTransform().SetPosition(_Point->Position());
    }
    if (rotation) {
        Rotate();
    }
}

void AttachTo2SkillEffectController::Rotate() {
    Transform& transform = GetTransform();
    if (RotateTo == ERotateChoice::None) {
        transform.SetRotation(_Point->Rotation());
    } else if (RotateTo == ERotateChoice::WorldIdentity) {
        transform.SetRotation(Quaternion::Identity);
    } else if (RotateTo == ERotateChoice::Camera) {
        if (const Ref<Camera> camera = Camera::Main()) {
            transform.LookAt(camera->GetTransform().Position());
        }
    } else if (_RotateToPoint) {
        const Vector3 goal = _RotateToPoint->Position();
        // A level choice swaps the goal's height for that of the attachment point: a goal at
        // height 3 seen from a point at height 1 is aimed at as if at height 1.
        transform.LookAt(ChoiceFrom(ERotateChoice::LastSelf2D) ? goal.WithY(_Point->Position().y) : goal);
    }
}

REFLECT(AttachToSkillEffectController, type) {
    type.FIELD(Actor).FIELD(ActorAttachmentPoint).FIELD(Permanent).FIELD(UsePosition).FIELD(UseRotation);
    type.FIELD(UseRandomRotation).FIELD(RandomXAxisRotation).FIELD(RandomYAxisRotation);
}

void AttachToSkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = EffectCallOrder::Highest;
    // Permanent is read only here; LateUpdateEffect itself follows without checking it.
    if (Permanent) {
        args.LateUpdateOrder = EffectCallOrder::Highest;
    }
}

void AttachToSkillEffectController::PlayEffect() {
    _Point = FindAttachmentPoint(GetActor(Actor), ActorAttachmentPoint);
    // Drawn once per play and kept, so a permanent follower holds the same tilt instead of shaking
    // in every frame.
    if (_Point && UseRandomRotation) {
        _RandomRotation = Quaternion::Euler(Vector3{RandomXAxisRotation.Random(), RandomYAxisRotation.Random(), 0.0f});
    }
    Follow();
}

void AttachToSkillEffectController::Follow() {
    if (!_Point) {
        return;
    }
    if (UsePosition) {
        GetTransform().SetPosition(_Point->Position());
    }
    if (UseRotation) {
        GetTransform().SetRotation(_Point->Rotation() * _RandomRotation);
    }
}

} // namespace Vantreel
