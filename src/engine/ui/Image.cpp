/*
 * Paints sprites and textures into their rectangles and tells layouts what size an image prefers.
 * `Image::Paint` first finds the drawn area, then chooses between a sector, a sliced quad and a
 * plain one, passing a straight fill along as a crop. Border widths are kept in sprite pixels and
 * scaled to canvas units or texture fractions as needed.
 */
#include "engine/ui/Image.h"

#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/UIPainter.h"

namespace Engine {

REFLECT(Image, type) {
    type.FIELD(_Sprite)
        .Shorthand("$value", &Self::SetSprite)
        .FIELD(ImageType)
        .FIELD(FillMethod)
        .FIELD(FillReversed)
        .FIELD(_FillAmount)
        .FIELD(PreserveAspect)
        .FIELD(BorderScale);
}

REFLECT(RawImage, type) {
    type.FIELD(_Texture).FIELD(UvRect);
}

void Image::SetFillAmount(float amount) {
    _FillAmount = std::isnan(amount) ? 0 : Math::Clamp01(amount);
}

void Image::Paint(UIPainter& painter) {
    const Ref<Texture> texture = _Sprite ? _Sprite->GetTexture() : nullptr;
    const TexturedRect quad{DrawnRect(), _Sprite ? _Sprite->UvRect() : Rect()};
    const bool isFilled = ImageType == EImageType::Filled;
    if (isFilled && FillMethod == EFillMethod::Radial) {
        // The sign carries the direction: a negative amount runs counter-clockwise.
        painter.PaintSector(texture, quad, FillReversed ? -_FillAmount : _FillAmount, GetColor());
        return;
    }
    const auto crop = isFilled ? std::optional(FilledPart(quad.Area)) : std::nullopt;
    if (IsSliced()) {
        // Converts sprite pixels to texture fractions: a 100-pixel sprite covering 0.25 of the
        // texture gives 0.0025 a pixel. `BorderScale` is left out here, as it changes only the
        // drawn border, not the part of the sprite it shows.
        const Vector2 uvPerPixel(quad.Uv.width / _Sprite->Size().x, quad.Uv.height / _Sprite->Size().y);
        const Margins border = Border(Vector2::One * (UnitsPerPixel() * BorderScale));
        painter.PaintSliced(texture, quad, border, Border(uvPerPixel), GetColor(), crop);
    } else {
        painter.PaintQuad(texture, quad, GetColor(), crop);
    }
}

float Image::PreferredLength(int axis) {
    if (!_Sprite) {
        return 0;
    }
    // A sliced image asks only for room for its two borders, since its middle can stretch.
    return (IsSliced() ? Border(Vector2::One * BorderScale).Total() : _Sprite->Size())[axis] * UnitsPerPixel();
}

bool Image::IsSliced() const {
    // The sprite is checked first because `Border` dereferences it.
    return ImageType != EImageType::Simple && _Sprite && Border(Vector2::One) != Margins();
}

float Image::UnitsPerPixel() const {
    const auto scaler = GetComponentInParent<CanvasScaler>(EInactive::Include);
    // Needs a sprite. With 100 reference pixels per unit and a sprite of 50, each sprite pixel
    // takes 2 canvas units.
    return (scaler ? scaler->GetSettings() : CanvasScaler::Settings()).ReferencePixelsPerUnit / _Sprite->PixelsPerUnit;
}

Margins Image::Border(Vector2 scale) const {
    // The sprite's border runs left, bottom, right, top, unlike the order of `Margins`.
    const Vector4 pixels = _Sprite->Border;
    return {.Left = pixels.x * scale.x,
            .Top = pixels.w * scale.y,
            .Right = pixels.z * scale.x,
            .Bottom = pixels.y * scale.y};
}

Rect Image::DrawnRect() const {
    const RectTransform& rect = GetRectTransform();
    const Vector2 spriteSize = _Sprite ? _Sprite->Size() : Vector2();
    if (!PreserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0) {
        return rect.GetRect();
    }
    // The smaller ratio makes both sides fit: a 100x100 sprite in a 200x100 rectangle stays
    // 100x100.
    const Vector2 size = spriteSize * std::min(rect.Width() / spriteSize.x, rect.Height() / spriteSize.y);
    // Keeps the pivot at the local origin, so the pivot also decides where the spare room goes.
    return {-Vector2::Scale(size, rect.Pivot()), size};
}

Rect Image::FilledPart(Rect area) const {
    const int axis = FillMethod == EFillMethod::Horizontal ? 0 : 1;
    Vector2 size = area.Size();
    size[axis] *= _FillAmount;
    // At a quarter of a 200-wide area, a reversed fill starts at 150. The other axis has full
    // size, so both cases start it at the same place.
    return {FillReversed ? area.Max() - size : area.Min(), size};
}

void RawImage::Paint(UIPainter& painter) {
    painter.PaintQuad(_Texture, {GetRectTransform().GetRect(), UvRect}, GetColor());
}

} // namespace Engine
