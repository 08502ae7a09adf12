#include "ui/hud/ClearShiftSearch.h"

#include <algorithm>
#include <bit>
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

bool IsWithin(const Moved& moved, Rect screen, int axis) {
    return moved.Min >= MinOf(screen, axis) - Slack && moved.Max <= MaxOf(screen, axis) + Slack;
}

bool Meets(const Moved& moved, Rect area, int axis) {
    return moved.InnerMax > MinOf(area, axis) && moved.InnerMin < MaxOf(area, axis);
}

/// Orders as the offset does, ties by the order in which they came; the same for zero of either sign.
std::uint64_t KeyOf(float offset, int order) {
    const auto bits = std::bit_cast<std::uint32_t>(offset + 0.0f);
    constexpr std::uint32_t SignBit = 0x80000000u;
    const std::uint32_t ordered = (bits & SignBit) != 0 ? ~bits : bits | SignBit;
    return std::uint64_t{ordered} << 32 | static_cast<std::uint32_t>(order);
}

float OffsetOf(std::uint64_t key) {
    constexpr std::uint32_t SignBit = 0x80000000u;
    const auto ordered = static_cast<std::uint32_t>(key >> 32);
    return std::bit_cast<float>((ordered & SignBit) != 0 ? ordered & ~SignBit : ~ordered);
}

/// The first place in `along` at which `holds` fails, where it holds up to some place and fails from there on, looked
/// for from `seed` outwards in steps that double: near the seed in a few tests, and in as many as a binary search at
/// the most.
template <class List, class Predicate>
int FirstFailing(const List& along, int seed, Predicate holds) {
    const int count = static_cast<int>(along.size());
    int low = 0;
    int high = count;
    if (holds(along[static_cast<std::size_t>(seed)])) {
        low = seed + 1;
        for (int step = 1;; step *= 2) {
            const int probe = seed + step;
            if (probe >= count) {
                break;
            }
            if (!holds(along[static_cast<std::size_t>(probe)])) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    } else {
        high = seed;
        for (int step = 1;; step *= 2) {
            const int probe = seed - step;
            if (probe < 0) {
                break;
            }
            if (holds(along[static_cast<std::size_t>(probe)])) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    }
    const auto first = along.begin() + low;
    return static_cast<int>(std::partition_point(first, along.begin() + high, holds) - along.begin());
}

/// The least rectangle around every button; `buttons` is not empty.
Rect BoundsOf(std::span<const Rect> buttons) {
    Rect bounds = buttons.front();
    for (const Rect& button : buttons) {
        bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), button.Min()), Vector2::Max(bounds.Max(), button.Max()));
    }
    return bounds;
}

} // namespace

std::optional<Vector2> ClearShiftSearch::Shortest(std::span<const Rect> buttons, Rect screen,
                                                  std::span<const Rect> keepOut) {
    if (buttons.empty() || IsClearUnshifted(buttons, screen, keepOut)) {
        return Vector2();
    }
    CollectOffsets(buttons, screen, keepOut);
    // Most shifts are shorter than the group of buttons is wide or high, and the offsets within that reach are few.
    // A shift found among them that is shorter than the reach is the shortest of all, since every pair with an offset
    // beyond it is longer.
    const Rect bounds = BoundsOf(buttons);
    const float reach = std::max(bounds.width, bounds.height);
    if (const std::optional<Found> near = ShortestWithin(reach, buttons, screen, keepOut);
        near && near->Length < reach * reach) {
        return near->Shift;
    }
    const std::optional<Found> found = ShortestWithin(std::numeric_limits<float>::infinity(), buttons, screen, keepOut);
    return found ? std::optional(found->Shift) : std::nullopt;
}

std::optional<ClearShiftSearch::Found> ClearShiftSearch::ShortestWithin(float reach, std::span<const Rect> buttons,
                                                                        Rect screen, std::span<const Rect> keepOut) {
    // The shortest shift has each axis either unchanged or putting an edge of a button against an edge of the screen
    // or of an area. Every pair of a button and an area blocks a block of pairs of such offsets: the horizontal ones
    // that put the button over the area across, with the vertical ones that put it there along. The columns of
    // horizontal offsets that keep the buttons on the screen are swept in order, each block counted over its rows
    // from its first column to its last, and in each column the free row nearest to zero is the shortest shift there.
    SortOffsets(0, reach);
    SortOffsets(1, reach);
    const Places columns = OnScreen(0, buttons, screen);
    const Places rows = OnScreen(1, buttons, screen);
    if (columns.IsEmpty() || rows.IsEmpty()) {
        return std::nullopt;
    }
    CountBlocks(buttons, keepOut, columns, rows);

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

    std::optional<Found> best;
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
            best = Found{Vector2(x.Value, y.Value), length};
            bestLength = length;
            bestColumn = x;
        }
    }
    return best;
}

void ClearShiftSearch::CountBlocks(std::span<const Rect> buttons, std::span<const Rect> keepOut, Places columns,
                                   Places rows) {
    const auto within = [](Places places, Places bounds) {
        return Places{std::max(places.First, bounds.First), std::min(places.Last, bounds.Last)};
    };
    _Edges.clear();
    int pair = 0;
    for (const Rect& area : keepOut) {
        for (const Rect& button : buttons) {
            const int thisPair = pair++;
            // Many areas cannot meet the buttons anywhere on the screen, or within the reach of the search.
            const Places across = within(Over(0, button, area, thisPair), columns);
            if (across.IsEmpty()) {
                continue;
            }
            const Places along = within(Over(1, button, area, thisPair), rows);
            if (along.IsEmpty()) {
                continue;
            }
            const Places counted{along.First - rows.First, along.Last - rows.First};
            _Edges.push_back({across.First, 1, counted});
            _Edges.push_back({across.Last + 1, -1, counted});
        }
    }
    std::ranges::sort(_Edges, {}, &Edge::Column);
    _Blocks.Reset(rows.Last - rows.First + 1);
}

bool ClearShiftSearch::IsClearUnshifted(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut) {
    return std::ranges::all_of(buttons, [&](const Rect& button) {
        const Moved across = MovedBy(button, 0, 0.0f);
        const Moved along = MovedBy(button, 1, 0.0f);
        return IsWithin(across, screen, 0) && IsWithin(along, screen, 1) &&
               std::ranges::none_of(keepOut,
                                    [&](const Rect& area) { return Meets(across, area, 0) && Meets(along, area, 1); });
    });
}

void ClearShiftSearch::CollectOffsets(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut) {
    const Rect bounds = BoundsOf(buttons);
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<std::uint64_t>& keys = _Keys.at(static_cast<std::size_t>(axis));
        keys.clear();
        const auto add = [&keys](float value) { keys.push_back(KeyOf(value, static_cast<int>(keys.size()))); };
        add(0.0f);
        add(MinOf(screen, axis) - MinOf(bounds, axis));
        add(MaxOf(screen, axis) - MaxOf(bounds, axis));
        for (const Rect& area : keepOut) {
            for (const Rect& button : buttons) {
                add(MinOf(area, axis) - MaxOf(button, axis));
                add(MaxOf(area, axis) - MinOf(button, axis));
            }
        }
    }
}

void ClearShiftSearch::SortOffsets(int axis, float reach) {
    const std::vector<std::uint64_t>& keys = _Keys.at(static_cast<std::size_t>(axis));
    _Sorted.clear();
    std::ranges::copy_if(keys, std::back_inserter(_Sorted),
                         [reach](std::uint64_t key) { return std::abs(OffsetOf(key)) <= reach; });
    std::ranges::sort(_Sorted);
    // The same offset from several edges is tried once, where it first came.
    std::vector<Offset>& along = _Offsets.at(static_cast<std::size_t>(axis));
    std::vector<int>& places = _Places.at(static_cast<std::size_t>(axis));
    along.clear();
    places.assign(keys.size(), -1);
    for (const std::uint64_t key : _Sorted) {
        const float value = OffsetOf(key);
        const auto order = static_cast<int>(key & 0xFFFFFFFFu);
        if (along.empty() || along.back().Value != value) {
            along.push_back({value, order});
        }
        places[static_cast<std::size_t>(order)] = static_cast<int>(along.size()) - 1;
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

ClearShiftSearch::Places ClearShiftSearch::Over(int axis, Rect button, Rect area, int pair) const {
    // The offsets that put the button's edges against the area's lie where the button begins and stops meeting it.
    const std::vector<Offset>& along = _Offsets.at(static_cast<std::size_t>(axis));
    const std::vector<int>& places = _Places.at(static_cast<std::size_t>(axis));
    const std::vector<std::uint64_t>& keys = _Keys.at(static_cast<std::size_t>(axis));
    // An offset beyond the reach of the search lies beyond one end of those tried.
    const auto placeOf = [&](int order) {
        const int place = places[static_cast<std::size_t>(order)];
        if (place >= 0) {
            return place;
        }
        return OffsetOf(keys[static_cast<std::size_t>(order)]) < 0.0f ? 0 : static_cast<int>(along.size()) - 1;
    };
    constexpr int OffsetsBefore = 3;
    const int toLowerEdge = placeOf(OffsetsBefore + 2 * pair);
    const int toUpperEdge = placeOf(OffsetsBefore + 2 * pair + 1);
    const float areaMin = MinOf(area, axis);
    const float areaMax = MaxOf(area, axis);
    const int first = FirstFailing(along, toLowerEdge, [&](const Offset& offset) {
        return MovedBy(button, axis, offset.Value).InnerMax <= areaMin;
    });
    const int until = FirstFailing(along, toUpperEdge, [&](const Offset& offset) {
        return MovedBy(button, axis, offset.Value).InnerMin < areaMax;
    });
    return {first, until - 1};
}

void ClearShiftSearch::BlockCounts::Reset(int count) {
    // A whole tree: the leaves from `_Leaves` on, and the node of a range at half the index of each of its halves.
    const int used = std::max(count, 1);
    _Leaves = static_cast<int>(std::bit_ceil(static_cast<unsigned>(used)));
    const auto leaves = static_cast<std::size_t>(_Leaves);
    // The leaves beyond the count stand for nothing and are never free.
    constexpr int Never = 1 << 29;
    _Least.assign(2 * leaves, 0);
    std::fill(_Least.begin() + static_cast<std::ptrdiff_t>(leaves) + used, _Least.end(), Never);
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        _Least[node] = std::min(_Least[2 * node], _Least[2 * node + 1]);
    }
    _Added.assign(leaves, 0);
}

void ClearShiftSearch::BlockCounts::Add(Places places, int change) {
    const auto leaves = static_cast<std::size_t>(_Leaves);
    const auto addTo = [&](std::size_t node) {
        _Least[node] += change;
        if (node < leaves) {
            _Added[node] += change;
        }
    };
    const auto renew = [&](std::size_t node) {
        for (node /= 2; node >= 1; node /= 2) {
            _Least[node] = _Added[node] + std::min(_Least[2 * node], _Least[2 * node + 1]);
        }
    };
    // The nodes that cover the range whole, from both of its ends upwards, and then the nodes above them.
    std::size_t low = leaves + static_cast<std::size_t>(places.First);
    std::size_t high = leaves + static_cast<std::size_t>(places.Last) + 1;
    const std::size_t first = low;
    const std::size_t last = high - 1;
    for (; low < high; low /= 2, high /= 2) {
        if (low % 2 == 1) {
            addTo(low++);
        }
        if (high % 2 == 1) {
            addTo(--high);
        }
    }
    renew(first);
    renew(last);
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
