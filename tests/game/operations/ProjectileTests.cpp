/*
 * Fires projectiles from a shooter at the centre of an arena and checks their path, what they
 * touch, what ends them and how they are reused. Shot authors a spawn operation whose spawn,
 * touch, blocked and end lists each contain a probe; Fire sends it, steps once and returns the
 * newest projectile the spawn probe saw. AwaitEnd then steps until that projectile has despawned.
 * Touch damage is still pending at that point and needs another step.
 */
#include "framework/content/ContentManager.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "game/operations/spawning/Projectile.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

// The shooter is a member, so it is spawned before the constructor body opens the arena.
class ProjectileTest : public SkillTest {
protected:
    /// A wall begins 7.5 metres to the left of the shooter.
    ProjectileTest() { OpenArena("..#........"); }

    Ref<SpawnActorConfig> Shot(const std::string& flight, const std::string& spawn = R"("Lifetime": 0)") {
        // The flight fields go into the projectile's own config and the spawn fields into the
        // operation around it. Passing spawn fields replaces the default text as a whole,
        // including its lifetime of 0, which sets no time limit on a flight.
        return Author<SpawnActorConfig>(Format(R"(
            "Prefab": "Assets/GameDesign/Projectiles/Bolt.prefab", "OnSpawn": ["Assets/Probes/Spawn.asset"], {1},
            "ActorType": {{"$type": "SpawnProjectileConfig", {0},
              "TouchFilter": "Assets/GameDesign/ActorTypes/Zombie.asset",
              "OnTouch": ["Assets/Probes/Touch.asset", {{"$type": "DamageConfig", "Amount": 10}}],
              "OnBlocked": ["Assets/Probes/Blocked.asset"], "OnReachedEnd": ["Assets/Probes/End.asset"]}})",
                                               flight, spawn));
    }

    Ref<Projectile> Fire(Ref<SpawnActorConfig> shot, const SkillAim& aim = SkillAim::AtPoisition({})) {
        OperationConfigStatics::Send(shot, {Shooter, aim});
        Step();
        // One shot can spawn several projectiles; this is the last of them.
        return TargetsOf("Spawn").back().Cast<Projectile>();
    }

    static void AwaitEnd(Ref<Projectile> projectile) {
        // A failed ASSERT leaves just this helper, so the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return projectile->IsDespawned(); }));
    }

    static Ref<Actor> NewShooter() {
        const auto config = NewConfig("Shooter", "Survivor");
        config->AttachmentPoints = NewAsset<AttachmentPointConfig>();
        // Both points are 1 m up and 1 m to either side, which the stuck blade's expected position
        // builds on.
        config->AttachmentPoints->List = {{.Name = "Left", .Position = {-1, 1, 0}},
                                          {.Name = "Right", .Position = {1, 1, 0}}};
        return Spawn(config);
    }

    const Ref<Actor> Shooter = NewShooter();
};

TEST_F(ProjectileTest, ItFliesItsArcAtItsGroundSpeed) {
    const auto bolt = Fire(Shot(R"("Direction": "ToAimPos", "Speed": 5, "Curviness": 0.3)"),
                           SkillAim::AtPoisition(Centre + Vector3::Forward * 10));
    StepSeconds(1);
    // Halfway along 10 m at speed 5, the arc is at its top: 0.3 * 10 = 3 m. The height does not
    // slow the ground speed.
    EXPECT_THAT(bolt->Position() - Centre, IsWithin(0.3f, Vector3(0, 3, 5)));
    StepSeconds(0.9f);
    // The flight takes 10 / 5 = 2 s, so it is checked at about 1.9 and 2.1 s.
    EXPECT_TRUE(bolt->IsSpawned());
    StepSeconds(0.2f);
    EXPECT_THAT(bolt->Position() - Centre, IsAt(0, 0, 10));
    EXPECT_THAT(TargetsOf("End"), ElementsAre(bolt));
    EXPECT_EQ(std::ranges::count(Actor::ActiveActors, bolt), 0);
}

TEST_F(ProjectileTest, ItPassesItsPenetrationAndTheLastHitLandsAfterItDespawned) {
    const Ref<Actor> first = Dummy({0, 0, 2}), second = Dummy({0, 0, 4}), third = Dummy({0, 0, 6});
    Dummy({0, 0, 8});
    AwaitEnd(Fire(Shot(R"("Speed": 20, "Distance": 12, "Penetration": 2)")));
    // A penetration of 2 passes two actors and ends at the third, so the dummy at 8 m is left
    // alone.
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(first, second, third));
    EXPECT_EQ(third->Health(), 100);
    Step();
    EXPECT_EQ(third->Health(), 90);
    // Being used up by hits counts neither as reaching the end nor as being blocked.
    EXPECT_EQ(Probe("End").Count() + Probe("Blocked").Count(), 0);
}

TEST_F(ProjectileTest, WallsAndBlockingActorsStopIt) {
    // The aim lies behind the wall, so a shot that ignores the level flies through and reaches its
    // end.
    const auto left = SkillAim::AtPoisition(Centre + Vector3::Left * 12);
    const auto stopped = Fire(Shot(R"("Direction": "ToAimPos", "Speed": 10)"), left);
    AwaitEnd(stopped);
    EXPECT_THAT(stopped->Position() - Centre, IsWithin(0.4f, Vector3(-7.2f, 0, 0)));
    AwaitEnd(Fire(Shot(R"("Direction": "ToAimPos", "Speed": 10, "BlockedByLevel": false)"), left));
    EXPECT_EQ(Probe("Blocked").Count(), 1);
    EXPECT_EQ(Probe("End").Count(), 1);

    const Ref<Actor> blocker = Dummy({0, 0, 3});
    AwaitEnd(Fire(Shot(R"("Speed": 10, "BlockFilter": "Assets/GameDesign/ActorTypes/Zombie.asset")")));
    // An actor that matches both filters is reported as touched as well as blocking.
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(blocker));
    EXPECT_EQ(Probe("Blocked").Count(), 2);
}

TEST_F(ProjectileTest, ItHomesAndCarriesNothingIntoItsNextFlight) {
    const Ref<Actor> prey = Dummy({0, 0, 8}), between = Dummy({0, 0, 2});
    const auto bolt = Fire(Shot(R"("Direction": "ToActor", "Actor": "AimTarget", "Speed": 10, "Penetration": 1,
                                   "OnReachedActor": ["Assets/Probes/Reached.asset"])"),
                           SkillAim::AtActor(prey));
    StepSeconds(0.3f);
    // Moved in mid-flight, so the bolt has to follow the actor rather than the point it was fired
    // at.
    prey->SetPosition(Centre + Vector3(6, 0, 8));
    AwaitEnd(bolt);
    EXPECT_NEAR(Vector3::Distance(bolt->Position(), prey->Position()), 0.7f, 0.01f);
    EXPECT_THAT(TargetsOf("Reached"), ElementsAre(prey));
    // A despawned projectile is not free for reuse until it has expired.
    ASSERT_TRUE(StepUntil([&] { return bolt->IsExpired(); }));

    prey->SetPosition(Centre + Vector3(0, 0, 8));
    // The same object comes back from its first flight, which is what lets leftovers show.
    EXPECT_EQ(Fire(Shot(R"("Speed": 10, "Distance": 12, "Penetration": 1)")), bolt);
    EXPECT_TRUE(bolt->IsVisible());
    AwaitEnd(bolt);
    // The first flight touches the dummy between and reports the prey as reached, not touched. The
    // second touches both, so the memory of earlier touches has been cleared.
    EXPECT_THAT(TargetsOf("Touch"), ElementsAre(between, between, prey));
    EXPECT_EQ(Probe("Reached").Count(), 1);
}

TEST_F(ProjectileTest, WithoutADirectionItEndsWhereItBeganEvenInAFrameOfNoTime) {
    // No game time passes, so the end has to come from the path having no length, not from elapsed
    // time.
    Time::SetTimeScale(0);
    const auto bolt = Fire(Shot(R"("Direction": "ToAimPos")"));
    Step();
    EXPECT_TRUE(bolt->IsDespawned());
    EXPECT_EQ(bolt->Position(), Centre);
}

TEST_F(ProjectileTest, AStuckOneFollowsItsPointForItsLifetime) {
    const auto blade =
        Fire(Shot(R"("MovementType": "StickToAttachmentPoint")", R"("AttachmentPoints": ["Right"], "Lifetime": 1)"));
    // The shooter moves after the blade has spawned; the right point at (1, 1, 0) is then at (1,
    // 1, 1).
    Shooter->SetPosition(Centre + Vector3::Forward);
    StepSeconds(0.9f);
    EXPECT_THAT(blade->Position() - Centre, IsAt(1, 1, 1));
    StepSeconds(0.2f);
    EXPECT_TRUE(blade->IsDespawned());
}

TEST_F(ProjectileTest, OneIsSpawnedOnEachPointOrOnARandomOneOrOnTheGrid) {
    const std::string still = R"("MovementType": "Static")";
    Fire(Shot(still, R"("AttachmentPoints": ["Left", "Missing", "Right"])"));
    // The name that matches no point is skipped and does not stop the others.
    EXPECT_EQ(Probe("Spawn").Count(), 2);
    Fire(Shot(still, R"("AttachmentPoints": ["Left", "Right"], "UseRandomAttachmentPoint": true)"));
    EXPECT_EQ(Probe("Spawn").Count(), 3);

    Shooter->GetTransform().SetPositionAndRotation({18.2f, 0, 20.9f}, Quaternion::Euler(0, 40, 0));
    const auto snapped = Fire(Shot(still, R"("SnapToGrid": true)"));
    // Grid cells are 3 m wide, so 18.2 and 20.9 both fall between 18 and 21, whose middle is 19.5.
    // The shooter's turn of 40 degrees is dropped too.
    EXPECT_THAT(snapped->Position(), IsAt(19.5f, 0, 19.5f));
    EXPECT_EQ(snapped->Rotation(), Quaternion::Identity);
}

TEST_F(ProjectileTest, TheSampleShotCanBePreloadedEvenWhenItSpawnsItself) {
    const auto shot = ContentManager::Load<SpawnActorConfig>("Assets/GameDesign/Projectiles/Shoot_Bolt.asset");
    EXPECT_TRUE(shot->ActorType->Verify(*shot));
    // Makes the shot part of its own blocked list, so preloading has to cope with a loop.
    shot->ActorType.Cast<SpawnProjectileConfig>()->OnBlocked->Add(shot);
    shot->Preload();

    const Ref<Actor> zombie = Dummy({0, 0, 5});
    OperationConfigStatics::Send(shot, {Shooter, SkillAim::AtActor(zombie)});
    StepSeconds(0.5f);
    EXPECT_EQ(zombie->Health(), 80);
}

} // namespace
} // namespace Vantreel
