#pragma once

#include "framework/content/AssetFileTable.h"
#include "framework/content/AsyncAssetLoadRequest.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// The one door through which assets and scenes are loaded, copied and released. Every load counts one reference to
/// the asset and its bundle, and the release of a bundle's last reference closes it and destroys its assets.
///
/// Asking for a template as one of its components, or for a sprite as a texture, gives that.
class ContentManager {
public:
    ContentManager() = delete;

    /// Empty for an empty path or reference and for an unknown GUID; after a warning, for an unknown path or an asset
    /// that cannot be loaded. An asset that is loaded already is given whatever its class. Throws when the bundle
    /// cannot be opened.
    static Ref<Object> Load(std::string_view assetPath, const TypeInfo& type);
    /// With a suffix, loads the asset beside the referenced one whose name goes on with that.
    static Ref<Object> Load(const WeakAssetReference& reference, const TypeInfo& type, std::string_view suffix = {});

    template <class T>
    static Ref<T> Load(std::string_view assetPath) {
        return Load(assetPath, T::StaticType()).template As<T>();
    }

    template <class T>
    static Ref<T> Load(const Shared<AssetFileTable::Entry>& entry) {
        return entry ? Load<T>(entry->AssetPath) : nullptr;
    }

    template <class T>
    static Ref<T> Load(const WeakAssetReference& reference, std::string_view suffix = {}) {
        return Load(reference, T::StaticType(), suffix).template As<T>();
    }

    /// Empty, after a warning, for an unknown path or GUID. An empty one gives a request that never completes.
    static Shared<AsyncAssetLoadRequest> LoadAsync(std::string_view assetPath, const TypeInfo& type);
    static Shared<AsyncAssetLoadRequest> LoadAsync(const WeakAssetReference& reference, const TypeInfo& type);

    template <class T, class PathOrReference>
    static Shared<AsyncAssetLoadRequest> LoadAsync(const PathOrReference& asset) {
        return LoadAsync(asset, T::StaticType());
    }

    /// A copy counts no reference of its own. Empty when there is nothing to copy.
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& master) {
        return Copy(master).template As<T>();
    }

    template <class T>
    static Ref<T> Instantiate(std::string_view assetPath) {
        return Instantiate(Load<T>(assetPath));
    }

    template <class T>
    static Ref<T> Instantiate(const WeakAssetReference& reference, std::string_view suffix = {}) {
        return Instantiate(Load<T>(reference, suffix));
    }

    /// At the end of the frame.
    static void Destroy(Ref<Object> object);

    /// Releases one load. None of these creates the manager.
    static void Unload(std::string_view assetPath);
    static void Unload(const WeakAssetReference& reference);
    static void Unload(const Shared<AsyncAssetLoadRequest>& request);

    static bool Exists(std::string_view assetPath);
    static bool Exists(std::string_view assetPath, std::string_view suffix);
    static bool Exists(const WeakAssetReference& reference, std::string_view suffix = {});
    static std::string ToPath(std::string_view guid);
    static std::string ToPath(const WeakAssetReference& reference);
    static std::string ToGuid(std::string_view assetPath);
    static std::string ToGuid(const WeakAssetReference& reference);
    static Shared<AssetFileTable::Entry> ToEntry(const WeakAssetReference& reference);
    /// Empty when the GUID is unknown.
    static std::string GetAssetNameWithoutExtension(const WeakAssetReference& reference);
    /// See `AssetFileTable::FindAssets`.
    static AssetFileTable::EntryList FindAssets(std::string_view directory, std::string_view fileNameWithoutExtension,
                                                std::string_view fileExtension, ESearchOption searchOption);

    static void LoadScene(std::string_view sceneName);
    static void LoadScene(const WeakAssetReference& scene);
    static void LoadSceneAdditive(std::string_view sceneName);
    static void LoadSceneAdditive(const WeakAssetReference& scene);
    /// Empty, after a line in the log, for an unknown scene.
    static Shared<AsyncAssetLoadRequest> LoadSceneAsync(std::string_view sceneName);
    static Shared<AsyncAssetLoadRequest> LoadSceneAsync(const WeakAssetReference& scene);
    static Shared<AsyncAssetLoadRequest> LoadSceneAdditiveAsync(std::string_view sceneName);
    static Shared<AsyncAssetLoadRequest> LoadSceneAdditiveAsync(const WeakAssetReference& scene);

    /// Closes every bundle but those named, whatever its count. Does not create the manager.
    static void UnloadAll(const std::vector<std::string>& bundlesToKeep = {});
    /// Forgets the assets of other bundles that no longer exist. The work goes on across a change of scene.
    static Routine CleanUpUnusedAssets(std::vector<std::string> bundlesToKeep);
    /// From now on serves the bundle of the file's name from that file, whose own table lies beside it.
    static void SubstitudeBundle(const std::filesystem::path& bundlePath);

    /// An asynchronous load is in flight.
    static bool IsBusy();
    static bool DebugEnabled() { return _DebugEnabled; }
    static void SetDebugEnabled(bool enabled);
    /// Has no effect: loads are never timed.
    static void EnableLoadingWarnings(float /*delaySeconds*/) {}

    /// Destroys the manager, and so closes every bundle, at the end of the frame.
    static void OnApplicationRestart();

private:
    static Ref<Object> Copy(Ref<Object> master);

    static inline bool _DebugEnabled = false;
};

} // namespace Vantreel
