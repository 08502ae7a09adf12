/*
 * Finds a scene by name among the bundles and opens it. Exists and Load walk the same list from
 * SearchedBundles and match with FindScene, so they agree on what can be found. LoadAsync puts the
 * same Load off through an AsyncOperation.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetPath.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/Strings.h"

namespace Engine::SceneLoader {
namespace {

std::optional<std::string> FindScene(const AssetBundle& bundle, std::string_view sceneName) {
    for (std::string& path : bundle.AssetPaths()) {
        // The folder and the case do not matter: "main" finds "Assets/Levels/Main.scene".
        if (AssetPath::IsScene(path) && Strings::EqualsIgnoreCase(AssetPath::NameWithoutExtension(path), sceneName)) {
            return std::move(path);
        }
    }
    return std::nullopt;
}

std::vector<Shared<AssetBundle>> SearchedBundles() {
    std::vector<Shared<AssetBundle>> bundles = AssetBundle::AllOpen();
    if (Shared<AssetBundle> builtIn = Resources::Bundle()) {
        // The built-in bundle is added at the end, and Load takes the first match, so a scene in a
        // bundle listed earlier wins over a built-in one of the same name.
        bundles.push_back(std::move(builtIn));
    }
    return bundles;
}

} // namespace

bool Exists(std::string_view sceneName) {
    return std::ranges::any_of(SearchedBundles(), [sceneName](const Shared<AssetBundle>& bundle) {
        return FindScene(*bundle, sceneName).has_value();
    });
}

Ref<Scene> Load(std::string_view sceneName, ELoadMode mode) {
    for (const Shared<AssetBundle>& bundle : SearchedBundles()) {
        if (const std::optional<std::string> path = FindScene(*bundle, sceneName)) {
            const Ref<SceneObject> contents = bundle->BuildScene(*path);
            // The scene is opened under the name of its root object, not the one asked for. If
            // building gives nothing, the search ends here without trying further bundles.
            return contents ? Scene::Open(contents->Name(), mode, contents) : nullptr;
        }
    }
    Log::Error(Format("The scene \"{0}\" is in no open bundle", sceneName));
    return nullptr;
}

Shared<AsyncOperation> LoadAsync(std::string sceneName, ELoadMode mode) {
    return AsyncOperation::StartWithoutAsset([name = std::move(sceneName), mode] { Load(name, mode); });
}

} // namespace Engine::SceneLoader
