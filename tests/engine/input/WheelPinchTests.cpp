/*
 * Turns the wheel one way and then the other and watches the pair of touches it produces for 30
 * frames, calling Advance before Step so that each step has fresh input to take in.
 */
#include "engine/input/WheelPinch.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using WheelPinchTest = EngineTest;

TEST_F(WheelPinchTest, TwoFingersSpreadOrCloseAndThenLeave) {
    WheelPinch wheel;
    for (const float notches : {2.0f, -30.0f}) {
        std::vector<float> gaps;
        wheel.Turn(notches, {640, 400});
        for (int frame = 0; frame < 30; ++frame) {
            wheel.Advance();
            Step();
            if (const std::span<const Touch> touches = Input::Touches(); touches.size() == 2) {
                gaps.push_back(touches[1].Position.x - touches[0].Position.x);
            }
        }
        ASSERT_FALSE(gaps.empty());
        // Multiplying by the notches covers both directions: at 2 the gap must grow, at -30 it
        // must shrink.
        EXPECT_GT((gaps.back() - gaps.front()) * notches, 0);
        EXPECT_GT(gaps.back(), 0);
        EXPECT_TRUE(Input::Touches().empty());
    }
}

} // namespace
} // namespace Engine
