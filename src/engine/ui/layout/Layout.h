#pragma once

namespace Engine {

class RectTransform;

/// The room that something asks for along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    /// The weight of its share of the room that is left when all have their preferred size.
    float Flexible = 0;
};

/// Runs layout groups and size fitters: all widths first, then all heights, so that wrapped text gets its real height.
/// Only what has changed is rebuilt, once a frame, after the late updates.
namespace Layout {

/// Something that the rectangle's size or its children's places depend on has changed.
void MarkDirty(RectTransform& rect);
/// Rebuilds everything that is marked.
void RebuildDirty();
/// Rebuilds a rectangle and all that is active below it, marked or not.
void RebuildNow(RectTransform& rect);

/// What the object's layout group asks for, or else its graphic; a `LayoutElement` overrides either.
LayoutSize Measure(const RectTransform& rect, int axis);

} // namespace Layout
} // namespace Engine
