#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Margins.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// A layout group or a size fitter. Disabling it leaves the rectangles where it last put them.
class LayoutController : public UIBehaviour {
    REFLECTED(LayoutController, UIBehaviour);

public:
    virtual void Arrange(int axis) = 0;

private:
    void WhenEnabled() final { MarkLayoutDirty(); }
    void WhenDisabled() final { MarkLayoutDirty(); }
};

ENUM(EFitMode, Unconstrained, MinSize, PreferredSize);

/// Gives its own rectangle the size that its group, text or layout element asks for.
class ContentSizeFitter final : public LayoutController {
    REFLECTED(ContentSizeFitter, LayoutController);

public:
    EFitMode HorizontalFit() const { return _HorizontalFit; }
    EFitMode VerticalFit() const { return _VerticalFit; }
    void SetHorizontalFit(EFitMode mode) { SetLayoutValue(_HorizontalFit, mode); }
    void SetVerticalFit(EFitMode mode) { SetLayoutValue(_VerticalFit, mode); }

    void Arrange(int axis) override;

private:
    EFitMode _HorizontalFit = EFitMode::Unconstrained;
    EFitMode _VerticalFit = EFitMode::Unconstrained;
};

/// Places the active children of its object, from the top left. It anchors them to that corner.
class LayoutGroup : public LayoutController {
    REFLECTED(LayoutGroup, LayoutController);

public:
    const Margins& Padding() const { return _Padding; }
    void SetPadding(Margins padding) { SetLayoutValue(_Padding, padding); }
    /// Where the children go when they do not fill the rectangle.
    EAlignment ChildAlignment() const { return _ChildAlignment; }
    void SetChildAlignment(EAlignment alignment) { SetLayoutValue(_ChildAlignment, alignment); }

    virtual LayoutSize Measure(int axis) = 0;

protected:
    /// The children that take part; valid until the next call.
    std::span<RectTransform* const> CollectChildren();
    /// The length inside the padding.
    float InnerLength(int axis) const;
    /// How far from the left or top something lies that leaves `slack` unused.
    float AlignedOffset(int axis, float slack) const;
    /// `offset` counts from the left or top, inside the padding.
    void PlaceChild(RectTransform& child, int axis, float offset, float length) const;

private:
    Margins _Padding;
    EAlignment _ChildAlignment = EAlignment::TopLeft;
    std::vector<RectTransform*> _Children;
};

/// Lines its children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
    REFLECTED(LinearLayoutGroup, LayoutGroup);

public:
    float Spacing() const { return _Spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_Spacing, spacing); }

    /// A controlled length comes from what the child asks for; otherwise the child keeps the one it has.
    void SetControlsChildWidth(bool controls) { SetLayoutValue(_ControlsChildWidth, controls); }
    void SetControlsChildHeight(bool controls) { SetLayoutValue(_ControlsChildHeight, controls); }
    /// Every child gets a share of the room that is left, as if it were flexible.
    void SetExpandsChildWidth(bool expands) { SetLayoutValue(_ExpandsChildWidth, expands); }
    void SetExpandsChildHeight(bool expands) { SetLayoutValue(_ExpandsChildHeight, expands); }

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _MainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? _ControlsChildWidth : _ControlsChildHeight; }
    LayoutSize MeasureChild(RectTransform& child, int axis) const;
    LayoutSize MeasureChildren(std::span<RectTransform* const> children, int axis);
    void PlaceInCell(RectTransform& child, int axis, float offset, float cell, LayoutSize size) const;

    float _Spacing = 0;
    bool _ControlsChildWidth = false;
    bool _ControlsChildHeight = false;
    bool _ExpandsChildWidth = false;
    bool _ExpandsChildHeight = false;
    int _MainAxis;
    /// Of the children, as last measured.
    std::vector<LayoutSize> _Sizes;
};

/// A row.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
    REFLECTED(HorizontalLayoutGroup, LinearLayoutGroup);

    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column.
class VerticalLayoutGroup final : public LinearLayoutGroup {
    REFLECTED(VerticalLayoutGroup, LinearLayoutGroup);

    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled row by row; with a fixed number of rows, column by column.
class GridLayoutGroup final : public LayoutGroup {
    REFLECTED(GridLayoutGroup, LayoutGroup);

public:
    Vector2 CellSize() const { return _CellSize; }
    void SetCellSize(Vector2 size) { SetLayoutValue(_CellSize, size); }
    Vector2 Spacing() const { return _Spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutValue(_Spacing, spacing); }
    /// With both at 0 there are as many columns as fit.
    void SetColumns(int count) { SetLayoutValue(_Columns, count); }
    void SetRows(int count) { SetLayoutValue(_Rows, count); }

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

private:
    /// Columns and rows.
    std::array<int, 2> CellCounts(int childCount) const;
    float LengthOf(int cellCount, int axis) const;

    Vector2 _CellSize{100, 100};
    Vector2 _Spacing;
    int _Columns = 0;
    int _Rows = 0;
};

} // namespace Engine
