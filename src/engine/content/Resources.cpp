/*
 * Loads built-in assets by name from a single bundle in the streaming assets folder. Load asks
 * Bundle for it, which opens the file when needed, and tries the paths that match the name.
 * LoadText and LoadAsync are built on Load.
 */
#include "engine/content/Resources.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetPath.h"
#include "engine/content/TextAsset.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/text/Format.h"

namespace Engine::Resources {

Ref<Object> Load(std::string_view name, const TypeInfo& type) {
    const Shared<AssetBundle> bundle = Bundle();
    if (!bundle) {
        return nullptr;
    }
    for (const std::string& path : bundle->AssetPaths()) {
        // The name comes without an extension, so each path lends its own: "Logo" matches both
        // "Resources/Logo.prefab" and "Resources/Logo.scene". If the first gives no asset of the
        // class, the loop goes on to the next.
        if (path != Format("{0}{1}.{2}", AssetPath::ResourcesFolder, name, AssetPath::Extension(path))) {
            continue;
        }
        if (const Ref<Object> asset = bundle->LoadAsset(path, type)) {
            return asset;
        }
    }
    return nullptr;
}

Shared<AsyncOperation> LoadAsync(std::string name, const TypeInfo& type) {
    // The name is owned by the work, which runs later, but the type is held by reference and must
    // live until then.
    return AsyncOperation::Start([name = std::move(name), &type] { return Load(name, type); });
}

std::optional<std::string> LoadText(std::string_view name) {
    const Ref<TextAsset> asset = Load<TextAsset>(name);
    return asset ? std::optional(asset->Text) : std::nullopt;
}

Shared<AsyncOperation> UnloadUnusedAssets() {
    return AsyncOperation::StartWithoutAsset([] {});
}

Shared<AssetBundle> Bundle() {
    static std::weak_ptr<AssetBundle> openBundle;
    static std::filesystem::path openedFile;

    const std::filesystem::path file = DataFolders::StreamingAssets() / BundleName;
    // The weak pointer does not keep the bundle open, so a closed one is opened again. Without a
    // file it stays expired, and the next call looks for the file anew.
    if (openBundle.expired() || file != openedFile) {
        openBundle = File::Exists(file) ? AssetBundle::Open(file) : nullptr;
        openedFile = file;
    }
    return openBundle.lock();
}

} // namespace Engine::Resources
