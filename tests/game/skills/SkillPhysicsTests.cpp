/*
 * Compares the searches of SkillPhysics with a plain walk over the active actors, which serves as
 * the reference for both the members and the order of each result. The large test fills a scene
 * with random actors, then alternates searches with changes to the crowd inside a frame, so the
 * index behind the searches has to keep up without waiting for a step. Two small tests pin down
 * single cases: an actor that leaves the list and returns, and one at an infinite position.
 */
#include "game/skills/SkillPhysics.h"

#include <random>

#include "game/actors/ActorIndex.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/ai/AIConfig.h"
#include "support/FightTest.h"

namespace Vantreel {
namespace {

using ActorList = SkillPhysics::ActorList;

/// The searches as the full walk over the active actors answers them.
namespace Walk {

bool IsWithin(const Actor& actor, Vector3 center, float radius) {
    // The comparison is strict and in three dimensions, so the height counts. The sum is squared
    // with its sign lost: an actor of radius 0 and a search of -0.2 give 0.04, the same as a
    // search of 0.2. The searches must agree on this too.
    return (actor.Position() - center).SqrMagnitude() < Math::Square(actor.Radius() + radius);
}

template <class Predicate>
ActorList Select(Predicate predicate) {
    ActorList result;
    // Results come in the order of ActiveActors, and the tests compare whole lists, so that order
    // is part of what is checked. Empty references are passed over.
    for (const Ref<Actor>& actor : Actor::ActiveActors) {
        if (actor && predicate(*actor)) {
            result.push_back(actor);
        }
    }
    return result;
}

ActorList Sphere(Vector3 center, float radius) {
    return Select([&](const Actor& actor) { return IsWithin(actor, center, radius); });
}

ActorList Box(Vector3 center, Quaternion rotation, Vector3 size) {
    // The position alone decides here, the actor's radius does not count. The box test itself is
    // borrowed from SkillPhysics, so this checks which actors are picked and not the geometry.
    return Select(
        [&](const Actor& actor) { return SkillPhysics::InsideBox(actor.Position(), center, rotation, size); });
}

/// The fan of a quarter turn ahead, by its edges.
ActorList Fan(Vector3 tip, Quaternion rotation, float cosHalfAngle, float radius) {
    return Select([&](const Actor& actor) {
        // Out of reach is out of the fan, whatever the angle. This test uses the height, while the
        // offset below is flattened.
        if (!IsWithin(actor, tip, radius)) {
            return false;
        }
        const Vector3 offset = (actor.Position() - tip).WithY(0.0f);
        const Vector3 forward = rotation * Vector3::Forward;
        // The actor's middle lies within the angle, so its radius no longer matters.
        if (Vector3::Dot(forward, offset.Normalized()) >= cosHalfAngle) {
            return true;
        }
        // The clamp keeps the argument within the domain of acos, which returns NaN beyond it.
        const float halfAngle = std::acos(Math::Clamp(cosHalfAngle, -1.0f, 1.0f)) * Math::Rad2Deg;
        const Vector3 right{forward.z, 0.0f, -forward.x};
        const bool onRight = Vector3::Dot(right, offset) > 0.0f;
        // The middle is outside the angle, so the edge on the actor's own side decides. The
        // outward vector stands at right angles to that edge. With forward (0, 0, 1) and a half
        // angle of 45 degrees, the right edge is (0.71, 0, 0.71) and outwards is (0.71, 0, -0.71).
        // An actor at offset (2, 0, 1) lies 0.71 beyond the edge and is found if its radius is
        // larger.
        const Vector3 edge = Quaternion::AngleAxis(onRight ? halfAngle : -halfAngle, Vector3::Up) * forward;
        const Vector3 outwards = onRight ? Vector3{edge.z, 0.0f, -edge.x} : Vector3{-edge.z, 0.0f, edge.x};
        return actor.Radius() > Vector3::Dot(outwards, offset);
    });
}

} // namespace Walk

/// A crowd of actors of several sizes, some of them zombies and agents, some carried by a moving parent, and searches
/// of every kind at random places, with the crowd changing between them inside one frame.
class SkillPhysicsTest : public FightTest {
protected:
    // The seed is fixed, so a failure can be repeated with the same build. All random choices draw
    // from this one generator, which means that an added or removed draw changes the whole run
    // after it.
    std::mt19937 Random{7};
    std::vector<Ref<Actor>> Crowd;
    Ref<SceneObject> Carrier;
    std::vector<Ref<AgentConfig>> Configs;
    std::vector<Ref<ZombieConfig>> ZombieConfigs;

    SkillPhysicsTest() {
        // The radii run from a mere point to 6, so some actors reach far beyond their own
        // position. The two smaller tests use the third entry, 0.45.
        for (const float radius : {0.0f, 0.3f, 0.45f, 1.0f, 2.5f, 6.0f}) {
            Configs.push_back(NewConfig<AgentConfig>("Actor"));
            Configs.back()->Radius = radius;
            ZombieConfigs.push_back(NewConfig<ZombieConfig>("Zombie"));
            ZombieConfigs.back()->Radius = radius;
            ZombieConfigs.back()->AI = NewAsset<AIConfig>();
        }
        Carrier = SceneObject::Create("Carrier");
    }

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(Random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

    Vector3 SomePlace() {
        switch (Below(20)) {
        case 0:
            // One place in twenty may lie millions of units out, far from the area where the rest
            // of the crowd stands.
            return {Uniform(-3e6f, 3e6f), 0.0f, Uniform(-3e6f, 3e6f)};
        default:
            return {Uniform(-10.0f, 40.0f), Uniform(-2.0f, 2.0f), Uniform(-10.0f, 40.0f)};
        }
    }

    void AddOne() {
        Ref<Actor> actor;
        switch (Below(3)) {
        case 0:
            actor = Build(Configs[Below(static_cast<int>(Configs.size()))], SomePlace());
            break;
        case 1:
            actor = Build<Agent>(Configs[Below(static_cast<int>(Configs.size()))], SomePlace());
            break;
        default:
            actor = Build<Zombie>(ZombieConfigs[Below(static_cast<int>(ZombieConfigs.size()))], SomePlace());
            break;
        }
        // One actor in five hangs on the carrier, so its place can change without a call on the
        // actor itself.
        if (Below(5) == 0) {
            actor->GetTransform().SetParent(Carrier->GetTransform());
        }
        Activate(*actor);
        Crowd.push_back(actor);
    }

    Ref<Actor> AnyOfCrowd() {
        // References to destroyed actors are dropped before the pick. The check for an empty crowd
        // must follow, since Below needs a count of at least 1.
        std::erase_if(Crowd, [](const Ref<Actor>& actor) { return !actor; });
        return Crowd.empty() ? nullptr : Crowd[Below(static_cast<int>(Crowd.size()))];
    }

    /// One of: a move, a small step, a move of the carrier, a death, a despawn, a switch off or on, a destruction, a
    /// config that grows or shrinks, a newcomer.
    void ChangeSomething() {
        const Ref<Actor> actor = AnyOfCrowd();
        if (!actor) {
            return AddOne();
        }
        // Nine of the twelve draws have their own case and the other three add an actor, which
        // makes up for those that die, despawn or are destroyed.
        switch (Below(12)) {
        case 0:
            return actor->SetPosition(SomePlace());
        case 1:
            return actor->SetPosition(actor->Position() + Vector3{Uniform(-1, 1), 0.0f, Uniform(-1, 1)});
        case 2:
            return Carrier->GetTransform().SetPosition(Vector3{Uniform(-5, 5), 0.0f, Uniform(-5, 5)});
        case 3:
            return actor.Is<Agent>() ? Hit(actor, 1000.0f) : actor->Despawn(true);
        case 4:
            return actor->Despawn(true);
        case 5:
            return actor->GetSceneObject().SetActive(!actor->GetSceneObject().ActiveSelf());
        case 6:
            return DestroyImmediate(actor->GetSceneObject());
        case 7:
            return Destroy(actor->GetSceneObject());
        case 8:
            actor->Config()->Radius = Uniform(0.0f, 3.0f);
            return;
        default:
            return AddOne();
        }
    }

    float SomeRadius() {
        switch (Below(10)) {
        case 0:
            return 0.0f;
        case 1:
            return Uniform(50.0f, 500.0f);
        case 2:
            // A negative radius is a deliberate case, see the squared sum in the walk.
            return -0.2f;
        default:
            return Uniform(0.1f, 8.0f);
        }
    }

    Quaternion SomeRotation() { return Quaternion::Euler(Uniform(-30, 30), Uniform(0, 360), Uniform(-30, 30)); }

    /// Every kind of search once, at random, each against the walk.
    void SearchEverywhere() {
        // Most centres lie in the crowd's area or up to 2 beyond its border, so searches across
        // the edge occur as well.
        const Vector3 center = Below(10) == 0 ? SomePlace() : Vector3{Uniform(-12, 42), 0.0f, Uniform(-12, 42)};
        const float radius = SomeRadius();
        // The list starts with a null entry, which must still be in front afterwards: the search
        // appends and does not clear.
        ActorList found{nullptr};
        SkillPhysics::GetActorsInSphere(center, radius, found);
        ActorList expected = Walk::Sphere(center, radius);
        expected.insert(expected.begin(), nullptr);
        ASSERT_EQ(found, expected) << Format("sphere of {0} at {1}", radius, center);

        found.clear();
        EXPECT_EQ(SkillPhysics::SphereCast(center, radius, found), !found.empty());
        EXPECT_EQ(found, Walk::Sphere(center, radius));

        const ActorList zombies =
            Walk::Select([&](const Actor& actor) { return actor.IsZombie() && Walk::IsWithin(actor, center, radius); });
        EXPECT_EQ(SkillPhysics::GetZombieCountInSphere(center, radius), static_cast<int>(zombies.size()));
        // First means first in the order of the walk, not nearest to the centre.
        EXPECT_EQ(Ref<Actor>(SkillPhysics::GetFirstZombieInRange(center, radius)),
                  zombies.empty() ? nullptr : zombies.front());

        const Quaternion rotation = SomeRotation();
        const Vector3 size{Uniform(0.5f, 12.0f), Uniform(0.5f, 6.0f), Uniform(0.5f, 12.0f)};
        found.clear();
        SkillPhysics::BoxCast(center, rotation, size, found);
        EXPECT_EQ(found, Walk::Box(center, rotation, size)) << Format("box of {0} at {1}", size, center);

        // The cosine spans every half angle, from 180 degrees at -1 down to 0 at 1.
        const float cosHalfAngle = Uniform(-1.0f, 1.0f);
        found.clear();
        SkillPhysics::OverlapFan(center, rotation, cosHalfAngle, radius, found);
        EXPECT_EQ(found, Walk::Fan(center, rotation, cosHalfAngle, radius))
            << Format("fan of {0} and {1} at {2}", radius, cosHalfAngle, center);
    }
};

TEST_F(SkillPhysicsTest, SearchesFindWhatTheWalkFindsInItsOrderWhileTheCrowdMovesDiesAndDespawns) {
    for (int count = 0; count < 150; ++count) {
        AddOne();
    }
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (int round = 0; round < 60; ++round) {
            // The index answers, and not the walk in its place.
            ASSERT_EQ(ActorIndex::Active().Count(), static_cast<int>(Actor::ActiveActors.size()));
            // The first search in there asserts, and this wrapper ends the whole test when it
            // fails, before later changes hide the cause.
            ASSERT_NO_FATAL_FAILURE(SearchEverywhere());
            for (int change = Below(6); change > 0; --change) {
                ChangeSomething();
            }
        }
    }
    // Guards against a crowd that has dwindled so far that the comparisons say little.
    EXPECT_GT(Actor::ActiveActors.size(), 50U);
}

TEST_F(SkillPhysicsTest, AnActorThatComesBackIsFoundInItsNewPlaceInTheList) {
    const Ref<Actor> first = Spawn(Configs[2], Centre);
    const Ref<Actor> second = Spawn(Configs[2], Centre + Vector3{0.5f, 0.0f, 0.0f});
    // Switching off and on takes the actor out of the active list and puts it back at the end, so
    // the older one is now found second.
    first->GetSceneObject().SetActive(false);
    first->GetSceneObject().SetActive(true);
    ActorList found;
    SkillPhysics::SphereCast(Centre, 1.0f, found);
    EXPECT_EQ(found, (ActorList{second, first}));

    second->SetPosition(Centre + Vector3{30.0f, 0.0f, 0.0f});
    found.clear();
    SkillPhysics::SphereCast(Centre, 1.0f, found);
    EXPECT_EQ(found, ActorList{first});
}

TEST_F(SkillPhysicsTest, AnActorAtNoFinitePlaceIsFoundByNoSearchAndHindersNone) {
    const Ref<Actor> lost = Spawn(Configs[2], {Math::Infinity, 0.0f, 1.0f});
    const Ref<Actor> near = Spawn(Configs[2], Centre);
    ActorList found;
    SkillPhysics::SphereCast(Centre, 1.0f, found);
    // Even an infinite radius does not find the lost actor, as infinity is not less than infinity.
    // The list is not cleared between the three searches, so the near one appears three times.
    SkillPhysics::SphereCast(Centre, Math::Infinity, found);
    SkillPhysics::BoxCast(Centre, Quaternion::Identity, Vector3::One, found);
    EXPECT_EQ(found, (ActorList{near, near, near}));

    // Back at a finite place, the actor is found again, and in front: it never left the active
    // list.
    lost->SetPosition(Centre);
    found.clear();
    SkillPhysics::SphereCast(Centre, 1.0f, found);
    EXPECT_EQ(found, (ActorList{lost, near}));
}

} // namespace
} // namespace Vantreel
