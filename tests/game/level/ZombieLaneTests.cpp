/*
 * Checks a lane's route in two uses: the search for its closest point, and the markers that glide
 * along it. The map is a ring, so an obstacle at (3, 3) turns the straight route of length 12 into
 * a detour of length 24 around the other side. Both uses must follow that change without being set
 * up again.
 */
#include "game/level/ZombieLane.h"

#include "app/config/GlobalConfig.h"
#include "game/level/ZombieLaneEffectMover.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;
using testing::IsEmpty;

class ZombieLaneTest : public FrameworkTest {
protected:
    ZombieLaneTest() {
        // The level and its lane already exist when this runs, but the markers read the values
        // only after the effect is enabled.
        GlobalConfig::Instance()->ZombieLaneEffectDistance = 2;
        GlobalConfig::Instance()->ZombieLaneEffectSpeed = 3;
    }

    std::vector<Ref<ZombieLaneEffectMover>> Markers() const {
        return Lane.GetComponentsInChildren<ZombieLaneEffectMover>();
    }

    const TestLevel Level{{"#######", //
                           "#1...G#", //
                           "#.###.#", //
                           "#.....#", //
                           "#######"}};
    // Must stay below Level, since members are initialised in the order of their declaration.
    ZombieLane& Lane = *Level->GetLane(0);
};

TEST_F(ZombieLaneTest, TheSearchStartsAtItsHintAndFallsBackOnTheDefaultRoute) {
    TestLevel::PlaceObstacle(TestLevel::At(3, 3));
    const Vector3 besideFirstSegment(5.5f, 0, 9);
    // The detour has segments 0 to 2, so a hint of 7 is brought down to 2. That segment is 11 away
    // and 121 is within the limit of 200, so it is accepted; a limit of 0 forces the full search,
    // which finds segment 0 at distance 1.
    int segment = 7;
    EXPECT_FLOAT_EQ(Lane.FindClosestPointOnPath(besideFirstSegment, segment, Layer::Player, 200), 121);
    EXPECT_EQ(segment, 2);
    EXPECT_FLOAT_EQ(Lane.FindClosestPointOnPath(besideFirstSegment, segment, Layer::Player, 0), 1);
    EXPECT_EQ(segment, 0);

    Lane.UpdatePlayerDistance(besideFirstSegment);
    EXPECT_FLOAT_EQ(Lane.PlayerDistanceSqrToLane(Layer::Default), 1);
    EXPECT_EQ(Lane.PlayerDistanceSqrToLane(Layer::Player), 0);

    // A single waypoint makes no segment: the distance is infinite and the hint stays as it was.
    Lane.UpdateWaypoints(std::array{Lane.StartPoint()}, Layer::Default);
    segment = 7;
    EXPECT_EQ(Lane.FindClosestPointOnPath({}, segment, Layer::Default, 0), Math::Infinity);
    EXPECT_EQ(segment, 7);
}

TEST_F(ZombieLaneTest, MarkersCoverTheRouteGlideAlongItAndFollowAChange) {
    Lane.EnableEffect();
    Step(2);
    // A route of 12 with a spacing of 2 holds 6 markers, give or take one at the ends.
    ASSERT_NEAR(Markers().size(), 6, 1);
    const Transform& first = Markers().front()->GetTransform();
    const Vector3 before = first.Position();
    // The route is unchanged, so this refresh must not put the markers back to the start. Ten
    // frames at speed 3 then move them by 1.
    Level->RefreshGrids();
    Step(10);
    EXPECT_THAT(first.Position(), IsWithin(1e-3f, before + Vector3::Right));

    TestLevel::PlaceObstacle(TestLevel::At(3, 3));
    // The first round looks right after the change. By the end of the second the markers have
    // moved 30, more than the whole detour, so each has had to start over.
    for (const int frames : {2, 300}) {
        Step(frames);
        EXPECT_NEAR(Markers().size(), 12, 1);
        for (const auto& marker : Markers()) {
            int segment = 0;
            EXPECT_LT(Lane.FindClosestPointOnPath(marker->GetTransform().Position(), segment, Layer::Default, 0),
                      1e-4f);
        }
    }
    EXPECT_LT(FindObjectsOfType<ZombieLaneEffectMover>(EInactive::Include).size(), 22u) << "they are used again";

    Level->ShowLanes = false;
    Step();
    EXPECT_THAT(Markers(), IsEmpty());
}

TEST_F(ZombieLaneTest, ThereAreNoMarkersWithoutASpacingOrASpeed) {
    // The effect stays enabled throughout, so it is the refresh that has to notice each unusable
    // setting.
    Lane.EnableEffect();
    for (const auto& [spacing, speed] : {std::pair(0.0f, 1.0f), {1.0f, 0.0f}}) {
        GlobalConfig::Instance()->ZombieLaneEffectDistance = spacing;
        GlobalConfig::Instance()->ZombieLaneEffectSpeed = speed;
        Level->RefreshGrids();
        Step(2);
        EXPECT_THAT(Markers(), IsEmpty());
    }
}

} // namespace
} // namespace Vantreel
