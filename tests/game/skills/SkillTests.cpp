/*
 * Runs skills described by short JSON fields on two dummy actors and checks their timing, charges,
 * requirements, interrupts, targeting and lifetime. Each test teaches a skill, executes it,
 * advances the game clock in steps and then reads the skill's state. Ticks are watched through a
 * shared probe asset that records a context for each one, so a test that measures several skills
 * has to empty the probe between them. Nothing moves without a step, which is why an expected
 * change is looked for only after the clock has passed it.
 */
#include "game/actors/BuffCategoryConfig.h"
#include "game/actors/hero/Hero.h"
#include "support/Allocations.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using enum ESkillRequirements;
using Reason = ESkillInterruptFlags;

class SkillRuntimeTest : public SkillTest {
protected:
    /// Runs the skill to its end, and gives the seconds from its start to each of its ticks.
    std::vector<float> TickTimes(Skill& skill) {
        // Times are taken relative to this start, because the game clock runs on from one measured
        // skill to the next within a test.
        const float start = Time::GameTime();
        std::vector<float> times;
        EXPECT_EQ(skill.Execute(AtEnemy), None);
        while (skill.IsActive()) {
            // Steps of 5 ms keep the error of a measured tick well below the 0.02 s that AreAbout
            // allows.
            Step(1, 0.005f);
            // Growing the vector fills only the new places with the current time and leaves
            // earlier entries alone. Two ticks within one step both get that step's time, and a
            // step without a tick changes nothing.
            times.resize(Probe("Tick").Count(), Time::GameTime() - start);
        }
        // The probe is shared by all ticking skills. Ticks left in it would be counted at the
        // first step of the next measurement.
        Probe("Tick").Contexts.clear();
        return times;
    }

    // The text appended starts with a comma, so `fields` must hold at least one field. Without an
    // owner the skill goes to the fixture's Owner.
    Shared<Skill> TeachTicking(const std::string& fields, Ref<Actor> owner = nullptr) {
        return Teach(owner ? owner : Owner, fields + R"(, "OnTick": ["Assets/Probes/Tick.asset"])");
    }

    // Waits only until the skill is no longer active; a recharge may still be running when this
    // returns.
    void Use(Skill& skill) {
        EXPECT_EQ(skill.Execute(AtEnemy), None);
        EXPECT_TRUE(StepUntil([&] { return !skill.IsActive(); }));
    }

    const Ref<Actor> Owner = Dummy({}, "Survivor");
    const Ref<Actor> Enemy = Dummy({0, 0, 3});
    // Must be declared after Enemy, since members are initialised in the order of their
    // declaration.
    const SkillExecuteArgs AtEnemy{Enemy};
};

// Pointwise also compares the lengths, so a missing or an extra tick fails as well as a late one.
auto AreAbout(std::vector<float> seconds) {
    return testing::Pointwise(testing::FloatNear(0.02f), seconds);
}

TEST_F(SkillRuntimeTest, TicksAreSpreadOverTheChannel) {
    // Several ticks spread evenly from the first to the end of the channel: three from 0.2 to 1
    // lie 0.4 apart. TicksTotalDuration wins over FirstTickDelay, so 0.8 of a 1 s channel puts the
    // first tick at 1 - 0.8 = 0.2 and not at 0.5. A cast comes before all of it: 0.3 + 0.1 = 0.4.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {R"("ChannelDuration": 0.5)", {0}},
        {R"("ChannelDuration": 1, "Ticks": 3, "FirstTickDelay": 0.2)", {0.2f, 0.6f, 1}},
        {R"("ChannelDuration": 1, "Ticks": 2, "FirstTickDelay": 0.5, "TicksTotalDuration": 0.8)", {0.2f, 1}},
        {R"("CastDuration": 0.3, "ChannelDuration": 0.4, "FirstTickDelay": 0.1)", {0.4f}},
    };
    for (const auto& [fields, expected] : cases) {
        EXPECT_THAT(TickTimes(*TeachTicking(fields)), AreAbout(expected)) << fields;
    }
    // Asking for 150 ticks yields 99, which pins the upper limit on ticks.
    EXPECT_EQ(TickTimes(*TeachTicking(R"("ChannelDuration": 0.1, "Ticks": 150)")).size(), 99);
}

TEST_F(SkillRuntimeTest, TheClipsEventsSetTheTimeline) {
    const Ref<Actor> owner = Build(NewConfig());
    Animate(*owner, R"(
        {"Name": "Slash", "Length": 1, "Events": [{"Time": 0.2, "StringParameter": "FirstTick"},
                                                  {"Time": 0.5, "StringParameter": "Release"}]},
        {"Name": "Poke", "Length": 0.7, "Events": [{"Time": 0.2, "StringParameter": "FirstTick"}]})");
    Activate(*owner);

    // Slash takes its channel from the Release event at 0.5, not from its length of 1. Asking for
    // 1.5 s stretches it three times, which moves the first tick from 0.2 to 0.6. Poke has no
    // Release event, so its whole length of 0.7 counts and its FirstTick event is passed over.
    const std::tuple<std::string, float, float> cases[] = {
        {R"("ChannelAnimation": "Slash")", 0.2f, 0.5f},
        {R"("ChannelAnimation": "Slash", "ChannelDuration": 1.5)", 0.6f, 1.5f},
        {R"("ChannelAnimation": "Poke")", 0.0f, 0.7f},
    };
    for (const auto& [fields, tick, duration] : cases) {
        const Shared<Skill> skill = TeachTicking(fields, owner);
        EXPECT_THAT(TickTimes(*skill), AreAbout({tick})) << fields;
        EXPECT_FLOAT_EQ(skill->ChannelDuration(), duration) << fields;
    }

    Teach(owner, R"("ChannelAnimation": "Slash", "ChannelDuration": 1.5)")->Execute(AtEnemy);
    EXPECT_TRUE(owner->IsPlaying(HashString("Slash")));
    // The clip has 0.5 s up to its release and must fill 1.5 s, so it plays at 0.5 / 1.5 of its
    // speed.
    EXPECT_FLOAT_EQ(owner->AnimationSpeed(), 1.0f / 3.0f);
}

TEST_F(SkillRuntimeTest, AnEmptySkillRechargesCompletely) {
    const auto skill = Teach(Owner, R"("ChannelDuration": 0.1, "Charges": 2, "ReloadDuration": 2)");
    Use(*skill);
    // One of the two charges is left, and a reload starts only once the last is spent.
    EXPECT_EQ(skill->RechargeTimeLeft(), 0);
    Use(*skill);
    EXPECT_TRUE(skill->IsRecharging());
    // A recharging skill fails for two reasons at once, and the result carries both flags.
    EXPECT_EQ(skill->Execute(AtEnemy), NoChargesLeft | SkillNotIdle);
    StepSeconds(1.9f);
    // The checks at 1.9 s and 2.1 s stand on either side of the 2 s reload, and both charges
    // return together.
    EXPECT_EQ(skill->ChargesLeft(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(skill->ChargesLeft(), 2);
    EXPECT_TRUE(skill->IsIdle());
}

// Both skills are used at 0 s and again at 1 s, with a recharge of 5 s. The first type keeps the
// timer of the first use and is full at about 5 s. The other starts its timer anew at the second
// use, so its charges return at about 6 s and 11 s. The checks fall at 5.5, 6.5 and 11.5 s, clear
// of those moments.
TEST_F(SkillRuntimeTest, ASecondUseRestartsTheTimerOnlyWhenChargesComeBackOneAtATime) {
    const std::string common =
        R"("Instant": true, "ChannelDuration": 0.01, "ChannelCharges": 3, "RechargeDuration": 5)";
    const auto atOnce = Teach(Owner, common + R"(, "RechargeType": "CompletelyAfterFirstChannel")");
    const auto singly = Teach(Owner, common + R"(, "RechargeType": "ChargeOneAtATime")");
    const auto chargesAfter = [&](float seconds) {
        StepSeconds(seconds);
        return std::pair(atOnce->ChargesLeft(), singly->ChargesLeft());
    };
    for (const int left : {2, 1}) {
        atOnce->Execute(AtEnemy);
        singly->Execute(AtEnemy);
        EXPECT_EQ(chargesAfter(1), std::pair(left, left));
    }
    EXPECT_EQ(chargesAfter(3.5f), std::pair(3, 1));
    EXPECT_EQ(chargesAfter(1), std::pair(3, 2));
    EXPECT_EQ(chargesAfter(5), std::pair(3, 3));
    EXPECT_EQ(singly->RechargeTimeLeft(), 0);
}

TEST_F(SkillRuntimeTest, ARechargeCanBeCutShortByAnyAmount) {
    const auto skill = Teach(Owner, R"("ChannelDuration": 0.1, "RechargeDuration": 60)");
    Use(*skill);
    // Far more than the 60 s that are left: the excess must neither break the timer nor give more
    // than the one charge.
    skill->DecreaseRechargeTime(1e6f);
    Step();
    EXPECT_EQ(skill->ChargesLeft(), 1);

    // The second argument decides whether a recharge may be interrupted too. An idle skill has
    // nothing to interrupt either way, while a recharging one gives way only to true and can be
    // used again after the next step.
    EXPECT_FALSE(skill->Interrupt(Reason::All, true));
    Use(*skill);
    EXPECT_FALSE(skill->Interrupt(Reason::All, false));
    EXPECT_TRUE(skill->Interrupt(Reason::All, true));
    Step();
    EXPECT_EQ(skill->CanExecute(AtEnemy), None);
}

TEST_F(SkillRuntimeTest, AStunInterruptsItAndOnlyACastKeepsItsCharge) {
    const auto skill = TeachTicking(R"("CastDuration": 0.5, "ChannelDuration": 2, "RechargeDuration": 9)");
    const auto stunAfter = [&](float seconds) {
        // ASSERT leaves only this lambda, not the test, so the checks after a failed start still
        // run.
        ASSERT_EQ(skill->Execute(AtEnemy), None);
        StepSeconds(seconds);
        Send(NewBuff(0.1f, {{EBuffableValue::Stun, 1}}), Owner);
        // The stun lasts 0.1 s, so after 0.4 s it is over and the next Execute is not held up by
        // it.
        StepSeconds(0.4f);
        EXPECT_FALSE(Owner->ActiveSkill());
    };
    // 0.1 s falls within the cast of 0.5 s: no tick has come and the charge is kept. The later
    // stun at 0.7 s falls 0.2 s into the channel, when the charge is already spent.
    stunAfter(0.1f);
    EXPECT_EQ(skill->ChargesLeft(), 1);
    EXPECT_EQ(Probe("Tick").Count(), 0);
    stunAfter(0.7f);
    EXPECT_TRUE(skill->IsRecharging());
}

TEST_F(SkillRuntimeTest, TheExecuteTestCollectsEveryFailure) {
    const SkillExecuteArgs behind(Centre + Vector3::Back * 5);
    // The point lies 5 behind Centre, so it is out of range and out of the facing direction at
    // once. All the reasons come back together rather than just the first one found.
    EXPECT_EQ(Teach(Owner, R"("Enabled": false, "Range": 2, "TurnToTarget": true)")->CanExecute(behind),
              Disabled | OutOfRange | NotTurnedTo);
    EXPECT_EQ(Teach(Owner, R"("Range": 2, "TurnToTarget": true)")->CanExecute(AtEnemy), None);
    // The same point is beyond this range too, but a requirement named in the ignored ones is left
    // out of the result.
    EXPECT_EQ(Teach(Owner, R"("Range": 1, "IgnoreSkillRequirements": "OutOfRange")")->CanExecute(behind), None);
    EXPECT_EQ(Teach(Owner, R"("OriginatorFilter": "Assets/GameDesign/ActorTypes/Zombie.asset")")->CanExecute(AtEnemy),
              OriginatorDoesNotPassFilter);

    const auto instant = Teach(Owner, R"("Instant": true)");
    const auto second = Teach(Owner, R"("ChannelDuration": 1)");
    const auto first = Teach(Owner, R"("ChannelDuration": 1)");
    EXPECT_EQ(first->Execute(AtEnemy), None);
    EXPECT_EQ(second->Execute(AtEnemy), AlreadyExecutingSkill);
    // An instant skill may start while another runs, and does not take that one's place as the
    // active skill.
    EXPECT_EQ(instant->Execute(AtEnemy), None);
    EXPECT_EQ(Owner->ActiveSkill(), first);
}

// The skill belongs to an ordinary actor, yet its cost is checked against the player's stamina.
// Before a player is set the cost stops nothing, and having exactly the cost, 30, is enough.
TEST_F(SkillRuntimeTest, ThePlayersStaminaGatesEverybodysSkills) {
    const auto skill = Teach(Owner, R"("StaminaCost": 30)");
    EXPECT_EQ(skill->CanExecute(AtEnemy), None);
    Hero::SetPlayer(Build<Hero>(NewConfig<AgentConfig>("Player", "Hero")));
    Hero::Player()->SetStamina(29);
    EXPECT_EQ(skill->CanExecute(AtEnemy), NoStamina);
    Hero::Player()->SetStamina(30);
    EXPECT_EQ(skill->CanExecute(AtEnemy), None);
}

TEST_F(SkillRuntimeTest, ItCanChooseItsOwnTarget) {
    const auto skill = TeachTicking(R"("ChannelDuration": 0.1, "OverrideTargeting": true,
        "FindTarget": {"Input": "Sphere", "Radius": 4, "Filter": "Assets/GameDesign/ActorTypes/Zombie.asset"})");
    // The arguments name a place and no actor, so the target found in the tick's context can only
    // come from the skill's own search.
    SkillExecuteArgs anywhere(Centre);
    anywhere.DefaultDamageType = DamageType::Fire;
    skill->Execute(anywhere);
    StepSeconds(0.3f);
    const OperationContext& context = Probe("Tick").Contexts.at(0);
    EXPECT_EQ(context.Target(), Enemy);
    EXPECT_EQ(context.Originator, Owner);
    EXPECT_EQ(context.UsedSkill, skill);
    EXPECT_EQ(context.DefaultDamageType, DamageType::Fire);

    // At 9 the enemy is outside the search radius of 4. The search is part of CanExecute, so the
    // skill is refused before it starts.
    Enemy->SetPosition(Centre + Vector3::Forward * 9);
    EXPECT_EQ(skill->CanExecute(anywhere), NoTargetFound);
}

TEST_F(SkillRuntimeTest, ALostTargetEndsItAtTheNextTick) {
    // Five ticks over 2 s come every 0.5 s. The target goes at 0.2 s, between the first two, so
    // the skill ends at 0.5 s without counting a second tick.
    const auto skill = TeachTicking(R"("ChannelDuration": 2, "Ticks": 5)");
    const SkillExecuteArgs above(Enemy, Vector3::Up);
    skill->Execute(above);
    StepSeconds(0.2f);
    Enemy->Despawn(true);
    StepSeconds(0.5f);
    EXPECT_FALSE(skill->IsActive());
    EXPECT_EQ(Probe("Tick").Count(), 1);
    EXPECT_EQ(skill->CanExecute(above), TargetLost);
    // The aim still answers with the place where the target stood, so the arguments can be read
    // after the despawn.
    EXPECT_THAT(above.Aim.Position() - Centre, IsAt(0, 0, 3));
}

TEST_F(SkillRuntimeTest, ItListensOnceAndOnlyWhileItIsActive) {
    const auto skill = Teach(Owner, R"("ChannelDuration": 1, "UpdateAim": "Continuously",
                                       "ChannelInterrupts": "AimTargetTakesDamage, CompletelyHealed")");
    skill->Execute(AtEnemy);
    skill->Execute(SkillExecuteArgs(Enemy, All));
    // The second Execute came while the first use was still running. A single listener shows that
    // starting again does not add another.
    EXPECT_EQ(Enemy->DamagedCBs.Count(), 1);
    Hit(Owner, 10);
    // Half of the lost 10 is not a complete heal; the interrupt comes only with the second 5.
    Owner->Heal(5);
    EXPECT_TRUE(skill->IsActive());
    Owner->Heal(5);
    EXPECT_FALSE(skill->IsActive());

    Step();
    skill->Execute(AtEnemy);
    Hit(Enemy, 1);
    EXPECT_FALSE(skill->IsActive());

    // The aim update forgets a target that has despawned; the skill must still take its listeners off it.
    Step();
    skill->Execute(AtEnemy);
    Enemy->Despawn(true);
    Step(2);
    skill->Interrupt(Reason::All);
    // Counts cannot be negative, so a sum of zero means that each of the three lists is empty.
    EXPECT_EQ(Enemy->DamagedCBs.Count() + Enemy->HealedCBs.Count() + Owner->DamagedCBs.Count(), 0);
}

TEST_F(SkillRuntimeTest, ASkillThatItsOwnerDropsDuringItsOwnUpdateFinishesThatUpdate) {
    // Only the owner holds the skill, and lets it go as the skill's update ends its recharge: the rest of that update
    // must still find the skill, which goes once the update has returned.
    const Ref<Skill> skill = Teach(Owner, R"("ChannelDuration": 0.1, "RechargeDuration": 0.2)").Get();
    int drops = 0;
    const Callback<void(int, int)> dropWhenIdle = [&](int, int entered) {
        if (entered == ToInt(Skill::States::Idle)) {
            drops += Owner->RemoveSkill(SharedFrom(skill.Get())) ? 1 : 0;
        }
    };
    skill->AddOnStateChangedCB(dropWhenIdle);
    ASSERT_EQ(skill->Execute(AtEnemy), None);
    // The channel ends at 0.1 s and the recharge at about 0.3 s. At 0.2 s the skill must still be
    // there, and the next 0.2 s carry it over the change to idle.
    StepSeconds(0.2f);
    ASSERT_TRUE(skill);
    EXPECT_TRUE(skill->IsRecharging());
    StepSeconds(0.2f);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(skill);
    EXPECT_TRUE(Owner->GetSkills().empty());
}

TEST_F(SkillRuntimeTest, AnIdleSkillRestsUntilItIsUsedAndKeepsNoPlaceWhenTheOnesBeforeItGo) {
    const auto first = TeachTicking(R"("ChannelDuration": 0.5)");
    const auto second = TeachTicking(R"("ChannelDuration": 0.5, "Ticks": 2)");
    Step();
    EXPECT_TRUE(first->IsResting());
    EXPECT_TRUE(second->IsResting());
    // Being used has to wake a resting skill, or no tick would ever be counted here.
    EXPECT_THAT(TickTimes(*second), AreAbout({0, 0.5f}));
    Step();
    EXPECT_TRUE(second->IsResting());

    // The new skill comes where the second one rested before the first one went.
    Owner->RemoveSkill(first);
    const auto third = TeachTicking(R"("ChannelDuration": 0.3)");
    EXPECT_THAT(TickTimes(*third), AreAbout({0}));
    // The second skill has moved up one place and must still be updated after the third was added
    // and woken.
    EXPECT_THAT(TickTimes(*second), AreAbout({0, 0.5f}));
}

// A resting skill would stop updating its aim, so one that follows its target continuously must
// not rest even when idle.
TEST_F(SkillRuntimeTest, ASkillThatFollowsItsAimKeepsFollowingItWhenIdle) {
    const auto skill = Teach(Owner, R"("ChannelDuration": 0.1, "UpdateAim": "Continuously")");
    Use(*skill);
    Step();
    Enemy->SetPosition(Centre + Vector3::Forward * 5);
    Step();
    EXPECT_FALSE(skill->IsResting());
    EXPECT_THAT(skill->AimPos() - Centre, IsAt(0, 0, 5));
}

TEST_F(SkillRuntimeTest, TheChannelBuffRunsFromTheFirstTickToTheEndWithoutAllocating) {
    // The first tick falls at 0.5 s and the end at 1.5 s. The checks at 0.4 s and 0.8 s lie on
    // either side of the first, and the last check must come after 1.5 s.
    const auto skill = Teach(Owner, R"("ChannelDuration": 1.5, "FirstTickDelay": 0.5, "ChannelBuff": true,
        "Category": {"$name": "Braced"}, "ValueBuffs": [{"Type": "PushResistance", "Value": 0.5}])");
    const auto buffAfter = [&](float seconds) {
        StepSeconds(seconds);
        return std::pair(Owner->GetBuffedValue(EBuffableValue::PushResistance),
                         Owner->FilterFlags.ActiveBuffCategories != 0);
    };
    skill->Execute(SkillExecuteArgs(Centre));
    EXPECT_EQ(buffAfter(0.4f), std::pair(0.0f, false));
    EXPECT_EQ(buffAfter(0.4f), std::pair(0.5f, true));
    // Counted only while the buff is already running, so what its start allocates does not matter
    // here.
    const auto allocations = AllocationCount();
    Step(10);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(buffAfter(0.6f), std::pair(0.0f, false));
}

} // namespace
} // namespace Vantreel
