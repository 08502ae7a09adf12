/*
 * Checks the mode for placing buildables, which slows the game down while it is on, and the
 * helpers that compute boxes around meshes. The mode is reached through its shared instance, and
 * its effect is read from the global time scale after a number of whole frames. Leaving the mode,
 * by a call or by opening a sub-menu, brings the scale back to one.
 */
#include "game/building/DragAndPlaceMode.h"

#include "app/config/GlobalConfig.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/building/BoundUtils.h"
#include "support/MathMatchers.h"
#include "support/MenuTest.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {
namespace {

/// Any sub-menu.
class PlacingSubMenu final : public UIMenu<PlacingSubMenu> {
    REFLECTED(PlacingSubMenu, UIMenu<PlacingSubMenu>);
};

REFLECT(PlacingSubMenu, type) {}

class DragAndPlaceModeTest : public MenuTest {
protected:
    /// The time scale of the frame after `frames` more.
    static float ScaleAfter(int frames) {
        Step(frames);
        return Time::TimeScale();
    }

    static float Target() { return GlobalConfig::Instance()->DragAndPlaceTimeFactor; }
};

TEST_F(DragAndPlaceModeTest, TimeEasesTowardsTheFactorOnlyWhilePlacing) {
    // At a factor of one the scale would not move, and the easing below could not be seen.
    ASSERT_LT(Target(), 1.0f);
    const Ref<DragAndPlaceMode> mode = DragAndPlaceMode::Instance();
    EXPECT_TRUE(DragAndPlaceMode::HasInstance());
    EXPECT_TRUE(mode->EnterPlaceMode(""));
    EXPECT_FALSE(mode->EnterPlaceMode("")) << "it is on already";

    // After two frames the scale has left 1 but is still more than 0.1 above the factor, so a jump
    // straight to it would fail. Sixty more frames bring it within 0.02.
    const float early = ScaleAfter(2);
    EXPECT_LT(early, 1.0f);
    EXPECT_GT(early, Target() + 0.1f) << "it eases";
    EXPECT_NEAR(ScaleAfter(60), Target(), 0.02f);

    mode->ExitPlaceMode();
    EXPECT_FALSE(mode->IsInPlaceMode());
    // There is no easing on the way out: the scale is exactly 1 two frames later, and leaving a
    // second time changes nothing.
    EXPECT_EQ(ScaleAfter(2), 1.0f);
    mode->ExitPlaceMode();
    EXPECT_EQ(ScaleAfter(1), 1.0f);
}

TEST_F(DragAndPlaceModeTest, ASubMenuEndsPlacing) {
    Author(R"({"$extends": "./Menu.prefab", "PlacingSubMenu": {"MenuKind": "SubMenu", "PlayDefaultSound": false}})");
    const Ref<DragAndPlaceMode> mode = DragAndPlaceMode::Instance();
    mode->EnterPlaceMode("");
    // A few frames in the mode let the time scale drop first, so that its return to 1 means
    // something.
    Step(5);
    PlacingSubMenu::Show();
    Settle();
    EXPECT_FALSE(mode->IsInPlaceMode());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(DragAndPlaceModeTest, TheBoxAroundMeshesIsInWorldSpace) {
    EXPECT_EQ(BoundUtils::GetBounds({}).Size(), Vector3::Zero);

    const auto place = [](Vector3 position, Vector3 scale) {
        const Ref<MeshRenderer> renderer = CreatePrimitive(EPrimitive::Cube)->GetComponent<MeshRenderer>();
        renderer->GetTransform().SetPosition(position);
        renderer->GetTransform().SetLocalScale(scale);
        return renderer;
    };
    const Ref<MeshRenderer> unit = place(Vector3::Zero, Vector3::One);
    const Bounds one = BoundUtils::GetBounds(std::array{unit});
    EXPECT_THAT(one.Center, IsAt(0, 0, 0));
    EXPECT_THAT(one.Size(), IsAt(1, 1, 1));

    const Bounds two = BoundUtils::GetBounds(std::array{unit, place({3, 0, 0}, {1, 4, 1})});
    // Along x the cubes span -0.5 to 0.5 and 2.5 to 3.5, together -0.5 to 3.5: centre 1.5, size 4.
    // The height of 4 comes from the second cube's scale.
    EXPECT_THAT(two.Center, IsAt(1.5f, 0, 0));
    EXPECT_THAT(two.Size(), IsAt(4, 4, 1));
    // One element more than a box has corners; the last is set to ones to show a write past the
    // eighth.
    std::array<Vector3, 9> points{};
    points[8] = Vector3::One;
    BoundUtils::GetBoundsPointsNoAlloc(*unit, points);
    EXPECT_THAT(points[0], IsAt(-0.5f, 0.5f, -0.5f));
    EXPECT_THAT(points[7], IsAt(0.5f, -0.5f, 0.5f));
    EXPECT_EQ(points[8], Vector3::One) << "only the first eight are written";
    // With room for fewer than eight corners nothing is written at all, not even the seven that
    // would fit.
    std::array<Vector3, 7> tooFew{};
    BoundUtils::GetBoundsPointsNoAlloc(*unit, tooFew);
    EXPECT_THAT(tooFew, testing::Each(Vector3::Zero));
}

} // namespace
} // namespace Vantreel
