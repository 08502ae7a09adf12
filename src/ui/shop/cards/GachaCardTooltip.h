#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Vantreel {

struct TooltipData;

/// Places the tooltips of the card elements: just above the card, never in the outer 5 % of the screen.
namespace GachaCardTooltip {

/// Of the screen's width and height, kept free around a tooltip.
inline constexpr float BorderFactor = 0.05f;
/// Of the card picture's height, by which the tooltip stands above the card's centre.
inline constexpr float RaiseFactor = 0.125f;

/// In pixels, with the distance from the canvas camera as z. `pictureHeight` is that of the card's picture.
Vector3 Position(const Canvas& canvas, const Transform& card, float pictureHeight);

/// Shows the shared tooltip for a card, with what all three card elements pass.
void Show(Ref<Canvas> canvas, Component& card, float pictureHeight, std::string title, std::string description,
          bool bottomLeft = false);

} // namespace GachaCardTooltip

} // namespace Vantreel
