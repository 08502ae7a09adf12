#pragma once

#include "engine/content/AsyncOperation.h"
#include "engine/content/BundleFile.h"

#include <filesystem>

namespace Engine {

/// What closing a bundle does to the assets that were loaded from it.
enum class ELoadedAssets { Keep, Destroy };

/// An open bundle file. It builds each asset when that is first wanted, and owns it from then on.
/// An asset that holds one of another bundle finds it there if that bundle is open.
class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
public:
    /// Empty, after an error in the log, when the file is missing or corrupt. Opening an open file gives the same
    /// bundle, so that an asset has one identity, and takes one more `Close`.
    static Shared<AssetBundle> Open(const std::filesystem::path& file);

    /// In the order of opening.
    static const std::vector<Shared<AssetBundle>>& AllOpen();

    AssetBundle(std::filesystem::path file, BundleFile contents);

    const std::filesystem::path& File() const { return _File; }
    /// Sorted.
    std::vector<std::string> AssetPaths() const;
    bool Contains(std::string_view assetPath) const { return _Contents.Descriptions.contains(assetPath); }

    /// Empty when the bundle has no such asset, or `AssetAs` cannot make a `type` of it.
    Ref<Object> LoadAsset(const std::string& assetPath, const TypeInfo& type);
    Shared<AsyncOperation> LoadAssetAsync(std::string assetPath, const TypeInfo& type);

    /// A new template whose children are the roots of that scene; empty, after an error in the log, on failure.
    Ref<SceneObject> BuildScene(const std::string& assetPath);

    void Close(ELoadedAssets loadedAssets);

private:
    class Loading;

    /// The open bundle that has the asset: this one if it does. Null when none has.
    AssetBundle* FindHolder(std::string_view assetPath);

    std::filesystem::path _File;
    BundleFile _Contents;
    std::map<std::string, Ref<Object>> _Loaded;
    /// The loaded assets and those embedded in them.
    std::vector<Ref<Object>> _Owned;
    int _Openers = 1;
};

/// `asset` itself if it is a `type`; else a sprite's texture, a template's component or a component's template.
Ref<Object> AssetAs(Ref<Object> asset, const TypeInfo& type);

} // namespace Engine
