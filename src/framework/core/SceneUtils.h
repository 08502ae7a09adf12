#pragma once

#include "engine/content/AsyncOperation.h"
#include "framework/Vantreel.h"

/// Loads scenes by name, from bundles that are already open.
namespace Vantreel::SceneUtils {

/// The name of the active scene.
std::string loadedLevelName();

void LoadLevel(std::string_view sceneName);
void LoadLevelAdditive(std::string_view sceneName);
Shared<AsyncOperation> LoadLevelAsync(std::string_view sceneName);
Shared<AsyncOperation> LoadLevelAdditiveAsync(std::string_view sceneName);

} // namespace Vantreel::SceneUtils
