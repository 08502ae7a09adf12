/*
 * Runs target searches and actor filters against actors placed around one seeker. Find turns a
 * JSON fragment into a search config that leaves the seeker out, and returns the list that the
 * search filled. The tests vary shape, limit, input and line of sight through that fragment. The
 * filter tests compile rules built in code or read from JSON and apply them to actors directly.
 */
#include "framework/content/ContentManager.h"
#include "game/operations/FindTargetsConfig.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TargetingTest : public SkillTest {
protected:
    /// Searches from the seeker, who is left out of the result.
    std::vector<Ref<Actor>> Find(const std::string& fields) {
        // The list starts with the seeker in it, so an exact or empty result also shows that old
        // content does not stay behind.
        std::vector<Ref<Actor>> found{Seeker};
        // The fragment follows a trailing comma, so it must begin with a field of its own.
        Author<FindTargetsConfig>(R"("Filter": {"Not": "Assets/GameDesign/Filters/Self.asset"}, )" + fields)
            ->GetTargets(OperationContext(Seeker).SetTarget(Target), found);
        return found;
    }

    static Ref<DataAsset> Type(std::string_view name) {
        return ContentManager::Load<DataAsset>(Format("Assets/GameDesign/ActorTypes/{0}.asset", name));
    }

    const Ref<Actor> Seeker = Dummy({}, "Survivor");
    Ref<Actor> Target;
};

TEST_F(TargetingTest, ShapesTurnWithTheSeeker) {
    // A quarter turn makes x the seeker's forward axis, so the actor at x = 3 is ahead of it and
    // the one at z = 2 is to its left.
    Seeker->SetRotation(Quaternion::Euler(0, 90, 0));
    const Ref<Actor> ahead = Dummy({3, 0, 0}), left = Dummy({0, 0, 2});
    // At 65 degrees its centre is outside a fan of 60 to either side, but its circle reaches in.
    const Ref<Actor> onEdge = Dummy(Quaternion::Euler(0, 90 + 65, 0) * Vector3::Forward * 3.2f);

    // The actor's own radius counts: its centre is 2 away and is reached by 1.6 but not by 1.5.
    EXPECT_THAT(Find(R"("Input": "Sphere", "Radius": 1.6)"), ElementsAre(left));
    EXPECT_THAT(Find(R"("Input": "Sphere", "Radius": 1.5)"), IsEmpty());
    // The offset turns with the seeker, so 3 along its own z axis lands on the actor at x = 3.
    EXPECT_THAT(Find(R"("Input": "Sphere", "Radius": 1, "Offset": [0, 0, 3])"), ElementsAre(ahead));
    EXPECT_THAT(Find(R"("Input": "Box", "Size": [1, 1, 7])"), ElementsAre(ahead));
    // A cosine of 0.5 means 60 degrees to either side. At 65 degrees and a distance of 3.2, the
    // centre lies 3.2 × sin 5°, about 0.28, beyond the edge, so a radius of 0.2 no longer reaches
    // in.
    EXPECT_THAT(Find(R"("Input": "Fan", "Radius": 4, "CosArc": 0.5)"), UnorderedElementsAre(ahead, onEdge));
    onEdge->Config()->Radius = 0.2f;
    EXPECT_THAT(Find(R"("Input": "Fan", "Radius": 4, "CosArc": 0.5)"), ElementsAre(ahead));
}

TEST_F(TargetingTest, ALimitKeepsTheBest) {
    const Ref<Actor> middle = Dummy({2, 0, 0}), far = Dummy({0, 0, 3}), near = Dummy({-1, 0, 0});
    // The distances are 1, 2 and 3 for near, middle and far, while the hits order health as near,
    // far, middle. Distance and health thus give different winners, and ElementsAre checks that
    // the best comes first.
    Hit(middle, 50);
    Hit(far, 20);
    const auto best = [&](std::string_view type) {
        return Find(Format(R"("Input": "Sphere", "Radius": 9, "Limit": 2, "LimitType": "{0}")", type));
    };
    EXPECT_THAT(best("Nearest"), ElementsAre(near, middle));
    EXPECT_THAT(best("Farthest"), ElementsAre(far, middle));
    EXPECT_THAT(best("Healthiest"), ElementsAre(near, far));
    EXPECT_THAT(best("Unhealthiest"), ElementsAre(middle, far));
    EXPECT_THAT(best("PlayersTarget"), IsEmpty());

    std::unordered_set<Ref<Actor>> drawn;
    // With even draws, the chance that one of three actors is missing after 30 tries is about 3 ×
    // (2/3)^30, or 1 in 64,000.
    for (int draw = 0; draw < 30; ++draw) {
        drawn.insert(best("Random").at(0));
    }
    EXPECT_EQ(drawn.size(), 3);
}

TEST_F(TargetingTest, ActorsAlmostEquallyFarRankAlike) {
    Dummy({2, 0, 0});
    Dummy({0, 0, 2.0001f});
    const auto first = [&](std::string_view type) {
        return Find(Format(R"("Input": "Sphere", "Radius": 9, "Limit": 1, "LimitType": "{0}")", type)).at(0);
    };
    // The distances differ by 0.0001. An exact comparison would make the two limit types pick
    // different actors; a tie lets both keep the same one.
    EXPECT_EQ(first("Nearest"), first("Farthest"));
}

TEST_F(TargetingTest, WhoIsDeadOrAbsentIsNotFound) {
    Target = Dummy({1, 0, 0});
    EXPECT_THAT(Find(R"("Input": "Target")"), ElementsAre(Target));
    Hit(Target, 100);
    for (const char* input : {"Target", "Player", "Companion"}) {
        EXPECT_THAT(Find(Format(R"("Input": "{0}")", input)), IsEmpty()) << input;
    }
}

TEST_F(TargetingTest, WallsHideActors) {
    OpenArena("......#....");
    Dummy({6, 0, 0});
    // Both actors are 6 away and within the radius, so the wall alone tells them apart.
    const Ref<Actor> inSight = Dummy({0, 0, 6});
    EXPECT_THAT(Find(R"("Input": "Sphere", "Radius": 9, "LineOfSight": true)"), ElementsAre(inSight));
}

TEST_F(TargetingTest, FilterGroupsCombineRules) {
    const Ref<Actor> walker = Spawn(NewConfig("Walker")), runner = Spawn(NewConfig("Runner")), trap = Dummy({}, "Trap");
    const auto passing = [&](const ActorFilter& filter) {
        std::vector<Ref<Actor>> actors{walker, runner, trap, Seeker};
        filter.Compile()->Filter(actors, OperationContext(trap));
        return actors;
    };

    // True as the first argument excludes what matches. Group 0 takes zombies except the runner,
    // group 1 takes whoever is neither a zombie nor the trap itself, and GroupsOr joins the two
    // into walker and Seeker.
    ActorFilter either;
    either.GroupsOr = true;
    either.Add(false, Type("Zombie"), 0);
    either.Add(true, runner->Config(), 0);
    either.Add(true, Type("Zombie"), 1);
    either.Add(true, "Assets/GameDesign/Filters/Self.asset", 1);
    EXPECT_THAT(passing(either), UnorderedElementsAre(walker, Seeker));
    // Seven nodes are the root, two groups and four rules; the root's length of 6 counts those
    // below it.
    EXPECT_THAT(either.Compile()->ToString(),
                testing::StartsWith("ActorFilter: Nodes: 7 DefaultReturn: False\n0: GroupNode: Length:6 Or:True\n"));

    // The inner array means either type. The trap matches it but is dropped as the context's own
    // actor.
    const auto authored = Author<ActorFilterAsset>(R"("Filter": [
        ["Assets/GameDesign/ActorTypes/Zombie.asset", "Assets/GameDesign/ActorTypes/Trap.asset"],
        {"Not": "Assets/GameDesign/Filters/Self.asset"}])");
    EXPECT_THAT(passing(authored->Filter), UnorderedElementsAre(walker, runner));
    EXPECT_THAT(passing(DefaultFilters::NonePass()), IsEmpty());
    EXPECT_FALSE(DefaultFilters::EverythingPasses().Compile()->Passes(nullptr, {}));
}

TEST_F(TargetingTest, AFilterMayBeHugeButSkipsItself) {
    const auto asset = NewAsset<ActorFilterAsset>("Loop");
    // The rule that points back at its own asset is skipped and reported, while the zombie rule
    // added last still decides.
    asset->Filter.Add(false, asset);
    for (int rule = 0; rule < 300; ++rule) {
        asset->Filter.Add(true, Type("Trap"));
    }
    asset->Filter.Add(false, Type("Zombie"));
    EXPECT_TRUE(asset->Filter.Compile()->Passes(Dummy(), {}));
    EXPECT_FALSE(asset->Filter.Compile()->Passes(Seeker, {}));
    ExpectError("contains itself");
}

} // namespace
} // namespace Vantreel
