#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Finds the shortest shift that brings a group of screen rectangles, such as the buttons of the pop-up over a piece,
/// whole onto the screen and out of every area that they are to keep clear of. It keeps its lists from one search to
/// the next, so that a search allocates nothing once they have grown.
class ClearShiftSearch {
public:
    /// In screen pixels; none when no shift brings every one of `buttons` onto `screen` and out of every area. Of
    /// shifts equally short, the one with the shorter horizontal offset; of offsets equally long, the one that came
    /// first: keeping the axis, then those of the screen's edges, then those of the areas in their order, each button
    /// in its order. Its cost grows with n log n in the pairs of a button and an area, whether a place is clear or not.
    std::optional<Vector2> Shortest(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut);

private:
    /// A candidate offset on one axis; `Order` is where it first came in the list of offsets.
    struct Offset {
        float Value = 0.0f;
        int Order = 0;
    };
    /// Places in the sorted list of one axis's offsets, from `First` to `Last`; empty when `First > Last`.
    struct Places {
        int First = 0;
        int Last = -1;

        bool IsEmpty() const { return First > Last; }
    };
    /// From the column of horizontal offsets `Column` on, the vertical offsets `Rows` are `Change` more often blocked.
    struct Edge {
        int Column = 0;
        int Change = 0;
        Places Rows;
    };
    /// A clear shift, with the square of its length as it is compared.
    struct Found {
        Vector2 Shift;
        float Length = 0.0f;
    };
    /// How many buttons over areas block each vertical offset at one horizontal offset, as a tree of ranges: each
    /// node knows the least count under it and what was added to the whole of its range.
    class BlockCounts {
    public:
        void Reset(int count);
        void Add(Places places, int change);
        /// The lowest place without a block, or -1.
        int FirstFree(Places places) const { return FirstFree(1, 0, _Leaves - 1, places, 0); }
        /// The highest place without a block, or -1.
        int LastFree(Places places) const { return LastFree(1, 0, _Leaves - 1, places, 0); }

    private:
        int FirstFree(int node, int first, int last, Places places, int above) const;
        int LastFree(int node, int first, int last, Places places, int above) const;

        int _Leaves = 1;
        std::vector<int> _Least;
        std::vector<int> _Added;
    };

    static bool IsClearUnshifted(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut);
    void CollectOffsets(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut);
    /// The shortest clear shift among the offsets no longer than `reach`.
    std::optional<Found> ShortestWithin(float reach, std::span<const Rect> buttons, Rect screen,
                                        std::span<const Rect> keepOut);
    void SortOffsets(int axis, float reach);
    /// The blocks of every pair of a button and an area as edges by column, with their rows counted from `rows`'
    /// first, and the counts of the rows made ready for the sweep.
    void CountBlocks(std::span<const Rect> buttons, std::span<const Rect> keepOut, Places columns, Places rows);
    /// The offsets that keep every button on the screen along `axis`.
    Places OnScreen(int axis, std::span<const Rect> buttons, Rect screen) const;
    /// The offsets that put `button` over `area` along `axis`; `pair` counts the pairs of an area and a button in the
    /// order in which their offsets came.
    Places Over(int axis, Rect button, Rect area, int pair) const;

    /// Each axis's offsets as they came, as keys that sort as the offsets and then by their order.
    std::array<std::vector<std::uint64_t>, 2> _Keys;
    std::vector<std::uint64_t> _Sorted;
    /// The offsets that a search tries, sorted and each once.
    std::array<std::vector<Offset>, 2> _Offsets;
    /// For each offset as it came, its place among those tried, or -1.
    std::array<std::vector<int>, 2> _Places;
    std::vector<Edge> _Edges;
    BlockCounts _Blocks;
};

} // namespace Vantreel
