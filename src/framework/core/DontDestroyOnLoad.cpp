/*
 * Detaches objects from their parents, keeps them across scene loads and records those that an
 * application restart must destroy. The `DontDestroyOnLoad` component does this on creation and
 * repeats the detaching when a level is about to unload, since the object may have been given a
 * parent meanwhile. The restart hook then works through the shared list.
 */
#include "framework/core/DontDestroyOnLoad.h"

#include "engine/scene/Transform.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"

namespace Vantreel {

REFLECT(DontDestroyOnLoadTag, type) {}

REFLECT(DontDestroyOnLoad, type) {
    type.FIELD(DestroyOnApplicationRestart);
}

void DontDestroyOnLoad::WhenCreated() {
    Utils::SafeDontDestroyOnLoad(GetSceneObject(), DestroyOnApplicationRestart);
    Signal<>::RegisterLevelWillUnload({this, &DontDestroyOnLoad::OnLevelWillUnload});
    _cachedName = Name();
}

void DontDestroyOnLoad::WhenDestroyed() {
    Signal<>::UnregisterLevelWillUnload({this, &DontDestroyOnLoad::OnLevelWillUnload});
}

// Passing false leaves the restart list as `WhenCreated` set it up; true would enrol an object
// whose `DestroyOnApplicationRestart` is off.
void DontDestroyOnLoad::OnLevelWillUnload() {
    try {
        // A detached object stays in the scene of its former parent, so it has to be kept anew.
        Utils::SafeDontDestroyOnLoad(GetSceneObject(), false);
    } catch (const std::exception& exception) {
        Dbg::Error("Failed unparent DontDestroyOnLoad gameObject {0}\n{1}", _cachedName, exception.what());
    }
}

namespace Utils {
namespace {

std::vector<Ref<SceneObject>> ObjectsToDestroyOnApplicationRestart;

void OnApplicationRestart() {
    // The list is emptied first, so an object registered while this loop runs waits for the next
    // restart. The latest registered goes first.
    const auto objects = std::exchange(ObjectsToDestroyOnApplicationRestart, {});
    for (const Ref<SceneObject>& object : objects | std::views::reverse) {
        if (!object) {
            continue;
        }
        if (const auto keeper = object->GetComponent<DontDestroyOnLoad>()) {
            keeper->DestroyingOnRestart = true;
        }
        Destroy(object);
    }
}

} // namespace

// Lower numbers run first, so 0 puts this ahead of hooks with the default priority of 50.
HOOK(ApplicationRestart, Utils::OnApplicationRestart, 0);

void SafeDontDestroyOnLoad(Ref<SceneObject> object, bool destroyOnApplicationRestart) {
    if (object->GetTransform().Parent()) {
        object->GetTransform().SetParent(nullptr, EKeep::World);
    }
    KeepAcrossScenes(*object);
    if (destroyOnApplicationRestart) {
        DestroyOnApplicationRestart(object);
    }
    if (!object->GetComponent<IDontDestroyOnLoad>()) {
        object->AddComponent<DontDestroyOnLoadTag>();
    }
}

void DestroyOnApplicationRestart(Ref<SceneObject> object) {
    auto& objects = ObjectsToDestroyOnApplicationRestart;
    // Drops the references that have become empty, so that dead entries do not pile up between
    // restarts.
    std::erase(objects, nullptr);
    if (std::ranges::find(objects, object) == objects.end()) {
        objects.push_back(object);
    }
}

} // namespace Utils
} // namespace Vantreel
