/*
 * Advances simulated time and checks how spawned zombies take aggro, batter a barricade, leave
 * corpses, explode, grab the hero and march along a lane. A test usually changes configs first,
 * then spawns its actors, then steps the clock and reads positions, flags and damage callbacks.
 * The fixture opens an arena in its constructor, so that Lane and the spawn helpers have a level
 * from a test's first line on. The marching test stands apart, with a winding level of its own and
 * no hero.
 */
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "game/ai/behaviours/AggroBehaviour.h"
#include "game/ai/behaviours/ExploderBehaviour.h"
#include "game/ai/behaviours/GrabConfig.h"
#include "game/building/Barricade.h"
#include "game/level/ZombieLane.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/CameraMove.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"
#include "ui/hud/NotificationArrow.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/ResistProgressWidget.h"

namespace Vantreel {
namespace {

class ZombieBehaviourTest : public HeroTest {
protected:
    ZombieBehaviourTest() { OpenArena(); }

    static Ref<ZombieLane> Lane() { return LevelInstance::Instance()->GetLane(0); }

    /// A hero that stands still and does not hit back.
    static Ref<Hero> SpawnBait(Vector3 position = Centre) {
        // Set before SpawnPlayer, so that the hero starts with them. The high health lets him
        // outlast long holds and several blasts.
        Tarvo()->Health.Set(10000.0f);
        Tarvo()->PermanentSkills.clear();
        return SpawnPlayer(position, nullptr);
    }

    static int CountWithAggro(std::span<const Ref<Zombie>> zombies) {
        return static_cast<int>(std::ranges::count_if(zombies, [](Ref<Zombie> zombie) { return zombie->HasAggro(); }));
    }

    static float HealthLost(Ref<Actor> actor) { return actor->MaxHealth() - actor->Health(); }

    static Ref<Zombie> SpawnHoldingGrabber(Ref<Hero> hero) {
        const auto grabber = SpawnZombie("Grabber", Ahead(9));
        // An EXPECT, because the ASSERT macros need a function that returns void. If no grab comes
        // in time, the test has failed but still gets its grabber back and runs on.
        EXPECT_TRUE(StepUntil([&] { return hero->IsGrabbed(); }));
        Step(3);
        return grabber;
    }

    static Ref<GrabConfig> Grab() { return BehaviourOf<GrabConfig>(*ZombieKind("Grabber")); }
};

TEST_F(ZombieBehaviourTest, OnlySoManyHoldAggroAndOneThatTheHeroAttacksDisplacesTheOldest) {
    Tarvo()->MaxZombieAggroCount = 2;
    Tarvo()->Health.Set(10000.0f);
    ZombieKind("Walker")->Health.Set(10000.0f);
    int firstAggros = 0;
    Signal<PlayerTookAggroEvent>::Event += [&](const PlayerTookAggroEvent&) { ++firstAggros; };
    const auto hero = SpawnPlayer();
    std::vector<Ref<Zombie>> zombies;
    // The ten steps between spawns settle who is oldest: index 0 takes aggro first, index 1
    // second, and index 2 comes when the limit of 2 is reached.
    for (const Vector3 position : {Ahead(0, 4.5f), Ahead(0, -4.5f), Ahead(2.5f)}) {
        zombies.push_back(SpawnZombie("Walker", position));
        Step(10);
    }
    EXPECT_EQ(CountWithAggro(zombies), 2);
    EXPECT_FALSE(zombies[2]->HasAggro());

    hero->SetAutoAttackTarget(zombies[2]);
    StepSeconds(1);
    EXPECT_TRUE(!zombies[0]->HasAggro() && zombies[1]->HasAggro() && zombies[2]->HasAggro());
    EXPECT_TRUE(StepUntil([&] { return HealthLost(hero) > 0; }));
    EXPECT_EQ(firstAggros, 3);
}

TEST_F(ZombieBehaviourTest, AZombieLuredTooFarFromItsLaneGivesUpAndWalksOnToTheGoal) {
    const Vector3 onLane = Vector3::Lerp(Lane()->StartPoint(), Lane()->EndPoint, 0.3f);
    const Vector3 towardsCentre = Vector3::Forward * Math::Sign(Centre.z - onLane.z);
    const auto hero = SpawnBait(onLane + towardsCentre * 3);
    const auto zombie = SpawnZombie("Walker", onLane);
    zombie->SetLane(Lane());
    ASSERT_TRUE(StepUntil([&] { return zombie->HasAggro(); }, 1.0f));

    // Each check puts the hero two units ahead of the zombie again, so he stays close however far
    // it walks. What ends the aggro is the zombie's own distance from the lane, more than 5 units
    // by then.
    ASSERT_TRUE(StepUntil([&] {
        hero->SetPosition(zombie->Position() + towardsCentre * 2);
        return !zombie->HasAggro();
    }));
    EXPECT_TRUE(zombie->AggroCooldown.IsOngoing());
    EXPECT_GT(std::abs(zombie->Position().z - onLane.z), 5.0f);

    StepSeconds(1);
    EXPECT_FALSE(zombie->HasAggro());
    EXPECT_TRUE(StepUntil([&] { return zombie->IsInRange(Lane()->EndPoint, 1.0f, false); }, 40.0f));
}

TEST_F(ZombieBehaviourTest, NoMoreZombiesBatterABarricadeThanItHasTokensAndItsArrowShowsWhileTheyDo) {
    ContentManager::Instantiate<SceneObject>("Assets/GUI/Hud/Arrows/NotificationArrows.prefab");
    Step();
    ASSERT_TRUE(NotificationArrowController::Instance());
    const auto config = NewConfig<BarricadeConfig>("Wall", "Barricade");
    config->Health.Set(10000.0f);
    const auto barricade = Spawn<Barricade>(config);
    const auto arrow = [&] {
        const auto arrows = NotificationArrowController::Instance();
        const auto shown = NotificationArrowController::FindNotification(
            barricade->GetTransform(), *arrows->GetPool(NotificationType::UnderAttackBarricade));
        return shown && shown->State() != NotificationArrow::NotificationState::Deactivated;
    };
    std::set<int> attackers;
    barricade->DamagedCBs += [&](const DamagedArgs& hit) {
        const Ref<Actor> attacker = hit.GetOriginatorActor();
        // The second member is true only for an id that is new, so distance and facing are checked
        // at an attacker's first blow alone.
        if (attackers.insert(attacker->InstanceId()).second) {
            // Each has walked into the skill's range and turned to face the wall before its first blow.
            const Vector3 towards = (barricade->Position() - attacker->Position()).Normalized();
            EXPECT_LE(attacker->Distance(barricade, true), 1.3f);
            EXPECT_GT(Vector3::Dot(attacker->GetTransform().Forward(), towards), 0.9f);
        }
    };
    std::vector<Ref<Zombie>> zombies;
    for (int index = 0; index < 5; ++index) {
        zombies.push_back(
            SpawnZombie("Walker", Centre + Quaternion::Euler(0, 72.0f * index, 0) * Vector3::Forward * 2.4f));
    }
    EXPECT_FALSE(arrow());

    StepSeconds(6);
    EXPECT_EQ(attackers.size(), 3u);
    EXPECT_TRUE(arrow());

    for (const Ref<Zombie>& zombie : zombies) {
        Hit(zombie, 1000);
    }
    StepSeconds(3);
    EXPECT_FALSE(arrow());
}

TEST_F(ZombieBehaviourTest, ACorpseSinksAndGoesButOneThatWasBlownUpGoesWhenItHasFallen) {
    const auto slain = SpawnZombie("Walker", Centre);
    const auto blownUp = SpawnZombie("Walker", Ahead(5));
    Step();
    Hit(slain, 1000);
    Hit(blownUp, NewDamage(1000, DamageType::Explosion));

    // The checks fall 0.8, 3.2 and 7.7 seconds after the hits. The slain zombie lies at ground
    // height at the first, has sunk by about 0.3 at the second and is gone at the third, while the
    // one that was blown up is gone by the second.
    StepSeconds(0.8f);
    EXPECT_EQ(slain->Position().y, 0);
    StepSeconds(2.4f);
    EXPECT_FALSE(blownUp);
    EXPECT_NEAR(slain->Position().y, -0.3f, 0.1f);
    StepSeconds(4.5f);
    EXPECT_FALSE(slain);
}

TEST_F(ZombieBehaviourTest, AnExploderExplodesOnceByCountdownOrByDeathButNotBeforeItIsWeakened) {
    const auto hero = SpawnBait();
    int blasts = 0;
    hero->DamagedCBs += [&](const DamagedArgs& hit) { blasts += hit.DamageType == DamageType::Explosion; };
    const auto spawnWithHealth = [&](float share, Vector3 position) {
        const auto exploder = SpawnZombie("Exploder", position);
        // Takes off the part that is to be lost: for a share of 0.6, 40 percent of the maximum.
        // The second that follows already counts towards the countdown of a weakened exploder.
        Hit(exploder, exploder->MaxHealth() * (1 - share));
        StepSeconds(1);
        return exploder;
    };

    Hit(spawnWithHealth(0.6f, Ahead(2)), 1000);
    StepSeconds(8);
    EXPECT_EQ(blasts, 0);

    const auto runner = spawnWithHealth(0.5f, Ahead(7));
    // With the second inside spawnWithHealth, these checks stand 2.5 and 4 seconds after the
    // weakening, so the countdown ends between the two.
    StepSeconds(1.5f);
    EXPECT_EQ(blasts, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(ActorStatic::IsNullOrDead(runner));

    const auto killed = spawnWithHealth(0.5f, Ahead(2));
    Hit(killed, 1000);
    EXPECT_FALSE(killed->IsVisible());
    // Eight seconds outlast the countdown, so a count of 2 shows that the blast at death was not
    // followed by one from the timer.
    StepSeconds(8);
    EXPECT_EQ(blasts, 2);
    EXPECT_FALSE(runner || killed);
}

TEST_F(ZombieBehaviourTest, AGrabberWindsUpChargesHoldsAndIsTappedOff) {
    // Set before the grabber spawns. With 4 counted taps needed and every fourth tap counting,
    // taps 1, 5, 9 and 13 count, which is where the 13 below comes from.
    Grab()->Balance.ResistCount.Set(4.0f);
    const auto hero = SpawnBait();
    const auto grabber = SpawnZombie("Grabber", Ahead(9));
    StepSeconds(0.6f);
    EXPECT_THAT(grabber->Position(), IsWithin(0.1f, Ahead(9)));
    ASSERT_TRUE(StepUntil([&] { return hero->IsGrabbed(); }, 2.5f));

    Gesture(EInputGestures::Tap, Ahead(0, 8));
    StepSeconds(0.7f);
    EXPECT_THAT(hero->Position(), IsWithin(0.1f, Centre));
    EXPECT_THAT(grabber->Position(), IsWithin(0.1f, Centre));
    EXPECT_FALSE(grabber->IsTargetable());
    EXPECT_GT(HealthLost(hero), 0);

    // At 30 frames a second, every fourth of these counts.
    int taps = 0;
    for (; !grabber->IsTargetable() && taps < 60; ++taps) {
        InputFeed::Tap({10, 10});
        Step();
    }
    EXPECT_NEAR(taps, 13, 1);
    ASSERT_TRUE(StepUntil([&] { return !hero->IsGrabbed(); }, 1.5f));
    EXPECT_TRUE(hero->AutoAttackTarget() == grabber);
    EXPECT_FALSE(hero->FindBuff(Grab()->GrabBuff));

    const auto second = SpawnZombie("Grabber", Ahead(0, 9));
    // The second grabber waits at its spawn point for as long as the hero's cooldown lasts, and
    // grabs him once it is over.
    ASSERT_TRUE(StepUntil([&] { return !hero->HunterCooldown.IsOngoing(); }));
    EXPECT_THAT(second->Position(), IsWithin(0.1f, Ahead(0, 9)));
    EXPECT_TRUE(StepUntil([&] { return hero->IsGrabbed(); }, 4.0f));
}

TEST_F(ZombieBehaviourTest, ASidestepMakesTheChargeMissAndTheGrabberRest) {
    const auto hero = SpawnBait();
    const auto grabber = SpawnZombie("Grabber", Ahead(9));
    ASSERT_TRUE(StepUntil([&] { return grabber->SpeedOverride > 0; }));
    hero->SetPosition(Ahead(0, 3));

    ASSERT_TRUE(StepUntil([&] { return grabber->SpeedOverride == 0; }));
    EXPECT_THAT(grabber->Position(), IsWithin(0.6f, Ahead(-4)));
    EXPECT_TRUE(grabber->ForcedAggroPeriod.IsOngoing());
    // Passes when StepUntil runs out of time, so no new cast may begin within 2.9 seconds.
    EXPECT_FALSE(StepUntil([&] { return grabber->IsPlaying("Hunter_Cast"); }, 2.9f));
    EXPECT_FALSE(hero->HunterCooldown.HasStarted());
}

TEST_F(ZombieBehaviourTest, AHoldEndsWithItsBuffAndWithTheGrabber) {
    const auto zoom = SceneObject::Create("Camera");
    zoom->AddComponent<Camera>();
    zoom->AddComponent<CameraMove>();
    const auto camera = zoom->AddComponent<CameraCenterAndZoom>();
    const auto widget = Make<ResistProgressWidget>("Resist");
    widget->AlphaFadeGroup = widget->GetSceneObject().AddComponent<CanvasGroup>();
    widget->Fill = widget->GetSceneObject().AddComponent<Image>();
    const auto hero = SpawnBait();
    const auto expectFreeSoon = [&] {
        Step(4);
        EXPECT_FALSE(hero->IsGrabbed());
        EXPECT_FALSE(hero->FindBuff(Grab()->GrabBuff));
        EXPECT_FALSE(camera->IsActive());
        StepSeconds(1);
        EXPECT_FALSE(widget->IsActiveAndEnabled());
    };

    // Three holds on the same hero end in turn by the grabber's death, by its removal and by
    // running out of time. The last shows no cooldown yet at 3.7 seconds and is over soon after
    // 4.9.
    const auto killed = SpawnHoldingGrabber(hero);
    EXPECT_TRUE(hero->FindBuff(Grab()->GrabBuff));
    EXPECT_TRUE(camera->IsActive());
    EXPECT_TRUE(widget->IsActiveAndEnabled());
    Hit(killed, 1000);
    expectFreeSoon();
    EXPECT_TRUE(killed->IsDead());

    SpawnHoldingGrabber(hero)->Despawn(true);
    expectFreeSoon();

    SpawnHoldingGrabber(hero);
    StepSeconds(3.7f);
    EXPECT_FALSE(hero->HunterCooldown.HasStarted());
    StepSeconds(1.2f);
    expectFreeSoon();
}

using ZombieMarchTest = HeroTest;

/// In a crowd, a zombie may graze a blocked cell by a centimetre before it is pushed out.
bool IsInsideWall(Vector3 position) {
    // A position counts as inside only if a shift of 0.05 to each of the four sides still hits a
    // blocked cell. Along a flat wall, one that is 0.01 past the edge becomes free when shifted
    // back and passes, while at 0.06 all four shifts are blocked.
    constexpr float Graze = 0.05f;
    return std::ranges::all_of(
        std::array{Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back},
        [&](Vector3 side) { return LevelInstance::Instance()->IsBlocked(position + side * Graze, false); });
}

TEST_F(ZombieMarchTest, ThirtyOfAllKindsFollowAWindingLaneToTheGoalAlsoAcrossAPause) {
    const TestLevel level({"#########", "#1......#", "######..#", "#.......#", "#..######", "#......G#", "#########"});
    const Ref<ZombieLane> lane = level->GetLane(0);
    constexpr std::array Kinds{"Walker", "Runner", "Shield", "Exploder", "Grabber"};
    std::vector<Ref<Zombie>> marching;
    // Serves as the condition of StepUntil, so its checks run again on each poll. It returns true
    // when no zombie is left, or early when a check has failed, so that a broken march does not
    // use up its time.
    const auto march = [&] {
        // As the camp would, the goal takes those that arrive.
        std::erase_if(marching, [&](Ref<Zombie> zombie) {
            EXPECT_TRUE(std::isfinite(zombie->Position().SqrMagnitude()));
            EXPECT_FALSE(IsInsideWall(zombie->Position()));
            const bool hasArrived = zombie->IsInRange(lane->EndPoint, 2.0f, false);
            if (hasArrived) {
                zombie->Despawn(true);
            }
            return hasArrived;
        });
        return marching.empty() || HasFailure();
    };

    // A new zombie every 0.8 seconds, 24 seconds in total, six of each kind. The wait must end by
    // time: true would mean that the lane is already empty or that a check has failed.
    for (std::size_t index = 0; index < 30; ++index) {
        marching.push_back(SpawnZombie(Kinds[index % Kinds.size()], lane->StartPoint()));
        marching.back()->SetLane(lane);
        ASSERT_FALSE(StepUntil(march, 0.8f));
    }
    Time::SetTimeScale(0.0f);
    Step(20);
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(StepUntil(march, 120.0f));
}

} // namespace
} // namespace Vantreel
