#include "ui/hud/ClearShiftSearch.h"

namespace Vantreel {

std::optional<Vector2> ClearShiftSearch::Shortest(std::span<const Rect> buttons, Rect screen,
                                                  std::span<const Rect> keepOut) {
    // The shortest shift has each axis either unchanged or putting an edge of a button against an edge of the screen or
    // of an area; the pairs of such offsets are tried from the shortest on.
    constexpr float Slack = 0.01f;
    Rect bounds = buttons.front();
    for (const Rect& button : buttons) {
        bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), button.Min()), Vector2::Max(bounds.Max(), button.Max()));
    }
    std::array<std::vector<float>, 2> offsets;
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float>& along = offsets.at(static_cast<std::size_t>(axis));
        along = {0.0f, screen.Min()[axis] - bounds.Min()[axis], screen.Max()[axis] - bounds.Max()[axis]};
        for (const Rect& area : keepOut) {
            for (const Rect& button : buttons) {
                along.push_back(area.Min()[axis] - button.Max()[axis]);
                along.push_back(area.Max()[axis] - button.Min()[axis]);
            }
        }
        std::ranges::sort(along, {}, [](float offset) { return std::abs(offset); });
    }
    const auto isClear = [&](Vector2 shift) {
        return std::ranges::all_of(buttons, [&](const Rect& button) {
            const Rect moved{button.Min() + shift, button.Size()};
            const Rect inner{moved.Min() + Vector2(Slack, Slack), moved.Size() - Vector2(2 * Slack, 2 * Slack)};
            return moved.XMin() >= screen.XMin() - Slack && moved.YMin() >= screen.YMin() - Slack &&
                   moved.XMax() <= screen.XMax() + Slack && moved.YMax() <= screen.YMax() + Slack &&
                   std::ranges::none_of(keepOut, [&](const Rect& area) { return area.Overlaps(inner); });
        });
    };
    std::optional<Vector2> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const float x : offsets[0]) {
        if (x * x >= bestLength) {
            break;
        }
        for (const float y : offsets[1]) {
            const float length = x * x + y * y;
            if (length >= bestLength) {
                break;
            }
            if (isClear(Vector2(x, y))) {
                best = Vector2(x, y);
                bestLength = length;
                break;
            }
        }
    }
    return best;
}

} // namespace Vantreel
