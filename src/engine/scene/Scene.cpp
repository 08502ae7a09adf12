/*
 * Keeps the list of loaded scenes and the persistent scene beside it, and searches their objects.
 * The front of the list is the active scene, so the order of adding and closing decides which
 * scene is active. Open adds the new scene, closes the replaced ones, takes over the contents and
 * then raises Opened; Close destroys a scene's objects before the scene itself. Hooks run in the
 * middle of these steps and may change the list, so handles are tested again after them.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"

namespace Engine {
namespace {

struct Stage {
    // Held by pointer, so that a scene keeps its address when the list grows or shrinks.
    std::vector<std::unique_ptr<Scene>> Loaded;
    // Not part of the loaded list, so opening a scene in Single mode leaves its objects alone.
    Scene Persistent{"Persistent"};
    Delegate<void(Scene&, ELoadMode)> Opened;
};

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    // Goes by transforms because each scene object has one, so an object appears once.
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        objects.push_back(transform->GetSceneObject());
    }
    return objects;
}

} // namespace

Ref<Scene> Scene::Open(std::string name, ELoadMode mode, Ref<SceneObject> contents) {
    Stage& stage = Immortal<Stage>();
    // Taken before the new scene is added, so that it is not among those to close. With A and B
    // loaded, opening C gives A, B, C; then B closes, then A, and C moves to the front and becomes
    // active.
    const std::vector<Ref<Scene>> replaced = mode == ELoadMode::Single ? Loaded() : std::vector<Ref<Scene>>();
    if (mode == ELoadMode::Additive) {
        // Called for its effect: if nothing is loaded, it makes an unnamed scene, so that the
        // additive one does not become active by being first.
        Active();
    }
    const Ref<Scene> scene = stage.Loaded.emplace_back(std::make_unique<Scene>(std::move(name))).get();
    // The active scene closes last: until then it takes whatever the destruction hooks of the others create.
    for (const Ref<Scene>& old : replaced | std::views::reverse) {
        // A destruction hook of another scene may have closed this one already.
        if (old) {
            old->Close();
        }
    }
    if (mode == ELoadMode::Single) {
        FrameClock::MarkLevelLoaded();
    }
    if (contents) {
        scene->AdoptChildren(*contents);
        // The children have moved out by now, so only the emptied container is destroyed.
        DestroyImmediate(contents);
    }
    // A hook that ran above may have closed the new scene. Opened is then not raised, and the
    // caller gets a handle that tests as missing.
    if (scene) {
        Guarded("Scene::Opened", nullptr, [&] { stage.Opened(*scene, mode); });
    }
    return scene;
}

void Scene::AdoptChildren(SceneObject& contents) {
    std::vector<SceneObject*> roots;
    for (const Ref<Transform>& child : contents.GetTransform().Children()) {
        child->Link(nullptr, this);
        roots.push_back(&child->GetSceneObject());
    }
    // All children are linked before any is activated, so that the first one's hooks find the
    // others in the scene.
    SceneObject::RefreshActive(roots);
}

Scene& Scene::Active() {
    auto& loaded = Immortal<Stage>().Loaded;
    // Keeps the result valid at any time: after the last scene has closed, the next call makes an
    // unnamed one.
    if (loaded.empty()) {
        loaded.push_back(std::make_unique<Scene>(""));
    }
    return *loaded.front();
}

Scene& Scene::Persistent() {
    return Immortal<Stage>().Persistent;
}

// Returns handles in a list of its own, so a caller can close scenes while going through it, as
// Open does.
std::vector<Ref<Scene>> Scene::Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : Immortal<Stage>().Loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Ref<Scene> Scene::Find(std::string_view name) {
    const auto& loaded = Immortal<Stage>().Loaded;
    // If several scenes share a name, the one loaded first is found. The persistent scene is not
    // searched.
    const auto scene = std::ranges::find(loaded, name, &Scene::Name);
    return scene == loaded.end() ? nullptr : scene->get();
}

Delegate<void(Scene&, ELoadMode)>& Scene::Opened() {
    return Immortal<Stage>().Opened;
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : _Roots) {
        roots.push_back(root->GetSceneObject());
    }
    return roots;
}

void Scene::Adopt(SceneObject& object) {
    object.GetTransform().SetParent(nullptr);
    // Tested after the object has left its parent. One that is in this scene already needs no new
    // link, and a destroyed one must not become a root again.
    if (object._Scene != this && !object.IsDestroyed()) {
        object.GetTransform().Link(nullptr, this);
        object.RefreshActive();
    }
}

// Repeats until no root is left that is not dying; roots that an outer run is already destroying
// are left to it. The handle ends the loop if a hook closes this scene meanwhile. The roots are
// gathered first because the run may change the list.
void Scene::DestroyObjects() {
    // Destruction hooks may create further roots.
    for (const Ref<Scene> self = this; self;) {
        std::vector<Object*> roots;
        for (const Transform* root : _Roots) {
            if (!root->IsDying()) {
                roots.push_back(&root->GetSceneObject());
            }
        }
        if (roots.empty()) {
            return;
        }
        Destruction::Run(std::move(roots));
    }
}

void Scene::Close() {
    const Ref<Scene> self = this;
    DestroyObjects();
    // This deletes the scene, so no member may be used afterwards. If a hook has closed it
    // already, the handle matches no entry and nothing is erased.
    std::erase_if(Immortal<Stage>().Loaded, [&self](const auto& scene) { return self == scene.get(); });
}

void KeepAcrossScenes(SceneObject& object) {
    // Moves the topmost ancestor, so a call on a child takes its whole hierarchy along.
    Scene::Persistent().Adopt(object.GetTransform().Root().GetSceneObject());
}

// Lists the roots of the loaded scenes in loading order and the persistent ones last, which fixes
// the order of First and All. An inactive root is left out as a whole unless inactive objects are
// included.
std::vector<Transform*> SceneSearch::Roots(EInactive inactive) {
    std::vector<Transform*> roots;
    const auto add = [&](const Scene& scene) {
        std::ranges::copy_if(scene._Roots, std::back_inserter(roots), [inactive](const Transform* root) {
            return inactive == EInactive::Include || root->GetSceneObject().ActiveInHierarchy();
        });
    };
    for (const auto& scene : Immortal<Stage>().Loaded) {
        add(*scene);
    }
    add(Scene::Persistent());
    return roots;
}

Object* SceneSearch::First(TypeFilter filter, EInactive inactive) {
    for (const Transform* root : Roots(inactive)) {
        if (Object* found = FindComponent(root->GetSceneObject(), filter, ESearch::Children, inactive)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Object*> SceneSearch::All(TypeFilter filter, EInactive inactive) {
    std::vector<Object*> all;
    for (const Transform* root : Roots(inactive)) {
        const std::vector<Object*> found = FindComponents(root->GetSceneObject(), filter, ESearch::Children, inactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

// The name may be a path. For "Hud/Panel/Title" an object named "Hud" is sought, at any depth, and
// "Panel/Title" is looked up below it. If that fails or the child is inactive, the next object
// named "Hud" is tried. Without a slash the whole name is compared.
Ref<SceneObject> FindObjectByName(std::string_view name) {
    const size_t slash = name.find('/');
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (object->Name() != name.substr(0, slash) || object->IsDoomed()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object;
        }
        const Ref<Transform> child = object->GetTransform().Find(name.substr(slash + 1));
        if (child && child->GetSceneObject().ActiveInHierarchy()) {
            return child->GetSceneObject();
        }
    }
    return nullptr;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> objects = FindObjectsWithTag(tag);
    // Takes the first in search order, or a null handle if no object has the tag.
    return objects.empty() ? nullptr : objects.front();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> objects = ActiveObjects();
    std::erase_if(objects, [tag](const Ref<SceneObject>& object) { return object->Tag() != tag; });
    return objects;
}

} // namespace Engine
