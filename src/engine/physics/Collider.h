#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace Engine {

class ColliderProxy;
class Mesh;
class Rigidbody;
struct ColliderShape;

/// A shape that queries find and bodies collide with, while it is enabled. It has the layer of its object, and its
/// measures are in that object's space.
class Collider : public Component {
    REFLECTED(Collider, Component);

public:
    /// Empty for the default surface. Read when the collider joins the simulation.
    Ref<PhysicsMaterial> SharedMaterial;

    ~Collider() override;

    /// A trigger reports overlaps (see `ITriggerListener`) and stops nothing.
    bool IsTrigger() const { return _IsTrigger; }
    void SetIsTrigger(bool isTrigger) { Change(_IsTrigger, isTrigger); }

    /// The body on this object or on the nearest ancestor that has one.
    Ref<Rigidbody> AttachedRigidbody() const;

    /// In world space; a point while the collider is switched off.
    Bounds GetBounds() const;

protected:
    Collider();

    template <class T>
    void Change(T& field, T value) {
        field = value;
        Rebuild();
    }

private:
    friend class ColliderIndex;
    friend class ColliderProxy;
    friend class Rigidbody;

    /// The shape under the object's world scale.
    virtual ColliderShape ShapeAt(Vector3 scale) const = 0;

    void WhenEnabled() final;
    void WhenDisabled() final;
    void WhenParentChanged() final { Rebuild(); }
    void Rebuild();

    bool _IsTrigger = false;
    std::unique_ptr<ColliderProxy> _Proxy;
};

/// A ball. It grows with the largest of the three scales.
class SphereCollider final : public Collider {
    REFLECTED(SphereCollider, Collider);

public:
    Vector3 Center() const { return _Center; }
    float Radius() const { return _Radius; }
    void SetCenter(Vector3 center) { Change(_Center, center); }
    void SetRadius(float radius) { Change(_Radius, radius); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Vector3 _Center;
    float _Radius = 0.5f;
};

ENUM(ECapsuleAxis, X, Y, Z);

/// A cylinder with round ends. Its height includes them; at twice the radius or less it is a ball.
class CapsuleCollider final : public Collider {
    REFLECTED(CapsuleCollider, Collider);

public:
    Vector3 Center() const { return _Center; }
    float Radius() const { return _Radius; }
    float Height() const { return _Height; }
    ECapsuleAxis Direction() const { return _Direction; }
    void SetCenter(Vector3 center) { Change(_Center, center); }
    void SetRadius(float radius) { Change(_Radius, radius); }
    void SetHeight(float height) { Change(_Height, height); }
    void SetDirection(ECapsuleAxis direction) { Change(_Direction, direction); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Vector3 _Center;
    float _Radius = 0.5f;
    float _Height = 1.0f;
    ECapsuleAxis _Direction = ECapsuleAxis::Y;
};

/// A box along the object's axes. The signs of its size do not matter.
class BoxCollider final : public Collider {
    REFLECTED(BoxCollider, Collider);

public:
    Vector3 Center() const { return _Center; }
    Vector3 Size() const { return _Size; }
    void SetCenter(Vector3 center) { Change(_Center, center); }
    void SetSize(Vector3 size) { Change(_Size, size); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Vector3 _Center;
    Vector3 _Size = Vector3::One;
};

/// The triangles of a mesh, for scenery: a surface without an inside, which cannot be part of a simulated body.
class MeshCollider final : public Collider {
    REFLECTED(MeshCollider, Collider);

public:
    Ref<Mesh> SharedMesh() const { return _SharedMesh; }
    /// Set it again after changing the mesh.
    void SetSharedMesh(Ref<Mesh> mesh) { Change(_SharedMesh, mesh); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Ref<Mesh> _SharedMesh;
};

} // namespace Engine
