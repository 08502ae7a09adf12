#pragma once

#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;
class Transform;

/// Whether a search looks at objects that are switched off.
enum class EInactive : bool { Skip, Include };

/// Where a component search looks.
enum class ESearch { Self, Children, Parents };

Object* FindComponent(const SceneObject& start, TypeFilter filter, ESearch where, EInactive inactive);
std::vector<Object*> FindComponents(const SceneObject& start, TypeFilter filter, ESearch where, EInactive inactive);

/// The component searches that scene objects and components both offer. `T` is a class or an interface.
/// Descendants are visited depth first in child order. The object itself comes first and counts even when inactive.
template <class Searcher>
class ComponentSearches {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(ESearch::Self, EInactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInChildren(EInactive inactive = EInactive::Skip) const {
        return First<T>(ESearch::Children, inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent(EInactive inactive = EInactive::Skip) const {
        return First<T>(ESearch::Parents, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(ESearch::Self, EInactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(EInactive inactive = EInactive::Skip) const {
        return All<T>(ESearch::Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(EInactive inactive = EInactive::Skip) const {
        return All<T>(ESearch::Parents, inactive);
    }

private:
    const SceneObject& SearchStart() const { return static_cast<const Searcher*>(this)->GetSceneObject(); }

    template <class T>
    Ref<T> First(ESearch where, EInactive inactive) const {
        return ObjectCast<T>(FindComponent(SearchStart(), TypeFilter::Of<T>(), where, inactive));
    }

    template <class T>
    std::vector<Ref<T>> All(ESearch where, EInactive inactive) const {
        return RefsTo<T>(FindComponents(SearchStart(), TypeFilter::Of<T>(), where, inactive));
    }
};

/// One aspect of a scene object. The engine drives it through the `When...` hooks; an exception that leaves a hook is
/// logged and the frame goes on. Game logic derives from `SceneBehaviour`, which can also run routines.
class Component : public Object, public ComponentSearches<Component> {
    REFLECTED(Component, Object);

public:
    /// Not yet available in the constructor.
    SceneObject& GetSceneObject() const { return *_SceneObject; }
    Transform& GetTransform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    /// The component's own switch. It gets per-frame hooks while this is on and its object is active.
    bool Enabled() const { return _Enabled; }
    void SetEnabled(bool enabled);

    /// Between `WhenEnabled` and `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _IsRunning; }
    /// The object's `ActiveInHierarchy`, which the object keeps in each of its components as well, in the same step,
    /// so that whoever holds a component learns it without reading the object.
    bool ObjectActiveInHierarchy() const { return _ObjectActiveInHierarchy; }

protected:
    Component() = default;

    /// Once, when the object first is active (even if the component is disabled), inside the call that made it so.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, while enabled, before the first per-frame hook.
    virtual void WhenStarted() {}
    virtual void WhenFixedUpdated() {}
    virtual void WhenUpdated() {}
    virtual void WhenLateUpdated() {}
    /// Also when the object or a parent is deactivated, and before destruction.
    virtual void WhenDisabled() {}
    /// Only if `WhenCreated` has run. Everything that is destroyed along with it is still there.
    virtual void WhenDestroyed() {}

    /// The object, or an ancestor, has a new parent. Only for active objects, like the five below.
    virtual void WhenParentChanged() {}
    /// A direct child came, went or changed its place.
    virtual void WhenChildrenChanged() {}

    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenLowOnMemory() {}
    virtual void WhenQuitting() {}

private:
    friend class Application;
    friend class HookLists;
    friend class SceneObject;
    friend class Transform;

    enum class EStage : std::uint8_t { Dormant, Creating, Created, Started };

    /// Runs whichever of the creation, enable and disable hooks the state now calls for.
    void CatchUp();
    bool IsCreated() const { return _Stage != EStage::Dormant; }
    virtual void ObjectDeactivated() {}

    void RunDisableHooks() final;
    void RunDestroyHooks() final;
    void Unlink() override;

    Ref<SceneObject> _SceneObject;
    bool _Enabled = true;
    bool _IsRunning = false;
    bool _AwaitsStart = false;
    bool _ObjectActiveInHierarchy = false;
    EStage _Stage = EStage::Dormant;
    EFrameHooks _Listed = EFrameHooks::None;
};

} // namespace Engine
