#pragma once

#include "framework/content/AbstractAssetLoader.h"

namespace Vantreel {

/// The state behind `ContentManager`: the file table with its counts, the loaders, and the latest request per asset.
class ContentManagerInternal final : public SceneBehaviour {
    REFLECTED(ContentManagerInternal, SceneBehaviour);

public:
    using Entry = AssetFileTable::Entry;
    using Request = Shared<AsyncAssetLoadRequest>;

    /// Made on first use, on an object that is kept across scene loads.
    static ContentManagerInternal& Instance();
    static bool HasInstance();

    AssetFileTable& FileTable() const { return *_FileTable; }
    bool IsBusy() const { return !_Busy.empty(); }
    /// The request stored under an asset's path, if its asset still exists.
    Request TryGetLoadRequest(const std::string& key) const;
    std::string WeakToSceneName(const WeakAssetReference& reference) const;

    Ref<Object> Load(std::string_view assetPath, const TypeInfo& type);
    Request LoadAsync(std::string_view assetPath, const TypeInfo& type);
    Request LoadAsync(const WeakAssetReference& reference, const TypeInfo& type);
    /// No entry is ignored.
    void Unload(const Shared<Entry>& entry);

    void LoadScene(std::string_view sceneName, ELoadMode mode);
    Request LoadSceneAsync(std::string_view sceneName, ELoadMode mode);
    void UnloadAll(const std::vector<std::string>& bundlesToKeep);
    Routine CleanUpUnusedAssets(std::vector<std::string> bundlesToKeep);
    void SubstitudeBundle(const std::filesystem::path& bundlePath);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void AddLoader(Ref<AbstractAssetLoader> loader);
    void WarnNotInTable(std::string_view asset, const TypeInfo& type) const;
    /// Stores and counts a request that a loader has started, if it has.
    Request Track(const std::string& key, Request request, Entry& entry);
    /// Empty when the key is no asset's path.
    Shared<Entry> EntryOfKey(const std::string& key) const;

    std::vector<Ref<AbstractAssetLoader>> _Loaders;
    Ref<AssetFileTable> _FileTable;
    /// By asset path; of a scene, by the name that the caller gave.
    std::map<std::string, Request> _Loaded;
    std::vector<Request> _Busy;
    Request _NullPathRequest = MakeShared<AsyncAssetLoadRequest>("<No AssetPath specified>", Ref<Object>());
};

} // namespace Vantreel
