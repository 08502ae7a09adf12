#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Whether a new scene replaces the loaded ones or joins them.
enum class ELoadMode { Single, Additive };

/// A named set of root objects that come and go together.
class Scene final : public Trackable {
public:
    /// Makes a scene of the children of the template `contents`, which is used up, and runs their hooks.
    /// In single mode every loaded scene is destroyed first, and the new one becomes the active scene.
    static Ref<Scene> Open(std::string name, ELoadMode mode, Ref<SceneObject> contents = nullptr);

    /// Where new root objects go. Before the first scene is opened this is a nameless one.
    static Scene& Active();

    /// Holds the objects that are kept across loads. It is not among the loaded scenes.
    static Scene& Persistent();

    /// In load order.
    static std::vector<Ref<Scene>> Loaded();
    static Ref<Scene> Find(std::string_view name);

    /// Fired after the creation and enable hooks of a new scene.
    static Delegate<void(Scene&, ELoadMode)>& Opened();

    const std::string& Name() const { return _Name; }
    std::vector<Ref<SceneObject>> Roots() const;

    /// Makes `object` a root of this scene.
    void Adopt(SceneObject& object);

    /// Destroys its objects at once; handles to the scene then test as missing.
    void Close();

    explicit Scene(std::string name) : _Name(std::move(name)) {}

private:
    friend class Application;
    friend class Transform;
    friend class SceneSearch;

    void AdoptChildren(SceneObject& contents);
    void DestroyObjects();

    std::string _Name;
    std::vector<Transform*> _Roots;
};

/// Keeps an object, with the whole hierarchy that it is in, when scenes are replaced.
void KeepAcrossScenes(SceneObject& object);

/// Searches of all loaded scenes and then the kept objects, in hierarchy order. Doomed objects are still found.
class SceneSearch {
public:
    static Object* First(TypeFilter filter, EInactive inactive);
    static std::vector<Object*> All(TypeFilter filter, EInactive inactive);

private:
    static std::vector<Transform*> Roots(EInactive inactive);
};

/// `T` is a component class or an interface.
template <class T>
Ref<T> FindObjectOfType(EInactive inactive = EInactive::Skip) {
    return ObjectCast<T>(SceneSearch::First(TypeFilter::Of<T>(), inactive));
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(EInactive inactive = EInactive::Skip) {
    return RefsTo<T>(SceneSearch::All(TypeFilter::Of<T>(), inactive));
}

/// The first active object of that name that is not doomed; "Menu/Close" names a child of it.
Ref<SceneObject> FindObjectByName(std::string_view name);

/// Active objects only.
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

} // namespace Engine
