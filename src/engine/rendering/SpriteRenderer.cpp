/*
 * Turns a sprite into a single textured quad. One local rectangle, in metres and placed by the
 * pivot, serves both the bounds and the drawn corners, so the two agree.
 */
#include "engine/rendering/SpriteRenderer.h"

namespace Engine {

REFLECT(SpriteRenderer, type) {
    type.FIELD(Sprite).FIELD(Color);
}

Rect SpriteRenderer::LocalArea() const {
    // A sprite of 128 x 64 at 100 units to the metre measures 1.28 x 0.64; a centred pivot puts
    // its lower left corner at (-0.64, -0.32).
    const Vector2 size = Sprite ? Sprite->Size() / Sprite->PixelsPerUnit : Vector2::Zero;
    return {Sprite ? -Vector2::Scale(size, Sprite->Pivot) : Vector2::Zero, size};
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect area = LocalArea();
    return ToWorld({Vector3(area.Center()), Vector3(area.Size())});
}

void SpriteRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (!Sprite) {
        return;
    }
    const Rect area = LocalArea();
    const Rect uvs = Sprite->UvRect();
    // Refilled at each call, as the draw item only points to this member.
    _Quad.Clear();
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        _Quad.AddVertex(Vector3(area.Min() + Vector2::Scale(area.Size(), corner)), Vector3::Back,
                        uvs.Min() + Vector2::Scale(uvs.Size(), corner));
    }
    _Quad.AddQuad(0, 1, 2, 3);
    AddSubMeshes({.Shape = &_Quad,
                  .Placement = GetTransform().LocalToWorldMatrix(),
                  .Image = Sprite->GetTexture().Get(),
                  .Tint = Color},
                 items);
}

} // namespace Engine
