#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Margins.h"

namespace Engine {

class Sprite;
class Texture;

/// `Sliced` keeps the sprite's border from stretching; so does `Filled`, unless it is radial.
ENUM(EImageType, Simple, Sliced, Filled);
/// From the left, from the bottom, or clockwise from twelve o'clock.
ENUM(EFillMethod, Horizontal, Vertical, Radial);

/// Shows a sprite, or without one a rectangle of its colour.
class Image : public Graphic {
    REFLECTED(Image, Graphic);

public:
    EImageType ImageType = EImageType::Simple;
    EFillMethod FillMethod = EFillMethod::Horizontal;
    /// Fills from the other end, or counter-clockwise.
    bool FillReversed = false;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool PreserveAspect = false;
    /// Multiplies the width of a sliced border.
    float BorderScale = 1;

    Ref<Sprite> GetSprite() const { return _Sprite; }
    void SetSprite(Ref<Sprite> sprite) { SetLayoutValue(_Sprite, sprite); }

    /// Clamped to 0..1.
    float FillAmount() const { return _FillAmount; }
    void SetFillAmount(float amount);

    void Paint(UIPainter& painter) override;
    float PreferredLength(int axis) override;

private:
    bool IsSliced() const;
    float UnitsPerPixel() const;
    Margins Border(Vector2 scale) const;
    Rect DrawnRect() const;
    Rect FilledPart(Rect area) const;

    Ref<Sprite> _Sprite;
    float _FillAmount = 1;
};

/// Shows a texture, such as a camera's target, or without one a rectangle of its colour.
class RawImage : public Graphic {
    REFLECTED(RawImage, Graphic);

public:
    Rect UvRect{0, 0, 1, 1};

    Ref<Texture> GetTexture() const { return _Texture; }
    void SetTexture(Ref<Texture> texture) { _Texture = texture; }

    void Paint(UIPainter& painter) override;

private:
    Ref<Texture> _Texture;
};

} // namespace Engine
