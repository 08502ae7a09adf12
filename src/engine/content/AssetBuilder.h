#pragma once

#include "engine/content/ContentReader.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// How an asset that is being built reaches other assets.
class IAssetLinks {
public:
    /// The asset's objects, whose fields may not have been read yet.
    virtual Ref<Object> Link(const std::string& assetPath) = 0;
    virtual std::string GuidOf(const std::string& assetPath) = 0;

protected:
    ~IAssetLinks() = default;
};

/// Turns one expanded description into objects. It works in three stages, so that assets can refer to each other.
/// The first two throw `FormatError` with the place of the mistake.
class AssetBuilder final : private ContentReader {
public:
    /// The packer builds assets only to check them, and runs none of their hooks.
    enum class EPurpose { Check, Use };

    AssetBuilder(std::string assetPath, Json description, EPurpose purpose);
    AssetBuilder(const AssetBuilder&) = delete;
    AssetBuilder& operator=(const AssetBuilder&) = delete;

    void CreateObjects();
    void FillFields(IAssetLinks& links);
    void RunHooks();

    /// After `FillFields`, for the packer: the description with what its packed assets make of theirs in place of
    /// them, or nothing when it has none. Throws `FormatError`.
    std::optional<Json> PackedDescription() const;

    /// Destroys what has been built.
    void Discard();

    /// After `FillFields`: the texts given to fields that tell assets apart.
    using ContentReader::UniqueTexts;

    /// The data asset, or a template; of a scene, a template that has the scene's roots as its children.
    Ref<Object> Root() const { return _Root; }
    const std::vector<Ref<DataAsset>>& Embedded() const { return _Embedded; }

private:
    /// One scene object of the description.
    struct Node {
        const Json* Description = nullptr;
        const Node* Parent = nullptr;
        std::string Place;
        Ref<SceneObject> Object;
        /// By key in the description.
        std::vector<std::pair<std::string, Ref<Component>>> Components;
    };

    std::string GuidOf(const std::string& assetPath) override { return _Links->GuidOf(assetPath); }
    Ref<SceneObject> CurrentObject() const override { return _Current ? _Current->Object : nullptr; }
    Ref<Object> Resolve(const ValueType& reference, const Json& json) override;

    void WithPlace(const std::function<void()>& stage);
    void CreateNode(const Json& description, Ref<SceneObject> object, const Node* parent, std::string place);
    void CreateComponent(Node& node, const std::string& key);
    void ReadProperty(SceneObject& object, std::string_view name, const Json& json);
    void ReadAssetFields(DataAsset& asset, Json description);
    Ref<DataAsset> Embed(const ValueType& reference, const Json& description);
    const Node& FindNode(std::string_view path) const;
    Ref<Object> ResolveObjectPath(std::string_view text) const;
    bool IsSceneRoot(const Node& node) const;

    std::string _AssetPath;
    Json _Description;
    Ref<Object> _Root;
    /// Parents before children.
    std::deque<Node> _Nodes;
    /// Inner ones first.
    std::vector<Ref<DataAsset>> _Embedded;
    /// When checking: the embedded assets that packing completes, with the descriptions that they were built from.
    std::vector<std::pair<Ref<DataAsset>, Json>> _Packed;
    EPurpose _Purpose;
    IAssetLinks* _Links = nullptr;
    const Node* _Current = nullptr;
};

} // namespace Engine
