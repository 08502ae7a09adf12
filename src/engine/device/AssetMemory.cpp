/*
 * Estimates an asset's bulk data by finding out its class at run time: textures count by their
 * pixel area, meshes by the arrays of their geometry.
 */
#include "engine/device/AssetMemory.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"

namespace Engine {
namespace {

template <class T>
std::int64_t SizeOf(const std::vector<T>& elements) {
    // Counts the elements in use, not the capacity that the vector has reserved.
    return static_cast<std::int64_t>(elements.size() * sizeof(T));
}

std::int64_t SizeOf(const Geometry& shape) {
    std::int64_t size = SizeOf(shape.Vertices) + SizeOf(shape.Normals) + SizeOf(shape.Colors) + SizeOf(shape.Uvs);
    for (const std::vector<int>& indices : shape.SubMeshes) {
        size += SizeOf(indices);
    }
    return size;
}

} // namespace

std::int64_t RuntimeMemorySize(const DataAsset& asset) {
    if (const auto* texture = dynamic_cast<const Texture*>(&asset)) {
        // The 64-bit factor stands first, so that both multiplications are done in 64 bits.
        return std::int64_t{sizeof(Color32)} * texture->Width() * texture->Height();
    }
    const auto* mesh = dynamic_cast<const Mesh*>(&asset);
    return mesh != nullptr ? SizeOf(mesh->Shape()) : 0;
}

} // namespace Engine
