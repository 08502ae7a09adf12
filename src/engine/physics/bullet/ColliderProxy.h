#pragma once

#include "engine/core/ObjectStorage.h"
#include "engine/math/Segment.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Convert.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

class ColliderIndex;

/// A collider as the library sees it: its shape at its place in the world, and the exact tests against it.
/// What it says holds after `ColliderIndex::CatchUp`.
class ColliderProxy final : public ITransformWatcher {
public:
    ColliderProxy(Collider& owner, ColliderIndex& index);

    // Beside the other colliders, as the grid of trigger neighbours reads them all in every step.
    static void* operator new(std::size_t bytes) {
        static_assert(alignof(ColliderProxy) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return ObjectStorage::Allocate(bytes);
    }
    static void operator delete(void* memory, std::size_t bytes) noexcept { ObjectStorage::Free(memory, bytes); }

    Collider& Owner() const { return _Owner; }
    /// A handle of the owner, for the notices of its pairs.
    const Ref<Collider>& Handle() const { return _Handle; }
    int Id() const { return _Id; }
    int Layer() const { return _Object.Layer(); }
    bool IsTrigger() const { return _IsTrigger; }
    bool IsConvex() const { return _Shape->isConvex(); }
    /// Null unless it belongs to a body that is enabled.
    Rigidbody* Body() const { return _Body; }
    /// 0 without a body. Unlike `Body`, safe between the end of a body and the next catching up.
    int BodyId() const { return _BodyId; }

    /// Not while it is switched off, has an empty mesh or is nowhere finite.
    bool IsIndexed() const { return _Leaf != nullptr; }
    Vector3 Center() const { return _Center; }
    /// Of the largest ball inside a convex shape.
    float InnerRadius() const { return _InnerRadius; }
    const btDbvtVolume& Volume() const { return _Volume; }
    Bounds WorldBounds() const { return Bounds::FromMinMax(FromBullet(_Volume.Mins()), FromBullet(_Volume.Maxs())); }
    btCollisionShape& Shape() const { return *_Shape; }
    const btTransform& Placement() const { return _Placement; }

    /// The collider's settings or its body have changed.
    void Invalidate();
    void TransformMoved() override;
    /// Follows the new one at once, as a transform tells of no move before its placement has been read.
    void TransformReplaced(Transform& replacement) override;

    /// Touching counts, and only where the two boxes meet. Two meshes never overlap.
    bool Overlaps(const ColliderProxy& other) const;
    bool OverlapsSphere(Vector3 center, float radius) const;
    /// A radius of 0 is a ray.
    std::optional<RaycastHit> Sweep(const Ray& ray, float radius, float maxDistance) const;

private:
    friend class ColliderIndex;

    bool NeedsNewShape() const;
    void Reshape();
    std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape::Round& round);
    std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape::Box& box);
    std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape::Surface& surface);
    /// False when there is nothing to place, or no finite place for it.
    bool Place();
    bool OverlapsConvex(const btConvexShape& convex, const btTransform& placement) const;

    Collider& _Owner;
    const SceneObject& _Object;
    ColliderIndex& _Index;
    /// The owner's transform, kept here as the index reads it for every collider that has moved; the index sets it
    /// anew whenever the collider comes back, and the transform tells of another in its place meanwhile.
    Transform* _Transform;
    const Ref<Collider> _Handle;
    /// The owner's instance id, kept here for the searches that meet every collider.
    const int _Id;

    Vector3 _Scale;
    Vector3 _LocalCenter;
    Quaternion _LocalRotation;
    float _InnerRadius = 0.0f;
    std::optional<ColliderShape::Round> _Round;
    std::unique_ptr<btTriangleMesh> _Triangles;
    std::unique_ptr<btCollisionShape> _Shape;
    Rigidbody* _Body = nullptr;
    int _BodyId = 0;
    bool _IsTrigger = false;

    Vector3 _Center;
    /// Of a round shape, the line that its surface surrounds.
    Segment _Core;
    btTransform _Placement;
    btDbvtVolume _Volume;

    btDbvtNode* _Leaf = nullptr;
    /// Its layer when the index last looked for trigger pairs.
    int _PairedLayer = -1;
    /// In the index's list of those in the tree.
    int _IndexedPlace = -1;
    /// It was a trigger when it went into the tree.
    bool _IsIndexedTrigger = false;
    bool _IsListed = false;
    bool _IsQueued = false;
    bool _IsInvalid = true;
};

/// The mean of the colliders' centres; none without colliders.
std::optional<Vector3> CenterOf(std::span<ColliderProxy* const> parts);

} // namespace Engine
