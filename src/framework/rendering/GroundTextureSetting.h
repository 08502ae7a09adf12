#pragma once

#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The variations of one type of ground or mask.
struct GroundTextureCollection {
    REFLECTED_VALUE(GroundTextureCollection);

    std::string Name;
    std::vector<Ref<Texture>> Textures;

    /// Where its tiles start in the atlas.
    Vector2 UVOffset;
};

/// The textures that a level's ground is painted with, and their layout in an atlas.
class GroundTextureSetting final : public DataAsset {
    REFLECTED(GroundTextureSetting, DataAsset);

public:
    static constexpr int NeverGenerated = -1;

    /// Cells name these by index.
    std::vector<GroundTextureCollection> GroundTextureCollections;
    std::vector<GroundTextureCollection> MaskTextureCollections;

    Ref<Engine::Material> Material;
    Ref<Texture> GroundTextureAtlas;

    /// What the atlas was made from.
    std::vector<std::string> UsedTexturePixelHashes;
    int GeneratedWithUVHash = NeverGenerated;

    /// The scale, inset and wrap of the ground tiles, and of the mask tiles.
    Vector2 UVFactor;
    Vector2 UVInset;
    float WrapValue = 1.0f;
    Vector2 MaskUVFactor;
    Vector2 MaskUVInset;
    float MaskWrapValue = 1.0f;

    bool Contains(Ref<Texture> texture) const;

    /// Changes with the layout of the atlas. It is stored with ground data, so its arithmetic is fixed.
    int GetUvHash() const;
};

} // namespace Vantreel
