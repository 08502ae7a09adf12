#pragma once

#include "engine/math/Rect.h"
#include "engine/rendering/Texture.h"

namespace Engine {

/// A picture for the interface or for a sprite renderer: authored figures, or a part of a texture.
class Sprite final : public DataAsset {
    REFLECTED(Sprite, DataAsset);

public:
    /// The margins that keep their size when the sprite is sliced: left, bottom, right, top, in the units of `Size`.
    Vector4 Border;
    /// The point that lies on the object's origin, from (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot{0.5f, 0.5f};
    /// How many units of `Size` make a metre.
    float PixelsPerUnit = 100;

    /// `area` is in pixels from the texture's bottom left corner.
    static Ref<Sprite> Create(Ref<Texture> texture, Rect area, Vector2 pivot = {0.5f, 0.5f});

    Ref<Texture> GetTexture() const;
    /// Its natural size. Figures are painted finer than that, so this is not the size of `TextureRect`.
    Vector2 Size() const;
    /// Where it lies in its texture: in pixels, and in texture coordinates.
    Rect TextureRect() const;
    Rect UvRect() const;

private:
    void SetSlice(float margin) { Border = {margin, margin, margin, margin}; }
    void WhenDestroyed() override;

    Vector2 _Size{64, 64};
    /// Painted pixels to a unit of size.
    float _Detail = 2;
    std::vector<Figure> _Figures;
    /// Shown in place of the figures.
    Ref<Texture> _Texture;
    std::optional<Rect> _Area;
    mutable Ref<Texture> _Painted;
};

} // namespace Engine
