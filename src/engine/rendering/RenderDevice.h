#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {

class Camera;
class Light;
class Material;
class RenderTexture;
class Texture;
struct Geometry;
struct ImmediateBatch;

/// Among things that blend, a higher layer, then a higher order, is drawn later.
struct SortingKey {
    int Layer = 0;
    int Order = 0;

    friend constexpr auto operator<=>(SortingKey, SortingKey) = default;
};

/// One sub-mesh to be drawn with one material. Its pointers are good for the call that receives it.
struct DrawItem {
    const Geometry* Shape = nullptr;
    /// Differs whenever the geometry does, so that a device can keep its copy; 0 for geometry made for this frame.
    std::uint64_t Revision = 0;
    int SubMesh = 0;
    Matrix4x4 Placement = Matrix4x4::Identity;
    const Material* Surface = nullptr;
    /// Replaces the material's main texture.
    const Texture* Image = nullptr;
    Color Tint = Color::White;
    /// False for what lies outside the view but may throw a shadow into it.
    bool IsInView = true;
    bool CastsShadows = false;
    bool ReceivesShadows = false;
    SortingKey Sorting;
    /// Along the camera's view, in metres.
    float Distance = 0;
    /// The renderer's instance id, which settles the order of items at the same distance.
    int Owner = 0;
};

/// Turns the rendering state into pixels. A host with a display installs one; without it nothing is drawn, and all
/// else happens as usual. A null target is the screen.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Draws `items`, which come in drawing order with the opaque ones first, and the camera's canvases.
    virtual void DrawCamera(const Camera& camera, std::span<const DrawItem> items, const Light* sun) = 0;
    /// Draws the canvases that lie over all cameras.
    virtual void DrawOverlayCanvases() = 0;
    virtual void DrawBatch(const ImmediateBatch& batch, const RenderTexture* target) = 0;
    /// Stretches `source` over `target`, through `material` if there is one.
    virtual void Blit(const Texture* source, const RenderTexture* target, const Material* material) = 0;
};

} // namespace Engine
