/*
 * Hits, heals and kills actors and checks the health that is left, which callbacks fire and in
 * which order, and what a death leaves behind. The expected numbers build on a fresh actor having
 * 100 health. The fixture writes the names of the callbacks into one list for victim and attacker
 * alike, and taking the list empties it, so a check sees only what happened since the last one.
 * Later tests cover the damage formula, the protections, the preprocess hook and pickups that come
 * from a pool.
 */
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/FightTest.h"
#include "support/TestContent.h"
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// Opens what heroes and zombies use of the damage path.
class GuardedActor final : public Actor {
    REFLECTED(GuardedActor, Actor);

public:
    using Actor::_InvincibleTimer;
    using Actor::OnTakeDamagePreprocess;
};

REFLECT(GuardedActor, type) {}

/// Tells in which order it is revived and healed.
class WakingActor final : public Actor {
    REFLECTED(WakingActor, Actor);

public:
    using Actor::_RemainingRevives;
    std::vector<std::string> Heard;

private:
    void OnRevive() override { Heard.push_back("revived"); }
    void OnHeal(float) override { Heard.push_back("healed"); }
};

REFLECT(WakingActor, type) {}

class ActorDamageTest : public FightTest {
protected:
    void Record(Actor& victim, Actor& attacker) {
        // The inner lambda takes any argument type, so one recorder fits callbacks with different
        // arguments. It keeps only the pointer to the name, hence string literals.
        const auto record = [this](const char* name) { return [this, name](const auto&) { Heard.push_back(name); }; };
        victim.DamagedCBs += record("damaged");
        victim.ComaCBs += record("coma");
        victim.HealedCBs += record("healed");
        victim.DyingCBs += record("dying");
        victim.DiedCBs += record("died");
        attacker.DamagedOtherAsOriginatorCBs += record("hit other");
        attacker.KilledOtherAsOriginatorCBs += record("killed other");
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
};

TEST_F(ActorDamageTest, RevivesMeanComaUntilTheLastLife) {
    const auto config = NewConfig();
    config->Revives = 1;
    const auto victim = Spawn(config);
    const auto attacker = Spawn(NewConfig());
    Record(*victim, *attacker);

    Hit(victim, 500.0f, attacker);
    EXPECT_THAT(TakeHeard(), ElementsAre("damaged", "hit other", "coma"));
    EXPECT_TRUE(victim->IsComa() && victim->IsAlive());
    // In coma a further hit and a negative heal are both silent. The heal starts from 0, so the
    // overkill of the 500 is not carried along as negative health.
    Hit(victim, 1.0f, attacker);
    victim->Heal(-5.0f);
    victim->Heal(30.0f);
    EXPECT_THAT(TakeHeard(), ElementsAre("healed"));
    EXPECT_EQ(victim->Health(), 30.0f);

    const auto buff = NewBuff(10.0f);
    victim->AddBuff_FromBuffConfig(*buff, OperationContext(victim));
    Hit(victim, 30.0f, attacker);
    EXPECT_THAT(TakeHeard(), ElementsAre("damaged", "hit other", "dying", "died", "killed other"));
    EXPECT_FALSE(victim->FindBuff(buff));
    EXPECT_FALSE(victim->IsTargetable());

    // Once dead, the actor fires nothing for a heal or for another kill.
    victim->Heal(30.0f);
    victim->InstantDie({});
    EXPECT_THAT(TakeHeard(), ElementsAre());

    const auto gone = Spawn(NewConfig());
    Record(*gone, *attacker);
    gone->Despawn(true);
    gone->InstantDie({});
    EXPECT_THAT(TakeHeard(), ElementsAre());
}

TEST_F(ActorDamageTest, AHitShowsTheOneHealthBarThatADeadActorHides) {
    const auto config = NewConfig("Survivor", "SurvivorSidemission");
    config->HasHealthBar = true;
    const auto actor = Spawn(config);
    const auto bars = [] { return WorldWidgetCanvas::Instance()->Widgets().size(); };
    ASSERT_EQ(bars(), 1u);
    // The widget exists from the spawn on, but the bar stays hidden until the first hit.
    EXPECT_FALSE(actor->IsHealthbarEnabled());
    Hit(actor, 10.0f);
    EXPECT_TRUE(actor->IsHealthbarEnabled());

    actor->Spawn();
    EXPECT_EQ(bars(), 1u) << "a spawn without a despawn gives the old bar back";
    Hit(actor, 100.0f);
    EXPECT_FALSE(actor->IsHealthbarEnabled());
    // Even an explicit request does not show the bar of a dead actor.
    actor->SetIsHealthbarEnabled(true);
    EXPECT_FALSE(actor->IsHealthbarEnabled());
    actor->Despawn(true);
    EXPECT_EQ(bars(), 0u);
}

TEST_F(ActorDamageTest, InTheFinalFightOnlyAFullHealWakesAnActorFromComa) {
    const auto mission = NewAsset<IslandMissionConfig>();
    mission->GameModeCfg = NewAsset<GameModeConfig>();
    mission->GameModeCfg->GameMode = MissionGameMode::EndFight;
    GameMain::Parameters->Mission = mission;
    const auto config = NewConfig();
    config->Revives = 2;
    const auto actor = Spawn<WakingActor>(config);

    Hit(actor, 100.0f);
    // One point short of the full 100, so the actor stays in coma and neither override runs.
    actor->Heal(99.0f);
    EXPECT_TRUE(actor->IsComa());
    EXPECT_TRUE(actor->Heard.empty());
    actor->Heal(100.0f);
    EXPECT_EQ(actor->Health(), 100.0f);
    EXPECT_EQ(actor->_RemainingRevives, 1);
    EXPECT_THAT(actor->Heard, ElementsAre("revived", "healed"));
    // The parameters are static, so the mission would otherwise stay set for the tests that
    // follow.
    GameMain::ResetParameters();
}

TEST_F(ActorDamageTest, AHitFromInsideACallbackFellsTheActorOnlyOnce) {
    for (const int revives : {0, 1}) {
        const auto config = NewConfig();
        config->Revives = revives;
        const auto victim = Spawn(config);
        const auto attacker = Spawn(NewConfig());
        // The hit of 500 lands while the hit of 1 is still being handled, so the outer hit goes on
        // with an actor that is already felled and must not fell it again.
        victim->DamagedCBs += [=](const DamagedArgs&) { Hit(victim, 500.0f, attacker); };
        Record(*victim, *attacker);
        Hit(victim, 1.0f, attacker);

        const std::vector<std::string> heard = TakeHeard();
        EXPECT_EQ(std::ranges::count(heard, "coma"), revives);
        EXPECT_EQ(std::ranges::count(heard, "died"), 1 - revives);
        EXPECT_EQ(std::ranges::count(heard, "killed other"), 1 - revives);
    }
}

TEST_F(ActorDamageTest, TheDamageFollowsModeTypeBonusAndResistance) {
    using enum EBuffableValue;
    // Worked with the attacker at 80 of 100 health and the victim at 50. The first case is 10 * (1
    // + 1) * (1 - 0.25) = 15, so Default uses the physical values. Fire ignores the physical
    // bonus, and a resistance of -1 doubles it to 20. A resistance of 2 stops at 0 instead of
    // healing. The health bonuses give 10 * 1.8 and 10 * 1.2, so the second one grows with the
    // health that is missing. Damage of -80 heals, but only the 50 up to the maximum.
    const struct {
        DamageType Type;
        EDamageMode Mode;
        float Amount;
        std::pair<EBuffableValue, float> Attacker, Victim;
        float Expected;
    } cases[] = {
        {DamageType::Default, EDamageMode::Normal, 10, {PhysicalDamageBonus, 1}, {PhysicalDamageResistance, 0.25f}, 15},
        {DamageType::Fire, EDamageMode::Normal, 10, {PhysicalDamageBonus, 1}, {FireDamageResistance, -1}, 20},
        {DamageType::Ice, EDamageMode::Normal, 10, {IceDamageBonus, 1}, {IceDamageResistance, 2}, 0},
        {DamageType::Physical, EDamageMode::Normal, 10, {PhysicalDamageBonusBasedOnHealth, 1}, {}, 18},
        {DamageType::Physical, EDamageMode::Normal, 10, {PhysicalDamageBonusBasedOnRemainingHealth, 1}, {}, 12},
        {DamageType::Acid, EDamageMode::PercentFromTargetMaxHealth, 0.1f, {}, {HeroDamageResistance, 1}, 10},
        {DamageType::Explosion, EDamageMode::PercentFromTargetCurrentHealth, 0.1f, {}, {}, 5},
        {DamageType::Physical, EDamageMode::Normal, -80, {}, {}, -50},
    };
    for (const auto& each : cases) {
        const auto attacker = Spawn(NewConfig());
        const auto victim = Spawn(NewConfig());
        Hit(attacker, 20.0f);
        Hit(victim, 50.0f);
        attacker->IncreaseBuffedValue(each.Attacker.first, each.Attacker.second);
        // Empty braces in a case give an increase of 0, which changes nothing, whichever value the
        // zero of the enum names.
        victim->IncreaseBuffedValue(each.Victim.first, each.Victim.second);
        const auto damage = NewDamage(each.Amount, each.Type);
        // In the percentage modes the amount is a share: 0.1 of the maximum 100 is 10, which the
        // hero resistance does not lower, and 0.1 of the current 50 is 5.
        damage->DamageMode = each.Mode;
        Hit(victim, damage, attacker);
        EXPECT_NEAR(50.0f - victim->Health(), each.Expected, 1e-4f) << "case " << &each - cases;
    }
}

TEST_F(ActorDamageTest, AnAttackerWithoutMaximumHealthGetsNoHealthBonus) {
    const auto config = NewConfig();
    config->Health.Set(0.0f);
    config->Indestructible = true;
    const auto trap = Spawn(config);
    const auto victim = Spawn(NewConfig());
    trap->IncreaseBuffedValue(EBuffableValue::PhysicalDamageBonusBasedOnRemainingHealth, 1.0f);
    // The bonus needs health as a share of the maximum, and the maximum is 0 here. The damage must
    // stay the plain 10.
    Hit(victim, 10.0f, trap);
    EXPECT_EQ(victim->Health(), 90.0f);
    EXPECT_THROW(Hit(victim, NewDamage(1.0f, DamageType::Count)), ArgumentError);
}

TEST_F(ActorDamageTest, ProtectionsHoldAgainstAnInstantKill) {
    const auto kill = NewDamage(7.0f);
    kill->InstantKill = true;
    // Each call makes its own config, so a flag that one case sets does not reach the next.
    const auto healthAfter = [&](auto protect) {
        const auto actor = Spawn<GuardedActor>(NewConfig());
        protect(*actor);
        Hit(actor, kill);
        return actor->Health();
    };
    EXPECT_EQ(healthAfter([](Actor&) {}), 0.0f);
    // Immunity takes away only the kill; the hit still deals its amount of 7.
    EXPECT_EQ(healthAfter([](Actor& actor) { actor.Config()->InstantKillImmumity = true; }), 93.0f);
    EXPECT_EQ(healthAfter([](Actor& actor) { actor.Config()->Indestructible = true; }), 100.0f);
    EXPECT_EQ(healthAfter([](Actor& actor) { actor.SetMinHealth(30); }), 30.0f);
    EXPECT_EQ(healthAfter([](GuardedActor& actor) { actor._InvincibleTimer = 1.0f; }), 100.0f);
    EXPECT_EQ(healthAfter([](GuardedActor& actor) {
                  actor._InvincibleTimer = 1.0f;
                  StepSeconds(1.1f);
              }),
              0.0f);
}

TEST_F(ActorDamageTest, ThePreprocessRewritesOrVetoesAHit) {
    const auto victim = Spawn<GuardedActor>(NewConfig());
    Record(*victim, *victim);
    // Fire is dropped as a whole, so the replacement counts for the second hit alone: 100 - 3 =
    // 97, with a single callback.
    victim->OnTakeDamagePreprocess += [](auto&, auto&, DamageType type, Actor::TakeDamagePreprocessResult& result) {
        result = {.IgnoreCompletely = type == DamageType::Fire, .ReplaceBaseDamage = true, .BaseDamage = 3.0f};
    };
    Hit(victim, NewDamage(50.0f, DamageType::Fire));
    Hit(victim, 50.0f);
    EXPECT_EQ(victim->Health(), 97.0f);
    EXPECT_THAT(Heard, ElementsAre("damaged"));
}

TEST_F(ActorDamageTest, PickupsDropOnlyForAKillerAndComeAliveAlsoWhenReused) {
    const TestContent content({{"Assets/GameDesign/ActorTypes/Hero.asset", R"({"$type": "ActorTypeAsset"})"},
                               {"Assets/Loot.prefab", R"({"GameObjectPoolLimit": {"Limit": 1},
                                   "Actor": {"Config": {"Type": {"$name": "Pickup"}}}})"}});
    const auto config = NewConfig("Carrier", "Hero");
    config->PickupDrop = WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Loot.prefab"));
    const auto killer = Spawn(config);
    // Kills a fresh carrier and looks at the newest active actor. A carrier is not indestructible,
    // so an indestructible one must be the pickup.
    const auto dropOf = [&](Ref<Actor> attacker) {
        Hit(Spawn(config), 100.0f, attacker);
        Step();
        return Actor::ActiveActors.back()->IsIndestructible() ? Actor::ActiveActors.back() : nullptr;
    };
    EXPECT_FALSE(dropOf(nullptr));

    const Ref<Actor> first = dropOf(killer);
    ASSERT_TRUE(first && first->IsSpawned());
    EXPECT_EQ(first->Position(), Centre + Vector3::Up);
    // Spawned again as pooled, the pickup goes back to the pool when it expires instead of being
    // destroyed, so the next drop must be the same object.
    first->Spawn(SkillSpawnedArgs{.IsPooled = true});
    first->Despawn(true);
    Step(Actor::FramesUntilExpiry);
    ASSERT_EQ(dropOf(killer), first);
    EXPECT_TRUE(first->IsSpawned());

    // This time it is destroyed, which must free its place in the pool.
    first->Despawn(true);
    Step(Actor::FramesUntilExpiry);
    ASSERT_FALSE(first);
    // With a pool limit of 1, this drop succeeds only if the destroyed pickup no longer counts.
    EXPECT_TRUE(dropOf(killer));
}

} // namespace
} // namespace Vantreel
