#include "engine/physics/bullet/ColliderIndex.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

/// Metres that a collider can move before the tree has to change.
constexpr float LeafSlack = 0.25f;

class LeafCollector final : public btDbvt::ICollide {
public:
    explicit LeafCollector(std::vector<ColliderProxy*>& found) : _Found(found) { _Found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { _Found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

private:
    std::vector<ColliderProxy*>& _Found;
};

} // namespace

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy._IsListed = true;
    proxy.Owner().GetTransform().AddWatcher(proxy);
    proxy.Invalidate();
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    Withdraw(proxy);
    if (std::exchange(proxy._IsQueued, false)) {
        std::erase(_Queue, &proxy);
    }
    proxy.Owner().GetTransform().RemoveWatcher(proxy);
    proxy._IsListed = false;
}

void ColliderIndex::Queue(ColliderProxy& proxy) {
    if (proxy._IsListed && !proxy._IsQueued) {
        proxy._IsQueued = true;
        _Queue.push_back(&proxy);
    }
}

void ColliderIndex::CatchUp() {
    for (ColliderProxy* proxy : _Queue) {
        proxy->_IsQueued = false;
        Refresh(*proxy);
    }
    _Queue.clear();
}

std::span<ColliderProxy* const> ColliderIndex::Near(const btDbvtVolume& volume) {
    LeafCollector collector(_Found);
    _Tree.collideTVNoStackAlloc(_Tree.m_root, volume, _Stack, collector);
    return _Found;
}

std::span<ColliderProxy* const> ColliderIndex::Along(const Ray& ray, float radius, float distance) {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = ray.Direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray.Direction[axis];
        signs[axis] = inverse[axis] < 0.0f;
    }
    const btVector3 extents(radius, radius, radius);
    LeafCollector collector(_Found);
    _Tree.rayTestInternal(_Tree.m_root, ToBullet(ray.Origin), ToBullet(ray.GetPoint(distance)), inverse, signs,
                          distance, -extents, extents, _Stack, collector);
    return _Found;
}

std::span<ColliderProxy* const> ColliderIndex::PartsOf(const Rigidbody& body) {
    _Found.clear();
    CollectParts(body.GetTransform(), body);
    return _Found;
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    if (proxy.NeedsNewShape()) {
        Withdraw(proxy);
        Guarded("building a collider", &proxy.Owner(), [&] { proxy.Reshape(); });
    }
    if (!proxy.Place()) {
        Withdraw(proxy);
    } else if (proxy.IsIndexed()) {
        btDbvtVolume volume = proxy.Volume();
        _Tree.update(proxy._Leaf, volume, LeafSlack);
    } else {
        Insert(proxy);
    }
}

void ColliderIndex::Insert(ColliderProxy& proxy) {
    btDbvtVolume volume = proxy.Volume();
    volume.Expand(btVector3(LeafSlack, LeafSlack, LeafSlack));
    proxy._Leaf = _Tree.insert(volume, &proxy);
    if (proxy.IsTrigger()) {
        _Triggers.push_back(&proxy);
    }
    _Observer.ShapeArrived(proxy);
}

void ColliderIndex::Withdraw(ColliderProxy& proxy) {
    if (!proxy.IsIndexed()) {
        return;
    }
    _Observer.ShapeLeaving(proxy);
    _Tree.remove(std::exchange(proxy._Leaf, nullptr));
    if (proxy.IsTrigger()) {
        std::erase(_Triggers, &proxy);
    }
}

void ColliderIndex::CollectParts(const Transform& transform, const Rigidbody& body) {
    for (Component* component : transform.GetSceneObject().Components()) {
        const Collider* collider = ObjectCast<Collider>(component);
        ColliderProxy* proxy = collider ? collider->_Proxy.get() : nullptr;
        if (proxy && proxy->IsIndexed() && proxy->Body() == &body && !proxy->IsTrigger() && proxy->IsConvex()) {
            _Found.push_back(proxy);
        }
    }
    for (const Transform* child : transform.ChildrenInPlace()) {
        CollectParts(*child, body);
    }
}

} // namespace Engine
