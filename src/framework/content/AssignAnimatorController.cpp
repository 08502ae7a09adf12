/*
 * Gives a model's animator a controller found by file name, unless the animator already has one.
 * On creation, the model's path is turned into a list of candidate paths, and the first that
 * exists is loaded. That path is remembered, so that destruction can unload the same asset.
 */
#include "framework/content/AssignAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/content/AssetPath.h"
#include "engine/scene/FrameOrder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {

namespace {

constexpr int MaxNameShortenings = 15;

std::string ControllerPath(std::string_view folder, std::string_view name) {
    return Format("{0}/{1}_AnimController.controller", folder, name);
}

/// Without the closing "/".
std::string_view DirectoryOf(std::string_view path) {
    const std::string_view folder = AssetPath::Folder(path);
    return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}

/// The skins of "Heroes/Ada" lie in folders below "Heroes/Ada_Skins", and share her controller.
std::optional<std::string_view> BaseFolderOf(std::string_view modelFolder) {
    const std::string_view parent = DirectoryOf(modelFolder);
    for (const std::string_view ending : {"_Skins", "_Variations"}) {
        if (Strings::EndsWithIgnoreCase(parent, ending)) {
            return parent.substr(0, parent.size() - ending.size());
        }
    }
    return std::nullopt;
}

} // namespace

REFLECT(AssignAnimatorController, type) {
    type.FIELD(Model).Order(FrameOrder::AnimatorControllerAssignment);
}

void AssignAnimatorController::AssignAnimatorRuntimeController() {
    const auto animator = GetComponent<Animator>();
    if (Model.IsNullOrEmpty() || !animator || animator->Controller()) {
        return;
    }
    animator->SetController(FindRuntimeAnimatorController());
}

// Runs from the most specific name to the least: "Heroes/Ada/Ada_Red_01.prefab" tries the names
// "Ada_Red_01", "Ada_Red" and "Ada" in "Heroes/Ada". A model without a folder has no candidates.
std::vector<std::string> AssignAnimatorController::CandidatePaths(std::string_view modelPath) {
    const std::string_view folder = DirectoryOf(modelPath);
    if (folder.empty()) {
        return {};
    }
    const auto baseFolder = BaseFolderOf(folder);
    std::vector<std::string> paths;
    std::string_view name = AssetPath::NameWithoutExtension(modelPath);
    // The full name and up to 15 shortened ones give at most 16 rounds.
    for (int shortenings = 0; shortenings <= MaxNameShortenings; ++shortenings) {
        paths.push_back(ControllerPath(folder, name));
        if (baseFolder) {
            paths.push_back(ControllerPath(*baseFolder, name));
            // This path does not depend on the shortened name, so the base folder's own controller
            // is tried in the first round, ahead of any shorter name.
            paths.push_back(ControllerPath(*baseFolder, AssetPath::FileName(*baseFolder)));
        }
        const std::size_t lastPart = name.rfind('_');
        if (lastPart == std::string_view::npos) {
            break;
        }
        name = name.substr(0, lastPart);
    }
    return paths;
}

void AssignAnimatorController::WhenCreated() {
    AssignAnimatorRuntimeController();
}

void AssignAnimatorController::WhenDestroyed() {
    // The exchange empties the path first, so a second call cannot unload the same controller
    // again.
    ContentManager::Unload(std::exchange(_LoadedControllerPath, {}));
}

Ref<AnimatorController> AssignAnimatorController::FindRuntimeAnimatorController() {
    // A search that finds nothing must not leave an earlier path behind for WhenDestroyed to
    // unload.
    _LoadedControllerPath.clear();
    for (const std::string& path : CandidatePaths(ContentManager::ToPath(Model))) {
        if (ContentManager::Exists(path)) {
            _LoadedControllerPath = path;
            return ContentManager::Load<AnimatorController>(path);
        }
    }
    return nullptr;
}

} // namespace Vantreel
