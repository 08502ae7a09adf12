/*
 * Computes the sizes and places of children for rows, columns and grids, and the own size of
 * fitted rectangles. Arrange works on one axis per call: it collects the children, measures them,
 * divides the inner length and hands offsets and lengths to PlaceChild. Width has to be arranged
 * before height, since a grid derives its rows from the width it has. The child list and the list
 * of sizes are buffers kept in the group and refilled by each measuring pass, with matching
 * indexes.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

/// Keeps a column that fits exactly from being lost to rounding.
constexpr float FitTolerance = 0.01f;

// 7 by 3 gives 9 / 3 = 3, and 0 gives 0. The divisor must be positive.
int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

REFLECT(LayoutController, type) {
    type.Requires<RectTransform>();
}

REFLECT(ContentSizeFitter, type) {
    type.FIELD(_HorizontalFit).FIELD(_VerticalFit);
}

REFLECT(LayoutGroup, type) {
    type.FIELD(_Padding).FIELD(_ChildAlignment);
}

REFLECT(LinearLayoutGroup, type) {
    type.FIELD(_Spacing)
        .FIELD(_ControlsChildWidth)
        .FIELD(_ControlsChildHeight)
        .FIELD(_ExpandsChildWidth)
        .FIELD(_ExpandsChildHeight);
}

REFLECT(HorizontalLayoutGroup, type) {}

REFLECT(VerticalLayoutGroup, type) {}

REFLECT(GridLayoutGroup, type) {
    type.FIELD(_CellSize).FIELD(_Spacing).FIELD(_Columns).FIELD(_Rows);
}

void ContentSizeFitter::Arrange(int axis) {
    const EFitMode mode = axis == 0 ? _HorizontalFit : _VerticalFit;
    if (mode != EFitMode::Unconstrained) {
        // Measures the fitter's own object, so a group beside it reports the room its children
        // need.
        const LayoutSize size = Layout::Measure(GetRectTransform(), axis);
        GetRectTransform().SetLength(axis, mode == EFitMode::MinSize ? size.Min : size.Preferred);
    }
}

std::span<RectTransform* const> LayoutGroup::CollectChildren() {
    // The buffer is reused, so a span from an earlier call on this group must not be read after
    // this. Nested groups have buffers of their own.
    _Children.clear();
    for (Transform* child : GetTransform().ChildrenInPlace()) {
        auto* const rect = ObjectCast<RectTransform>(child);
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (rect && rect->GetSceneObject().ActiveSelf() && !(element && element->IgnoreLayout())) {
            _Children.push_back(rect);
        }
    }
    return _Children;
}

float LayoutGroup::InnerLength(int axis) const {
    return (GetRectTransform().Size() - _Padding.Total())[axis];
}

float LayoutGroup::AlignedOffset(int axis, float slack) const {
    const Vector2 point = AlignmentPoint(_ChildAlignment);
    // Alignment points count y upwards while offsets count down from the top, hence the flip. A
    // slack of 40 gives 0 at the top, 20 in the middle and 40 at the bottom.
    return slack * (axis == 0 ? point.x : 1 - point.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float length) const {
    RectPlacement placement = child.GetPlacement();
    placement.AnchorMin = placement.AnchorMax = AlignmentPoint(EAlignment::TopLeft);
    // With both anchors on one point SizeDelta is the size itself. Starting from the present size
    // keeps the length on the other axis, which a stretched child would otherwise lose.
    placement.SizeDelta = child.Size();
    placement.SizeDelta[axis] = length;
    // The position is that of the pivot. Padding 10, offset 20, length 100 and a pivot in the
    // middle give 80 across, or -80 down, since y points up.
    placement.AnchoredPosition[axis] = axis == 0 ? _Padding.Left + offset + length * placement.Pivot.x
                                                 : -(_Padding.Top + offset + length * (1 - placement.Pivot.y));
    child.SetPlacement(placement);
}

LayoutSize LinearLayoutGroup::Measure(int axis) {
    LayoutSize size = MeasureChildren(CollectChildren(), axis);
    size.Min += Padding().Total()[axis];
    size.Preferred += Padding().Total()[axis];
    return size;
}

void LinearLayoutGroup::Arrange(int axis) {
    const auto children = CollectChildren();
    const LayoutSize total = MeasureChildren(children, axis);
    const float room = InnerLength(axis);
    if (axis != _MainAxis) {
        // Across the main axis the children do not compete: each has the whole inner length as its
        // cell.
        for (std::size_t index = 0; index < children.size(); ++index) {
            PlaceInCell(*children[index], axis, 0, room, _Sizes[index]);
        }
        return;
    }

    // Room beyond the preferred total goes out by weight. Room 300, preferred total 200 and
    // weights 1 and 3 leave 100 to share, 25 per weight, so the children gain 25 and 75.
    const float surplus = std::max(0.0f, room - total.Preferred);
    const float perWeight = total.Flexible > 0 ? surplus / total.Flexible : 0;
    // How far the room reaches from the minimum total to the preferred one. Totals of 100 and 200
    // in a room of 150 give 0.5, so each child gets a length halfway between its own two.
    const float comfort = Math::InverseLerp(total.Min, total.Preferred, room);
    // Flexible children use up the surplus, so alignment shifts the run as a whole when there are
    // none.
    float offset = total.Flexible > 0 ? 0 : AlignedOffset(axis, surplus);
    for (std::size_t index = 0; index < children.size(); ++index) {
        const LayoutSize size = _Sizes[index];
        const float cell = Math::Lerp(size.Min, size.Preferred, comfort) + size.Flexible * perWeight;
        PlaceInCell(*children[index], axis, offset, cell, size);
        offset += cell + _Spacing;
    }
}

LayoutSize LinearLayoutGroup::MeasureChild(RectTransform& child, int axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = Layout::Measure(child, axis);
    } else {
        // The parent is arranged before its children, so the child's fitter has to run here first;
        // otherwise the size read below would be the old one.
        if (auto* fitter = FindEnabled<ContentSizeFitter>(child)) {
            fitter->Arrange(axis);
        }
        size.Min = size.Preferred = child.Size()[axis];
    }
    // Raises the weight to at least 1, and a child that asks for 3 keeps 3.
    if (axis == 0 ? _ExpandsChildWidth : _ExpandsChildHeight) {
        size.Flexible = std::max(size.Flexible, 1.0f);
    }
    return size;
}

LayoutSize LinearLayoutGroup::MeasureChildren(std::span<RectTransform* const> children, int axis) {
    // Lengths add up along the main axis, while across it the largest child decides.
    const auto combine = [&](float total, float child, float gap) {
        return axis == _MainAxis ? total + gap + child : std::max(total, child);
    };
    LayoutSize total;
    _Sizes.clear();
    for (RectTransform* child : children) {
        // Spacing goes between children: three of them at a spacing of 10 add 20. Weights are not
        // lengths, so they are combined without a gap.
        const float gap = _Sizes.empty() ? 0 : _Spacing;
        const LayoutSize size = _Sizes.emplace_back(MeasureChild(*child, axis));
        total = {combine(total.Min, size.Min, gap), combine(total.Preferred, size.Preferred, gap),
                 combine(total.Flexible, size.Flexible, 0)};
    }
    return total;
}

void LinearLayoutGroup::PlaceInCell(RectTransform& child, int axis, float offset, float cell, LayoutSize size) const {
    const bool fillsCell = Controls(axis) && size.Flexible > 0;
    // A controlled flexible child fills its cell; another stops at its preferred length and is
    // aligned in the rest. In a cell of 300, a preferred 100 centred gets an offset of 100. An
    // uncontrolled child has Min equal to Preferred and so keeps its length.
    const float length = Math::Clamp(cell, size.Min, fillsCell ? Math::Infinity : size.Preferred);
    PlaceChild(child, axis, offset + AlignedOffset(axis, cell - length), length);
}

LayoutSize GridLayoutGroup::Measure(int axis) {
    const int childCount = static_cast<int>(CollectChildren().size());
    const float padding = Padding().Total()[axis];
    // The number of columns would depend on the very width being asked for, so the range runs from
    // one column to a single row. Five cells of 100 with spacing 10 give a minimum of 100 and a
    // preferred 540, plus padding.
    if (axis == 0 && _Columns <= 0 && _Rows <= 0) {
        return {.Min = padding + LengthOf(std::min(childCount, 1), axis),
                .Preferred = padding + LengthOf(childCount, axis)};
    }
    const float length = padding + LengthOf(CellCounts(childCount)[axis], axis);
    return {.Min = length, .Preferred = length};
}

void GridLayoutGroup::Arrange(int axis) {
    const auto children = CollectChildren();
    const int childCount = static_cast<int>(children.size());
    const auto counts = CellCounts(childCount);
    // The axis along which neighbouring children follow each other: down a column when just the
    // rows are fixed, else along a row. A column count wins over a row count.
    const int fillAxis = _Columns <= 0 && _Rows > 0 ? 1 : 0;
    const float start = AlignedOffset(axis, InnerLength(axis) - LengthOf(counts[axis], axis));
    for (int index = 0; index < childCount; ++index) {
        // With three columns filled by rows, index 5 lands in column 2 of row 1, both counted from
        // 0.
        const int cell = axis == fillAxis ? index % counts[fillAxis] : index / counts[fillAxis];
        const float offset = start + static_cast<float>(cell) * (_CellSize + _Spacing)[axis];
        PlaceChild(*children[index], axis, offset, _CellSize[axis]);
    }
}

std::array<int, 2> GridLayoutGroup::CellCounts(int childCount) const {
    if (_Columns <= 0 && _Rows > 0) {
        return {DivideRoundingUp(childCount, _Rows), std::min(_Rows, childCount)};
    }
    // The last column has no spacing after it, so one spacing is added to the width first: (320 +
    // 10) / 110 gives 3 columns of 100.
    const int fitting = Math::SaturateToInt((InnerLength(0) + _Spacing.x + FitTolerance) / (_CellSize + _Spacing).x);
    // At least one column, even without children or when a cell is wider than the room, so the
    // division below has a valid divisor.
    const int columns = std::max(1, std::min(_Columns > 0 ? _Columns : fitting, childCount));
    return {columns, DivideRoundingUp(childCount, columns)};
}

float GridLayoutGroup::LengthOf(int cellCount, int axis) const {
    // Three cells of 100 with spacing 10 take 320. No cells would give -10, which becomes 0.
    return std::max(0.0f, static_cast<float>(cellCount) * (_CellSize + _Spacing)[axis] - _Spacing[axis]);
}

} // namespace Engine
