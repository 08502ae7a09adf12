#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class Material;
class Texture;

/// One corner of a UI triangle.
struct UIVertex {
    /// Screen pixels from the bottom left corner.
    Vector2 Position;
    Vector2 Uv;
    /// Multiplies the texture; alpha is not premultiplied.
    Color Tint;
};

/// A run of triangles that share a texture and a clip rectangle.
struct UIDrawCommand {
    /// Empty for plain colour and for glyphs.
    Ref<Texture> Image;
    /// Empty for the standard alpha blend. The material's "_Color" is already in the vertices.
    Ref<Material> CustomMaterial;
    /// The triangles take their alpha from `GlyphAtlas::Instance()`.
    bool UsesGlyphAtlas = false;
    /// Screen pixels from the bottom left corner.
    Rect Clip;
    /// Of the canvas, for sorting the command among the camera's renderers.
    int SortingLayer = 0;
    int SortingOrder = 0;
    float PlaneDistance = 0;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// The UI as flat triangles, back to front, to be drawn without depth test or culling. A list that is kept from frame
/// to frame stops allocating.
struct UIDrawList {
    std::vector<UIVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<UIDrawCommand> Commands;

    /// Replaces the contents with the canvases that `camera` shows. Upload the glyph atlas after this call.
    void BuildFor(const Camera& camera);
    /// The same for the canvases that lie over all cameras.
    void BuildOverlay();
};

} // namespace Engine
