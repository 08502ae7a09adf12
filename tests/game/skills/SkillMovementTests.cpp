/*
 * Runs skill movements and checks where the owner ends up and which operation lists were sent on
 * the way. TeachMove wires a probe to each of the three lists for touch, actor and end, and Run
 * executes the skill and steps until it is over. Probes keep their records for the whole test, so
 * counts after a second run include the first. Two tests leave this path: the player's dash
 * updates a SkillMovement by hand, and the path of no length looks at a single frozen frame.
 */
#include "game/actors/hero/Hero.h"
#include "game/level/LevelInstance.h"
#include "game/skills/SkillMovement.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class SkillMovementTest : public SkillTest {
protected:
    Shared<Skill> TeachMove(const std::string& movement) {
        // The fragment fills the rest of the Movement object, whose root motion is already off. It
        // must therefore be complete members with no comma at the end.
        return Teach(Owner, R"("ChannelDuration": 1.5, "Move": true, "Movement": {"UseAnimRootMotion": false,
            "OnTouch": ["Assets/Probes/Touch.asset"], "OnReachedActor": ["Assets/Probes/Actor.asset"],
            "OnReachedEnd": ["Assets/Probes/End.asset"], )" +
                                movement + "}");
    }

    void Run(Skill& skill, const SkillExecuteArgs& args) {
        ASSERT_EQ(skill.Execute(args), ESkillRequirements::None);
        while (skill.IsActive()) {
            Step();
            // Many tests open no arena, so the level may be null. Where there is one, the owner
            // must not stand in a blocked place in any frame, not just in the last.
            const Ref<LevelInstance> level = LevelInstance::Instance();
            ASSERT_FALSE(level && level->IsBlocked(Owner->Position(), false));
        }
    }

    Vector3 Travelled() const { return Owner->Position() - Centre; }

    const SkillExecuteArgs Ahead{Centre + Vector3::Right * 12};
    Ref<Actor> Owner = Dummy({}, "Survivor");
};

TEST_F(SkillMovementTest, ADashTouchesEachActorOnceAndEndsAtItsDistance) {
    const Ref<Actor> near = Dummy({2, 0, 0.3f}), far = Dummy({4, 0, -0.3f});
    // Three metres to the side of the path, so it must be missing from the touches below.
    Dummy({3, 0, 3});
    const auto skill = TeachMove(R"("Distance": 5, "Speed": 5)");
    // The aim is 9 away and the distance 5: the aim gives the direction, the distance sets the
    // end.
    Run(*skill, SkillExecuteArgs(Centre + Vector3::Right * 9));
    EXPECT_THAT(Travelled(), IsAt(5, 0, 0));
    EXPECT_THAT(Owner->GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(near, far));
    ASSERT_THAT(TargetsOf("End"), ElementsAre(Owner));
    EXPECT_EQ(Probe("End").Contexts[0].UsedSkill, skill);
}

TEST_F(SkillMovementTest, AChargeStopsAtItsActorOrPassesThrough) {
    const Ref<Actor> enemy = Dummy({0, 0, 4});
    Run(*TeachMove(R"("Direction": "ToActor")"), SkillExecuteArgs(enemy));
    // The charge stops about 1 short of the enemy at 4, where the two meet.
    EXPECT_THAT(Travelled(), IsWithin(0.2f, Vector3(0, 0, 3)));
    Run(*TeachMove(R"("Direction": "ToActor", "Overshoot": true, "PassThrough": true, "PassThroughPadding": 0.5)"),
        SkillExecuteArgs(enemy));
    // Passing through ends on the far side: 4 for the enemy, 1 for the gap at which the two meet
    // and 0.5 of padding make 5.5.
    EXPECT_THAT(Travelled(), IsAt(0, 0, 5.5f));
    EXPECT_THAT(TargetsOf("Actor"), ElementsAre(enemy, enemy));
    // The actor that is the goal is reported as reached and not as touched.
    EXPECT_EQ(Probe("Touch").Count(), 0);
}

TEST_F(SkillMovementTest, AnInterruptionInTheLastStepSendsNeitherEndList) {
    const Ref<Actor> enemy = Dummy({0, 0, 4});
    Dummy({0, 0, 2});
    // At this speed one step would cover the whole way, so the bystander at 2 and the goal at 4
    // fall into the same step. The bystander interrupts, and the owner has not moved.
    Run(*TeachMove(R"("Direction": "ToActor", "Speed": 1000,
                      "InterruptFilter": "Assets/GameDesign/ActorTypes/Zombie.asset")"),
        SkillExecuteArgs(enemy));
    EXPECT_THAT(Travelled(), IsAt(0, 0, 0));
    EXPECT_EQ(Probe("Actor").Count() + Probe("End").Count(), 0);
}

TEST_F(SkillMovementTest, APathOfNoLengthIsCompleteEvenInAFrameOfNoTime) {
    // Execute is called directly, because Run would wait for the skill to end while time stands
    // still. The scale is set after it, so the one step that follows has no duration.
    TeachMove(R"("Distance": 0)")->Execute(Ahead);
    Time::SetTimeScale(0);
    Step();
    EXPECT_THAT(Travelled(), IsAt(0, 0, 0));
    EXPECT_EQ(Probe("End").Count(), 1);
}

TEST_F(SkillMovementTest, AWallStopsItAndCanInterruptIt) {
    OpenArena(".......#...");
    Run(*TeachMove(R"("Distance": 6)"), Ahead);
    EXPECT_THAT(Travelled(), IsWithin(0.2f, Vector3(3.9f, 0, 0)));
    EXPECT_EQ(Probe("End").Count(), 1);
    // This run starts at the wall where the first one stopped. The count stays at 1, as an
    // interrupted movement does not send its end list.
    Run(*TeachMove(R"("Distance": 6, "InterruptedByLevel": true)"), Ahead);
    EXPECT_EQ(Probe("End").Count(), 1);
}

TEST_F(SkillMovementTest, ThePlayersDashSwervesRoundAWallOrAHole) {
    OpenArena("...o...#...");
    // The hero stays inactive, so that only the movement acts on it.
    const Ref<Hero> player = Build<Hero>(NewConfig<AgentConfig>("Player", "Hero"));
    Hero::SetPlayer(player);
    const auto skill = MakeShared<Skill>(player, NewSkill(SkillTag::Dodge), player->Config(), 0);
    const auto dash = Author<SkillMovementConfig>(R"("UseAnimRootMotion": false, "Distance": 8, "Speed": 8)");

    for (const float side : {1.0f, -1.0f}) {
        player->SetPosition(Centre);
        SkillMovement movement(*skill, *dash, {player, SkillAim::AtPoisition(Centre + Vector3(12 * side, 0, 0))}, true);
        // Eight metres at a speed of 8 take one second, and the frames cover that. Nobody else
        // updates this movement, so each step needs its own call.
        for (int frame = 0; frame < 35; ++frame) {
            Step();
            movement.Update();
            ASSERT_FALSE(LevelInstance::Instance()->IsBlocked(player->Position(), true));
        }
        // The first free line is the one that swerves by 0.4 to the left.
        EXPECT_THAT(player->Position() - Centre, IsWithin(0.01f, Vector3(1, 0, 0.4f).Normalized() * (8 * side)));
    }
}

TEST_F(SkillMovementTest, ItCanFollowTheRootMotionFromAnEventOn) {
    // The new owner is built inactive and gets its clip before it is activated.
    Owner = Build(NewConfig());
    Animate(*Owner, R"({"Name": "Lunge", "Length": 1, "RootMotion": [0, 0, 4], "Events": [
        {"Time": 0.5, "StringParameter": "StartMoving"}, {"Time": 1, "StringParameter": "Release"}]})");
    Activate(*Owner);
    Run(*Teach(Owner, R"("ChannelAnimation": "Lunge", "Move": true, "Movement": {})"),
        SkillExecuteArgs(Centre + Vector3::Forward * 9));
    // The clip moves 4 in one second, but the first half passes before StartMoving. The remaining
    // half second yields 2.
    EXPECT_THAT(Travelled(), IsWithin(0.3f, Vector3(0, 0, 2)));
}

} // namespace
} // namespace Vantreel
