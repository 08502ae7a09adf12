#include "ui/hud/ClearShiftSearch.h"

#include <algorithm>
#include <limits>

namespace Vantreel {

namespace {

/// Screen pixels by which a button may pass the screen's edge, or meet an area, and still count as within or clear.
constexpr float Slack = 0.01f;

float MinOf(Rect rect, int axis) {
    return axis == 0 ? rect.XMin() : rect.YMin();
}

float MaxOf(Rect rect, int axis) {
    return axis == 0 ? rect.XMax() : rect.YMax();
}

float SizeOf(Rect rect, int axis) {
    return axis == 0 ? rect.width : rect.height;
}

/// Where the edges of a button come to along one axis when it is shifted by `offset`, and its inner edges, `Slack`
/// within them. Each grows with the offset, so that every check of one edge against a fixed line holds for a run of
/// the sorted offsets.
struct Moved {
    float Min;
    float Max;
    float InnerMin;
    float InnerMax;
};

Moved MovedBy(Rect button, int axis, float offset) {
    const float min = MinOf(button, axis) + offset;
    const float size = SizeOf(button, axis);
    const float innerMin = min + Slack;
    return {min, min + size, innerMin, innerMin + (size - 2 * Slack)};
}

} // namespace

std::optional<Vector2> ClearShiftSearch::Shortest(std::span<const Rect> buttons, Rect screen,
                                                  std::span<const Rect> keepOut) {
    // The shortest shift has each axis either unchanged or putting an edge of a button against an edge of the screen
    // or of an area. Every pair of a button and an area blocks a block of pairs of such offsets: the horizontal ones
    // that put the button over the area across, with the vertical ones that put it there along. The columns of
    // horizontal offsets that keep the buttons on the screen are swept in order, each block counted over its rows
    // from its first column to its last, and in each column the free row nearest to zero is the shortest shift there.
    if (buttons.empty()) {
        return Vector2();
    }
    CollectOffsets(buttons, screen, keepOut);
    const Places columns = OnScreen(0, buttons, screen);
    const Places rows = OnScreen(1, buttons, screen);
    if (columns.IsEmpty() || rows.IsEmpty()) {
        return std::nullopt;
    }
    const auto within = [](Places places, Places bounds) {
        return Places{std::max(places.First, bounds.First), std::min(places.Last, bounds.Last)};
    };
    _Edges.clear();
    for (const Rect& area : keepOut) {
        for (const Rect& button : buttons) {
            const Places across = within(Over(0, button, area), columns);
            const Places along = within(Over(1, button, area), rows);
            // Many areas cannot meet the buttons anywhere on the screen.
            if (across.IsEmpty() || along.IsEmpty()) {
                continue;
            }
            const Places counted{along.First - rows.First, along.Last - rows.First};
            _Edges.push_back({across.First, 1, counted});
            _Edges.push_back({across.Last + 1, -1, counted});
        }
    }
    std::ranges::sort(_Edges, {}, &Edge::Column);
    _Blocks.Reset(rows.Last - rows.First + 1);

    const std::vector<Offset>& horizontal = _Offsets[0];
    const std::vector<Offset>& vertical = _Offsets[1];
    const int zero = static_cast<int>(
        std::ranges::partition_point(vertical, [](const Offset& offset) { return offset.Value < 0.0f; }) -
        vertical.begin());
    const Places upwards{std::max(zero, rows.First) - rows.First, rows.Last - rows.First};
    const Places downwards{0, std::min(zero - 1, rows.Last) - rows.First};
    // Of two offsets equally long, the one that came first in the list.
    const auto comesFirst = [](const Offset& one, const Offset& other) {
        const float length = std::abs(one.Value);
        const float otherLength = std::abs(other.Value);
        return length < otherLength || (length == otherLength && one.Order < other.Order);
    };

    std::optional<Vector2> best;
    float bestLength = std::numeric_limits<float>::max();
    Offset bestColumn;
    auto edge = _Edges.begin();
    for (int column = columns.First; column <= columns.Last; ++column) {
        for (; edge != _Edges.end() && edge->Column <= column; ++edge) {
            _Blocks.Add(edge->Rows, edge->Change);
        }
        const Offset x = horizontal[static_cast<std::size_t>(column)];
        if (x.Value * x.Value > bestLength) {
            continue;
        }
        const int up = upwards.IsEmpty() ? -1 : _Blocks.FirstFree(upwards);
        const int down = downwards.IsEmpty() ? -1 : _Blocks.LastFree(downwards);
        if (up < 0 && down < 0) {
            continue;
        }
        const auto rowOffset = [&](int row) {
            const int place = row + rows.First;
            return vertical[static_cast<std::size_t>(place)];
        };
        const Offset y = up < 0     ? rowOffset(down)
                         : down < 0 ? rowOffset(up)
                                    : (comesFirst(rowOffset(down), rowOffset(up)) ? rowOffset(down) : rowOffset(up));
        const float length = x.Value * x.Value + y.Value * y.Value;
        if (length < bestLength || (best && length == bestLength && comesFirst(x, bestColumn))) {
            best = Vector2(x.Value, y.Value);
            bestLength = length;
            bestColumn = x;
        }
    }
    return best;
}

void ClearShiftSearch::CollectOffsets(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut) {
    Rect bounds = buttons.front();
    for (const Rect& button : buttons) {
        bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), button.Min()), Vector2::Max(bounds.Max(), button.Max()));
    }
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<Offset>& along = _Offsets.at(static_cast<std::size_t>(axis));
        along.clear();
        const auto add = [&along](float value) { along.push_back({value, static_cast<int>(along.size())}); };
        add(0.0f);
        add(MinOf(screen, axis) - MinOf(bounds, axis));
        add(MaxOf(screen, axis) - MaxOf(bounds, axis));
        for (const Rect& area : keepOut) {
            for (const Rect& button : buttons) {
                add(MinOf(area, axis) - MaxOf(button, axis));
                add(MaxOf(area, axis) - MinOf(button, axis));
            }
        }
        // The same offset from several edges is tried once, where it first came.
        std::ranges::sort(along, [](const Offset& one, const Offset& other) {
            return one.Value < other.Value || (one.Value == other.Value && one.Order < other.Order);
        });
        const auto [first, last] = std::ranges::unique(along, {}, &Offset::Value);
        along.erase(first, last);
    }
}

ClearShiftSearch::Places ClearShiftSearch::OnScreen(int axis, std::span<const Rect> buttons, Rect screen) const {
    const std::vector<Offset>& along = _Offsets.at(static_cast<std::size_t>(axis));
    const float low = MinOf(screen, axis) - Slack;
    const float high = MaxOf(screen, axis) + Slack;
    Places places{0, static_cast<int>(along.size()) - 1};
    for (const Rect& button : buttons) {
        const auto below = std::ranges::partition_point(
            along, [&](const Offset& offset) { return MovedBy(button, axis, offset.Value).Min < low; });
        const auto within = std::ranges::partition_point(
            along, [&](const Offset& offset) { return MovedBy(button, axis, offset.Value).Max <= high; });
        places.First = std::max(places.First, static_cast<int>(below - along.begin()));
        places.Last = std::min(places.Last, static_cast<int>(within - along.begin()) - 1);
    }
    return places;
}

ClearShiftSearch::Places ClearShiftSearch::Over(int axis, Rect button, Rect area) const {
    const std::vector<Offset>& along = _Offsets.at(static_cast<std::size_t>(axis));
    const float areaMin = MinOf(area, axis);
    const float areaMax = MaxOf(area, axis);
    const auto before = std::ranges::partition_point(
        along, [&](const Offset& offset) { return MovedBy(button, axis, offset.Value).InnerMax <= areaMin; });
    const auto until = std::ranges::partition_point(
        along, [&](const Offset& offset) { return MovedBy(button, axis, offset.Value).InnerMin < areaMax; });
    return {static_cast<int>(before - along.begin()), static_cast<int>(until - along.begin()) - 1};
}

void ClearShiftSearch::BlockCounts::Reset(int count) {
    _Leaves = std::max(count, 1);
    // A tree over any number of leaves, its children at twice a node's index and one more, takes four times as many.
    const std::size_t nodes = 4 * static_cast<std::size_t>(_Leaves);
    _Least.assign(nodes, 0);
    _Added.assign(nodes, 0);
}

void ClearShiftSearch::BlockCounts::Add(int node, int first, int last, Places places, int change) {
    if (places.Last < first || last < places.First) {
        return;
    }
    const auto at = static_cast<std::size_t>(node);
    if (places.First <= first && last <= places.Last) {
        _Added[at] += change;
        _Least[at] += change;
        return;
    }
    const int middle = first + (last - first) / 2;
    Add(2 * node, first, middle, places, change);
    Add(2 * node + 1, middle + 1, last, places, change);
    _Least[at] = _Added[at] + std::min(_Least[2 * at], _Least[2 * at + 1]);
}

int ClearShiftSearch::BlockCounts::FirstFree(int node, int first, int last, Places places, int above) const {
    const auto at = static_cast<std::size_t>(node);
    if (places.Last < first || last < places.First || above + _Least[at] > 0) {
        return -1;
    }
    if (first == last) {
        return first;
    }
    const int middle = first + (last - first) / 2;
    const int found = FirstFree(2 * node, first, middle, places, above + _Added[at]);
    return found >= 0 ? found : FirstFree(2 * node + 1, middle + 1, last, places, above + _Added[at]);
}

int ClearShiftSearch::BlockCounts::LastFree(int node, int first, int last, Places places, int above) const {
    const auto at = static_cast<std::size_t>(node);
    if (places.Last < first || last < places.First || above + _Least[at] > 0) {
        return -1;
    }
    if (first == last) {
        return first;
    }
    const int middle = first + (last - first) / 2;
    const int found = LastFree(2 * node + 1, middle + 1, last, places, above + _Added[at]);
    return found >= 0 ? found : LastFree(2 * node, first, middle, places, above + _Added[at]);
}

} // namespace Vantreel
