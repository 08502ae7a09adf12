/*
 * Describes the ground texture setting to reflection, searches its collections for a texture, and
 * folds the atlas layout into one number by which stored ground data can be compared with it.
 */
#include "framework/rendering/GroundTextureSetting.h"

#include <bit>

namespace Vantreel {
namespace {

constexpr std::uint32_t HashSeed = 17;
constexpr std::uint32_t HashFactor = 23;

// Works on the raw bits of the floats in unsigned arithmetic, where overflow wraps. The shift
// keeps a vector with equal components from cancelling to zero under the exclusive or.
std::uint32_t Mix(std::uint32_t hash, Vector2 vector) {
    return hash * HashFactor + (std::bit_cast<std::uint32_t>(vector.x) ^ (std::bit_cast<std::uint32_t>(vector.y) << 2));
}

} // namespace

REFLECT(GroundTextureCollection, type) {
    type.FIELD(Name).FIELD(Textures).FIELD(UVOffset);
}

REFLECT(GroundTextureSetting, type) {
    type.FIELD(GroundTextureCollections).FIELD(MaskTextureCollections).FIELD(Material).FIELD(GroundTextureAtlas);
    type.FIELD(UsedTexturePixelHashes).FIELD(GeneratedWithUVHash);
    type.FIELD(UVFactor).FIELD(UVInset).FIELD(WrapValue).FIELD(MaskUVFactor).FIELD(MaskUVInset).FIELD(MaskWrapValue);
}

bool GroundTextureSetting::Contains(Ref<Texture> texture) const {
    const auto hasTexture = [&](const GroundTextureCollection& collection) {
        return std::ranges::find(collection.Textures, texture) != collection.Textures.end();
    };
    return std::ranges::any_of(GroundTextureCollections, hasTexture) ||
           std::ranges::any_of(MaskTextureCollections, hasTexture);
}

int GroundTextureSetting::GetUvHash() const {
    std::uint32_t hash = HashSeed;
    for (const Vector2 vector : {UVFactor, UVInset, MaskUVFactor, MaskUVInset}) {
        hash = Mix(hash, vector);
    }
    // The order counts: swapping two collections with different offsets changes the hash. Names,
    // textures and wrap values do not enter it.
    for (const auto* collections : {&GroundTextureCollections, &MaskTextureCollections}) {
        for (const GroundTextureCollection& collection : *collections) {
            hash = Mix(hash, collection.UVOffset);
        }
    }
    return static_cast<int>(hash);
}

} // namespace Vantreel
