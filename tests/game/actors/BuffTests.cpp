/*
 * Follows buffs from being added to their end: when their operations fire, how repeated
 * applications combine, what cancels them and which listeners they leave behind. The fixture gives
 * each test an owner, a probe operation that counts its calls and keeps their contexts, and a
 * category. Tests add a buff directly or send it like an attack, then advance time or deal hits
 * and read the probe. A buff that has completed stays listed until the owner's next update, which
 * several tests depend on.
 */
#include "game/actors/Buff.h"
#include "game/actors/BuffCategoryConfig.h"
#include "support/FightTest.h"

namespace Vantreel {
namespace {

using ETrigger = EBuffOperationTrigger;

class BuffTest : public FightTest {
protected:
    /// A buff whose operations are the probe.
    Ref<BuffConfig> Probing(ETrigger trigger, float seconds = Math::Infinity) {
        const auto config = NewBuff(seconds);
        config->Trigger = trigger;
        config->Operations = NewList({Probe});
        return config;
    }

    // The owner is its own source here. The lookup follows at once, so even a buff that completed
    // while it was being added can still be returned.
    Shared<Buff> Add(Ref<BuffConfig> config) {
        Owner->AddBuff_FromBuffConfig(*config, OperationContext(Owner));
        return Owner->FindBuff(config);
    }

    // Categories are bits in one mask, so a single category shows if its bit is set, whatever
    // others are active.
    bool ShowsCategory() const {
        return (Owner->FilterFlags.ActiveBuffCategories & Category->EnumValue().RawValue()) != 0;
    }

    const Ref<Actor> Owner = Spawn(NewConfig());
    const Ref<ProbeOperation> Probe = NewAsset<ProbeOperation>();
    const Ref<BuffCategoryConfig> Category = NewAsset<BuffCategoryConfig>("Cursed");
};

TEST_F(BuffTest, TicksAreSpreadFromTheFirstUpdateToTheEnd) {
    const auto config = Probing(ETrigger::Tick, 2.0f);
    config->Ticks.Set(3.0f);
    const Shared<Buff> buff = Add(config);
    std::vector<int> counts;
    while (!buff->Completed()) {
        Step(1, 0.25f);
        counts.push_back(Probe->Count());
    }
    // Three ticks over 2 seconds fall due at 0, 1 and 2. With steps of 0.25 they are met by
    // updates 1, 4 and 8; the ninth lies past the end and only completes the buff.
    EXPECT_THAT(counts, testing::ElementsAre(1, 1, 1, 2, 2, 2, 2, 3, 3));
    EXPECT_TRUE(Probe->Contexts[0].IsCausedByBuff());
    EXPECT_FALSE(Owner->FindBuff(config));

    // Asks for far more ticks than are allowed. The total is the 3 from the first buff plus the
    // upper limit.
    config->Ticks.Set(150.0f);
    Add(config);
    StepSeconds(3.0f);
    EXPECT_EQ(Probe->Count(), 3 + Buff::MaxTickNumber);
}

TEST_F(BuffTest, CatchUpTicksStopAtTheTriggerLimitAndTheEndIsSentOnce) {
    const auto end = NewAsset<ProbeOperation>();
    const auto config = Probing(ETrigger::TickDuration, 0.2f);
    config->TickDuration = 0.05f;
    config->MaxTriggerCount = 2;
    config->SingleTrigger = ETrigger::Deactivate;
    config->SingleOperations = NewList({end});
    const Shared<Buff> buff = Add(config);
    // One frame of 0.3 seconds covers the whole life of the buff. With a tick each 0.05 several
    // are due at once, but the limit stops them at 2. The explicit deactivation afterwards finds
    // the buff already ended and must not send the end again.
    Step(1, 0.3f);
    buff->Deactivate(false);
    EXPECT_EQ(Probe->Count(), 2);
    EXPECT_EQ(end->Count(), 1);
}

TEST_F(BuffTest, ABurningSlowTicksSlowsAndPausesWhileSuppressed) {
    const auto config = NewBuff(3.0f, {{EBuffableValue::Slow, 0.5f}, {EBuffableValue::IceDamageResistance, 0.5f}});
    config->Category = Category;
    config->Trigger = ETrigger::TickDuration;
    config->TickDuration = 0.9f;
    config->Operations = NewList({NewDamage(10.0f, DamageType::Fire)});
    Send(config, Owner);
    StepSeconds(1.0f);
    // The tick at 0.9 seconds has cost 10. The ice hit that follows is halved by the resistance,
    // 90 - 5 = 85.
    EXPECT_EQ(Owner->Health(), 90.0f);
    EXPECT_EQ(Owner->WalkSpeed(), 0.5f);
    EXPECT_TRUE(ShowsCategory());
    Hit(Owner, NewDamage(10.0f, DamageType::Ice));
    EXPECT_EQ(Owner->Health(), 85.0f);

    // Suppression holds for 2 seconds and stops the buff's clock along with its effects, so the 2
    // seconds of life that are left are used up only afterwards.
    Owner->CancelOrSuppressBuffsOfCategory(Category, 2.0f, false);
    StepSeconds(1.9f);
    EXPECT_EQ(Owner->Health(), 85.0f);
    EXPECT_EQ(Owner->WalkSpeed(), 1.0f);
    EXPECT_FALSE(ShowsCategory());

    StepSeconds(2.0f);
    EXPECT_TRUE(ShowsCategory());
    StepSeconds(0.4f);
    // The remaining ticks come at 1.8 and 2.7 seconds of active time, so three in all: 85 - 20 =
    // 65. The buff ends about 5 seconds after it was sent, between the two last looks.
    EXPECT_EQ(Owner->Health(), 65.0f);
    EXPECT_EQ(Owner->WalkSpeed(), 1.0f);
    EXPECT_FALSE(ShowsCategory());
    Hit(Owner, NewDamage(10.0f, DamageType::Ice));
    EXPECT_EQ(Owner->Health(), 55.0f) << "no resistance is left";
}

TEST_F(BuffTest, ApplyingAgainRefreshesIsIgnoredOrStacks) {
    const auto config = NewBuff(1.0f);
    config->Category = Category;
    const Shared<Buff> first = Add(config);
    StepSeconds(0.8f);
    Add(config);
    StepSeconds(0.8f);
    // Added again at 0.8, the buff now lasts until 1.8, so at 1.6 it is still running although its
    // first second is long over.
    EXPECT_FALSE(first->Completed());

    // The completed buff stays listed until the next update, in front of its successor.
    first->Deactivate(false);
    config->AddBahavior = EBuffAddBehavior::IgnoreIfExists;
    // The completed buff must not count as existing, or this addition would be ignored. The
    // refreshes that follow must likewise find the live successor behind it and not add a second
    // one.
    Add(config);
    EXPECT_EQ(Owner->CountBuffStacks(Category).Count, 1);
    config->AddBahavior = EBuffAddBehavior::AddOrRefresh;
    Add(config);
    Add(config);
    Step();
    EXPECT_EQ(Owner->CountBuffStacks(Category).Count, 1);

    config->AddBahavior = EBuffAddBehavior::Stack;
    config->MaxStacks = 3;
    // One buff is already there, so four additions would make five; the limit keeps three.
    // Cancelling then takes away a single stack, which leaves two.
    for (int count = 0; count < 4; ++count) {
        Add(config);
    }
    Owner->CancelOrSuppressBuffsOfCategory(Category, 0.0f, true);
    Step();
    EXPECT_EQ(Owner->CountBuffStacks(Category).Count, 2);
}

TEST_F(BuffTest, CancellingOnAHitCostsNoOtherListenerItsCall) {
    const auto onAnyHit = NewBuff(Math::Infinity), onHeavyHit = NewBuff(Math::Infinity);
    onAnyHit->CancelBuff = ECancelBuff::Hit;
    onHeavyHit->CancelBuff = ECancelBuff::HeavyHit;
    const Shared<Buff> fragile = Add(onAnyHit);
    // The probe is added between the two others on purpose: the first buff removes its listener
    // while the hit is being reported, and the next in line must still be called.
    Add(Probing(ETrigger::Damaged));
    const Shared<Buff> sturdy = Add(onHeavyHit);

    const auto damage = NewDamage(1.0f);
    Hit(Owner, damage);
    EXPECT_TRUE(fragile->Completed());
    EXPECT_FALSE(sturdy->Completed());
    EXPECT_EQ(Probe->Count(), 1);
    damage->HeavyDamage = true;
    Hit(Owner, damage);
    EXPECT_TRUE(sturdy->Completed());
    // Both cancelled buffs have withdrawn their listeners, and only the probe's is left.
    EXPECT_EQ(Owner->DamagedCBs.Count(), 1);
}

TEST_F(BuffTest, ABuffThatIsUsedUpAtOnceListensToNothing) {
    const auto config = Probing(ETrigger::Activate);
    config->MaxTriggerCount = 1;
    config->CancelBuff = ECancelBuff::Hit;
    // Its single trigger is spent during activation, so the buff is over before it would begin to
    // listen for hits.
    EXPECT_TRUE(Add(config)->Completed());
    EXPECT_EQ(Probe->Count(), 1);
    EXPECT_EQ(Owner->DamagedCBs.Count(), 0);
}

TEST_F(BuffTest, HitsTriggerByTypeAndOncePerNewSource) {
    const auto config = Probing(ETrigger::DamagedFromNewSource);
    config->DamageTypeFilter = EDamageTypeFilter::Fire;
    Add(config);
    const auto first = Spawn(NewConfig()), second = Spawn(NewConfig());
    const auto fire = NewDamage(1.0f, DamageType::Fire);
    // Fails the fire filter and must not mark the attacker as known either, because its first fire
    // hit below still has to count.
    Hit(Owner, 1.0f, first);
    EXPECT_EQ(Probe->Count(), 0);
    for (const Ref<Actor> attacker : {first, first, second}) {
        Hit(Owner, fire, attacker);
    }
    EXPECT_EQ(Probe->Count(), 2);

    // The filter now asks for both fire and a basic attack. A fire hit from a new attacker meets
    // only one of the two and does not fire.
    config->DamageTypeFilter |= EDamageTypeFilter::BasicAttack;
    Hit(Owner, fire, Spawn(NewConfig()));
    EXPECT_EQ(Probe->Count(), 2);
}

TEST_F(BuffTest, AnAttackersBuffFiresOnItsVictimWithACooldownOrAfterADelay) {
    const auto config = Probing(ETrigger::DamagedOtherAsOriginator);
    config->TriggerCooldown = 1.0f;
    Add(config);
    const auto victim = Spawn(NewConfig());
    Hit(victim, 1.0f, Owner);
    // Comes in the same instant and falls into the cooldown of 1 second, so it is dropped and not
    // saved for later.
    Hit(victim, 1.0f, Owner);
    ASSERT_EQ(Probe->Count(), 1);
    EXPECT_EQ(Probe->Contexts[0].Target(), victim);

    StepSeconds(1.1f);
    // The cooldown has passed, so this hit is accepted, but its operations wait 0.5 seconds:
    // nothing more after 0.4, the second call by 0.6.
    config->InitialDelay.Set(0.5f);
    Hit(victim, 1.0f, Owner);
    StepSeconds(0.4f);
    EXPECT_EQ(Probe->Count(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Probe->Count(), 2);
}

TEST_F(BuffTest, DestructionLetsGoOfThePusherWithoutSendingTheEndOperations) {
    const auto caster = Spawn<Agent>(NewConfig<AgentConfig>());
    const auto config = Probing(ETrigger::Deactivate);
    config->CancelBuff = ECancelBuff::Pushed;
    Send(config, Owner, caster);
    Step();
    // It is a push of the caster, not of the owner, that ends the buff, and this regular end sends
    // the end operations.
    caster->PushedCB();
    EXPECT_EQ(Probe->Count(), 1);

    Send(config, Owner, caster);
    Step(2);
    // Holding the buff keeps the object alive, so the listener has to be withdrawn by the owner's
    // destruction and cannot vanish just because the buff was freed. The check below makes sure
    // that there was a listener to withdraw.
    const Shared<Buff> buff = Owner->FindBuff(config);
    ASSERT_TRUE(caster->PushedCB);
    DestroyImmediate(Owner->GetSceneObject());
    EXPECT_FALSE(caster->PushedCB);
    EXPECT_EQ(Probe->Count(), 1);
}

} // namespace
} // namespace Vantreel
