/*
 * Copies a data asset by itself, or a scene object with everything below it. For a hierarchy, the
 * HierarchyCopy constructor builds the bare objects, copies their fields with references
 * redirected, and runs the after-load hooks; Place then links the copy into a scene and activates
 * it. The table of originals and copies serves both the redirecting and the final step, which
 * finds the copy of the very object that was passed in.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Scene.h"

#include <unordered_map>

namespace Engine {

/// Copies one hierarchy. All objects are made before any field is copied, so references can point in any direction.
class HierarchyCopy {
public:
    explicit HierarchyCopy(const SceneObject& original) : _Root(CopyStructure(original, nullptr)) {
        const std::function<Object*(Object*)> remap = [this](Object* target) { return Counterpart(target); };
        for (const auto& [from, to] : _Pairs) {
            CopyFields(from->GetType(), to->Address(), from->Address(), remap);
        }
        _Root.SetName(original.Name() + "(Clone)");
        // A separate loop, so that an after-load hook that follows a reference inside the copy
        // finds fields already filled there.
        for (const auto& pair : _Pairs) {
            Object* const copy = pair.second;
            Guarded("after loading", copy, [copy] { copy->GetType().RunAfterLoad(copy->Address()); });
        }
    }

    /// The copy of `object`; anything outside the hierarchy stands for itself.
    Object* Counterpart(Object* object) const {
        // Null is never a key, so an empty reference stays empty.
        const auto copy = _Copies.find(object);
        return copy == _Copies.end() ? object : copy->second;
    }

    // Must follow the constructor, since it activates the copy, which by then needs its fields and
    // after-load results.
    void Place(const Transform& original, const CopyPlacement& placement) {
        Transform& transform = _Root.GetTransform();
        transform.Link(placement.Parent.Get(), Scene::Active());
        // Without a new parent to be relative to, the copy appears where the original is.
        const EKeep keep = !placement.Parent && original.Parent() ? EKeep::World : placement.Keep;
        // The copied local values are relative to the original's parent. With an original at local
        // x 1 under a plain parent at x 10, a copy without a parent is set to world x 11; under a
        // new parent with EKeep::Local it keeps local x 1.
        if (keep == EKeep::World) {
            transform.SetWorld(original.World());
        }
        transform.ParentWasSet(keep);
        // Comes after the keep rule, so that an explicit position or rotation wins. Each can be
        // given without the other.
        if (placement.Position) {
            transform.SetPosition(*placement.Position);
        }
        if (placement.Rotation) {
            transform.SetRotation(*placement.Rotation);
        }
        // Activation waits until parent and placement are final, so that creation and enable hooks
        // see the copy where it belongs.
        _Root.RefreshActive();
        if (placement.Parent) {
            placement.Parent->NotifyChildrenChanged();
        }
    }

private:
    // Works from parent to child and gives the new root neither parent nor scene, so the copy
    // stays outside every scene until Place.
    SceneObject& CopyStructure(const SceneObject& original, Transform* parent) {
        const Transform& transform = original.GetTransform();
        SceneObject& copy = SceneObject::CreateBare(original.Name(), transform.GetType());
        copy.GetTransform().Link(parent, nullptr);
        Pair(original, copy);
        for (const Component* component : original.Components()) {
            // The bare object already has its transform, so that one is paired and only the other
            // components are attached.
            Pair(*component, component == &transform ? copy.GetTransform() : copy.Attach(component->GetType()));
        }
        for (const Transform* child : transform.ChildrenInPlace()) {
            CopyStructure(child->GetSceneObject(), &copy.GetTransform());
        }
        return copy;
    }

    void Pair(const Object& original, Object& copy) {
        _Pairs.emplace_back(&original, &copy);
        _Copies.emplace(&original, &copy);
    }

    // Keeps the order of creation, parents first, which the map does not; fields and after-load
    // hooks follow it.
    std::vector<std::pair<const Object*, Object*>> _Pairs;
    std::unordered_map<const Object*, Object*> _Copies;
    // Must be declared after the two containers. Members are initialised in this order, and making
    // the root fills both.
    SceneObject& _Root;
};

namespace {

DataAsset& CopyAsset(const DataAsset& original) {
    DataAsset& copy = *DataAsset::CreateUnloaded(original.GetType());
    CopyFields(original.GetType(), copy.Address(), original.Address(),
               [&](Object* target) { return target == &original ? &copy : target; });
    copy.SetName(original.Name() + "(Clone)");
    copy.FinishLoading();
    return copy;
}

} // namespace

Object& InstantiateObject(Object& original, const CopyPlacement& placement) {
    if (original.IsDestroyed()) {
        ThrowMissingReference(typeid(&original));
    }
    if (const auto* asset = ObjectCast<DataAsset>(&original)) {
        return CopyAsset(*asset);
    }
    const auto* component = ObjectCast<Component>(&original);
    // For a component the copy starts at its own scene object, not at the root of the hierarchy it
    // is in.
    const SceneObject& root = component ? component->GetSceneObject() : static_cast<SceneObject&>(original);
    HierarchyCopy copy(root);
    copy.Place(root.GetTransform(), placement);
    return *copy.Counterpart(&original);
}

} // namespace Engine
