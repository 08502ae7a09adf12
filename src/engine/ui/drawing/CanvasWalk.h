#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class GraphicRaycaster;
class Transform;

/// An active graphic with all that it inherits from the objects above it.
struct ShownGraphic {
    Graphic* Item = nullptr;
    /// The canvas whose layer and order it is drawn in.
    Canvas* SortingCanvas = nullptr;
    const GraphicRaycaster* Raycaster = nullptr;
    Matrix4x4 LocalToScreen;
    /// Screen pixels.
    Rect Clip;
    float Alpha = 1;
    bool BlocksRaycasts = true;
    /// Turned away from the canvas's front.
    bool IsReversed = false;

    std::array<Vector2, 4> ScreenCorners(Rect local) const;
};

/// Lists graphics from back to front. Drawing and ray casts both use it, so what is seen on top is what is touched.
/// A result is valid until the next call or until the scene changes.
class CanvasWalk {
public:
    /// What a camera shows; null stands for the overlay.
    std::span<const ShownGraphic> CollectFor(const Camera* camera);
    /// Every canvas on the screen, each through its own camera.
    std::span<const ShownGraphic> CollectAll();

private:
    void SortCanvases();
    void VisitCanvas(Canvas& canvas, const Camera* camera);
    void Visit(const Transform& node, ShownGraphic state);

    std::vector<Canvas*> _Canvases;
    std::vector<ShownGraphic> _Graphics;
};

} // namespace Engine
