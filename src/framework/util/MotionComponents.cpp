#include "framework/util/MotionComponents.h"

#include "engine/reflection/MathContent.h"
#include "engine/time/Time.h"

namespace Vantreel {

REFLECT(Move, type) {
    type.FIELD(Velocity);
}

REFLECT(Rotate, type) {
    type.FIELD(DegreesPerSecond).FIELD(Axis).FIELD(IgnoreTimeScale);
}

REFLECT(RotateObject, type) {
    type.FIELD(StartRotateOnAwake).FIELD(Speed).HANDLER(StartStopRotating);
}

REFLECT(SetRotation, type) {
    type.FIELD(Rotation);
}

REFLECT(GhostTransform, type) {
    type.FIELD(Target).FIELD(CopyLocalPosition).FIELD(CopyLocalRotation).FIELD(CopyLocalScale).FIELD(DestroyIfNull);
}

void Move::WhenUpdated() {
    GetTransform().Translate(Velocity * Time::DeltaTime(), ESpace::World);
}

void Rotate::WhenCreated() {
    Axis = Axis.Normalized();
}

void Rotate::WhenUpdated() {
    const float seconds = IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Quaternion::AngleAxis(seconds * DegreesPerSecond, Axis));
}

void RotateObject::WhenCreated() {
    _Rotate = StartRotateOnAwake;
}

void RotateObject::WhenUpdated() {
    if (_Rotate) {
        GetTransform().SetRotation(Quaternion::AngleAxis(Time::GameTime() * Speed, Vector3::Up));
    }
}

void SetRotation::WhenStarted() {
    GetTransform().SetRotation({Rotation.x, Rotation.y, Rotation.z, 0});
}

void GhostTransform::SetupRecursive(Ref<Transform> targetRoot, Ref<Transform> ghostRoot) {
    if (!targetRoot || !ghostRoot) {
        return;
    }
    const Ref<GhostTransform> ghost = ghostRoot->GetSceneObject().AddComponent<GhostTransform>();
    ghost->Target = targetRoot;
    ghost->Refresh();
    for (int index = 0; index < std::min(targetRoot->ChildCount(), ghostRoot->ChildCount()); ++index) {
        SetupRecursive(targetRoot->GetChild(index), ghostRoot->GetChild(index));
    }
}

void GhostTransform::Refresh() {
    if (!Target) {
        if (DestroyIfNull) {
            Destroy(GetSceneObject());
        }
        return;
    }
    Transform& transform = GetTransform();
    if (CopyLocalPosition) {
        transform.SetLocalPosition(Target->LocalPosition());
    }
    if (CopyLocalRotation) {
        transform.SetLocalRotation(Target->LocalRotation());
    }
    if (CopyLocalScale) {
        transform.SetLocalScale(Target->LocalScale());
    }
}

} // namespace Vantreel
