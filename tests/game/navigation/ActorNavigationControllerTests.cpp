/*
 * Drives ActorNavigationController on bare actors through a small maze and checks paths, steering,
 * avoidance and the neighbours each walker keeps. Add builds an actor with its controller, a test
 * gives it an order such as a goal, a chase or a direction, and Walk plays frames. A frame is a
 * simulation step followed by UpdateMovement on each walker in Walkers, so a test that calls Step
 * alone sees what happens without the movement update. Tests that look at neighbours step first,
 * so that the walkers have found each other.
 */
#include "game/navigation/ActorNavigationController.h"

#include "app/config/GlobalConfig.h"
#include "support/Allocations.h"
#include "support/FightTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using Walker = ActorNavigationController;
using testing::ElementsAre;

constexpr auto At = TestLevel::At;
constexpr auto NoFlags = EMovementFlags::None;

// Sets the player flag in its constructor, so it already holds when Add attaches and activates the
// controller.
class BarePlayer final : public Actor {
    REFLECTED(BarePlayer, Actor);

    BarePlayer() { _IsPlayer = true; }
};

REFLECT(BarePlayer, type) {}

/// Drives the controllers of bare actors, as their agents would.
class ActorNavigationControllerTest : public FightTest {
protected:
    // Adds the body and the controller before activating the actor, so both are there when it
    // wakes. The returned reference stays good while Walkers grows, because the list holds handles
    // and not the walkers themselves.
    template <class T = Actor>
    Walker& Add(Vector3 position, int laneId = -1) {
        const Ref<Actor> actor = Build<T>(_Config, position);
        actor->GetSceneObject().AddComponent<Rigidbody>()->IsKinematic = true;
        const Ref<Walker> walker = actor->GetSceneObject().AddComponent<Walker>();
        Activate(*actor);
        walker->SetSpeedInMeterPerSec(2);
        walker->SetLane(Level->GetLane(laneId));
        return *Walkers.emplace_back(walker);
    }

    // Steps the world once per frame before the walkers move, so they all react to the same state
    // of it.
    void Walk(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const Ref<Walker>& walker : Walkers) {
                walker->UpdateMovement();
            }
        }
    }

    static Vector3 PositionOf(const Walker& walker) { return walker.GetTransform().Position(); }

    // At counts cells from the bottom row, each 3 units wide, and gives their centres. At(7, 5) is
    // thus the G near the top right, at x = 7.5 * 3 = 22.5 and z = 5.5 * 3 = 16.5.
    const TestLevel Level{{"#########", //
                           "#1....#G#", //
                           "#.###.#.#", //
                           "#.#2....#", //
                           "#.#####.#", //
                           "#.......#", //
                           "#########"}};
    const Vector3 Goal = At(7, 5);
    std::vector<Ref<Walker>> Walkers;

private:
    Ref<ActorConfig> _Config = NewConfig();
};

TEST_F(ActorNavigationControllerTest, ACrowdOfThirtyRoundsTheCornersWithoutStackingOrTouchingWalls) {
    int arrivals = 0;
    for (int frame = 0; frame < 2000 && arrivals < 30; ++frame) {
        // One walker enters every ten frames, the last at frame 290. The lanes alternate, and the
        // walking side changes every two walkers, so each lane gets both sides.
        if (const int index = frame / 10; frame % 10 == 0 && index < 30) {
            Walker& walker = Add(Level->GetLane(index % 2)->StartPoint(), index % 2);
            walker.Navigation.IsWalkingOnRight = index % 4 < 2;
            ASSERT_EQ(walker.MoveToGoal(Goal, NoFlags, false), MovementResult::Ok);
        }
        // Time stands still for five frames once all thirty have entered. A division by the
        // frame's time would show up below as a position that is not finite.
        Time::SetTimeScale(frame >= 300 && frame < 305 ? 0.0f : 1.0f);
        Walk();

        for (const Ref<Walker>& walker : Walkers) {
            const Vector3 position = PositionOf(*walker);
            ASSERT_TRUE(std::isfinite(position.SqrMagnitude()));
            ASSERT_FALSE(Level->IsBlocked(position, ELevelLayer::Default)) << position.ToString();
            for (const Ref<Walker>& other : Walkers) {
                ASSERT_TRUE(other == walker || Vector3::Distance(PositionOf(*other), position) > walker->Radius())
                    << "frame " << frame;
            }
        }
        // The object is destroyed before its handle leaves the list, so the next frame neither
        // moves nor measures a walker that has arrived.
        arrivals += std::erase_if(Walkers, [&](const Ref<Walker>& walker) {
            const bool hasArrived = Level->IsGoal(PositionOf(*walker), ELevelLayer::Default);
            if (hasArrived) {
                Destroy(walker->GetSceneObject());
            }
            return hasArrived;
        });
    }
    EXPECT_EQ(arrivals, 30);
}

TEST_F(ActorNavigationControllerTest, WaypointsKeepToOneSideOfTheLanesMiddle) {
    Walker& walker = Add(At(3, 3) + Vector3(0, 0, 1), 1);
    walker.MoveToGoal(Goal, NoFlags, false);
    // A reference into the walker's own path, so the checks after the later calls see what those
    // calls left there.
    const std::vector<Vector3>& path = walker.Navigation.MoveToGoalPath.Path;
    // The path runs 0.25 beside the middle of the cells: z is 10.25 instead of 10.5, then x is
    // 22.75 instead of 22.5. At the corner the offset is diagonal, 0.25 * 0.707 = 0.177 on each
    // axis.
    EXPECT_THAT(path, ElementsAre(IsAt(10.5f, 0, 10.25f), IsAt(22.677f, 0, 10.323f), IsAt(22.75f, 0, 16.5f)));

    walker.Navigation.InvertLaneOffset = true;
    walker.MoveToGoal(Goal, NoFlags, false);
    EXPECT_THAT(path.back(), IsAt(22.75f, 0, 16.5f)) << "the same goal is not searched again";
    // The flag forces a search for an unchanged goal, and the inverted offset now puts the end at
    // 22.5 - 0.25 = 22.25.
    walker.MoveToGoal(Goal, EMovementFlags::RecalculatePath, false);
    EXPECT_THAT(path.back(), IsAt(22.25f, 0, 16.5f));
}

TEST_F(ActorNavigationControllerTest, WhenAnObstacleFallsAFewWalkersAFrameTakeTheNewRoute) {
    GlobalConfig::Instance()->MaxRepathsPerFrame = 3;
    // Closes the short way along the top row, so the walkers set out down the first column and
    // along the bottom row.
    const Ref<Blocker> barricade = TestLevel::PlaceObstacle(At(3, 5));
    for (int index = 0; index < 10; ++index) {
        Add(At(1, 5) + Vector3(0.1f * index, 0, 0), 0).MoveToGoal(Goal, NoFlags, false);
    }
    // Those that stand come first, and must leave the budget to the others.
    Walkers[0]->Stop(NoFlags);
    Walkers[1]->Stop(NoFlags);

    TestLevel::RemoveObstacle(barricade);
    // Three of the eight that still walk may search in each frame, which gives 3, 6 and then 8.
    // The two that stopped keep the count from reaching 10.
    for (const int expected : {3, 6, 8, 8}) {
        Walk();
        // The detour's first corner lies in the first column, while the short way turns at At(5,
        // 5), so the x of the current waypoint tells the routes apart.
        const auto headsEast = [](const Ref<Walker>& walker) { return walker->Navigation.Goal().x > At(4, 5).x; };
        EXPECT_EQ(std::ranges::count_if(Walkers, headsEast), expected);
    }
}

TEST_F(ActorNavigationControllerTest, AGoalThatCannotBeReachedStopsTheWalker) {
    Walker& walker = Add(At(1, 5));
    EXPECT_EQ(walker.MoveToGoal(At(3, 4), EMovementFlags::DontCenterWaypointsToLane, false), MovementResult::Ok)
        << "a blocked goal is moved to the nearest free cell";
    Walk(20);
    const Vector3 position = PositionOf(walker);

    // With walls above and below, the two obstacles close off At(3, 1) completely, so there is no
    // way in from either side.
    TestLevel::PlaceObstacle(At(2, 1));
    TestLevel::PlaceObstacle(At(4, 1));
    EXPECT_EQ(walker.MoveToGoal(At(3, 1), NoFlags, false), MovementResult::CannotMove);
    Walk(20);
    EXPECT_EQ(PositionOf(walker), position);
}

TEST_F(ActorNavigationControllerTest, AChaseFollowsItsTargetRoundCornersButNotTooFar) {
    Walker& hunter = Add(At(3, 5));
    Actor& prey = *Spawn(NewConfig(), At(4, 3));
    // The prey is 3 units across and 6 down, about 6.7 in a straight line, which is already beyond
    // the 5 allowed.
    EXPECT_EQ(hunter.ChaseTarget(prey, 5), MovementResult::OutOfRange);
    EXPECT_TRUE(hunter.IsStopped());

    for (int frame = 0; frame < 300; ++frame) {
        // The prey needs 60 frames for its 3 units and then stands still. At the end it is 6 units
        // from where the hunter began, but behind a wall, and the way round is about 18, within
        // the limit of 30.
        prey.GetTransform().SetPosition(Vector3::MoveTowards(prey.GetTransform().Position(), At(3, 3), 0.05f));
        ASSERT_NE(hunter.ChaseTarget(prey, 30), MovementResult::OutOfRange);
        Walk();
        ASSERT_FALSE(Level->IsBlocked(PositionOf(hunter), ELevelLayer::Default));
    }
    EXPECT_THAT(PositionOf(hunter), IsWithin(1.0f, At(3, 3)));
}

TEST_F(ActorNavigationControllerTest, AStuckWalkerChangesSidesAndIsNotSentToTheOrigin) {
    Walker& walker = Add(At(1, 1));
    // So slow that the walker counts as stuck although its way is free. The side must change
    // between the 145th and the 155th frame.
    walker.SetSpeedInMeterPerSec(0.005f);
    walker.ChaseTarget(*Spawn(NewConfig(), At(5, 1)), 30);
    Walk(145);
    EXPECT_FALSE(walker.Navigation.InvertLaneOffset);
    Walk(10);
    EXPECT_TRUE(walker.Navigation.InvertLaneOffset);
    EXPECT_EQ(walker.Navigation.Goal(), At(5, 1));
}

TEST_F(ActorNavigationControllerTest, ThePlayerSlidesAlongWallsAndStandsBeforeThem) {
    Walker& player = Add<BarePlayer>(At(2, 1));
    const auto steer = [&](Vector3 direction, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player.MoveInDirection(direction, NoFlags);
            Walk();
        }
    };
    steer({2, 0, 2}, 90);
    // The wall begins at z = 6, so the player slides along it half a unit away.
    EXPECT_NEAR(PositionOf(player).z, 5.5f, 0.15f);
    // Sliding at 45 degrees to the wall costs part of the speed: 0.7 + 0.3 * 0.707 is about 0.91,
    // so 2 becomes about 1.82.
    EXPECT_NEAR(player.SpeedInMeterPerSec(), 2 * (0.7f + 0.3f * std::sqrt(0.5f)), 0.02f);

    // Steering straight into the wall leaves nothing to slide along: the speed drops to zero, but
    // the player still turns to face it.
    steer({0, 0, 2}, 5);
    EXPECT_EQ(player.SpeedInMeterPerSec(), 0);
    EXPECT_THAT(player.GetTransform().Forward(), IsWithin(0.05f, Vector3::Forward));
    EXPECT_EQ(player.MoveInDirection({0.1f, 0, 0}, NoFlags), MovementResult::CannotMove);
    // A step without UpdateMovement, after which the refused direction no longer shows as the last
    // result.
    Step();
    EXPECT_EQ(player.LastResult(), MovementResult::MoveInDirectionDone);
}

TEST_F(ActorNavigationControllerTest, TwoAtOnePointPartAndTheDeadAreForgotten) {
    Walker& first = Add(At(1, 1));
    Walker& second = Add(At(1, 1));
    // Lets the two find each other before either has a goal.
    Step(2);
    first.MoveToGoal(Goal, NoFlags, false);
    second.MoveToGoal(Goal, NoFlags, false);
    Walk(30);
    EXPECT_GT(Vector3::Distance(PositionOf(first), PositionOf(second)), 0.8f);
    ASSERT_EQ(first.Affectors().size(), 1u);

    // The neighbour is already known, so this update has to manage without taking memory.
    const std::size_t allocations = AllocationCount();
    first.UpdateMovement();
    EXPECT_EQ(AllocationCount(), allocations);

    Hit(second.GetActor(), 1000);
    first.UpdateMovement();
    EXPECT_TRUE(first.Affectors().empty());
}

TEST_F(ActorNavigationControllerTest, NeighboursThatDieAreSwitchedOffOrLeaveAreForgottenAndTheOthersKeepTheirOrder) {
    // More neighbours than a walk over them looks ahead, one of the gone ones beyond that.
    constexpr int Count = 14;
    for (int index = 0; index < Count; ++index) {
        Add(At(1, 1) + Vector3(0.01f * static_cast<float>(index), 0, 0));
    }
    Step(2);
    Walker& first = *Walkers.front();
    // Copies the owners in the order of the list, so that later changes to the list leave the copy
    // alone.
    const auto owners = [&] {
        std::vector<Ref<Actor>> result;
        for (const AffectorData& affector : first.Affectors()) {
            result.push_back(affector.Owner);
        }
        return result;
    };
    std::vector<Ref<Actor>> expected = owners();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(Count - 1));

    first.UpdateMovement();
    ASSERT_EQ(owners(), expected);
    Hit(expected[1], 1000);
    expected[4]->GetSceneObject().SetActive(false);
    Hit(expected[9], 1000);
    // An actor lives on with its own switch off.
    expected[11]->SetEnabled(false);
    // From the highest index down, so that each removal leaves the remaining indices valid. Index
    // 11 is not among them, since that actor must stay in the list.
    for (const std::size_t gone : {9, 4, 1}) {
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    first.UpdateMovement();
    EXPECT_EQ(owners(), expected);

    // One that leaves is forgotten, and one that comes back is there once, at the end.
    const Ref<Actor> leaving = expected[2];
    leaving->GetTransform().SetPosition(Goal);
    // No UpdateMovement here: the step alone must drop the neighbour that left, and later add it
    // again.
    Step();
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(owners(), expected);
    leaving->GetTransform().SetPosition(At(1, 1));
    Step();
    expected.push_back(leaving);
    EXPECT_EQ(owners(), expected);
}

TEST_F(ActorNavigationControllerTest, StoppingEndsAtOnceWhileTurningGlidesOn) {
    Walker& walker = Add(At(1, 1));
    walker.MoveToGoal(At(6, 1), EMovementFlags::DontOffsetWaypoints, false);
    Walk(30);
    Vector3 position = PositionOf(walker);
    walker.Stop(NoFlags);
    Walk();
    EXPECT_EQ(PositionOf(walker), position);

    // An empty goal with the last argument true sends the walker on towards the goal it was
    // stopped on the way to.
    EXPECT_EQ(walker.MoveToGoal({}, NoFlags, true), MovementResult::Ok);
    Walk(30);
    position = PositionOf(walker);
    // The point is 100 units off, so the short glide hardly changes the direction to it and the
    // walker ends up facing straight along z.
    walker.StopAndRotate(position + Vector3::Forward * 100, NoFlags);
    Walk(30);
    EXPECT_THAT(PositionOf(walker), testing::AllOf(IsWithin(0.3f, position), testing::Not(IsWithin(0.1f, position))));
    EXPECT_THAT(walker.GetTransform().Forward(), IsAt(0, 0, 1));
    EXPECT_EQ(walker.MoveToGoal({}, NoFlags, true), MovementResult::CannotMove) << "it has turned away from its goal";
}

} // namespace
} // namespace Vantreel
