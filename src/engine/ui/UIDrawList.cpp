/*
 * Fills a draw list with the triangles of the graphics that a camera, or the overlay when there is
 * none, shows. CanvasWalk collects the graphics once; PaintAll then empties the list and lets them
 * add to it through a UIPainter, in the order collected. A brush carries the transform, clip,
 * sorting values and colour for the graphic being painted.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "engine/ui/drawing/UIPainter.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

// The material's main colour goes into the tint here, and the alpha collected for the graphic is
// multiplied in last: a tint alpha of 0.5 shown at 0.5 gives 0.25.
UIPainter::Brush BrushFor(const ShownGraphic& shown) {
    const Ref<Material> material = shown.Item->GetMaterial();
    const Color tint = shown.Item->Tint() * (material ? material->MainColor() : Color::White);
    const Canvas& canvas = *shown.SortingCanvas;
    return {.LocalToScreen = shown.LocalToScreen,
            .Command = {.CustomMaterial = material,
                        .Clip = shown.Clip,
                        .SortingLayer = canvas.SortingLayer(),
                        .SortingOrder = canvas.SortingOrder(),
                        .PlaneDistance = canvas.PlaneDistance()},
            .Tint = tint.WithAlpha(tint.a * shown.Alpha)};
}

// Paints the graphic again for each direction, as a silhouette in the effect colour. Direction (1,
// -1) at distance (2, 3) shifts it by (2, -3).
void PaintShadow(UIPainter& painter, Graphic& graphic, const Shadow& shadow, UIPainter::Brush brush) {
    const Matrix4x4 localToScreen = brush.LocalToScreen;
    brush.Silhouette = shadow.EffectColor;
    for (const Vector2 direction : shadow.Directions()) {
        const Vector2 offset = Vector2::Scale(direction, shadow.EffectDistance);
        // Starts from the saved matrix so that offsets do not add up. The shift is applied before
        // the matrix, in the graphic's own space, and so turns and scales with it.
        brush.LocalToScreen = localToScreen * Matrix4x4::Translate(Vector3(offset));
        painter.SetBrush(brush);
        graphic.Paint(painter);
    }
}

void Paint(UIPainter& painter, const ShownGraphic& shown) {
    const UIPainter::Brush brush = BrushFor(shown);
    for (Component* component : shown.Item->GetSceneObject().Components()) {
        if (const auto* shadow = ObjectCast<Shadow>(component); shadow && shadow->Enabled()) {
            PaintShadow(painter, *shown.Item, *shadow, brush);
        }
    }
    // The graphic comes after its shadows, since later triangles cover earlier ones. The brush is
    // set anew because PaintShadow leaves its own in the painter.
    painter.SetBrush(brush);
    shown.Item->Paint(painter);
}

void PaintAll(UIDrawList& list, std::span<const ShownGraphic> graphics) {
    list.Vertices.clear();
    list.Indices.clear();
    list.Commands.clear();
    UIPainter painter(list);
    for (const ShownGraphic& shown : graphics) {
        if (shown.Alpha > 0 && shown.Item->Alpha() > 0) {
            Guarded("Paint", shown.Item, [&] { Paint(painter, shown); });
        }
    }
}

void Build(UIDrawList& list, const Camera* camera) {
    const auto graphics = Immortal<CanvasWalk>().CollectFor(camera);
    // Read before painting, as painting glyphs can itself change the generation.
    const int generation = GlyphAtlas::Instance().Generation();
    PaintAll(list, graphics);
    // An atlas that filled up on the way has lost the glyphs painted before.
    if (GlyphAtlas::Instance().Generation() != generation) {
        // Repeats the whole list rather than the glyphs alone; PaintAll clears it first, so
        // nothing is drawn twice.
        PaintAll(list, graphics);
    }
}

} // namespace

void UIDrawList::BuildFor(const Camera& camera) {
    Build(*this, &camera);
}

void UIDrawList::BuildOverlay() {
    Build(*this, nullptr);
}

} // namespace Engine
