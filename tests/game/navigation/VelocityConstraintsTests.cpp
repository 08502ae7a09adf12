/*
 * Checks how Solve bends a wanted velocity to the walls and neighbours added before it, with
 * positions relative to the agent and a speed limit as its second argument.
 */
#include "game/navigation/VelocityConstraints.h"

#include <gtest/gtest.h>

namespace Vantreel {
namespace {

constexpr float FrameSeconds = 0.1f;

/// Its near edge lies 0.5 m ahead.
constexpr VelocityConstraints::Wall WallAhead{{{-1.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}}};

TEST(VelocityConstraintsTest, AWallSlowsOnlyTheApproach) {
    VelocityConstraints constraints;
    constraints.AddWall(WallAhead, 0.25f);
    // The edge at 0.5 m less the 0.25 m radius leaves 0.25 m of room, which cuts the approach from
    // 2 to 1. The sideways part stays.
    EXPECT_EQ(constraints.Solve({2, 2}, 3), Vector2(2, 1));
    EXPECT_EQ(constraints.Solve({2, -2}, 3), Vector2(2, -2));

    constraints.Reset({});
    constraints.AddWall(WallAhead, 0.6f);
    EXPECT_EQ(constraints.Solve({2, 2}, 3), Vector2(2, 0)) << "already touching";
}

TEST(VelocityConstraintsTest, TwoWhoMeetGiveWayByHalves) {
    const auto velocityOf = [](float side) {
        VelocityConstraints constraints;
        constraints.Reset({0, 2 * side});
        constraints.AddNeighbour(
            {.RelativePosition = Vector2(0.2f, 1.5f) * side, .Velocity = {0, -2 * side}, .CombinedRadius = 1},
            FrameSeconds);
        return constraints.Solve({0, 2 * side}, 2);
    };
    // The two calls are the same meeting seen from either side, so the answers must be exact
    // opposites.
    EXPECT_EQ(velocityOf(1), -velocityOf(-1));
    const Vector2 closing = (velocityOf(1) - velocityOf(-1)).Normalized();
    // Det with a unit direction is the distance at which they pass; unchanged velocities would
    // give 0.2.
    EXPECT_NEAR(Det({0.2f, 1.5f}, closing), 1, 1e-4f) << "they pass at exactly their combined radius";
}

TEST(VelocityConstraintsTest, ACrushNeverPushesThroughAWall) {
    VelocityConstraints constraints;
    constraints.AddWall(WallAhead, 0.5f);
    constraints.AddNeighbour({.RelativePosition = {0.1f, -0.2f}, .CombinedRadius = 1}, FrameSeconds);
    constraints.AddNeighbour({.RelativePosition = {0.5f, -0.3f}, .CombinedRadius = 1}, FrameSeconds);
    // Both neighbours overlap the agent from behind and push it forward, where the wall leaves no
    // room, so it slips sideways at full speed.
    EXPECT_EQ(constraints.Solve({0, 1}, 1), Vector2(-1, 0));
}

} // namespace
} // namespace Vantreel
