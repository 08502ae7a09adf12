/*
 * Keeps an object's placement as local values and derives the world placement from them on demand.
 * Each setter that changes a local value calls `MarkMoved`, which marks the subtree stale and
 * tells the watchers. The next read through `World` recomputes the cached placement, going up
 * through stale parents first. Setters in world terms convert their argument with the parent's
 * placement and end in the local setters, so there is one path for changes.
 */
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing cannot be undone; it gives 0.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float factor) { return factor == 0.0f ? 0.0f : value / factor; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

REFLECT(Transform, type) {
    // The fields are filled without the setters, so the world placement has to be marked stale
    // after loading.
    type.FIELD(_LocalPosition).FIELD(_LocalRotation).FIELD(_LocalScale).AfterLoad(&Transform::MarkMoved);
}

void Transform::MarkMoved() {
    if (_PoseInPlace) {
        *_PoseInPlace = false;
    }
    // The move of an ancestor changes no local value, and so leaves a bone's pose in place. A stale transform has
    // heard of a move already, and so have its descendants; it has changed since its reader last looked, too.
    const auto markWorldMoved = [](Transform& moved, const auto& markDescendant) -> void {
        if (std::exchange(moved._WorldIsStale, true)) {
            return;
        }
        moved._HasChanged = true;
        for (ITransformWatcher* watcher : moved._Watchers) {
            watcher->TransformMoved();
        }
        for (Transform* child : moved._Children) {
            // The lambda is handed to itself as an argument, which is how it can recurse.
            markDescendant(*child, markDescendant);
        }
    };
    markWorldMoved(*this, markWorldMoved);
}

void Transform::RefreshWorld() const {
    if (_Parent) {
        // Reading the parent's placement refreshes it first if it is stale, so a chain of stale
        // ancestors is worked out from the top down.
        const Placement& parent = _Parent->World();
        // A parent at x = 10 with scale 2 and no rotation puts a child with local x = 1 at x = 12.
        _World.Position = parent.Position + parent.Rotation * Vector3::Scale(parent.Scale, _LocalPosition);
        _World.Rotation = parent.Rotation * _LocalRotation;
        _World.Scale = Vector3::Scale(parent.Scale, _LocalScale);
    } else {
        _World = {_LocalPosition, _LocalRotation, _LocalScale};
    }
    _WorldIsStale = false;
}

// Clearing the flag on a stale transform would lose later moves: `MarkMoved` stops at a stale one
// before it sets the flag. Reading the world placement first makes the next move count again.
void Transform::SetHasChanged(bool changed) {
    // The move of an ancestor only reaches transforms that are up to date.
    World();
    _HasChanged = changed;
}

void Transform::AddWatcher(ITransformWatcher& watcher) {
    _Watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(ITransformWatcher& watcher) {
    std::erase(_Watchers, &watcher);
}

void Transform::StoreLocalPosition(Vector3 position) {
    // An equal position marks nothing, so watchers and descendants are not disturbed.
    if (!_LocalPosition.Equals(position)) {
        _LocalPosition = position;
        MarkMoved();
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    // Told even when the position was equal, unlike the watchers.
    LocalPositionWasSet();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (!_LocalRotation.Equals(rotation)) {
        _LocalRotation = rotation.Normalized();
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!_LocalScale.Equals(scale)) {
        _LocalScale = scale;
        MarkMoved();
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return _LocalRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPosition(Vector3 position) {
    // With the parent at x = 10 and scale 2, a world x of 14 becomes a local x of 2.
    SetLocalPosition(_Parent ? _Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local one.
    SetLocalRotation(_Parent ? Quaternion::Inverse(_Parent->Rotation()) * rotation.Normalized() : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorld(const Placement& world) {
    SetPositionAndRotation(world.Position, world.Rotation);
    // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the parent's
    // scale is 0 the local scale becomes 0.
    SetLocalScale(_Parent ? Unscale(world.Scale, _Parent->WorldScale()) : world.Scale);
}

Vector3 Transform::Forward() const {
    return TransformDirection(Vector3::Forward);
}

Vector3 Transform::Right() const {
    return TransformDirection(Vector3::Right);
}

Vector3 Transform::Up() const {
    return TransformDirection(Vector3::Up);
}

void Transform::SetForward(Vector3 direction) {
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at the transform's own position gives no direction, so the rotation is kept.
    if (point != Position()) {
        SetRotation(Quaternion::LookRotation(point - Position(), up));
    }
}

void Transform::Translate(Vector3 offset, ESpace space) {
    // An offset along its own axes is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (space == ESpace::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, ESpace space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == ESpace::Self) {
        // Multiplied on the right, the turn is about the transform's own axes; on the left, as
        // below, about the world's.
        SetLocalRotation(_LocalRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, ESpace space) {
    // An own axis is first turned into world space, so both cases can apply the turn on the left.
    SetRotation(Quaternion::AngleAxis(degrees, space == ESpace::Self ? TransformDirection(axis) : axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The arm from the point to the transform is turned, and the transform turns with it. Half a
    // turn about the up axis through the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    return Matrix4x4::TRS(Position(), Rotation(), WorldScale());
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, turn, move, the same as in `RefreshWorld`.
    return Position() + TransformVector(local);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return TransformDirection(Vector3::Scale(WorldScale(), local));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the steps of `TransformPoint` in reverse: first the move, then the turn, then the
    // scale.
    return InverseTransformVector(world - Position());
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    // An axis with a world scale of 0 gives 0 here, so a point does not come back from a round
    // trip through a flattened transform.
    return Unscale(InverseTransformDirection(world), WorldScale());
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(Rotation()) * world;
}

} // namespace Engine
