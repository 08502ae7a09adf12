#pragma once

#include "engine/content/AssetBundle.h"
#include "engine/core/OrderedMap.h"
#include "framework/content/AbstractAssetLoader.h"

namespace Vantreel {

/// Opens bundle files, each after those it needs, and keeps them open until it is told otherwise.
class AssetBundleLoader final : public AbstractAssetLoader {
    REFLECTED(AssetBundleLoader, AbstractAssetLoader);

public:
    /// From `bundlePath` if that is a file, else from among the shipped bundles. Empty when it is ignored or fails.
    Shared<AssetBundle> OpenBundle(const std::string& bundleName, const std::filesystem::path& bundlePath);

    Ref<AssetFileTable> LoadFileTable(const std::string& bundlePathOrName) override;
    Ref<Object> Load(const Shared<Entry>& entry, const TypeInfo& type) override;
    Shared<AsyncAssetLoadRequest> LoadAsync(const Shared<Entry>& entry, const TypeInfo& type) override;
    void LoadScene(const Shared<Entry>& entry, ELoadMode mode) override;
    Shared<AsyncAssetLoadRequest> LoadSceneAsync(const Shared<Entry>& entry, ELoadMode mode) override;
    bool UnloadBundle(const std::string& bundleName) override;
    void UnloadAll(std::span<const std::string> bundlesToKeep) override;
    void IgnoreBundle(const std::string& bundleName) override { _IgnoredBundles.insert(bundleName); }
    bool IsBundleOpen(const std::string& bundleName) const override;

private:
    void WhenDestroyed() override { UnloadAll({}); }

    Shared<AssetBundle> RequireBundle(const Entry& entry);
    Shared<AssetBundle> OpenBundleInternal(const std::string& bundleName, const std::filesystem::path& bundlePath);
    void OpenDependencies(const std::string& bundleName, const std::filesystem::path& folder);

    std::set<std::string> _IgnoredBundles;
    /// A bundle that failed to open is recorded as empty, and not tried again until it is unloaded.
    OrderedMap<std::string, Shared<AssetBundle>> _OpenBundles;
    /// The bundles met during one `OpenBundle`, so that a cycle of dependencies ends.
    std::set<std::string> _CyclicCheck;
};

} // namespace Vantreel
