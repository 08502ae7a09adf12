#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Which placement an object keeps when it gets a new parent.
enum class EKeep : bool { Local, World };

/// Whose axes a movement is given in.
enum class ESpace : bool { Self, World };

/// Hears that a transform has moved, so that a service need not poll it.
class ITransformWatcher {
public:
    /// Called for the first move since the world placement was last read. It must only take note.
    virtual void TransformMoved() = 0;
    /// Another transform has taken the place of the watched one on its object, and its watchers with it.
    virtual void TransformReplaced(Transform& /*replacement*/) {}

protected:
    ~ITransformWatcher() = default;
};

/// An object's placement and its place in the hierarchy. World values are worked out when they are read.
class Transform : public Component {
    REFLECTED(Transform, Component);

public:
    Vector3 LocalPosition() const { return _LocalPosition; }
    Quaternion LocalRotation() const { return _LocalRotation; }
    Vector3 LocalScale() const { return _LocalScale; }
    /// Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 position);
    /// Any length will do; a zero quaternion counts as no rotation.
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const { return World().Position; }
    /// Asks the cache for what `Position` reads, for a caller about to read the positions of many transforms in turn.
    void PrefetchPosition() const {
        __builtin_prefetch(&_World.Position);
        __builtin_prefetch(&_WorldIsStale);
    }
    Quaternion Rotation() const { return World().Rotation; }
    /// The product of the local scales, axis by axis: a rotated child of an unevenly scaled parent is not sheared.
    Vector3 WorldScale() const { return World().Scale; }
    Vector3 EulerAngles() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);
    void Translate(Vector3 offset, ESpace space = ESpace::Self);
    void Rotate(Vector3 eulerDegrees, ESpace space = ESpace::Self);
    void Rotate(Vector3 axis, float degrees, ESpace space = ESpace::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    Ref<Transform> Parent() const { return _Parent; }
    Transform& Root() const;
    /// The object becomes the last child; without a parent, the last root of the scene that it is in.
    void SetParent(Ref<Transform> parent, EKeep keep = EKeep::World);
    /// Also true for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_Children.size()); }
    Transform& GetChild(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// Without a copy; valid until a child comes, goes or changes its place.
    std::span<Transform* const> ChildrenInPlace() const { return _Children; }
    /// A direct child by name, or a descendant by a path such as "Arm/Hand". Doomed objects are passed over.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// Set by every change of the world placement; cleared only by its reader.
    bool HasChanged() const { return _HasChanged; }
    void SetHasChanged(bool changed);

    /// A watcher removes itself before it ends.
    void AddWatcher(ITransformWatcher& watcher);
    void RemoveWatcher(ITransformWatcher& watcher);

protected:
    Transform() = default;

    /// For a transform that derives its local position from other values: these two are told when somebody else has
    /// set the position or the parent (active or not), and `StoreLocalPosition` sets it without that notice.
    virtual void LocalPositionWasSet() {}
    virtual void ParentWasSet(EKeep) {}
    void StoreLocalPosition(Vector3 position);

    /// The world placement, or something that goes with it, has changed.
    void MarkMoved();

private:
    friend class HierarchyCopy;
    friend class Scene;
    friend class SceneObject;
    friend class Skeleton;

    struct Placement {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    const Placement& World() const {
        if (_WorldIsStale) {
            RefreshWorld();
        }
        return _World;
    }

    void RefreshWorld() const;
    void SetWorld(const Placement& world);

    /// The parent's children or the scene's roots; null for a template root.
    std::vector<Transform*>* Siblings() const;
    /// Moves in the hierarchy without running hooks.
    void Link(Transform* parent, Ref<Scene> scene);
    void Unlink() override;
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    Vector3 _LocalPosition;
    Quaternion _LocalRotation = Quaternion::Identity;
    Vector3 _LocalScale = Vector3::One;
    mutable Placement _World;
    /// When this is set, it is set on all descendants too.
    mutable bool _WorldIsStale = true;
    bool _HasChanged = true;
    Transform* _Parent = nullptr;
    std::vector<Transform*> _Children;
    std::vector<ITransformWatcher*> _Watchers;
    /// Set by the skeleton that poses this transform, which keeps it true for as long as the local values are the ones
    /// that it set last; every change of the placement clears it.
    bool* _PoseInPlace = nullptr;
};

} // namespace Engine
