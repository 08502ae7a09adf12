#pragma once

#include "engine/physics/bullet/ColliderProxy.h"

#include <vector>

namespace Engine {

/// Hears of colliders whose shape it may have to take up or let go.
class IShapeObserver {
public:
    /// The shape is about to leave the world or to be replaced.
    virtual void ShapeLeaving(const ColliderProxy& proxy) = 0;
    virtual void ShapeArrived(const ColliderProxy& proxy) = 0;

protected:
    ~IShapeObserver() = default;
};

/// All enabled colliders, in a tree of bounding boxes. Changes are only noted, and worked in when somebody asks, so
/// what stands still costs nothing.
///
/// The lists that it gives are in no defined order, and hold until the next call.
class ColliderIndex {
public:
    explicit ColliderIndex(IShapeObserver& observer) : _Observer(observer) {}

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Queue(ColliderProxy& proxy);
    void CatchUp();

    std::span<ColliderProxy* const> Triggers() const { return _Triggers; }
    /// These two may also give colliders that only come close.
    std::span<ColliderProxy* const> Near(const btDbvtVolume& volume);
    std::span<ColliderProxy* const> Along(const Ray& ray, float radius, float distance);
    /// The solid, convex colliders of a body, in hierarchy order.
    std::span<ColliderProxy* const> PartsOf(const Rigidbody& body);

private:
    void Refresh(ColliderProxy& proxy);
    void Insert(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void CollectParts(const Transform& transform, const Rigidbody& body);

    IShapeObserver& _Observer;
    btDbvt _Tree;
    std::vector<ColliderProxy*> _Queue;
    std::vector<ColliderProxy*> _Triggers;
    std::vector<ColliderProxy*> _Found;
    btNodeStack _Stack;
};

} // namespace Engine
