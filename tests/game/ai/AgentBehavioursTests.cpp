/*
 * Spawns agents with chosen behaviours, or a hero steered by simulated touch, and checks where
 * they end up and what their requests report. Requests to walk up and use a skill append their
 * outcome to a list in the fixture, so one comparison at the end covers their number and order.
 * The movement tests put actors at distances just inside or outside a limit and let time pass
 * before they look. Jumps are recognised by the height reached on the way.
 */
#include "engine/physics/Collider.h"
#include "game/EngineLayers.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/ai/TokenCategoryConfig.h"
#include "game/ai/behaviours/FollowPlayerBehaviour.h"
#include "game/ai/behaviours/GuardBehaviours.h"
#include "game/ai/behaviours/Jumpable.h"
#include "game/ai/behaviours/TriggerBehaviours.h"
#include "game/building/Barricade.h"
#include "game/operations/FindTargetsConfig.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using Result = GotoAndExecuteSkillResult;

class AgentBehaviourTest : public HeroTest {
protected:
    // The config is completed before the spawn. The skill reaches only 1 m and turns the agent, so
    // a target farther off forces it to walk, and its facing can be checked.
    static Ref<Agent> SpawnWith(std::vector<Ref<BehaviourConfig>> behaviours, Vector3 position) {
        const auto config = NewConfig<AgentConfig>("Survivor", "Survivor");
        config->AI = NewAsset<AIConfig>();
        config->AI->Behaviours = std::move(behaviours);
        const auto skill = config->PermanentSkills.emplace_back(NewSkill(SkillTag::BasicAttack1));
        skill->Range = 1;
        skill->TurnToTarget = true;
        return Spawn<Agent>(config, position);
    }

    // The callback writes into this fixture's Results, so each request made here adds its own
    // entry when it ends.
    GotoAndExecuteSkillArgs Request(Ref<Agent> agent, Ref<Actor> target, bool moveIntoRange = true) {
        return {SkillExecuteArgs(target), agent->FindSkill(SkillTag::BasicAttack1), moveIntoRange,
                [this](Result result) { Results.push_back(result); }};
    }

    /// A wall 3 m wide that runs from east to west.
    static Ref<Jumpable> PlaceJumpable(Vector3 position) {
        const auto jumpable = Make<Jumpable>("Fence");
        jumpable->Config = NewAsset<JumpableConfig>();
        // This height of 1 is what the jump tests expect as the peak of the hero's path.
        jumpable->Config->ObstacleJumpDimensions.y = 1;
        jumpable->GetSceneObject().SetLayer(EngineLayers::Jumpable);
        jumpable->GetTransform().SetPosition(position);
        jumpable->GetTransform().SetLocalScale({3, 1, 0.4f});
        jumpable->GetSceneObject().AddComponent<BoxCollider>();
        return jumpable;
    }

    /// The greatest height that the hero reaches.
    static float Steer(Ref<Hero> hero, Vector3 finger, float seconds) {
        // The height is sampled in each frame because the hero is back on the floor when the
        // steering ends.
        float height = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Feed({.FloorPoint = finger,
                  .InputIsTouched = true,
                  .InputIsMoving = true,
                  .InputGesture = EInputGestures::Drag});
            height = std::max(height, hero->Position().y);
        }
        return height;
    }

    std::vector<Result> Results;
};

TEST_F(AgentBehaviourTest, EveryRequestToGoAndExecuteEndsWithOneResult) {
    OpenArena();
    const auto agent = SpawnWith({}, Centre);
    const auto target = Spawn(NewConfig(), Ahead(-4));

    agent->GotoAndExecuteSkill(Request(agent, target));
    // Replaces the first request, which ends as Overwritten. This one may not move, and the target
    // is 4 m away with a range of 1 m, so it ends as NeedsMoveTo.
    agent->GotoAndExecuteSkill(Request(agent, target, false));
    StepSeconds(0.5f);

    // A request made from a callback keeps its own.
    GotoAndExecuteSkillArgs chained = Request(agent, target);
    // This callback replaces the recording one, so the stopped request adds nothing to Results.
    // The request made inside it must survive the stop that is still in progress, and it later
    // ends as Success.
    chained.Finished = [&](Result) { agent->GotoAndExecuteSkill(Request(agent, target)); };
    agent->GotoAndExecuteSkill(chained);
    agent->StopCurrentExecutedSkill(false);
    ASSERT_TRUE(StepUntil([&] { return agent->IsExecutingSkill(); }));
    EXPECT_LE(agent->Distance(target, true), 1.0f);
    // The target lies behind the agent's starting direction, so a forward z near -1 shows that it
    // has turned to it.
    EXPECT_LT(agent->GetTransform().Forward().z, -0.9f);
    StepSeconds(1);

    agent->GotoAndExecuteSkill(Request(agent, target));
    // Killing the target while the agent is still on its way gives TargetLost.
    Hit(target, 1000);
    StepSeconds(0.5f);
    agent->GotoAndExecuteSkill(Request(agent, agent));
    // Despawning ends the request that is still open, here one aimed at the agent itself, as
    // Canceled.
    agent->Despawn(true);

    using enum GotoAndExecuteSkillResult;
    EXPECT_THAT(Results, testing::ElementsAre(Overwritten, NeedsMoveTo, Success, TargetLost, Canceled));
}

// The guard's post is the place where it spawned. As long as the trigger holds the intruder, the
// guard behaviour does not get to walk it back.
TEST_F(AgentBehaviourTest, AGuardReturnsToItsPostWhileATriggerHoldsNoTarget) {
    OpenArena();
    const auto trigger = NewAsset<TriggerConfig>();
    trigger->Trigger = NewAsset<FindTargetsConfig>();
    trigger->Trigger->Input = FindTargetsConfig::InputType::Sphere;
    trigger->Trigger->Filter.Add(false, "Assets/GameDesign/ActorTypes/Zombie.asset");
    trigger->Tag = NewAsset<TokenCategoryConfig>();
    const auto guard = SpawnWith({trigger, NewAsset<GuardConfig>()}, Centre);
    const auto intruder = Spawn(NewConfig(), Ahead(0, 5));

    // The guard is put 3 m off its post and 2 m from the intruder. Staying within 1 cm for 2 s
    // shows that the trigger holds it there.
    guard->SetPosition(Ahead(0, 3));
    StepSeconds(2);
    EXPECT_THAT(guard->Position(), IsWithin(0.01f, Ahead(0, 3)));

    // The trigger has forgotten its target by the time that it is deactivated.
    intruder->SetPosition(Ahead(12));
    StepSeconds(5);
    EXPECT_THAT(guard->Position(), IsWithin(0.5f, Centre));
}

TEST_F(AgentBehaviourTest, FollowersJoinAHeroThatComesNearAndTakeAlternateSides) {
    OpenArena();
    // Both followers share this config with a single offset of 2 m, so the opposite sides they
    // take cannot come from their settings.
    const auto follow = NewAsset<FollowPlayerConfig>();
    follow->UseOffset = true;
    follow->Offset = {2, 0, 0};
    follow->MinPlayerDistance = 0.6f;
    const auto hero = SpawnPlayer(Ahead(5.2f));
    const auto first = SpawnWith({follow}, Ahead(0, 0.5f));
    const auto second = SpawnWith({follow}, Ahead(0, -0.5f));
    // The hero is about 5.22 m from each follower, just too far for them to join.
    StepSeconds(1);
    EXPECT_FALSE(first->IsMoving() || second->IsMoving());

    // At about 4.53 m they join. The hero then moves farther off than the distance that kept them
    // still before, and they must follow all the same.
    hero->SetPosition(Ahead(4.5f));
    StepSeconds(0.5f);
    hero->SetPosition(Ahead(10));
    StepSeconds(8);
    EXPECT_THAT(first->Position(), IsWithin(1.0f, Ahead(10, 2)));
    EXPECT_THAT(second->Position(), IsWithin(1.0f, Ahead(10, -2)));
}

TEST_F(AgentBehaviourTest, TheSteeredHeroJumpsAnObstacleButNotOntoABlockedCell) {
    OpenArena("........#..");
    PlaceJumpable(Ahead(-2.5f));
    // The second fence stands at the same depth but 9 m to the side, where the blocked cell spoils
    // the landing.
    PlaceJumpable(Ahead(-2.5f, 9));
    const auto hero = SpawnPlayer(Ahead(-6));

    // The peak is the fence's height, and the checks after it show that the hero has crossed,
    // landed and finished the jump.
    EXPECT_NEAR(Steer(hero, Ahead(8), 2.5f), 1, 0.1f);
    EXPECT_GT(hero->Position().z, Centre.z);
    EXPECT_EQ(hero->Position().y, 0);
    EXPECT_FALSE(hero->IsJumping());

    hero->SetPosition(Ahead(-6, 9));
    // Exactly 0 means that no jump was even begun.
    EXPECT_EQ(Steer(hero, Ahead(8, 9), 1.5f), 0);
}

TEST_F(AgentBehaviourTest, TheSteeredHeroJumpsAStandingBarricadeButNotAFallenOne) {
    OpenArena();
    const auto barricade = Spawn<Barricade>(NewConfig<BarricadeConfig>("Wall", "Barricade"), Ahead(-1.5f));
    const auto fence = PlaceJumpable(Ahead(-2.5f));
    // The fence finds its barricade through this parent link, and whether it can be jumped depends
    // on the barricade being alive.
    fence->GetTransform().SetParent(barricade->GetTransform());
    const auto hero = SpawnPlayer(Ahead(-6));

    EXPECT_TRUE(fence->IsBarricadeJumpable());
    EXPECT_NEAR(Steer(hero, Ahead(8), 2.5f), 1, 0.1f);
    // The hero must get past the barricade 1 m behind the fence and not merely over the fence.
    EXPECT_GT(hero->Position().z, Ahead(-1.5f).z);

    Hit(barricade, 1000);
    ASSERT_TRUE(barricade->IsDead());
    EXPECT_FALSE(fence->IsBarricadeJumpable());
    hero->SetPosition(Ahead(-6));
    // A height of 0 alone could also mean that the hero was stopped, so the position is checked as
    // well.
    EXPECT_EQ(Steer(hero, Ahead(8), 2.5f), 0);
    EXPECT_GT(hero->Position().z, Ahead(-1.5f).z) << "it walks across the ruin";
}

} // namespace
} // namespace Vantreel
