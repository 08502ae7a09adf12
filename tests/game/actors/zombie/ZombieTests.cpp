/*
 * Hits, kills and provokes zombies in an open arena and measures the outcome as health lost,
 * effects started or time slowed. Most damage checks deal a fixed hit of 20, so an expected value
 * shows directly which reduction or factor applied. Zombies get a few steps after spawning before
 * they are hit, and directions matter, because a shield works only towards the side that the
 * zombie faces.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/effects/EffectRoot.h"
#include "game/actors/zombie/ZombieKillEffectManager.h"
#include "game/operations/spawning/SpawnActorConfig.h"
#include "game/operations/spawning/SpawnProjectileConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/HeroTest.h"

namespace Vantreel {
namespace {

class ZombieTest : public HeroTest {
protected:
    ZombieTest() { OpenArena(); }

    // Returns the loss and not the remaining health, so several hits can follow on one victim
    // without healing it in between.
    static float DamageTaken(Ref<Actor> victim, DamageType type, Ref<Actor> attacker) {
        const float before = victim->Health();
        Hit(victim, NewDamage(20, type), attacker);
        return before - victim->Health();
    }
};

TEST_F(ZombieTest, AShieldReducesOnlyFrontalHitsOnAStandingZombieAndNoElectricity) {
    const auto zombie = SpawnIdleZombie("Shield", Centre);
    const auto attacker = Spawn(NewConfig("Attacker", "Trap"), Ahead(-5));
    // Moves the attacker on a circle of 5 m around the zombie. At 0 degrees it stands straight in
    // front, since the idle zombie faces back.
    const auto standAt = [&](float degrees) {
        attacker->SetPosition(Centre + Quaternion::Euler(0, degrees, 0) * Vector3::Back * 5);
    };
    Step(3);

    // At 30 degrees the hit still counts as frontal and 20 shrinks to 5, while electricity passes
    // in full from the same spot. At 70 degrees the shield no longer helps.
    standAt(30);
    EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Fire, attacker), 5);
    EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Electricity, attacker), 20);
    for (const float degrees : {70.0f, 180.0f}) {
        standAt(degrees);
        EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Fire, attacker), 20);
    }
    // The attacker returns to the most frontal position, so that being knocked down is the only
    // reason left for full damage.
    standAt(0);
    zombie->SetIsKnockedDown(true);
    EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Fire, attacker), 20);
}

TEST_F(ZombieTest, APooledShieldZombieRaisesItsShieldOnceHoweverOftenItComesBack) {
    // An empty AI leaves the zombie without behaviours that could turn it away from the attacker.
    ZombieKind("Shield")->AI = NewAsset<AIConfig>();
    const WeakAssetReference prefab = ZombieKind("Shield")->GetPrefab(0);
    const auto attacker = Spawn(NewConfig("Attacker", "Trap"), Ahead(-5));
    // Goes through a whole pooled life: acquire, activate, spawn as pooled, face the attacker,
    // then a few steps for the shield to come up.
    const auto comeBack = [&] {
        const Ref<SceneObject> object = GameObjectPool::TryAcquire(prefab, Centre);
        const Ref<Zombie> zombie = object->GetComponent<Zombie>();
        object->SetActive(true);
        zombie->Spawn(SkillSpawnedArgs{.IsPooled = true});
        zombie->SetRotation(Quaternion::LookRotation(Vector3::Back));
        Step(3);
        return zombie;
    };

    const Ref<Zombie> zombie = comeBack();
    zombie->Despawn(true);
    // The object must have expired before it is acquired again. The next assertion then proves
    // that the pool handed out the same zombie, without which the test would say nothing about
    // reuse.
    ASSERT_TRUE(StepUntil([&] { return zombie->IsExpired(); }));
    ASSERT_EQ(comeBack(), zombie);

    const auto sparks = [] {
        return std::ranges::count_if(FindObjectsOfType<EffectRoot>(), [](const Ref<EffectRoot>& effect) {
            return effect->GetSceneObject().Name().starts_with("ShieldSparks");
        });
    };
    // Counting before and after the hit keeps sparks that are already there out of the result. A
    // shield raised once in each life would give two showers here.
    const auto before = sparks();
    EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Fire, attacker), 5);
    EXPECT_EQ(sparks(), before + 1) << "one shield, so one shower of sparks";
}

TEST_F(ZombieTest, AShieldStopsAProjectileThatWouldHaveGoneThrough) {
    const auto shot = ContentManager::Load<SpawnActorConfig>("Assets/GameDesign/Projectiles/Shoot_Bolt.asset");
    // With this value the bolt passes through a zombie that is turned away, as the second shot
    // shows, so it is the shield that stops the first.
    shot->ActorType.As<SpawnProjectileConfig>()->Penetration.Set(-1.0f);
    const auto hero = SpawnPlayer();
    const auto shield = SpawnIdleZombie("Shield", Ahead(4));
    const auto behind = SpawnIdleZombie("Walker", Ahead(9));
    Step(3);
    const auto fire = [&] {
        OperationConfigStatics::Send(shot, OperationContext(hero, SkillAim::AtActor(shield)));
        StepSeconds(1);
    };

    fire();
    EXPECT_LT(shield->NormalizedHealth(), 1);
    EXPECT_EQ(behind->NormalizedHealth(), 1);

    // Turns the zombie towards the walker behind it, so its back and not its shield meets the
    // second bolt.
    shield->StopMovement(Ahead(9), true);
    Step(2);
    fire();
    EXPECT_LT(behind->NormalizedHealth(), 1);
}

TEST_F(ZombieTest, AThwartedZombieStopsToRageAndCanDoNothingMeanwhile) {
    SpawnPlayer();
    const auto zombie = SpawnIdleZombie("Walker", Ahead(8));

    // RileUp() is repeated in each step because a single call need not take effect. The age check
    // below shows that no rage starts in the zombie's first second.
    ASSERT_TRUE(StepUntil(
        [&] {
            zombie->RileUp();
            return zombie->IsRiledUp();
        },
        17.0f));
    EXPECT_GE(zombie->Age(), 1.0f);
    EXPECT_EQ(zombie->MoveToGoal(Centre), MovementResult::BlockedByOverride);
    EXPECT_TRUE(StepUntil([&] { return zombie->CanMove(); }, 2.0f));
}

TEST_F(ZombieTest, ASpreeOfKillsNearTheHeroPlaysTheEffect) {
    const auto effects = ZombieKillEffectManager::Instance();
    // Equal bounds fix the number of kills at two, so the test does not depend on which number
    // between them is chosen.
    effects->MinCountNormalZombieKill = effects->MaxCountNormalZombieKill = 2;
    const auto hero = SpawnPlayer();
    const auto killSlowsTime = [&](Vector3 position) {
        Hit(SpawnIdleZombie("Walker", position), 1000, hero);
        Step(3);
        return Time::TimeScale() < 1.0f;
    };

    // The first kill counts as one. The second, 10 m away, is too far to count, so the third, 3 m
    // behind the hero, completes the pair.
    EXPECT_FALSE(killSlowsTime(Ahead(3)));
    EXPECT_FALSE(killSlowsTime(Ahead(10)));
    EXPECT_TRUE(killSlowsTime(Ahead(-3)));
}

TEST_F(ZombieTest, HitsBetweenZombiesAndThePlayerFollowTheDifficultyMatchingRate) {
    // The zombie's value is added to 1 and the player's is a plain factor: a hit of 20 becomes 20
    // * (1 - 0.5) = 10 or 20 * 1.5 = 30 on the hero, and 20 * 2 = 40 or 20 * 0.25 = 5 on the
    // zombie.
    MetaGameGlobalConfig::Instance()->DMREffectList = {
        {.DMR = 0, .ZombieDamageModifier = -0.5f, .PlayerDamageFactor = 2.0f},
        {.DMR = 100, .ZombieDamageModifier = 0.5f, .PlayerDamageFactor = 0.25f},
    };
    const auto hero = SpawnPlayer();
    const auto zombie = SpawnIdleZombie("Walker", Ahead(8));

    // A rate of 99.99 still uses the entry for 0, so there is neither rounding nor blending
    // between entries, and a rate beyond the last entry keeps that entry.
    for (const auto& [rate, toHero, toZombie] : {std::array{99.99f, 10.0f, 40.0f}, {150.9f, 30.0f, 5.0f}}) {
        PlayerProfile::Client().ClientState.PlayerDifficultyMatchingRate = rate;
        EXPECT_FLOAT_EQ(DamageTaken(hero, DamageType::Physical, zombie), toHero);
        EXPECT_FLOAT_EQ(DamageTaken(zombie, DamageType::Physical, hero), toZombie);
    }
}

} // namespace
} // namespace Vantreel
