#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/content/AssetFileTable.h"
#include "framework/content/AsyncAssetLoadRequest.h"

namespace Vantreel {

/// Turns entries of the file table into assets and scenes for the content manager. It counts nothing itself.
/// For a malformed entry the loads give nothing.
class AbstractAssetLoader : public SceneBehaviour {
    REFLECTED(AbstractAssetLoader, SceneBehaviour);

public:
    using Entry = AssetFileTable::Entry;

    /// The content manager's table; set before the first load.
    Ref<AssetFileTable> GlobalFileTable;

    /// A new table, which the caller owns, out of the bundle at that path or of that name. Throws when there is none.
    virtual Ref<AssetFileTable> LoadFileTable(const std::string& bundlePathOrName) = 0;

    /// Both throw when the entry's bundle cannot be opened.
    virtual Ref<Object> Load(const Shared<Entry>& entry, const TypeInfo& type) = 0;
    virtual Shared<AsyncAssetLoadRequest> LoadAsync(const Shared<Entry>& entry, const TypeInfo& type) = 0;

    virtual void LoadScene(const Shared<Entry>& entry, ELoadMode mode) = 0;
    virtual Shared<AsyncAssetLoadRequest> LoadSceneAsync(const Shared<Entry>& entry, ELoadMode mode) = 0;

    /// Closes a bundle, but not those it needs, and destroys its assets. False when it was not open.
    virtual bool UnloadBundle(const std::string& bundleName) = 0;
    bool Unload(const Entry& entry) { return UnloadBundle(entry.BundleName); }
    virtual void UnloadAll(std::span<const std::string> bundlesToKeep) = 0;

    /// From now on this loader does not open that bundle.
    virtual void IgnoreBundle(const std::string& bundleName) = 0;
    virtual bool IsBundleOpen(const std::string& bundleName) const = 0;
};

} // namespace Vantreel
