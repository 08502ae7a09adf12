#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A component with this interface marks its object as one that is kept across scene loads.
class IDontDestroyOnLoad {
public:
    virtual ~IDontDestroyOnLoad() = default;
};

/// The mark that `Utils::SafeDontDestroyOnLoad` adds to an object that has no other.
class DontDestroyOnLoadTag final : public SceneBehaviour, public IDontDestroyOnLoad {
    REFLECTED(DontDestroyOnLoadTag, SceneBehaviour);
};

/// Keeps its object across level changes, even when an object of the level has adopted it as a child.
class DontDestroyOnLoad final : public SceneBehaviour, public IDontDestroyOnLoad {
    REFLECTED(DontDestroyOnLoad, SceneBehaviour);

public:
    bool DestroyOnApplicationRestart = true;
    /// Set just before an application restart destroys the object.
    bool DestroyingOnRestart = false;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnLevelWillUnload();

    std::string _cachedName;
};

namespace Utils {

/// Moves the object to the root, in its world placement, and keeps it across scene loads.
void SafeDontDestroyOnLoad(Ref<SceneObject> object, bool destroyOnApplicationRestart = true);

/// Has the next application restart destroy the object, before its other hooks run.
void DestroyOnApplicationRestart(Ref<SceneObject> object);

/// The `T` of the loaded scenes, or else a new one on an object that is kept to the end of the process.
template <class T>
Ref<T> FindOrCreateKept(std::string objectName) {
    if (const Ref<T> existing = FindObjectOfType<T>()) {
        return existing;
    }
    const Ref<SceneObject> object = SceneObject::Create(std::move(objectName));
    KeepAcrossScenes(*object);
    return object->AddComponent<T>();
}

} // namespace Utils
} // namespace Vantreel
