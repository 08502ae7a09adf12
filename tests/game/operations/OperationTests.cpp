/*
 * Sends authored operations between dummies and checks what they do to health, buffs, skills,
 * targets and scenery. Operations are written as JSON text, built by Author and sent with a target
 * and an originator; probe assets record the contexts that reach them. Probes can fire while an
 * operation is being sent, whereas damage lands in a later step, so the tests step before they
 * read health. Dummies start with 100 health, from which the expected numbers follow.
 */
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectRoot.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/operations/ActorOperations.h"
#include "game/operations/FlowOperations.h"
#include "game/operations/HittableObject.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

// Supplies a Survivor as attacker and a victim 1 m in front of it, the pair that most of the tests
// send between.
class OperationTest : public SkillTest {
protected:
    /// Sends the list from the attacker to the victim, and steps one frame.
    void Run(const std::string& operations) {
        // The text is spliced into a JSON array, so callers pass comma-separated elements without
        // the outer brackets.
        Send(Author<OperationList>(R"("Operations": [)" + operations + "]"), Victim, Attacker);
        Step();
    }

    const Ref<Actor> Attacker = Dummy({}, "Survivor");
    const Ref<Actor> Victim = Dummy({0, 0, 1});
};

TEST_F(OperationTest, AnAuthoredTreeHitsTheNearestThreeInAFanOnceAtTheItemsLevel) {
    // They stand about 1, 2.2 and 3.2 m away, listed nearest first, which is the order the probe
    // is expected to report.
    const std::vector<Ref<Actor>> hit{Victim, Dummy({1, 0, 2}), Dummy({-1, 0, 3})};
    // The attacker and the dummy at 2 m are Survivors, which the filter leaves out; the others
    // stand behind the attacker or beyond the radius of 5.
    const std::vector<Ref<Actor>> spared{Attacker, Dummy({0, 0, -1.5f}), Dummy({0, 0, 2}, "Survivor"),
                                         Dummy({0, 0, 9})};
    // Inside the fan at 4 m, but the limit of three is used up by nearer targets.
    const Ref<Actor> fourth = Dummy({0, 0, 4});
    // The expected 30 damage is the default 10 times 3, the last value of this row, for a skill
    // added at level 2.
    const auto weapon =
        Author<ConfigWithVerticalProgression>(R"("verticalProgressionData": ["Weapon_Damage_1;1;2;3"])");
    const auto skill = Attacker->TryAddSkill(Author<SkillConfig>(R"(
        "ChannelDuration": 1, "Ticks": 2,
        "OnTick": [{
          "$type": "ChangeTarget", "AddHitTag": true,
          "FindTargets": {"Input": "Fan", "Radius": 5, "CosArc": 0.5, "Limit": 3, "LimitType": "Nearest",
                          "Filter": "Assets/GameDesign/Filters/Defaults/ZombiesNotHitYet.asset"},
          "OperationList": ["Assets/Probes/Found.asset", {
            "$type": "DelayConfig", "Delay": 0.3,
            "OnDelay": ["Assets/Probes/Delayed.asset",
                        {"$type": "DamageConfig", "Amount": {"Default": 10, "VerticalProgression": "Weapon_Damage_1"}}]
          }]
        }])"),
                                             weapon, 2);
    Step();

    skill->Execute(SkillExecuteArgs(Victim));
    Step();
    // The first tick does not come in the step right after Execute but in the one that follows.
    EXPECT_EQ(Probe("Found").Count(), 0);
    Step();
    EXPECT_EQ(TargetsOf("Found"), hit);
    const float foundAt = Time::GameTime();
    ASSERT_TRUE(StepUntil([&] { return Probe("Delayed").Count() == 3; }));
    EXPECT_NEAR(Time::GameTime() - foundAt, 0.3f, 2.5f * FrameSeconds);
    // The delayed list has run in this frame, yet its damage lands one step later.
    EXPECT_EQ(Victim->Health(), 100);
    Step();
    EXPECT_EQ(Victim->Health(), 70);
    EXPECT_EQ(fourth->Health(), 100);

    // The second tick passes over those that the first has tagged.
    StepSeconds(2);
    // With the first three tagged, the limit leaves room for the fourth, which now takes its own
    // 30.
    EXPECT_EQ(fourth->Health(), 70);
    EXPECT_THAT(hit, testing::Each(testing::ResultOf([](Ref<Actor> actor) { return actor->Health(); }, 70)));
    EXPECT_THAT(spared, testing::Each(testing::ResultOf([](Ref<Actor> actor) { return actor->Health(); }, 100)));
}

TEST_F(OperationTest, AResistanceSentAfterAHitInTheSameFrameStillReducesIt) {
    Run(R"({"$type": "DamageConfig", "Amount": 40, "Type": "Fire"},
           {"$type": "BuffedValueConfig", "Type": "FireDamageResistance", "Value": 0.75})");
    // Damage is settled after the frame's other operations, so the later resistance counts: 40 *
    // (1 - 0.75) = 10.
    EXPECT_EQ(Victim->Health(), 90);
    Run(R"({"$type": "DamageConfig", "Amount": 40, "Type": "Fire"})");
    // The full 40 comes off 90, since a buffed value sent this way does not last into the next
    // frame.
    EXPECT_EQ(Victim->Health(), 50);
}

TEST_F(OperationTest, ADisabledOrFailingOperationDoesNotStopTheOthers) {
    std::vector<std::string> dropped;
    OperationConfig::DebugOnError = [&](const auto&, const std::exception& error) { dropped.push_back(error.what()); };
    Run(R"({"$type": "DamageConfig", "Amount": 40, "Enabled": false}, {"$type": "BasicActorOpConfig"}, null,
           {"$type": "DamageConfig", "Amount": 5})");
    EXPECT_EQ(Victim->Health(), 95);
    // Just the operation without a mode reports an error; the disabled one and the null entry are
    // passed over silently.
    EXPECT_THAT(dropped, ElementsAre(testing::StartsWith("Invalid Mode")));
}

TEST_F(OperationTest, AJobOutlivesItsOriginatorButNotItsSelf) {
    const auto list = Author<OperationList>(R"("Operations": [
        {"$type": "BuffedValueConfig", "Type": "Slow", "Value": 0.5},
        {"$type": "DamageConfig", "Amount": 30, "OverkillDamage": "Use"},
        {"$type": "DamageConfig", "Amount": 130, "OverkillDamage": "Store"}])");
    const Ref<Actor> bystander = Dummy({3, 0, 0});
    const OperationContext context(Attacker);
    // RunOn makes the victim the self of this job. The next one keeps the attacker as its self and
    // merely targets the bystander.
    OperationConfigStatics::Send(list, context.SetTarget(Victim).RunOn(Victim));
    OperationConfigStatics::Send(list, context.SetTarget(bystander));
    // Destroyed between sending and stepping, so both jobs are still pending when their originator
    // goes.
    DestroyImmediate(Attacker->GetSceneObject());
    Step();
    EXPECT_EQ(Victim->GetBuffedValue(EBuffableValue::Slow), 0.5f);
    // The first hit takes 30, so the death shows that the 130 was dealt as well, without an
    // originator to send it.
    EXPECT_TRUE(Victim->IsDead());
    EXPECT_EQ(bystander->Health(), 100);
}

TEST_F(OperationTest, OverkillIsStoredAndDealtAgain) {
    Run(R"({"$type": "DamageConfig", "Amount": 110, "OverkillDamage": "Store"})");
    const Ref<Actor> next = Dummy({3, 0, 0});
    Send(Author<DamageConfig>(R"("Amount": 99, "OverkillDamage": "Use")"), next, Attacker);
    Step();
    // 110 damage on 100 health leaves 10 over. The same attacker's next hit deals that 10 in place
    // of its authored 99.
    EXPECT_EQ(next->Health(), 90);
}

TEST_F(OperationTest, TreeWalksEnterEachOperationOnce) {
    const auto root = Author<OperationList>(R"("Operations": [
        {"$type": "DelayConfig", "OnDelay": [{"$type": "DamageConfig"}]}, null, {"$type": "DamageConfig"}])");
    const auto delay = root->GetFirstOperationOfType<DelayConfig>();
    // Closes a loop from the root through the delay back to the root; a walk that did not remember
    // what it had entered would not end.
    delay->OnDelay->Add(root);
    const Ref<OperationConfig> inner = delay->OnDelay->Operations[0], outer = root->Operations[2];
    // The order is depth first: a list comes before its entries, the delay's branch before the
    // root's next entry, and nulls are left out.
    EXPECT_THAT(root->GetAllOperations(), ElementsAre(root, delay, delay->OnDelay, inner, outer));
    EXPECT_THAT(root->GetAllOperationsOfType<DamageConfig>(), ElementsAre(inner, outer));
    root->Preload();
}

TEST_F(OperationTest, NewHitTagIsSharedByAllTargetsAndRunOnTargetMovesSelf) {
    Run(R"("Assets/Probes/Before.asset", {"$type": "ChangeTarget", "AddHitTag": true, "NewHitTag": true,
        "FindTargets": {"Input": "Sphere"},
        "OperationList": [{"$type": "RunOnTarget", "OperationList": ["Assets/Probes/After.asset"]}]})");
    const HitTag incoming = Probe("Before").Contexts.at(0).HitTag;
    const auto& after = Probe("After").Contexts;
    // The sphere has no filter and finds the attacker as well as the victim. The count is asserted
    // first because the lines below index both.
    ASSERT_EQ(after.size(), 2);
    EXPECT_NE(after[0].HitTag, incoming);
    EXPECT_EQ(after[0].HitTag, after[1].HitTag);
    // Targets are marked with the tag that came in; the new one travels on to the nested
    // operations.
    EXPECT_TRUE(Victim->HasHitTag(incoming));
    EXPECT_EQ(after[1].Self(), Victim);
    EXPECT_EQ(after[1].LastSelf(), Attacker);
}

TEST_F(OperationTest, ARandomChoiceFollowsItsWeights) {
    const auto choice = Author<RandomizeOperationConfig>(R"("RandomizeOperationList": [
        {"Probability": 6, "Operations": ["Assets/Probes/Often.asset"]},
        {"Probability": 0, "Operations": ["Assets/Probes/Never.asset"]},
        {"Probability": 2, "Operations": ["Assets/Probes/Seldom.asset"]}])");
    for (int draw = 0; draw < 1000; ++draw) {
        Send(choice, Victim, Attacker);
    }
    // The weights add up to 8, so 6 / 8 of 1000 draws is 750 and 2 / 8 is 250. The margin of 50 is
    // more than three standard deviations of about 14.
    EXPECT_NEAR(Probe("Often").Count(), 750, 50);
    EXPECT_NEAR(Probe("Seldom").Count(), 250, 50);
    EXPECT_EQ(Probe("Never").Count(), 0);
    EXPECT_EQ(Probe("Often").Contexts.at(0).Self(), Victim);
}

TEST_F(OperationTest, HealthAndStaminaAreRestoredInEachMode) {
    // From 40 of 100, an amount of 0.5 adds 0.5 itself, half the maximum (50) or half the current
    // value (20).
    for (const auto& [recovery, expected] : {std::pair{"Normal", 40.5f}, {"MaxValue", 90}, {"CurrentValue", 60}}) {
        // Healing stops at the maximum, so each round starts from 100 and the hit brings it to
        // exactly 40.
        Victim->Heal(100);
        Hit(Victim, 60);
        Victim->SetStamina(40);
        for (const char* mode : {"Heal", "RestoreStamina"}) {
            Run(Format(R"({{"$type": "BasicActorOpConfig", "Mode": "{0}", "RecoveryMode": "{1}", "Amount": 0.5}})",
                       mode, recovery));
        }
        EXPECT_EQ(Victim->Health(), expected) << recovery;
        EXPECT_EQ(Victim->Stamina(), expected) << recovery;
    }
}

TEST_F(OperationTest, BuffsAreSuppressedOrCancelledByCategory) {
    const auto slow = NewBuff(9, {{EBuffableValue::Slow, 0.25f}});
    slow->Category = NewAsset<BuffCategoryConfig>("Mired");
    slow->AddBahavior = EBuffAddBehavior::Stack;
    Send(NewList({slow, slow, slow}), Victim);
    const auto slowAfter = [&](const std::string& fields) {
        const auto operation = Author<BasicActorOpConfig>(fields);
        // The category is an asset made in memory, so it is set here rather than named in the
        // JSON.
        operation->BuffCategory = slow->Category;
        Send(operation, Victim);
        Step(3);
        return Victim->GetBuffedValue(EBuffableValue::Slow);
    };
    // Three stacks of 0.25 slow by 0.75. Suppression hides them for its duration without removing
    // them.
    EXPECT_EQ(slowAfter(R"("Mode": "SuppressBuff", "SuppressDuration": 0.5)"), 0);
    StepSeconds(0.5f);
    // The stacks are back after the suppression, and cancelling one leaves 0.75 - 0.25 = 0.5.
    EXPECT_EQ(slowAfter(R"("Mode": "CancelBuffStack")"), 0.5f);
    EXPECT_EQ(slowAfter(R"("Mode": "CancelBuff")"), 0);
}

TEST_F(OperationTest, TheTargetsSkillsCanBeExecutedAndHastened) {
    const auto busy = Teach(Victim, R"("ChannelDuration": 5, "ChannelInterrupts": "ExecuteSkillOperation")");
    const auto cower = Teach(Victim, R"("Tag": "Cower", "ChannelDuration": 0.2, "RechargeDuration": 10)");
    busy->Execute(SkillExecuteArgs(Centre));
    Run(R"({"$type": "ExecuteSkillConfig", "SkillTag": "Cower"})");
    // Without InterruptActiveSkill the running channel wins, although its interrupts would allow
    // the change.
    EXPECT_EQ(Victim->ActiveSkill(), busy);
    Run(R"({"$type": "ExecuteSkillConfig", "SkillTag": "Cower", "InterruptActiveSkill": true})");
    EXPECT_EQ(Victim->ActiveSkill(), cower);

    // Outlasts the 0.2 s channel, so that the skill is recharging when the time is taken off.
    StepSeconds(0.3f);
    Run(R"({"$type": "BasicActorOpConfig", "Mode": "DecreaseRecharge", "SkillToChange": "Cower", "DecreaseTime": 6})");
    // About 10 - 6 seconds remain; the margin covers the moments since the channel ended.
    EXPECT_NEAR(cower->RechargeTimeLeft(), 4, 0.2f);
}

TEST_F(OperationTest, SceneryInFrontReactsAtMostOncePerDelay) {
    const auto bush = Place(R"({"HittableObject": {"Radius": 0.5, "Effect": "Assets/Effects/Common/Fire.prefab"}})");
    bush->GetTransform().SetPosition(Centre + Vector3::Forward * 3);
    const auto reactionsAfter = [&](float offset) {
        // Self is the victim, 1 m ahead of the centre, so an offset of 2 reaches the bush at 3 m
        // and an offset of 0 falls short.
        Run(Format(R"({{"$type": "DamageEnvironmentConfig", "Position": "Self", "FowardOffset": {0}}})", offset));
        return FindObjectsOfType<EffectRoot>().size();
    };
    EXPECT_EQ(reactionsAfter(0), 0);
    EXPECT_EQ(reactionsAfter(2), 1);
    EXPECT_EQ(reactionsAfter(2), 1);
    StepSeconds(1);
    // The first effect still exists and is counted again beside the new one.
    EXPECT_EQ(reactionsAfter(2), 2);
}

} // namespace
} // namespace Vantreel
