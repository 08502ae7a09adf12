/*
 * Opens asset bundles on demand and loads assets and scenes out of them. A load checks its entry,
 * then opens the bundle after the bundles it depends on, which the global file table names.
 * _OpenBundles holds the outcome by name, with null for a failed attempt, so later loads reuse it.
 * UnloadBundle removes such a record, after which the next load tries again.
 */
#include "framework/content/AssetBundleLoader.h"

#include "engine/content/AssetPath.h"
#include "engine/content/SceneLoader.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

std::filesystem::path GetBundlePath(std::string_view bundleFileName) {
    return DataFolders::StreamingAssets() / bundleFileName;
}

} // namespace

REFLECT(AbstractAssetLoader, type) {}
REFLECT(AssetBundleLoader, type) {}

Ref<AssetFileTable> AssetBundleLoader::LoadFileTable(const std::string& bundlePathOrName) {
    const bool isName = bundlePathOrName.find('/') == std::string::npos;
    const std::string path = isName ? GetBundlePath(bundlePathOrName).string() : bundlePathOrName;
    const Shared<AssetBundle> bundle = AssetBundle::Open(path);
    Dbg::Verify(bundle != nullptr, "Could not load bundle '{0}'", path);

    // The table is expected under the bundle's own name: 'maps.bundle' holds 'Assets/maps.asset'.
    const std::string assetPath = Format("Assets/{0}.asset", AssetPath::NameWithoutExtension(path));
    const Ref<AssetFileTable> table = bundle->LoadAsset(assetPath, AssetFileTable::StaticType()).As<AssetFileTable>();
    // Closed before the check below, which throws, so a bundle without a table does not stay open.
    // Keep lets a table that was found outlive its bundle.
    bundle->Close(table ? ELoadedAssets::Keep : ELoadedAssets::Destroy);
    Dbg::Verify(table != nullptr, "Could not load asset '{0}'", assetPath);
    return table;
}

Ref<Object> AssetBundleLoader::Load(const Shared<Entry>& entry, const TypeInfo& type) {
    return Entry::VerifyAssetEntry(entry) ? RequireBundle(*entry)->LoadAsset(entry->AssetPath, type) : nullptr;
}

Shared<AsyncAssetLoadRequest> AssetBundleLoader::LoadAsync(const Shared<Entry>& entry, const TypeInfo& type) {
    if (!Entry::VerifyAssetEntry(entry)) {
        return nullptr;
    }
    return MakeShared<AsyncAssetLoadRequest>(entry->AssetPath,
                                             RequireBundle(*entry)->LoadAssetAsync(entry->AssetPath, type));
}

void AssetBundleLoader::LoadScene(const Shared<Entry>& entry, ELoadMode mode) {
    if (Entry::VerifyAssetEntry(entry)) {
        // Opening comes first so that the scene's data is there for the scene loader. A null
        // bundle raises no error here, unlike in RequireBundle.
        OpenBundle(entry->BundleName, entry->BundlePath);
        SceneLoader::Load(entry->AssetNameWithoutExtension, mode);
    }
}

Shared<AsyncAssetLoadRequest> AssetBundleLoader::LoadSceneAsync(const Shared<Entry>& entry, ELoadMode mode) {
    if (!Entry::VerifyAssetEntry(entry)) {
        return nullptr;
    }
    OpenBundle(entry->BundleName, entry->BundlePath);
    const std::string& sceneName = entry->AssetNameWithoutExtension;
    return MakeShared<AsyncAssetLoadRequest>(sceneName, SceneLoader::LoadAsync(sceneName, mode));
}

bool AssetBundleLoader::UnloadBundle(const std::string& bundleName) {
    const Shared<AssetBundle> bundle = IsBundleOpen(bundleName) ? _OpenBundles.at(bundleName) : nullptr;
    _OpenBundles.erase(bundleName);
    if (bundle) {
        bundle->Close(ELoadedAssets::Destroy);
    }
    return bundle != nullptr;
}

void AssetBundleLoader::UnloadAll(std::span<const std::string> bundlesToKeep) {
    // UnloadBundle erases from _OpenBundles, so the loop runs over a copy.
    const auto snapshot = _OpenBundles;
    for (const auto& [name, bundle] : snapshot) {
        if (std::ranges::find(bundlesToKeep, name) == bundlesToKeep.end()) {
            UnloadBundle(name);
        }
    }
}

bool AssetBundleLoader::IsBundleOpen(const std::string& bundleName) const {
    const Shared<AssetBundle>* const record = _OpenBundles.Find(bundleName);
    return record && *record;
}

Shared<AssetBundle> AssetBundleLoader::RequireBundle(const Entry& entry) {
    Shared<AssetBundle> bundle = OpenBundle(entry.BundleName, entry.BundlePath);
    if (!bundle) {
        throw IoError(Format("The bundle '{0}' of '{1}' could not be opened.", entry.BundleName, entry.AssetPath));
    }
    return bundle;
}

Shared<AssetBundle> AssetBundleLoader::OpenBundle(const std::string& bundleName,
                                                  const std::filesystem::path& bundlePath) {
    // Starts a new walk. Dependencies must go through OpenBundleInternal instead, since clearing
    // the set midway would let a cycle recurse without end.
    _CyclicCheck.clear();
    return OpenBundleInternal(bundleName, bundlePath);
}

Shared<AssetBundle> AssetBundleLoader::OpenBundleInternal(const std::string& bundleName,
                                                          const std::filesystem::path& bundlePath) {
    if (bundleName.empty()) {
        Dbg::ReleaseError(this, "ContentManager: 'bundleName' is null or empty");
        return nullptr;
    }
    // Tested before the open bundles, so an ignored name gives null even if it is open.
    if (_IgnoredBundles.contains(bundleName)) {
        return nullptr;
    }
    if (_OpenBundles.contains(bundleName)) {
        return _OpenBundles.at(bundleName);
    }
    // The name may come from a downloaded table.
    if (!Directory::PathInside(DataFolders::StreamingAssets(), bundleName)) {
        Dbg::ReleaseError(this, "ContentManager: The bundle name '{0}' leaves the bundle folder.", bundleName);
        // Recorded as null, so later requests for this name return above without a second error.
        return _OpenBundles[bundleName] = nullptr;
    }

    // The given path wins if the file exists; otherwise the name is looked up in the streaming
    // assets folder.
    const std::filesystem::path file = File::Exists(bundlePath) ? bundlePath : GetBundlePath(bundleName);
    if (_CyclicCheck.insert(bundleName).second) {
        OpenDependencies(bundleName, file.parent_path());
    }
    // A cycle of dependencies may have opened it by now.
    if (!_OpenBundles.contains(bundleName)) {
        // If A and B need each other, opening A leads to B and back to A, which the set stops from
        // descending again and which is opened there. B follows, and the outer call finds A
        // present and does not open it twice.
        _OpenBundles[bundleName] = AssetBundle::Open(file);
    }
    return _OpenBundles.at(bundleName);
}

void AssetBundleLoader::OpenDependencies(const std::string& bundleName, const std::filesystem::path& folder) {
    const Shared<AssetFileTable::BundleEntry> bundle = GlobalFileTable->FindBundle(bundleName);
    if (!bundle) {
        // Only the dependencies are given up: the caller still opens the bundle itself.
        Dbg::ReleaseError(this, "ContentManager: The bundle '{0}' is not in the AssetFileTable.", bundleName);
        return;
    }
    for (const std::string& dependency : bundle->Dependencies) {
        OpenBundleInternal(dependency, folder / dependency);
    }
}

} // namespace Vantreel
