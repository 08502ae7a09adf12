/*
 * Creates scene objects, adds their components and keeps their active state in line with their
 * switches and their place in the hierarchy. A change of state first spreads through the whole
 * subtree as plain flags, while the affected components are gathered on a shared stack. Only then
 * do their hooks run, in class order. Hooks may switch further objects, so the stack is used in
 * nested sections, each of which is removed by the pass that added it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int LayerCount = 32;

/// Components whose hooks are due. Hooks activate further objects, so each activation uses the top of the stack.
struct ActivationStack {
    std::vector<Component*> Components;
};

/// Stable, and without the buffer that `std::stable_sort` allocates: nearly all classes have the same order.
void SortByClassOrder(std::span<Component*> components) {
    const auto order = [](const Component* component) { return component->GetType().Order(); };
    for (auto next = components.begin(); next != components.end(); ++next) {
        // A list that is already in order costs one comparison per component. Otherwise the
        // component moves behind the last one of equal order: with orders 0, 0, 5, 0 the last 0
        // goes to index 2, which gives 0, 0, 0, 5.
        if (next != components.begin() && order(*next) < order(*(next - 1))) {
            std::rotate(std::ranges::upper_bound(components.begin(), next, order(*next), {}, order), next, next + 1);
        }
    }
}

} // namespace

REFLECT(SceneObject, type) {
    type.FIELD(_Active).FIELD(_Tag).FIELD(_Layer).HANDLER(SetActive);
}

// The result is linked to no parent and no scene, and so stays inactive until a caller links it
// and refreshes it. The transform is attached first, which puts it at the front of `_Components`.
SceneObject& SceneObject::CreateBare(std::string name, const TypeInfo& transformType) {
    auto& object = *new SceneObject();
    object.SetName(std::move(name));
    object._Transform = static_cast<Transform&>(object.Attach(transformType));
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = CreateBare(std::move(name), Transform::StaticType());
    // Linking comes before the refresh, because the active state is derived from the parent or,
    // for a root, from the scene.
    object._Transform->Link(parent.Get(), Scene::Active());
    object.RefreshActive();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return CreateBare(std::move(name), Transform::StaticType());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_Active, active) != active) {
        RefreshActive();
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw OutOfRangeError("There is no layer " + std::to_string(layer));
    }
    _Layer = layer;
}

Ref<Scene> SceneObject::GetScene() const {
    // Only a root holds its scene, so the question goes up to the root.
    return _Transform->Root().GetSceneObject()._Scene;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    auto& component = static_cast<Component&>(Construct(type, Component::StaticType()));
    component._SceneObject = this;
    // Each component holds a copy of the object's state. A new one must start with the present
    // value, since later passes skip objects whose state does not change.
    component._ObjectActiveInHierarchy = _ActiveInHierarchy;
    _Components.push_back(&component);
    return component;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (IsDestroyed()) {
        ThrowMissingReference(typeid(this));
    }
    // Required components are added first, each with its own requirements, so that they are there
    // when the hooks of the new component run.
    for (const auto required : type.Requirements()) {
        if (!FindComponent(*this, required(), ESearch::Self, EInactive::Include)) {
            AddComponent(required());
        }
    }
    const bool isTransform = type.IsA(Transform::StaticType());
    // If the present transform already is of the wanted class or derives from it, it is returned
    // as it is. Asking for a plain `Transform` thus never replaces anything.
    if (isTransform && _Transform->GetType().IsA(type)) {
        return _Transform;
    }
    Component& component = Attach(type);
    if (isTransform) {
        ReplaceTransform(static_cast<Transform&>(component));
    }
    component.CatchUp();
    return component;
}

void SceneObject::ReplaceTransform(Transform& replacement) {
    Transform& old = *std::exchange(_Transform, replacement);
    // The new transform was attached at the end; the swap keeps the transform in front. The list
    // old, A, B, new becomes new, A, B, old.
    std::swap(_Components.front(), _Components.back());

    if (std::vector<Transform*>* siblings = old.Siblings()) {
        // The replacement takes over the same place in the list, so the sibling order stays. This
        // must happen while the old transform still has its parent, through which the list is
        // found.
        std::ranges::replace(*siblings, &old, &replacement);
    }
    replacement._Parent = std::exchange(old._Parent, nullptr);
    replacement._Children = std::exchange(old._Children, {});
    replacement._Watchers = std::exchange(old._Watchers, {});
    for (ITransformWatcher* watcher : replacement._Watchers) {
        watcher->TransformReplaced(replacement);
    }
    for (Transform* child : replacement._Children) {
        child->_Parent = &replacement;
        // The replacement starts out stale, so its own setters below would stop at it and not
        // reach the children. They are marked here instead.
        child->MarkMoved();
    }
    replacement.SetLocalRotation(old._LocalRotation);
    replacement.SetLocalScale(old._LocalScale);
    // The position goes last, so that a derived class that is told of it finds the rotation and
    // scale already in place.
    replacement.SetLocalPosition(old._LocalPosition);
    Destruction::Run({&old});
}

void SceneObject::SendMessage(std::string_view name, const std::type_info* argumentType, void* argument) {
    // Walks by index and tests again at each step, because a handler may add components or
    // deactivate the object, which ends the message.
    for (size_t i = 0; i < _Components.size() && _ActiveInHierarchy; ++i) {
        Component* const component = _Components[i];
        Guarded(name, component, [&] { component->CallHandler(name, argumentType, argument); });
    }
}

void SceneObject::RefreshActive() {
    RefreshActive(std::array{this});
}

void SceneObject::RefreshActive(std::span<SceneObject* const> subtrees) {
    std::vector<Component*>& stack = Immortal<ActivationStack>().Components;
    // Where this pass begins on the stack. If an outer pass has 3 components there, a nested one
    // starts at 3, sorts and runs only what lies above, and shrinks the stack back to 3.
    const size_t first = stack.size();
    for (SceneObject* top : subtrees) {
        const Transform* parent = top->_Transform->_Parent;
        // A root counts as having an active parent when it is in a scene, which keeps templates
        // inactive.
        top->PropagateActive(parent ? parent->GetSceneObject()._ActiveInHierarchy : static_cast<bool>(top->_Scene),
                             stack);
    }
    SortByClassOrder(std::span(stack).subspan(first));
    // Before any hook, which might switch an object on again and start routines that must last.
    for (size_t i = first; i < stack.size(); ++i) {
        if (!stack[i]->GetSceneObject()._ActiveInHierarchy) {
            stack[i]->ObjectDeactivated();
        }
    }
    // By index, since a hook that activates other objects may make the stack grow and move its
    // memory.
    for (size_t i = first; i < stack.size(); ++i) {
        stack[i]->CatchUp();
    }
    stack.resize(first);
}

// Appends parents before their children, an order that the stable sort keeps within a class order.
// No hook runs in here, so the lists hold still during the walk.
void SceneObject::PropagateActive(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _Active && !IsDying();
    // The state below follows from the state here, so an unchanged object ends the walk for its
    // whole subtree.
    if (_ActiveInHierarchy == active) {
        return;
    }
    SetActiveInHierarchy(active);
    affected.insert(affected.end(), _Components.begin(), _Components.end());
    for (Transform* child : _Transform->_Children) {
        child->GetSceneObject().PropagateActive(active, affected);
    }
}

void SceneObject::SetActiveInHierarchy(bool active) {
    _ActiveInHierarchy = active;
    for (Component* component : _Components) {
        component->_ObjectActiveInHierarchy = active;
    }
}

void SceneObject::CollectDependents(std::vector<Object*>& dependents) {
    // Only the flags are cleared here; no hook runs from this call.
    SetActiveInHierarchy(false);
    dependents.insert(dependents.end(), _Components.begin(), _Components.end());
    for (Transform* child : _Transform->_Children) {
        dependents.push_back(&child->GetSceneObject());
    }
}

} // namespace Engine
