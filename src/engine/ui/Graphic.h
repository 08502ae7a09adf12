#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;
class Material;
class UIPainter;

/// Something in a rectangle that is drawn and takes touches. A plain `Graphic` is invisible and only takes touches.
/// Graphics are painted anew in every frame, so nothing needs to be marked for a redraw.
class Graphic : public UIBehaviour {
    REFLECTED(Graphic, UIBehaviour);

public:
    /// UI ray casts hit the whole rectangle, however transparent it is.
    bool RaycastTarget = true;

    Color GetColor() const { return _Color; }
    void SetColor(Color color) { _Color = color; }
    float Alpha() const { return _Color.a; }
    void SetAlpha(float alpha) { _Color.a = alpha; }

    /// Shared, not a copy; empty for the standard look.
    Ref<Material> GetMaterial() const { return _Material; }
    void SetMaterial(Ref<Material> material) { _Material = material; }

    /// A second colour, white at first, that multiplies the graphic's own.
    Color Tint() const;
    /// Takes the tint, alpha included, to `target` in unscaled time.
    void CrossFadeColor(Color target, float seconds);

    /// The nearest one on or above the object.
    Ref<Canvas> GetCanvas() const;

    virtual void Paint(UIPainter&) {}
    /// The length that a layout should give it; for the height, at its present width.
    virtual float PreferredLength(int /*axis*/) { return 0; }

protected:
    Graphic() = default;

    void WhenEnabled() override { MarkLayoutDirty(); }
    void WhenDisabled() override { MarkLayoutDirty(); }

private:
    Color _Color = Color::White;
    Ref<Material> _Material;
    Color _FadeFrom = Color::White;
    Color _FadeTo = Color::White;
    float _FadeStart = 0;
    float _FadeEnd = 0;
};

/// Cuts the graphics on and below its object, and the touches on them, to its rectangle.
class RectMask final : public UIBehaviour {
    REFLECTED(RectMask, UIBehaviour);
};

/// Draws a coloured copy of the graphic on its object behind it.
class Shadow : public UIBehaviour {
    REFLECTED(Shadow, UIBehaviour);

public:
    Color EffectColor{0, 0, 0, 0.5f};
    /// In canvas units.
    Vector2 EffectDistance{1, -1};

    /// Where the copies lie, in multiples of `EffectDistance`.
    virtual std::span<const Vector2> Directions() const;
};

/// Draws such copies all around the graphic.
class Outline final : public Shadow {
    REFLECTED(Outline, Shadow);

public:
    std::span<const Vector2> Directions() const override;
};

} // namespace Engine
