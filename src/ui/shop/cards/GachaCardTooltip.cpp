/*
 * Works out where a card's tooltip goes and hands it to the shared default tooltip. Position
 * projects the card to the screen, raises the point by a share of the picture's height and clamps
 * it to the border; Show wraps the result with the texts.
 */
#include "ui/shop/cards/GachaCardTooltip.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

Vector3 GachaCardTooltip::Position(const Canvas& canvas, const Transform& card, float pictureHeight) {
    const Ref<Camera> camera = canvas.WorldCamera();
    // Without a canvas camera the card's own position is used unprojected.
    const Vector3 point = camera ? camera->WorldToScreenPoint(card.Position()) : card.Position();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // On a screen 1920 wide the border is 96, so x stays within 96 to 1824.
    const float x = std::clamp(point.x, BorderFactor * width, width - BorderFactor * width);
    // The raise comes before the clamp, so a card near the top edge can't push its tooltip into
    // the border.
    const float y =
        std::clamp(point.y + RaiseFactor * pictureHeight, BorderFactor * height, height - BorderFactor * height);
    return {x, y, point.z};
}

void GachaCardTooltip::Show(Ref<Canvas> canvas, Component& card, float pictureHeight, std::string title,
                            std::string description, bool bottomLeft) {
    if (!canvas) {
        return;
    }
    TooltipData tooltip{.SpawnerCanvas = canvas,
                        .Title = std::move(title),
                        .Desc = std::move(description),
                        .Position = Position(*canvas, card.GetTransform(), pictureHeight),
                        .BGHandler = true,
                        .RefObject = &card.GetSceneObject(),
                        .CloseOnRelease = true,
                        .Hitpoints = TooltipData::NoHitpoints};
    if (bottomLeft) {
        tooltip.ForceAlignment = TooltipData::EAlignmentState::BottomLeft;
    }
    DefaultTooltip::Show(std::move(tooltip));
}

} // namespace Vantreel
