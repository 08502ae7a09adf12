// Weak stand-ins that give way to the bodies of the content layer.

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "framework/content/ContentManager.h"

namespace Engine {

// A weak definition yields at link time to an ordinary one without a duplicate symbol error, but
// only if the signatures are the same.
[[gnu::weak]] std::optional<std::string> Resources::LoadText(std::string_view) {
    NotBuiltYet("Resources::LoadText");
    return std::nullopt;
}

[[gnu::weak]] Ref<Scene> SceneLoader::Load(std::string_view, ELoadMode) {
    NotBuiltYet("SceneLoader::Load");
    return nullptr;
}

[[gnu::weak]] Shared<AsyncOperation> SceneLoader::LoadAsync(std::string, ELoadMode) {
    NotBuiltYet("SceneLoader::LoadAsync");
    // The result is a null operation, not a finished one, so there is nothing to wait on.
    return nullptr;
}

} // namespace Engine

namespace Vantreel {

[[gnu::weak]] bool ContentManager::Exists(std::string_view) {
    NotBuiltYet("ContentManager::Exists");
    // Reports each path as absent, whatever it is.
    return false;
}

[[gnu::weak]] Ref<Object> ContentManager::Load(std::string_view, const TypeInfo&) {
    NotBuiltYet("ContentManager::Load");
    return nullptr;
}

[[gnu::weak]] void ContentManager::UnloadAll(const std::vector<std::string>&) {
    NotBuiltYet("ContentManager::UnloadAll");
}

} // namespace Vantreel
