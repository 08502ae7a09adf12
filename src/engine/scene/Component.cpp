/*
 * Searches for components on an object, below it or above it, and moves a component through its
 * lifetime hooks. The searches share one walk that ends when the visitor answers true:
 * `FindComponent` does so at the first match, `FindComponents` never does. `CatchUp` compares the
 * state with what has already run and calls the hooks that are due; for a dying component it does
 * nothing, and `RunDisableHooks` and `RunDestroyHooks` take over.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Offers `visit` the matching components in search order until it answers true.
template <class Visit>
bool VisitOwn(const SceneObject& object, TypeFilter filter, Visit& visit) {
    return std::ranges::any_of(object.Components(),
                               [&](Component* each) { return filter.Accepts(*each) && visit(each); });
}

template <class Visit>
bool VisitDownwards(const SceneObject& object, TypeFilter filter, EInactive inactive, Visit& visit) {
    if (VisitOwn(object, filter, visit)) {
        return true;
    }
    return std::ranges::any_of(object.GetTransform().ChildrenInPlace(), [&](const Transform* transform) {
        const SceneObject& child = transform->GetSceneObject();
        // An inactive child hides its whole subtree when inactive objects are skipped.
        return (inactive == EInactive::Include || child.ActiveSelf()) && VisitDownwards(child, filter, inactive, visit);
    });
}

template <class Visit>
void Search(const SceneObject& start, TypeFilter filter, ESearch where, EInactive inactive, Visit visit) {
    if (where == ESearch::Children) {
        VisitDownwards(start, filter, inactive, visit);
        return;
    }
    if (VisitOwn(start, filter, visit) || where == ESearch::Self) {
        return;
    }
    for (Ref<Transform> parent = start.GetTransform().Parent(); parent; parent = parent->Parent()) {
        const SceneObject& ancestor = parent->GetSceneObject();
        // Unlike in the downward search, an inactive ancestor is only passed over; the climb goes
        // on above it.
        if ((inactive == EInactive::Include || ancestor.ActiveSelf()) && VisitOwn(ancestor, filter, visit)) {
            return;
        }
    }
}

} // namespace

REFLECT(Component, type) {
    type.FIELD(_Enabled);
}

Object* FindComponent(const SceneObject& start, TypeFilter filter, ESearch where, EInactive inactive) {
    Object* found = nullptr;
    Search(start, filter, where, inactive, [&found](Component* component) {
        found = component;
        return true;
    });
    return found;
}

std::vector<Object*> FindComponents(const SceneObject& start, TypeFilter filter, ESearch where, EInactive inactive) {
    std::vector<Object*> found;
    Search(start, filter, where, inactive, [&found](Component* component) {
        found.push_back(component);
        return false;
    });
    return found;
}

const std::string& Component::Name() const {
    return GetSceneObject().Name();
}

void Component::SetName(std::string name) {
    GetSceneObject().SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_Enabled, enabled) != enabled) {
        CatchUp();
    }
}

void Component::CatchUp() {
    // A call from inside `WhenCreated` is left to the outer one, which reads the state afresh
    // afterwards. If that hook calls `SetEnabled(false)`, `shouldRun` comes out false and neither
    // `WhenEnabled` nor `WhenDisabled` runs.
    if (_Stage == EStage::Creating || IsDying()) {
        return;
    }
    if (_Stage == EStage::Dormant && _SceneObject->ActiveInHierarchy()) {
        _Stage = EStage::Creating;
        Guarded("WhenCreated", this, [this] { WhenCreated(); });
        _Stage = EStage::Created;
    }
    const bool shouldRun = _Enabled && !IsDying() && _SceneObject->ActiveInHierarchy();
    // Stored before the hook runs, so a hook that switches the component again starts a nested
    // `CatchUp` from the right state.
    if (std::exchange(_IsRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        HookLists::Enter(*this);
        Guarded("WhenEnabled", this, [this] { WhenEnabled(); });
    } else {
        Guarded("WhenDisabled", this, [this] { WhenDisabled(); });
    }
}

void Component::RunDisableHooks() {
    ObjectDeactivated();
    // A component that is already off gets no second `WhenDisabled`.
    if (std::exchange(_IsRunning, false)) {
        Guarded("WhenDisabled", this, [this] { WhenDisabled(); });
    }
}

void Component::RunDestroyHooks() {
    // True from the start of `WhenCreated`, so a component destroyed within that hook still gets
    // `WhenDestroyed`.
    if (IsCreated()) {
        Guarded("WhenDestroyed", this, [this] { WhenDestroyed(); });
    }
}

void Component::Unlink() {
    std::erase(_SceneObject->_Components, this);
}

} // namespace Engine
