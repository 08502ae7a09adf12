/*
 * Forwards scene loading by name to the scene loader, with the mode and the choice of waiting or
 * not fixed by the function called.
 */
#include "framework/core/SceneUtils.h"

#include "engine/content/SceneLoader.h"
#include "engine/scene/Scene.h"

namespace Vantreel::SceneUtils {

std::string loadedLevelName() {
    return Scene::Active().Name();
}

void LoadLevel(std::string_view sceneName) {
    SceneLoader::Load(sceneName, ELoadMode::Single);
}

void LoadLevelAdditive(std::string_view sceneName) {
    SceneLoader::Load(sceneName, ELoadMode::Additive);
}

// The name goes over as a string of its own, not as the caller's view.
Shared<AsyncOperation> LoadLevelAsync(std::string_view sceneName) {
    return SceneLoader::LoadAsync(std::string(sceneName), ELoadMode::Single);
}

Shared<AsyncOperation> LoadLevelAdditiveAsync(std::string_view sceneName) {
    return SceneLoader::LoadAsync(std::string(sceneName), ELoadMode::Additive);
}

} // namespace Vantreel::SceneUtils
