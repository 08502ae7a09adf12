#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class Scene;

/// Bookkeeping marks of an object; the engine only stores them.
FLAGS(EHideFlags, None = 0, HideInHierarchy = 1, DontSave = 2, DontUnloadUnused = 4,
      HideAndDontSave = HideInHierarchy | DontSave | DontUnloadUnused);

/// A named node of a scene, with a transform and any number of other components.
///
/// One whose root is in no scene is a template: it is never active, none of its hooks run, and `Instantiate` copies it.
class SceneObject final : public Object, public ComponentSearches<SceneObject> {
    REFLECTED(SceneObject, Object);

public:
    /// A new active object, under `parent` or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);

    /// A new template root. It lives until `Destroy`.
    static Ref<SceneObject> CreateTemplate(std::string name);

    SceneObject& GetSceneObject() const { return const_cast<SceneObject&>(*this); }
    Transform& GetTransform() const { return *_Transform; }

    /// Its own switch.
    bool ActiveSelf() const { return _Active; }
    /// It is in a scene, and it and all its ancestors are switched on.
    bool ActiveInHierarchy() const { return _ActiveInHierarchy; }
    /// The hooks of everything affected run inside the call: by class order, then parents before children.
    void SetActive(bool active);

    const std::string& Tag() const { return _Tag; }
    void SetTag(std::string tag) { _Tag = std::move(tag); }

    /// 0 to 31.
    int Layer() const { return _Layer; }
    void SetLayer(int layer);

    EHideFlags HideFlags() const { return _HideFlags; }
    void SetHideFlags(EHideFlags flags) { _HideFlags = flags; }

    /// Empty for a template.
    Ref<Scene> GetScene() const;
    bool IsTemplate() const { return !GetScene(); }

    /// On an active object the new component's `WhenCreated` and `WhenEnabled` run inside the call.
    /// A class derived from `Transform` takes the place of the present transform.
    Ref<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> AddComponent() {
        static_assert(Reflected<T>, "The class needs a REFLECTED line");
        return static_cast<T&>(*AddComponent(T::StaticType()));
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The transform first, then in the order of adding. Valid until a component is added or destroyed.
    std::span<Component* const> Components() const { return _Components; }

    /// Calls the handler of that name on every component that has one, enabled or not, unless the object is inactive.
    void SendMessage(std::string_view name) { SendMessage(name, nullptr, nullptr); }
    void SendMessage(std::string_view name, const std::type_info* argumentType, void* argument);

    template <class Argument>
    void SendMessage(std::string_view name, Argument&& argument) {
        SendMessage(name, &typeid(Argument), const_cast<std::remove_cvref_t<Argument>*>(&argument));
    }

private:
    friend class Component;
    friend class HierarchyCopy;
    friend class Scene;
    friend class Transform;

    SceneObject() = default;

    static SceneObject& CreateBare(std::string name, const TypeInfo& transformType);
    /// Adds a component without running its hooks.
    Component& Attach(const TypeInfo& type);
    void ReplaceTransform(Transform& replacement);

    /// Brings this subtree in line with its switches and its place, and runs the hooks that follow from that.
    void RefreshActive();
    /// The same for several subtrees, all of which are in their new state before the first hook runs.
    static void RefreshActive(std::span<SceneObject* const> subtrees);
    void PropagateActive(bool parentIsActive, std::vector<Component*>& affected);
    /// Tells the components as well.
    void SetActiveInHierarchy(bool active);

    void CollectDependents(std::vector<Object*>& dependents) override;

    std::vector<Component*> _Components;
    Ref<Transform> _Transform;
    /// Set on roots only.
    Ref<Scene> _Scene;
    std::string _Tag = "Untagged";
    int _Layer = 0;
    EHideFlags _HideFlags = EHideFlags::None;
    bool _Active = true;
    bool _ActiveInHierarchy = false;
};

inline Transform& Component::GetTransform() const {
    return GetSceneObject().GetTransform();
}

} // namespace Engine
