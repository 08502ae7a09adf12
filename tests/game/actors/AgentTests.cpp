/*
 * Drives agents through small arenas one frame at a time and compares their state, animation,
 * position and sounds with what the configuration should produce. AgentTest opens an arena with a
 * wall and a hole and holds one AgentConfig that its agents share, so a test can change a setting
 * before or after spawning. PinTest and AgentAudioTest build on it, while AgentDeathTest brings
 * its own content for bodies with a ragdoll. The probe classes in front count or record calls, or
 * open protected members. Because nothing moves until a step is taken, expectations straight after
 * a call check its immediate effect and later ones the effect of time.
 */
#include "app/config/GlobalConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/audio/SoundInstance.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/effects/EffectRoot.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/AgentAudioConfig.h"
#include "game/actors/AgentBehaviour.h"
#include "game/actors/body/Dismember.h"
#include "game/actors/body/Ragdoll.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/operations/PinConfig.h"
#include "game/operations/PushConfig.h"
#include "game/skills/DeathSkillConfig.h"
#include "support/FightTest.h"
#include "support/TestContent.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// Counts the stun notices that it gets.
class WatchedAgent final : public Agent {
    REFLECTED(WatchedAgent, Agent);

public:
    int Stuns = 0;
    int StunEnds = 0;

private:
    // Counts first and then hands over to the base, so the agent still goes through its normal
    // stun handling while the test watches how often it is told.
    void OnStun(EBuffableValue buffId) override {
        ++Stuns;
        Agent::OnStun(buffId);
    }

    void OnStunEnded(EBuffableValue buffId) override {
        ++StunEnds;
        Agent::OnStunEnded(buffId);
    }
};

REFLECT(WatchedAgent, type) {}

/// Notes the frames in which it is tested.
class WaitingBehaviour final : public Agent::AgentBehaviour {
public:
    std::vector<int> Frames;

private:
    // Refusing each time means that the behaviour does not start, so it goes on being asked and
    // the recorded frames show the rhythm of the asking alone.
    bool IsRunnable() override {
        Frames.push_back(Time::FrameCount());
        return false;
    }
};

/// Notes whether it found its zombie, or its hero, and that one's configuration.
template <class Base>
class KindProbe final : public Base {
public:
    // Both flags start as true, so a probe that was not asked at all cannot pass for one that
    // looked and found nothing.
    bool FoundAgent = true;
    bool FoundConfig = true;
    int Tests = 0;

private:
    bool IsRunnable() override {
        ++Tests;
        FoundAgent = Base::Context() != nullptr;
        // The branch is chosen at compile time because each base offers just its own getter; an
        // ordinary if would have to compile both calls for both bases.
        if constexpr (std::is_same_v<Base, Zombie::ZombieBehaviour>) {
            FoundConfig = Base::GetZombieConfig() != nullptr;
        } else {
            FoundConfig = Base::GetHeroConfig() != nullptr;
        }
        return false;
    }
};

/// Opens what a behaviour learns of its agent and of the player.
class ProbingBehaviour final : public Agent::AgentBehaviour {
public:
    using AgentBehaviour::CanInterruptActiveSkill;
    using AgentBehaviour::IsInRange;
    using AgentBehaviour::IsPlayerDead;
    using AgentBehaviour::IsPlayerInRange;
    using AgentBehaviour::PlayerDistance;

private:
    bool IsRunnable() override { return false; }
};

// Each character of the arena string stands for 3 metres along x: the wall at index 3 begins at 3
// * 3 = 9, and the hole at index 7 begins at 7 * 3 = 21. Tests below place agents by these
// numbers, so a change to the string moves their ground.
class AgentTest : public FightTest {
protected:
    static constexpr Vector3 Goal = Centre + Vector3(0, 0, 12);

    /// There is a wall from x = 9 to 12, and a hole from 21 to 24.
    AgentTest() { OpenArena("...#...O..."); }

    // Two frames pass before the agent is handed out, so it has been updated at its starting place
    // before a test moves, hits or blocks it.
    Ref<WatchedAgent> SpawnAgent(Vector3 position = Centre) {
        const auto agent = Spawn<WatchedAgent>(Config, position);
        Step(2);
        return agent;
    }

    static Shared<Skill> StartSkill(Ref<Agent> agent) {
        const auto config = NewSkill(SkillTag::Heal, 5.0f);
        // Lets the agent's own AI break into the skill. The test of refused moves relies on this
        // when it activates a behaviour and expects the skill to end.
        config->ChannelInterrupts |= ESkillInterruptFlags::AIAndInput;
        const Shared<Skill> skill = agent->AddOrReplaceSkill(config);
        Step();
        // None means that no requirement stood in the way, so callers may take the returned skill
        // as running.
        EXPECT_EQ(skill->Execute(SkillExecuteArgs(agent)), ESkillRequirements::None);
        return skill;
    }

    static bool PushEast(Ref<Agent> agent, float metres) {
        const auto push = NewAsset<PushConfig>();
        push->Distance.Set(metres);
        OperationContext context(agent);
        // The aim point gives the direction only; how far the agent goes comes from the distance
        // in the push configuration. Ten metres to the right therefore serves for a push of 1
        // metre as well as for one of 5.5.
        context.SkillAimPosition = agent->Position() + Vector3::Right * 10.0f;
        return agent->Push(*push, context);
    }

    static Ref<DamageConfig> NewHeavyDamage() {
        // One point of damage leaves a fresh agent alive, so what follows is the reaction to a
        // heavy hit and not a death.
        const auto damage = NewDamage(1.0f);
        damage->HeavyDamage = true;
        return damage;
    }

    static WeakAssetReference Sample(std::string_view path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    // Initialised before the constructor bodies run, so derived fixtures can add to it and can
    // already spawn agents from it in their own member initialisers.
    const Ref<AgentConfig> Config = NewConfig<AgentConfig>();
};

TEST_F(AgentTest, TheAnimationFollowsMovementAndHealth) {
    Config->ExhaustedThreshold = 0.5f;
    const auto agent = SpawnAgent();
    EXPECT_TRUE(agent->IsPlaying("Idle"));

    ASSERT_EQ(agent->MoveToGoal(Goal), MovementResult::Ok);
    // The wait gives the agent time to reach its walking speed and the animation time to blend
    // over; the tolerance on the playback speed allows for a small remainder.
    StepSeconds(1.5f);
    EXPECT_TRUE(agent->IsMoving() && agent->IsPlaying("Move"));
    EXPECT_NEAR(agent->AnimationSpeed(), 0.5f, 0.02f) << "1 m/s on a cycle that was made for 2";

    agent->SpeedOverride = 3.5f;
    StepSeconds(1.5f);
    // At 3.5 m/s the blend has gone all the way to its upper end, and there the cycle plays at its
    // natural speed instead of being stretched as in the slow walk.
    EXPECT_EQ(agent->GetAnimatorWrapper()->GetFloat("WalkRunBlend"), 1.0f);
    EXPECT_EQ(agent->AnimationSpeed(), 1.0f);

    // The hit takes more than half of the health, which puts the agent under the threshold of 0.5.
    // The tired pose is a variant of idling, so the agent has to stop before it can show.
    Hit(agent, 60.0f);
    agent->StopMovement(std::nullopt, true);
    StepSeconds(1.2f);
    EXPECT_TRUE(agent->IsIdle() && agent->IsPlaying("Exhausted"));
}

TEST_F(AgentTest, BehavioursAreTestedEveryEighthFrameAtEachAgentsOwnOffset) {
    const auto first = MakeShared<WaitingBehaviour>(), second = MakeShared<WaitingBehaviour>();
    for (const auto& behaviour : {first, second}) {
        Spawn<Agent>(Config)->InjectBehaviour(behaviour, nullptr, std::nullopt, 0, std::nullopt);
    }
    // Sixteen successive frames contain each remainder of 8 exactly twice. Numbered from 1 they
    // would give the first agent frames 8 and 16 and the second frames 7 and 15. ElementsAre also
    // fails on a third entry, so extra tests would be noticed.
    Step(16);
    const auto phase = [](int frame) { return frame % 8; };
    EXPECT_THAT(first->Frames, ElementsAre(testing::ResultOf(phase, 0), testing::ResultOf(phase, 0)));
    EXPECT_THAT(second->Frames, ElementsAre(testing::ResultOf(phase, 7), testing::ResultOf(phase, 7)));
}

TEST_F(AgentTest, AZombiesOrAHerosBehaviourInAnotherAgentFindsNeither) {
    const auto zombieProbe = MakeShared<KindProbe<Zombie::ZombieBehaviour>>();
    const auto heroProbe = MakeShared<KindProbe<Hero::HeroBehaviour>>();
    const auto agent = Spawn<Agent>(Config);
    agent->InjectBehaviour(zombieProbe, nullptr, std::nullopt, 0, std::nullopt);
    agent->InjectBehaviour(heroProbe, nullptr, std::nullopt, 0, std::nullopt);
    Step(16);
    // A probe that threw would also leave no useful answer, so the test first rules out errors and
    // then requires that each probe was really asked before it trusts the flags.
    EXPECT_FALSE(zombieProbe->HasErrors() || heroProbe->HasErrors());
    EXPECT_GT(zombieProbe->Tests, 0);
    EXPECT_GT(heroProbe->Tests, 0);
    EXPECT_FALSE(zombieProbe->FoundAgent || zombieProbe->FoundConfig);
    EXPECT_FALSE(heroProbe->FoundAgent || heroProbe->FoundConfig);
}

TEST_F(AgentTest, EachSpawnTakesTheOtherSideOfTheLaneAndSurvivorsSmoothTheirPaths) {
    const auto navigation = [](const Agent& agent) -> NavigationModule& {
        return agent.GetComponent<ActorNavigationController>()->Navigation;
    };
    const auto first = Spawn<Agent>(Config);
    const auto second = Spawn<Agent>(Config);
    EXPECT_FALSE(navigation(*first).IsWalkingOnRight);
    EXPECT_TRUE(navigation(*second).IsWalkingOnRight);
    second->Despawn(true);
    // Bringing the same object back counts as a third spawn, so the sides run left, right, left.
    // The side belongs to the spawn and not to the object.
    second->Spawn();
    EXPECT_FALSE(navigation(*second).IsWalkingOnRight) << "a new spawn, a new offset";

    const auto survivor = Spawn<Agent>(NewConfig<AgentConfig>("Stroller", "Survivor"));
    EXPECT_EQ(navigation(*survivor).PathDetectingAlgo, PathQuery::ConfigFlags::SmoothPath);
}

TEST_F(AgentTest, ABehaviourMeasuresThePlayerOnceAFrameAndCountsOnlyTheStrictlyNearAsInRange) {
    const auto agent = SpawnAgent();
    const auto behaviour =
        agent->InjectBehaviour(MakeShared<ProbingBehaviour>(), nullptr, std::nullopt, 0, std::nullopt);
    // A missing player counts as dead, and no range is wide enough to contain it, although a
    // distance can still be asked for.
    EXPECT_TRUE(behaviour->IsPlayerDead());
    EXPECT_FALSE(behaviour->IsPlayerInRange(1000.0f));
    EXPECT_TRUE(behaviour->CanInterruptActiveSkill(ESkillInterruptFlags::Push, true));

    // Without a player, it is measured from the origin.
    const float distance = behaviour->PlayerDistance();
    EXPECT_FLOAT_EQ(distance, Centre.Magnitude());
    agent->SetPosition(Centre + Vector3::Right);
    // The agent has moved by a metre, but within the same frame the behaviour still answers with
    // the distance measured before. The new position counts only after the next step.
    EXPECT_EQ(behaviour->PlayerDistance(), distance);
    Step();
    EXPECT_FLOAT_EQ(behaviour->PlayerDistance(), (Centre + Vector3::Right).Magnitude());

    // The limit itself is outside: at exactly 2 metres a range of 2 does not reach, at 1.9 it
    // does.
    EXPECT_FALSE(behaviour->IsInRange(agent->Position() + Vector3::Forward * 2.0f, 2.0f));
    EXPECT_TRUE(behaviour->IsInRange(agent->Position() + Vector3::Forward * 1.9f, 2.0f));
}

TEST_F(AgentTest, ABehaviourLosesItsAgentWhenTheAgentIsDestroyed) {
    const auto agent = SpawnAgent();
    const auto behaviour =
        agent->InjectBehaviour(MakeShared<ProbingBehaviour>(), nullptr, std::nullopt, 0, std::nullopt);
    EXPECT_EQ(&behaviour->Context(), agent.Get());
    EXPECT_EQ(&behaviour->Context(), agent.Get());
    // Its memory stays until the frame's end.
    DestroyImmediate(agent->GetSceneObject());
    // The reference must be recognised as dead although the object's memory can still be read.
    // Throwing here keeps a behaviour from working on with a destroyed agent.
    EXPECT_THROW(behaviour->Context(), MissingReferenceError);
}

TEST_F(AgentTest, AMoveIsRefusedWithItsReason) {
    const auto agent = SpawnAgent();
    // The obstacles to moving are tried one after another, and each is cleared before the next:
    // the behaviour ends the skill, its deactivation clears the behaviour, and the push runs out
    // by itself. Otherwise an earlier reason could hide the one under test.
    const Shared<Skill> skill = StartSkill(agent);
    EXPECT_EQ(agent->MoveToGoal(Goal), MovementResult::BlockedBySkill);

    agent->ActivateBehaviourExecution();
    EXPECT_FALSE(skill->IsActive());
    EXPECT_EQ(agent->MoveInDirection(Vector3::Forward), MovementResult::BlockedByBehaviour);
    agent->DeActivateBehaviourExecution();

    ASSERT_TRUE(PushEast(agent, 1.0f));
    EXPECT_EQ(agent->MoveToGoal(Goal), MovementResult::BlockedByPush);
    ASSERT_TRUE(StepUntil([&] { return agent->IsIdle(); }));
    EXPECT_EQ(agent->MoveToGoal(Goal), MovementResult::Ok);
}

TEST_F(AgentTest, AStunInterruptsTheSkillAndStopsTheAgentOnce) {
    const auto stun = NewBuff(1.0f, {{EBuffableValue::Stun, 1.0f}});
    const auto caster = SpawnAgent();
    const auto walker = SpawnAgent(Centre + Vector3::Forward * 3.0f);
    const Shared<Skill> skill = StartSkill(caster);
    // The walker must be under way before the stun arrives, or its standing still afterwards would
    // prove nothing.
    walker->MoveToGoal(Goal);
    Send(stun, caster);
    Send(stun, walker);
    // At 0.8 seconds the stun of 1 second is still in force; after another 0.5 the total of 1.3
    // lies past its end, and start and end must each have been reported once.
    StepSeconds(0.8f);
    EXPECT_FALSE(skill->IsActive());
    EXPECT_TRUE(walker->IsIdle());
    EXPECT_EQ(walker->MoveToGoal(Goal), MovementResult::Failed);
    EXPECT_TRUE(walker->GetAnimatorWrapper()->GetBool("IsStunned"));

    StepSeconds(0.5f);
    EXPECT_EQ(std::pair(caster->Stuns, caster->StunEnds), std::pair(1, 1));
    EXPECT_TRUE(walker->CanMove());

    // The immunity is switched on in the configuration of agents that already exist, and the next
    // stun must respect it: the count stays at 1.
    Config->StunImmumity = true;
    Send(stun, caster);
    StepSeconds(0.5f);
    EXPECT_EQ(caster->Stuns, 1);
}

TEST_F(AgentTest, AFreezeShowsOneEffectAndCannotStrandTheAgentInAHeavyHit) {
    // Both settings name the same prefab, so whichever of the two effects is shown, it is counted.
    // A buff that is both a stun and a freeze would give 2 if each part brought its own.
    GlobalConfig::Instance()->DefaultStunVFX = Sample("Assets/Effects/Common/Fire.prefab");
    GlobalConfig::Instance()->FreezeStunVFX = Sample("Assets/Effects/Common/Fire.prefab");
    const auto agent = SpawnAgent();
    Send(NewBuff(Math::Infinity, {{EBuffableValue::Stun, 1.0f}, {EBuffableValue::StunFreeze, 1.0f}}), agent);
    StepSeconds(5.0f);
    EXPECT_EQ(FindObjectsOfType<EffectRoot>().size(), 1u);
    EXPECT_EQ(agent->AnimationSpeed(), 0.0f);
    EXPECT_TRUE(agent->GetComponentInChildren<Renderer>()->SharedMaterial()->IsKeywordEnabled("VANT_ENABLE_FREEZE"));
    // A frozen animation has speed 0 and would not reach its end, while a heavy hit lasts until
    // its animation ends. Entering that state here would hold the agent in it, so the hit must not
    // start it.
    Hit(agent, NewHeavyDamage());
    EXPECT_FALSE(agent->IsHitHeavy());

    agent->Despawn(true);
    // The buff has no end of its own, so only the despawn can take the effect away; the seconds
    // leave it time to disappear.
    StepSeconds(5.0f);
    EXPECT_TRUE(FindObjectsOfType<EffectRoot>().empty());
}

TEST_F(AgentTest, AHeavyHitHoldsTheAgentUntilItsAnimationEnds) {
    const auto agent = SpawnAgent();
    const Shared<Skill> skill = StartSkill(agent);
    Hit(agent, NewHeavyDamage());
    EXPECT_FALSE(skill->IsActive());
    // The hold must still be on after 0.9 seconds and over after 1.2, which places the end of the
    // animation between the two.
    StepSeconds(0.9f);
    EXPECT_TRUE(agent->IsHitHeavy());
    StepSeconds(0.3f);
    EXPECT_TRUE(agent->IsIdle());

    // With full resistance the same damage only causes a light flinch on its own layer, and the
    // agent stays idle underneath.
    agent->IncreaseBuffedValue(EBuffableValue::HeavyHitResistance, 1.0f);
    Hit(agent, NewHeavyDamage());
    EXPECT_TRUE(agent->IsIdle() && agent->IsPlaying("Hit_Light_Layer"));
}

TEST_F(AgentTest, OnlyThePlayerMakesAnAgentFlinchTwiceInASecond) {
    const auto agent = SpawnAgent();
    Actor::Player = Spawn(NewConfig("Player", "Hero"));
    const auto medium = NewDamage(1.0f);
    medium->MediumHitAnimation = true;
    // No frame passes between the three hits. The light one uses up the flinch, the medium one
    // without an attacker is swallowed, and the same damage from the player gets through at once.
    Hit(agent, 1.0f);
    Hit(agent, medium);
    EXPECT_TRUE(agent->IsPlaying("Hit_Light_Layer"));
    Hit(agent, medium, Actor::Player);
    EXPECT_TRUE(agent->IsPlaying("Hit_Medium_Layer"));
}

TEST_F(AgentTest, OnlyAPushMakesAHoleDeadly) {
    // Stands inside the hole, whose x runs from 21 to 24, without having been pushed. It is the
    // counterpart that shows that the place alone does not kill.
    const auto standing = SpawnAgent({23.5f, 0.0f, 17.5f});
    const auto pushed = SpawnAgent();
    DamageType cause = DamageType::Default;
    pushed->DiedCBs += [&](const DamagedArgs& args) { cause = args.DamageType; };
    // From Centre 5.5 metres to the east end above the hole. The cause starts as Default, so only
    // the death callback can turn it into Hole.
    ASSERT_TRUE(PushEast(pushed, 5.5f));
    StepSeconds(2.0f);
    EXPECT_EQ(cause, DamageType::Hole);
    EXPECT_TRUE(standing->IsAlive());
}

TEST_F(AgentTest, TheDamageTypePicksTheDeathSkillAndTheAgentStaysInDie) {
    const auto vanish = NewSkill(SkillTag::DeathByAcid);
    vanish->DeathConfig = NewAsset<DeathSkillConfig>();
    vanish->DeathConfig->Mode = EDeathMode::VanishImmediately;
    Config->PermanentSkills = {NewSkill(SkillTag::DeathByFire), vanish};

    const auto burnt = SpawnAgent();
    Hit(burnt, NewDamage(100.0f, DamageType::Fire));
    EXPECT_EQ(burnt->ActiveSkill(), burnt->FindSkill(SkillTag::DeathByFire));
    // The agent leaves the list of active actors with the fatal hit itself, while its death skill
    // is still running.
    EXPECT_TRUE(Actor::ActiveActors.empty());
    StepSeconds(1.0f);
    // Ending a behaviour must not bring a dying agent back to another state.
    burnt->DeActivateBehaviourExecution();
    Step();
    EXPECT_TRUE(burnt->IsDying());

    const auto dissolved = SpawnAgent();
    Hit(dissolved, NewDamage(100.0f, DamageType::Acid));
    // No step is taken after the hit: vanishing immediately means within the same call.
    EXPECT_TRUE(dissolved->IsDespawned());

    const auto plain = SpawnAgent();
    // Without the death tag the damage type is not matched with a skill. The agent still dies,
    // although a skill for fire is configured.
    plain->SetIsDeathTagEnabled(false);
    Hit(plain, NewDamage(100.0f, DamageType::Fire));
    EXPECT_TRUE(plain->IsDying() && !plain->ActiveSkill());
}

TEST_F(AgentTest, AnAgentWalksBackOutOfABlockedCell) {
    const auto agent = SpawnAgent({12.5f, 0.0f, 16.5f});
    // Puts the agent half a metre deep into the wall, which ends at x = 12. It reaches about 11.7
    // after three frames and about 12.05 after another second, so it walks to the near edge and
    // does not jump.
    agent->SetPosition({11.5f, 0.0f, 16.5f});
    Step(3);
    EXPECT_NEAR(agent->Position().x, 11.7f, 0.01f);
    StepSeconds(1.0f);
    EXPECT_NEAR(agent->Position().x, 12.05f, 0.05f);
}

TEST_F(AgentTest, AnAgentThatIsWalledInJumpsToTheNewestFreeCellThatItKnows) {
    const auto agent = SpawnAgent();
    agent->SetPosition(TestLevel::At(5, 7));
    Step();
    // The obstacle covers the cell that the agent entered last. The free place it knows from
    // before is Centre, where SpawnAgent let it stand for two frames, and the exact match after a
    // single step shows a jump.
    TestLevel::PlaceObstacle(agent->Position());
    Step();
    EXPECT_EQ(agent->Position(), Centre);
}

// Sets up a holder at Goal with an attachment point 3 metres up and a victim at Centre. The base
// fixture has opened the arena by the time the member initialisers spawn the victim, and the
// holder follows once its configuration is complete.
class PinTest : public AgentTest {
protected:
    PinTest() {
        const auto config = NewConfig("Spear");
        config->AttachmentPoints = NewAsset<AttachmentPointConfig>();
        config->AttachmentPoints->List = {{.Name = "Tip", .Position = {0, 3, 0}}};
        Holder = Spawn(config, Goal);
        Pin->AttachmentPoint = "Tip";
        Pin->AnimationName.clear();
        Pin->Lifetime = 1.0f;
        Pin->OnReachedEnd = NewList({Released});
    }

    bool PinVictim() { return Victim->Pin(*Pin, OperationContext(Holder)); }

    const Ref<Agent> Victim = SpawnAgent();
    const Ref<PinConfig> Pin = NewAsset<PinConfig>();
    const Ref<ProbeOperation> Released = NewAsset<ProbeOperation>();
    Ref<Actor> Holder;
};

TEST_F(PinTest, TheAgentHangsByItsRootBoneForTheLifetime) {
    ASSERT_TRUE(PinVictim());
    StepSeconds(0.9f);
    // The victim's origin hangs 2 metres up while the tip is at 3, because it is the root bone, 1
    // metre above the origin, that is held at the tip.
    EXPECT_EQ(Victim->Position(), Goal + Vector3::Up * 2.0f);
    EXPECT_TRUE(Victim->IsPushed() && !Victim->IsTargetable());
    StepSeconds(0.2f);
    // After 1.1 seconds the lifetime of 1 is over. The agent comes down below the tip and does not
    // return to the place where it was caught.
    EXPECT_EQ(Victim->Position(), Goal);
    EXPECT_TRUE(Victim->IsIdle() && Victim->IsTargetable());
    EXPECT_EQ(Released->Count(), 1);
}

TEST_F(PinTest, AMissingPointLeavesTheAgentAlone) {
    Pin->AttachmentPoint = "Handle";
    // The refusal must leave no trace: a pin that fails halfway could otherwise leave the agent
    // untargetable with nothing to release it.
    EXPECT_FALSE(PinVictim());
    EXPECT_TRUE(Victim->IsIdle() && Victim->IsTargetable());
}

TEST_F(PinTest, AHolderThatLeavesLetsGoButTheDeadStayUntargetable) {
    ASSERT_TRUE(PinVictim());
    // The lifetime is far from over, so it is the holder's departure that lets go.
    Holder->Despawn(true);
    Step();
    EXPECT_TRUE(Victim->IsIdle());

    Holder->Spawn();
    ASSERT_TRUE(PinVictim());
    // Release normally makes a victim targetable again, as the lifetime test shows. Here it dies
    // while hanging, and the release that follows must not undo that it cannot be targeted.
    Hit(Victim, 100.0f);
    Destroy(Holder->GetSceneObject());
    Step();
    // The holder's destruction must not take the victim with it. The end operations have then run
    // twice, once for each release.
    ASSERT_TRUE(Victim);
    EXPECT_FALSE(Victim->IsTargetable());
    EXPECT_EQ(Released->Count(), 2);
}

/// Agents whose model comes with a ragdoll.
class AgentDeathTest : public FightTest {
protected:
    AgentDeathTest() { OpenArena(); }

    Ref<Agent> SpawnMortal(EDeathMode mode, EDismemberFlags parts) {
        const auto death = NewSkill(SkillTag::DeathByPhysical);
        death->DeathConfig = NewAsset<DeathSkillConfig>();
        death->DeathConfig->Mode = mode;
        death->DeathConfig->RagdollForceMultiplier = 2.0f;
        death->DeathConfig->Dismember = parts;
        const auto config = NewConfig<AgentConfig>();
        config->PermanentSkills = {death};

        // The agent is built inactive so that the nested body and the dismemberment are in place
        // when it wakes. The ten frames afterwards give the body and its ragdoll time to appear.
        const auto agent = Build<Agent>(config);
        agent->GetSceneObject().AddComponent<NestedPrefab>()->Prefab =
            WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Body.prefab"));
        agent->GetSceneObject().AddComponent<Dismember>();
        Activate(*agent);
        Step(10);
        return agent;
    }

    // As a member this is ready before the constructor body opens the arena. The ragdoll has a
    // single rigid body, the pelvis, so that is the one whose velocity a test reads.
    const TestContent Content{
        {"Assets/GameDesign/Global_Config.asset", R"({"$type": "GlobalConfig"})"},
        {"Assets/GameDesign/Global_Feature_Toggle_Config.asset", R"({"$type": "GlobalFeatureToggleConfig"})"},
        {"Assets/GameDesign/ActorTypes/Zombie.asset", R"({"$type": "ActorTypeAsset"})"},
        {"Assets/Body.prefab", "{}"},
        {"Assets/Body_Ragdoll.prefab", R"({"Ragdoll": {"RagdollRoot": "."},
                                                                   "/Bip001 Pelvis": {"Rigidbody": {}, "BoxCollider": {}}})"}};
};

TEST_F(AgentDeathTest, ARagdollDeathSwapsTheBodyCutsWhatItSaysAndEndsInDie) {
    const auto agent = SpawnMortal(EDeathMode::Ragdoll, EDismemberFlags::Random);
    const Ref<Dismember> limbs = agent->GetComponent<Dismember>();
    ASSERT_TRUE(agent->GetRagdoll() && limbs->HasHead());
    EXPECT_FALSE(agent->GetRagdoll()->GetSceneObject().ActiveSelf());

    Hit(agent, 100.0f, Spawn(NewConfig("Attacker"), Centre + Vector3::Left * 3.0f));
    // The exchange happens within the hit: before any frame passes the body is hidden and the
    // ragdoll lies active at the same position.
    EXPECT_TRUE(agent->IsExecutingSkill());
    EXPECT_FALSE(agent->IsVisible());
    EXPECT_TRUE(agent->GetRagdoll()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(agent->GetRagdoll()->GetTransform().Position(), agent->Position());
    // One frame lets physics turn the force into a velocity. The attacker stands 3 metres to the
    // left, so the flight must have a positive x, and a lift as well.
    Step();
    const Vector3 flight = agent->GetRagdoll()->GetComponentInChildren<Rigidbody>()->Velocity();
    EXPECT_GT(flight.x, 0.0f) << "away from the attacker";
    EXPECT_GT(flight.y, 0.0f);
    EXPECT_FALSE(limbs->HasHead() || limbs->HasTorso() || limbs->HasArmL() || limbs->HasArmR() || limbs->HasLegL() ||
                 limbs->HasLegR());
    StepSeconds(1.0f);
    EXPECT_TRUE(agent->IsDying());
}

TEST_F(AgentDeathTest, ABodyWithoutADeathModeKeepsItsShapeAndItsLimbs) {
    // The head is marked for cutting, yet the mode None takes precedence: neither the ragdoll nor
    // the cut may happen.
    const auto agent = SpawnMortal(EDeathMode::None, EDismemberFlags::Head);
    Hit(agent, 100.0f);
    EXPECT_TRUE(agent->IsVisible());
    EXPECT_FALSE(agent->GetRagdoll()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(agent->GetComponent<Dismember>()->HasHead());
}

class AgentAudioTest : public AgentTest {
protected:
    AgentAudioTest() {
        // The listener stands where the agents spawn, so that distance does not decide whether a
        // cue is heard.
        Make<AudioListener>()->GetTransform().SetPosition(Centre);
        Config->AudioConfig = NewAsset<AgentAudioConfig>();
    }

    // Joins the names of the sounds that exist at this moment, so the result has no text at all
    // when nothing sounds. Finished sounds must be gone before the next look, or they would be
    // counted again.
    static std::string Sounding() {
        std::string names;
        for (const Ref<SoundInstance> sound : FindObjectsOfType<SoundInstance>()) {
            names += sound->Name() + " ";
        }
        return names;
    }
};

TEST_F(AgentAudioTest, AFireDeathAddsTheFireCueButNoHitCue) {
    Config->AudioConfig->Death = Sample("Assets/Audio/Common/Shot.asset");
    Config->AudioConfig->TakeDamage = Sample("Assets/Audio/Common/Swing.asset");
    // The fatal hit is the only one, so the cue for taking damage would have to come from it;
    // death replaces it.
    Hit(SpawnAgent(), NewDamage(100.0f, DamageType::Fire));
    EXPECT_THAT(Sounding(), testing::HasSubstr("Sfx_Shot"));
    EXPECT_THAT(Sounding(), testing::HasSubstr("Sfx_Death_Fire"));
    EXPECT_THAT(Sounding(), testing::Not(testing::HasSubstr("Sfx_Swing")));
}

TEST_F(AgentAudioTest, ComingIntoViewHasOneCueForTheFirstTimeAndAnotherAfterwards) {
    Config->AudioConfig->FirstAppear = Sample("Assets/Audio/Common/Shot.asset");
    Config->AudioConfig->Appear = Sample("Assets/Audio/Common/Explosion.asset");
    const auto camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    const auto lookFrom = [&](Vector3 offset) {
        camera->GetTransform().SetPosition(Centre + offset);
        Step(8);
        // Listens before the long wait, which is there to let the cue fade so that it cannot be
        // mistaken for one from the next viewpoint.
        const std::string heard = Sounding();
        StepSeconds(3.0f);
        return heard;
    };
    Spawn<Agent>(Config);
    EXPECT_THAT(lookFrom({0, 0, -10}), testing::HasSubstr("Sfx_Shot"));
    // A step of 1 metre keeps the agent in view and 50 metres lose it; neither may make a sound.
    // Only the return after the loss counts as a new appearance, now with the other cue.
    EXPECT_EQ(lookFrom({1, 0, -10}), "");
    EXPECT_EQ(lookFrom({50, 0, -10}), "");
    EXPECT_THAT(lookFrom({0, 0, -10}), testing::HasSubstr("Sfx_Explosion"));
}

} // namespace
} // namespace Vantreel
