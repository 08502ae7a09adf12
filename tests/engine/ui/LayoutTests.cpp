/*
 * Checks how layout groups divide space, follow changes in their children and avoid needless work.
 * Tests change sizes, texts or children, then let a frame pass or ask for an immediate rebuild
 * before reading rectangles, since layout is otherwise brought up to date with the frame. The last
 * test counts measurements and allocations instead of positions.
 */
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/PageScroller.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/Allocations.h"

namespace Engine {
namespace {

using LayoutTest = UiFixture;

/// Counts how often a layout asks for its size.
class MeasureCounter final : public Graphic {
    REFLECTED(MeasureCounter, Graphic);

public:
    int Count = 0;

    float PreferredLength(int) override {
        ++Count;
        return 10;
    }
};

REFLECT(MeasureCounter, type) {}

TEST_F(LayoutTest, ARowSharesItsWidthBetweenMinimumPreferredAndFlexible) {
    const auto row = Add<HorizontalLayoutGroup>(Root, "bottom-left");
    row->SetPadding({.Left = 10, .Right = 10});
    row->SetSpacing(20);
    row->SetControlsChildWidth(true);
    const auto first = Add<LayoutElement>(row);
    first->SetMinWidth(100);
    first->SetPreferredWidth(200);
    const auto second = Add<LayoutElement>(row);
    second->SetPreferredWidth(100);
    second->SetFlexibleWidth(1);
    // Were this child not ignored, it would cost another 20 of spacing and shift the numbers
    // below.
    Add<LayoutElement>(row)->SetIgnoreLayout(true);

    // Padding and spacing take 40. At 240 the remaining 200 lies halfway between the minimum sum
    // of 100 and the preferred sum of 300, so each child gets half of its own span: 150 and 50. At
    // 50 the minimum wins and the row overflows; at 540 the surplus of 200 goes to the flexible
    // child.
    const std::array<float, 3> cases[] = {{50, 100, 0}, {240, 150, 50}, {340, 200, 100}, {540, 200, 300}};
    for (const auto& [width, firstWidth, secondWidth] : cases) {
        row->GetRectTransform().SetLength(0, width);
        Step();
        EXPECT_EQ(OnScreen(first), Rect(10, 0, firstWidth, 100)) << width;
        EXPECT_EQ(OnScreen(second), Rect(30 + firstWidth, 0, secondWidth, 100)) << width;
    }

    row->SetChildAlignment(EAlignment::Right);
    second->GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(OnScreen(first).XMax(), 530);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithWrappedTextAndANestedGrid) {
    const auto column = Add<VerticalLayoutGroup, ContentSizeFitter>(Root, "top-left 320x0");
    column->GetComponent<ContentSizeFitter>()->SetVerticalFit(EFitMode::PreferredSize);
    column->SetControlsChildWidth(true);
    column->SetControlsChildHeight(true);
    column->SetExpandsChildWidth(true);
    const auto label = Add<TextLabel>(column);
    label->SetText("Hold");
    const auto grid = Add<GridLayoutGroup>(column);
    grid->SetSpacing({10, 10});
    Ref<RectTransform> lastCell;
    for (int cell = 0; cell < 5; ++cell) {
        lastCell = Add(grid);
    }
    Step();
    const float lineHeight = label->GetRectTransform().Height();
    EXPECT_NEAR(lineHeight, 42, 0.5f);
    // Three cells with two gaps fill the width of 320 exactly, so the fifth cell is the second of
    // row two: x is 110 and y is 600 - 42 - 110 - 100 = 348.
    EXPECT_EQ(OnScreen(lastCell), Rect(110, 348, 100, 100));

    label->SetText("Hold the gate until the ship has left");
    // Rebuilding the label has to carry up to the column, whose height is read without a frame in
    // between.
    label->RebuildNow();
    EXPECT_NEAR(label->TextBounds().height, 3 * lineHeight, 0.01f);
    EXPECT_NEAR(column->GetRectTransform().Height(), 3 * lineHeight + 210, 0.01f);

    Destroy(lastCell->GetSceneObject());
    Destroy(grid->GetTransform().GetChild(0).GetSceneObject());
    Step(2);
    // Three cells remain and fit in one row, so the grid shrinks from 210 to 100.
    EXPECT_NEAR(column->GetRectTransform().Height(), 3 * lineHeight + 100, 0.01f);
}

TEST_F(LayoutTest, ADisabledGroupLeavesItsChildrenWhereAnImmediateRebuildPutThem) {
    const auto row = Add<HorizontalLayoutGroup>(Root, "bottom-left 500x100");
    const auto first = Add(row);
    const auto second = Add(row);
    Layout::RebuildNow(row->GetRectTransform());
    row->SetEnabled(false);
    first->GetSceneObject().SetActive(false);
    Step();
    // The hidden first child would free its place, but a disabled group must not move anything
    // until it is enabled again.
    EXPECT_EQ(OnScreen(second).x, 100);

    row->SetEnabled(true);
    Step();
    EXPECT_EQ(OnScreen(second).x, 0);
}

TEST_F(LayoutTest, ASteadyFrameMeasuresNothingAndAllocatesNothing) {
    const auto camera = UseCameraAndScaler();
    const auto view = Add<ScrollView, RectMask, PageScroller>(Root, "stretch");
    const auto row = Add<HorizontalLayoutGroup>(view, "left 5000x*");
    view->Content = row->GetRectTransform();
    row->SetControlsChildWidth(true);
    const auto counter = Add<MeasureCounter>(row);
    const auto label = Add<TextLabel, Outline>(row);
    UIDrawList list;
    const auto runFrames = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            // The text is set again each frame on purpose: an equal text must not make the layout
            // stale.
            label->SetText("<color=red>Wave</color> seven of twelve");
            Step();
            list.BuildFor(*camera);
        }
    };
    // The first run fills caches and buffers, so the second can be held to zero. One measurement
    // for three frames shows that the result is kept.
    runFrames();
    EXPECT_EQ(std::exchange(counter->Count, 0), 1);
    EXPECT_FALSE(list.Indices.empty());

    const auto allocations = AllocationCount();
    runFrames();
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(counter->Count, 0);
}

} // namespace
} // namespace Engine
