#pragma once

#include "ui/hud/WorldWidget.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class ShipController;
class UINonStyledButton;

/// A button that follows a ship part on screen and selects it, fading out near the screen's edges.
class ShipPartButton final : public WorldWidget {
    REFLECTED(ShipPartButton, WorldWidget);

public:
    /// Canvas units from the screen's edge over which the button fades.
    static constexpr float EdgeMargin = 200.0f;

    Ref<TextLabel> ResourceCost;
    Ref<Image> Icon;
    Vector3 targetPos;
    Ref<Transform> targetTr;
    Ref<SceneObject> targetObj;
    Ref<ShipController> controller;
    Ref<UINonStyledButton> Button;
    Vector2 Offset;
    float alpha = 1.0f;

    /// The fade for a point `p` of a canvas of half size `half`, on one axis.
    static float EdgeFade(float p, float half);
    void Select();

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
