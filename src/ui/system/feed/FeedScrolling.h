#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class RectTransform;
}

/// The easing that the event feed and its day groups share.
namespace Vantreel::FeedScrolling {

/// Fraction of the way to the target per second of game time.
inline constexpr float EaseRate = 10;

/// While a finger is down the content follows `scrollPos`; after release `scrollPos` follows the content and the
/// content eases to `rest`.
void Ease(RectTransform& content, Vector3 rest, float& scrollPos);

} // namespace Vantreel::FeedScrolling
