#pragma once

#include <span>
#include <vector>

#include "engine/rendering/Drawing.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

ENUM(ETextureFilter, Point, Bilinear);
ENUM(ETextureWrap, Clamp, Repeat);

/// A picture that can be put on a surface. Its coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public DataAsset {
    REFLECTED(Texture, DataAsset);

public:
    ETextureFilter Filter = ETextureFilter::Bilinear;
    ETextureWrap Wrap = ETextureWrap::Clamp;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
};

/// A texture of 32-bit pixels, written by code or painted from authored figures when they are first needed.
class Texture2D final : public Texture {
    REFLECTED(Texture2D, Texture);

public:
    /// Every pixel starts clear.
    static Ref<Texture2D> Create(int width, int height);
    /// A picture of `size` units with `detail` pixels to a unit.
    static Ref<Texture2D> Paint(Vector2 size, std::vector<Figure> figures, float detail = 1);

    /// Shared by all; not to be changed.
    static Ref<Texture2D> PlainWhite();
    static Ref<Texture2D> PlainBlack();

    int Width() const override;
    int Height() const override;

    /// In rows from the bottom up.
    std::span<const Color32> Pixels() const;
    Color32 GetPixel(int x, int y) const;
    /// Takes exactly one colour for each pixel.
    void SetPixels(std::span<const Color32> pixels);
    void SetPixel(int x, int y, Color32 color);
    /// Makes what was set show on the screen.
    void Apply() { ++_Revision; }
    int Revision() const { return _Revision; }

private:
    std::size_t IndexOf(int x, int y) const;

    Vector2 _Size{64, 64};
    float _Detail = 1;
    std::vector<Figure> _Figures;
    mutable std::vector<Color32> _Pixels;
    int _Revision = 0;
};

ENUM(ERenderTextureFormat, ARGB32, R8);

class Camera;
class Renderer;

/// What a camera drew into a render texture the last time, kept with or without a display.
struct RenderRecord {
    Ref<Camera> RenderedBy;
    /// -1 before the first drawing.
    int Frame = -1;
    /// The renderers that lay in the camera's layers and view, in the order they were shown.
    std::vector<Ref<Renderer>> Renderers;
};

/// A texture that cameras and blits draw into. Its pixels exist only on a host's graphics device.
class RenderTexture final : public Texture {
    REFLECTED(RenderTexture, Texture);

public:
    /// Sizes below one pixel count as one.
    static Ref<RenderTexture> Create(int width, int height, int depthBits = 0,
                                     ERenderTextureFormat format = ERenderTextureFormat::ARGB32);
    /// The same from a pool, with whatever it last held. One that lies unused in the pool for a while is destroyed.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           ERenderTextureFormat format = ERenderTextureFormat::ARGB32);
    /// A missing or already returned texture is ignored.
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    int Width() const override { return _Width; }
    int Height() const override { return _Height; }
    int DepthBits() const { return _DepthBits; }
    ERenderTextureFormat Format() const { return _Format; }

    /// Something has been drawn into it since it was made or released, with or without a device.
    bool IsCreated() const { return _IsCreated; }
    void MarkCreated() { _IsCreated = true; }
    /// Gives up the pixels; the next drawing makes new ones.
    void Release() { _IsCreated = false; }
    /// The pixels are about to be drawn anew; forgets what was drawn.
    void DiscardContents() { _LastRender = {}; }

    const RenderRecord& LastRender() const { return _LastRender; }
    /// For the render loop.
    RenderRecord& LastRender() { return _LastRender; }
    /// The renderer or one of its ancestors was drawn into the texture the last time.
    bool Shows(const SceneObject& object) const;

private:
    int _Width = 256;
    int _Height = 256;
    int _DepthBits = 0;
    ERenderTextureFormat _Format = ERenderTextureFormat::ARGB32;
    bool _IsCreated = false;
    RenderRecord _LastRender;
};

} // namespace Engine
