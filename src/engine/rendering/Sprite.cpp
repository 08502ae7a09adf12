/*
 * Gives a sprite its texture, either the assigned one or one painted from its figures, and works
 * out which part of it to show. Size, pixel area and texture coordinates all follow from that
 * choice.
 */
#include "engine/rendering/Sprite.h"

namespace Engine {

REFLECT(Sprite, type) {
    type.FIELD(Border).Shorthand("Slice", &Sprite::SetSlice).FIELD(Pivot).FIELD(PixelsPerUnit);
    type.FIELD(_Size).FIELD(_Detail).FIELD(_Figures).FIELD(_Texture).FIELD(_Area);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect area, Vector2 pivot) {
    const Ref<Sprite> sprite = DataAsset::Create<Sprite>();
    sprite->_Texture = texture;
    sprite->_Area = area;
    sprite->Pivot = pivot;
    return sprite;
}

Ref<Texture> Sprite::GetTexture() const {
    if (_Texture) {
        return _Texture;
    }
    // Painted once and kept, which is why the member is mutable.
    if (!_Painted) {
        _Painted = Texture2D::Paint(_Size, _Figures, _Detail);
        _Painted->SetName(Name());
    }
    return _Painted;
}

Vector2 Sprite::Size() const {
    return _Texture ? TextureRect().Size() : _Size;
}

Rect Sprite::TextureRect() const {
    return _Texture && _Area ? *_Area : Rect(Vector2::Zero, GetTexture()->Size());
}

Rect Sprite::UvRect() const {
    const Rect area = TextureRect();
    const Vector2 whole = GetTexture()->Size();
    // In a texture 128 pixels wide, an area at x 64 with width 32 gives 0.5 and 0.25.
    return {area.x / whole.x, area.y / whole.y, area.width / whole.x, area.height / whole.y};
}

void Sprite::WhenDestroyed() {
    // Only the painted texture is the sprite's own; an assigned one is left alone.
    Destroy(_Painted);
}

} // namespace Engine
