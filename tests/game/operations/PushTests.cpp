/*
 * Pushes animated agents away from, towards or past a pusher at the centre and checks distance,
 * duration, animations and events. Walker builds an agent with a fixed set of clips, Shove sends
 * it a push and steps once so that the push has begun, and the two waiting helpers measure how
 * long it lasts and where it stops. Expected times derive from the clip lengths given in Walker,
 * so changing a length there shifts them.
 */
#include "game/operations/PushConfig.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

// The pusher is a member, so it is spawned before the constructor body opens the arena.
class PushTest : public SkillTest {
protected:
    /// A wall begins 7.5 metres to the left of the pusher.
    PushTest() { OpenArena("..#........"); }

    Ref<Agent> Walker(Vector3 offset) {
        // Each agent gets a config of its own, so a test can change one without affecting another
        // agent.
        const Ref<Agent> agent = Build<Agent>(NewConfig<AgentConfig>(), Centre + offset);
        Animate(*agent, R"({"Name": "Hit_Pushed_Short", "Length": 1}, {"Name": "Hit_Pushed_Medium", "Length": 1},
            {"Name": "Hit_Pushed_Medium_Knockdown", "Length": 1}, {"Name": "Hit_Pushed_Long_Knockdown", "Length": 1},
            {"Name": "State_Knockdown_Loop", "Length": 1, "Loop": true},
            {"Name": "State_Stand_Up", "Length": 0.5, "Then": "Idle"},
            {"Name": "Hit_Pushed_Collision", "Length": 0.5, "Then": "Idle"})");
        Activate(*agent);
        return agent;
    }

    void Shove(Ref<Agent> agent, const std::string& fields, std::string_view direction = "AwayFromActor") {
        // LastSelf is the pusher, as the operation is sent to the agent with the pusher as
        // originator.
        Send(Author<PushConfig>(Format(R"("Direction": "{0}", "Actor": "LastSelf", {1},
                 "TouchFilter": "Assets/GameDesign/ActorTypes/Zombie.asset", "OnTouch": ["Assets/Probes/Touch.asset"],
                 "OnBlocked": ["Assets/Probes/Blocked.asset"], "OnReachedEnd": ["Assets/Probes/End.asset"])",
                                       direction, fields)),
             agent, Pusher);
        Step();
    }

    static float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Time::GameTime();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // timeout the time waited is still returned.
        EXPECT_TRUE(StepUntil(condition));
        return Time::GameTime() - start;
    }

    static Vector3 WhereItEnds(Ref<Agent> agent) {
        SecondsUntil([&] { return !agent->IsPushed(); });
        return agent->Position() - Centre;
    }

    const Ref<Actor> Pusher = Dummy({}, "Survivor");
};

TEST_F(PushTest, AKnockdownSlidesTouchesLiesAndStandsUp) {
    const Ref<Agent> agent = Walker({0, 0, 1});
    const Ref<Actor> first = Dummy({0.3f, 0, 3}), second = Dummy({-0.3f, 0, 5});
    // Turned sideways first, so that facing the pusher later on shows that the push turns the
    // agent.
    agent->SetRotation(Quaternion::Euler(0, 90, 0));
    Shove(agent, R"("Knockdown": true, "KnockdownDuration": 2)");
    EXPECT_TRUE(agent->IsPlaying(HashString("Hit_Pushed_Medium_Knockdown")));
    // The waits follow on from one another: down after 0.5 s, then the loop 0.5 s later, when the
    // 1 s clip ends.
    EXPECT_NEAR(SecondsUntil([&] { return agent->IsKnockedDown(); }), 0.5f, 0.07f);
    EXPECT_NEAR(SecondsUntil([&] { return agent->IsPlaying(HashString("State_Knockdown_Loop")); }), 0.5f, 0.07f);
    EXPECT_THAT(agent->GetTransform().Forward(), IsAt(0, 0, -1));
    // 0.5 s in the clip and 1.5 s in the loop make up the knockdown duration of 2.
    EXPECT_NEAR(SecondsUntil([&] { return !agent->IsKnockedDown(); }), 1.5f, 0.07f);
    EXPECT_NEAR(SecondsUntil([&] { return agent->IsIdle(); }), 0.5f, 0.15f);
    EXPECT_THAT(agent->Position() - Centre, IsAt(0, 0, 6));
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(first, second));
    EXPECT_THAT(TargetsOf("End"), ElementsAre(agent));
}

TEST_F(PushTest, TheAnimationsBoundItsDuration) {
    // Distance over speed gives 0.1, 1 and 4 s. The first is raised to 0.5, the second kept and
    // the third cut to 2.1.
    const std::tuple<const char*, const char*, float> cases[] = {
        {R"("Distance": 2, "Speed": 20)", "Hit_Pushed_Short", 0.5f},
        {R"("Distance": 2, "Speed": 2)", "Hit_Pushed_Medium", 1.0f},
        {R"("Distance": 2, "Speed": 0.5)", "Hit_Pushed_Medium", 2.1f},
    };
    const Ref<Agent> agent = Walker({0, 0, 1});
    for (const auto& [fields, animation, seconds] : cases) {
        Shove(agent, fields);
        EXPECT_TRUE(agent->IsPlaying(HashString(animation))) << fields;
        EXPECT_NEAR(SecondsUntil([&] { return !agent->IsPushed(); }), seconds, 0.07f) << fields;
    }
}

TEST_F(PushTest, AWallEndsItWithACollision) {
    const Ref<Agent> agent = Walker({-2, 0, 0});
    Shove(agent, R"("Distance": 9, "Knockdown": true)");
    SecondsUntil([&] { return agent->IsPlaying(HashString("Hit_Pushed_Collision")); });
    // Pushed from -2, it would end at -11; the wall's face at -7.5 holds its centre a little short
    // of that.
    EXPECT_THAT(WhereItEnds(agent), IsWithin(0.25f, Vector3(-7.1f, 0, 0)));
    // The collision replaces the knockdown that was asked for.
    EXPECT_FALSE(agent->IsKnockedDown());
    EXPECT_EQ(Probe("Blocked").Count(), 1);
    EXPECT_EQ(Probe("End").Count(), 0);
}

TEST_F(PushTest, ItStopsAtTheActorBeyondItsPenetration) {
    const Ref<Agent> agent = Walker({0, 0, 1});
    const Ref<Actor> first = Dummy({0, 0, 3}), second = Dummy({0, 0, 5});
    Dummy({0, 0, 7});
    Shove(agent, R"("Distance": 9, "Penetration": 1)");
    // It passes the first actor and halts about 1 m before the second, which still counts as
    // touched.
    EXPECT_THAT(WhereItEnds(agent), IsWithin(0.25f, Vector3(0, 0, 4)));
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(first, second));
    EXPECT_EQ(Probe("End").Count(), 0);
}

TEST_F(PushTest, ItsPathIsClampedAndMirrored) {
    const auto isNear = [](float x, float z) { return IsWithin(0.3f, Vector3(x, 0, z)); };
    const Ref<Agent> agent = Walker({0, 0, 1});
    Shove(agent, R"("Distance": 9, "MaxDistance": 3)");
    // The maximum is measured from the pusher: a 9 m push from 1 m out would end at 10 and is cut
    // to 3.
    EXPECT_THAT(WhereItEnds(agent), isNear(0, 3));
    Shove(agent, R"("Distance": 9, "MaxDistance": 2)");
    // Already 3 m out, the agent is beyond this maximum, so no push starts.
    EXPECT_FALSE(agent->IsPushed());
    Shove(agent, R"("Distance": 9)", "ToActor");
    // A pull of 9 m over a gap of 3 stops 1 m in front of the pusher and does not carry the agent
    // past it.
    EXPECT_THAT(WhereItEnds(agent), isNear(0, 1));

    for (const float side : {-1.0f, 1.0f}) {
        const Ref<Agent> flanker = Walker({side, 0, 4});
        // The offset of 90 degrees points to the pusher's right. Mirroring flips it for an agent
        // on the left, so both move 2 m outwards, from 1 to 3.
        Shove(flanker, R"("Distance": 2, "DirectionOffset": 90, "MirrorOffsetOverLastSelf": true)",
              "ActorFacingDirection");
        EXPECT_THAT(WhereItEnds(flanker), isNear(3 * side, 4));
    }
}

TEST_F(PushTest, ResistanceAndImmunitiesWeakenIt) {
    const Ref<Agent> agent = Walker({0, 0, 1});
    Send(NewBuff(9, {{EBuffableValue::PushResistance, 0.5f}, {EBuffableValue::KnockdownImmumity, 1}}), agent);
    // Lets the buff take effect before the push reads it.
    Step();
    Shove(agent, R"("Distance": 4, "Knockdown": true)");
    EXPECT_TRUE(agent->IsPlaying(HashString("Hit_Pushed_Short")));
    // Half of the 4 m remains, so the agent goes from 1 to 3.
    EXPECT_THAT(WhereItEnds(agent), IsWithin(0.2f, Vector3(0, 0, 3)));

    agent->Config()->PushImmumity = true;
    Shove(agent, R"("Distance": 4)");
    EXPECT_FALSE(agent->IsPushed());
}

} // namespace
} // namespace Vantreel
