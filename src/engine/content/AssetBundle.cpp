/*
 * Keeps the list of open bundles and builds their assets on demand. `LoadAsset` and `BuildScene`
 * start a `Loading`, which creates an `AssetBuilder` for the asset and, through `Link`, more of
 * them for the assets it refers to, even in other open bundles. Hooks wait until the outermost
 * build has returned, so they do not meet half-filled assets. `_Loaded` gives each asset one
 * identity, and `_Owned` holds what `Close` may destroy.
 */
#include "engine/content/AssetBundle.h"

#include "engine/content/AssetBuilder.h"
#include "engine/content/AssetPath.h"
#include "engine/content/Resources.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/storage/File.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

struct OpenBundles {
    std::vector<Shared<AssetBundle>> List;
};

} // namespace

/// One load: builds an asset and all that it holds, and runs their hooks when every field of them all is filled.
class AssetBundle::Loading final : private IAssetLinks {
public:
    static Ref<Object> Run(AssetBundle& bundle, const std::string& assetPath) {
        Loading loading;
        const Ref<Object> asset = loading.Build(bundle, assetPath);
        // Runs even when the requested asset failed, because assets it refers to may have been
        // filled and recorded in their bundles.
        for (const auto& builder : loading._Filled) {
            builder->RunHooks();
        }
        return asset;
    }

private:
    Ref<Object> Build(AssetBundle& bundle, const std::string& assetPath) {
        // An asset still being filled is found here as well, which ends cycles: if A holds B and B
        // holds A, B gets the unfinished A, and `_Filled` becomes B, A.
        if (const Ref<Object> loaded = bundle._Loaded[assetPath]) {
            return loaded;
        }

        // `Link` and `GuidOf` work from the bundle of the asset being read. A nested build may be
        // in another bundle, so the outer one is put back afterwards.
        AssetBundle* const outerBundle = std::exchange(_Bundle, &bundle);
        Ref<Object> asset;
        try {
            asset = BuildAnew(assetPath);
        } catch (const FormatError& error) {
            // The error stops here, so an asset that fails to load reaches its holder as an empty
            // reference and not as an exception.
            Log::Error(Format("Could not load \"{0}\" from {1}: {2}", assetPath, bundle._File, error.what()));
        }
        _Bundle = outerBundle;
        return asset;
    }

    Ref<Object> BuildAnew(const std::string& assetPath) {
        auto builder = std::make_unique<AssetBuilder>(
            assetPath, Json::FromBinary(_Bundle->_Contents.Descriptions.at(assetPath)), AssetBuilder::EPurpose::Use);
        try {
            builder->CreateObjects();
            // Recorded before `FillFields`, so that assets referring back find it. A scene is not
            // recorded, so each `BuildScene` makes a new one that the bundle does not own.
            if (!AssetPath::IsScene(assetPath)) {
                _Bundle->_Loaded[assetPath] = _Bundle->_Owned.emplace_back(builder->Root());
            }
            builder->FillFields(*this);
        } catch (const FormatError&) {
            builder->Discard();
            throw;
        }
        // This applies to scenes too: the bundle owns the assets embedded in them.
        _Bundle->_Owned.insert(_Bundle->_Owned.end(), builder->Embedded().begin(), builder->Embedded().end());
        return _Filled.emplace_back(std::move(builder))->Root();
    }

    Ref<Object> Link(const std::string& assetPath) override {
        AssetBundle* const holder = _Bundle->FindHolder(assetPath);
        if (!holder) {
            Log::Error(Format("{0} needs \"{1}\", which is in no open bundle", _Bundle->_File, assetPath));
            return nullptr;
        }
        return Build(*holder, assetPath);
    }

    std::string GuidOf(const std::string& assetPath) override { return _Bundle->_Contents.Guids.at(assetPath); }

    /// Of the asset whose fields are being read.
    AssetBundle* _Bundle = nullptr;
    /// What an asset holds comes before it.
    std::vector<std::unique_ptr<AssetBuilder>> _Filled;
};

Shared<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    auto& open = Immortal<OpenBundles>().List;
    try {
        // Makes different spellings of one path, such as through "..", compare equal to the stored
        // `_File`.
        const std::filesystem::path identity = std::filesystem::weakly_canonical(file);
        for (const Shared<AssetBundle>& bundle : open) {
            if (bundle->_File == identity) {
                ++bundle->_Openers;
                return bundle;
            }
        }
        return open.emplace_back(MakeShared<AssetBundle>(identity, BundleFile::FromBytes(File::ReadAll(file))));
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Could not open the bundle {0}: {1}", file, error.what()));
        return nullptr;
    }
}

const std::vector<Shared<AssetBundle>>& AssetBundle::AllOpen() {
    return Immortal<OpenBundles>().List;
}

AssetBundle::AssetBundle(std::filesystem::path file, BundleFile contents)
    : _File(std::move(file)), _Contents(std::move(contents)) {}

std::vector<std::string> AssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, description] : _Contents.Descriptions) {
        paths.push_back(path);
    }
    return paths;
}

Ref<Object> AssetBundle::LoadAsset(const std::string& assetPath, const TypeInfo& type) {
    // Scenes are refused here because they are not shared assets; `BuildScene` makes them.
    if (!Contains(assetPath) || AssetPath::IsScene(assetPath)) {
        return nullptr;
    }
    return AssetAs(Loading::Run(*this, assetPath), type);
}

Shared<AsyncOperation> AssetBundle::LoadAssetAsync(std::string assetPath, const TypeInfo& type) {
    // The captured pointer keeps the bundle alive until the operation is done. If `Close` empties
    // it first, `LoadAsset` finds nothing and returns null. `type` is held by reference and must
    // outlive the operation.
    return AsyncOperation::Start(
        [bundle = SharedFrom(this), path = std::move(assetPath), &type] { return bundle->LoadAsset(path, type); });
}

Ref<SceneObject> AssetBundle::BuildScene(const std::string& assetPath) {
    if (!Contains(assetPath) || !AssetPath::IsScene(assetPath)) {
        throw ArgumentError(Format("{0} has no scene \"{1}\"", _File, assetPath));
    }
    return Loading::Run(*this, assetPath).As<SceneObject>();
}

void AssetBundle::Close(ELoadedAssets loadedAssets) {
    // Only the last opener's call goes on: after two calls of `Open`, the first `Close` lowers the
    // count to 1 and returns, and the second reaches 0. Further calls return at once.
    if (_Openers == 0 || --_Openers > 0) {
        return;
    }
    // The list may hold the last other reference, so without `self` the erase could destroy the
    // bundle in the middle of this method.
    const Shared<AssetBundle> self = SharedFrom(this);
    std::erase(Immortal<OpenBundles>().List, self);
    _Contents = {};
    _Loaded.clear();

    // Moved out first, so the bundle no longer lists the assets while they are destroyed. With
    // `Keep` only its references to them go.
    const std::vector<Ref<Object>> owned = std::exchange(_Owned, {});
    if (loadedAssets == ELoadedAssets::Destroy) {
        std::ranges::for_each(owned, DestroyImmediate);
    }
}

AssetBundle* AssetBundle::FindHolder(std::string_view assetPath) {
    if (Contains(assetPath)) {
        return this;
    }
    if (assetPath.starts_with(AssetPath::ResourcesFolder)) {
        // This opens the built-in bundle if nothing has needed it yet.
        Resources::Bundle();
    }
    // When several other bundles have the asset, the one opened first wins.
    const auto found = std::ranges::find_if(AllOpen(), [&](const auto& bundle) { return bundle->Contains(assetPath); });
    return found != AllOpen().end() ? found->Get() : nullptr;
}

Ref<Object> AssetAs(Ref<Object> asset, const TypeInfo& type) {
    if (!asset || asset->GetType().IsA(type)) {
        return asset;
    }
    // A sprite gives up its texture only when a texture is wanted; otherwise the later cases
    // apply.
    if (const Ref<Sprite> sprite = asset.As<Sprite>(); sprite && type.IsA(Texture::StaticType())) {
        return AssetAs(sprite->GetTexture(), type);
    }
    if (const Ref<Component> component = asset.As<Component>()) {
        // Goes through the component's object, so asking a component for another type also finds
        // one that sits beside it.
        return AssetAs(component->GetSceneObject(), type);
    }
    const Ref<SceneObject> root = asset.As<SceneObject>();
    // Looks on the root object alone, not its children, and counts inactive components. Anything
    // else that does not fit gives null.
    return root ? FindComponent(*root, type, ESearch::Self, EInactive::Include) : nullptr;
}

} // namespace Engine
