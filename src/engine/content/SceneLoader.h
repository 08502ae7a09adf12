#pragma once

#include "engine/content/AsyncOperation.h"
#include "engine/scene/Scene.h"

/// Opens scenes by name, out of the open bundles and the built-in resources.
namespace Engine::SceneLoader {

bool Exists(std::string_view sceneName);

/// Empty, after an error in the log, when there is no such scene; the loaded scenes then stay.
Ref<Scene> Load(std::string_view sceneName, ELoadMode mode);

/// Does the same at the start of the next frame.
Shared<AsyncOperation> LoadAsync(std::string sceneName, ELoadMode mode);

} // namespace Engine::SceneLoader
