/*
 * Runs the beach level and checks what its markers spawn and how those agents behave before and
 * after the fight starts. Two strollers walk their loops, meet to greet and then react to the
 * fight, one by leaving and one by running to its lookout. Other tests add markers of their own,
 * for a scripted zombie or for random spawning, and let the level pick them up while stepping. The
 * hold behaviour at the top lets a test interrupt a walk at a moment of its choice.
 */
#include "framework/content/ContentManager.h"
#include "game/actors/Agent.h"
#include "game/actors/AgentBehaviour.h"
#include "game/actors/AgentConfig.h"
#include "game/actors/npc/NPCMarker.h"
#include "game/actors/npc/NPCSpawnLogic.h"
#include "game/ai/AIConfig.h"
#include "game/level/hordes/Spawner.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {

/// Composes a `HoldBehaviour`.
class HoldConfig final : public BehaviourConfig {
    REFLECTED(HoldConfig, BehaviourConfig);
};

REFLECT(HoldConfig, type) {}

namespace {

/// Keeps every agent that has it from its other behaviours while `Holding`, as a fright or a fight would.
class HoldBehaviour final : public Agent::AgentBehaviour {
public:
    // One switch for all agents. It is static and outlives a test, so whoever sets it has to clear
    // it again.
    static inline bool Holding = false;

private:
    bool IsRunnable() override { return Holding; }
};

BEHAVIOUR(HoldBehaviour);

/// The beach's two strollers, each spawned by the marker of its group.
class NPCBeachTest : public ActionLevelTest {
protected:
    // Finds the stroller by the name of the marker's parent object and returns the first agent of
    // the first marker that fits. The result is null until that marker has spawned, so callers
    // poll it within StepUntil.
    static Ref<Agent> Stroller(std::string_view group) {
        for (const Ref<NPCMarker> marker : NPCMarker::ActiveMarkers()) {
            if (marker->Type == ENPCMarkerType::SpawnSingleAction && marker->GetTransform().Parent()->Name() == group &&
                !marker->SpawnedAgents().empty()) {
                return marker->SpawnedAgents().front().As<Agent>();
            }
        }
        return nullptr;
    }

    /// A marker of its own group, where a zombie of that type is to appear.
    static Ref<NPCMarker> PlaceZombieMarker(std::string_view type) {
        const Ref<SceneObject> group = SceneObject::Create("Scripted");
        const Ref<NPCMarker> marker = Make<NPCMarker>("Spawn", &group->GetTransform());
        marker->GetTransform().SetPosition({44.5f, 0.0f, 13.5f});
        // The type is no more than a request: the level's horde decides what appears, as the test
        // of the scripted zombie shows.
        marker->AgentConfig = WeakAssetReference::CreateFromGUID(
            ContentManager::ToGuid(Format("Assets/GameDesign/Zombies/Config_Zombie_{0}.asset", type)));
        return marker;
    }

    // Uses the same path pattern as the marker, so the result can be compared directly with the
    // config of a spawned agent.
    static Ref<ActorConfig> ZombieType(std::string_view type) {
        return ContentManager::Load<ActorConfig>(Format("Assets/GameDesign/Zombies/Config_Zombie_{0}.asset", type));
    }

    // Two places in the beach level: where the strollers greet each other, and where the one that
    // stays ends up during the fight.
    static constexpr Vector3 Meeting{44.5f, 0.0f, 8.5f};
    static constexpr Vector3 Lookout{50.5f, 0.0f, 10.5f};
    static inline const HashString Greeting{"HeroScreen_Win"};
};

TEST_F(NPCBeachTest, StrollersMeetToGreetInTheSameFrameAndLeaveOrHideWhenTheFightStarts) {
    OpenLevel();
    Ref<Agent> leaving;
    Ref<Agent> staying;
    ASSERT_TRUE(StepUntil([&] {
        leaving = Stroller("Greeter");
        staying = Stroller("Lookout");
        return leaving && staying && leaving->IsSpawned() && staying->IsSpawned();
    }));

    // Each holds the frame in which the greeting was first seen. The check for an empty value
    // keeps later frames of the same animation from overwriting it.
    std::optional<int> firstGreets;
    std::optional<int> secondGreets;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!firstGreets && leaving->IsPlaying(Greeting)) {
                firstGreets = Time::FrameCount();
            }
            if (!secondGreets && staying->IsPlaying(Greeting)) {
                secondGreets = Time::FrameCount();
            }
            return firstGreets && secondGreets;
        },
        20.0f));
    EXPECT_EQ(firstGreets, secondGreets) << "they wait for each other";
    EXPECT_LT(Vector3::Distance(leaving->Position(), Meeting), NPCMarker::SyncRadius);
    EXPECT_LT(Vector3::Distance(staying->Position(), Meeting), NPCMarker::SyncRadius);

    // Then each goes on along its own loop: the first rests at its next marker.
    ASSERT_TRUE(StepUntil([&] { return leaving->IsPlaying(HashString("Exhausted")); }, 10.0f));
    EXPECT_THAT(leaving->Position(), IsWithin(1.5f, Vector3(40.5f, 0.0f, 9.5f)));

    EnterFight();
    // The reference becomes null if the agent is destroyed; one that still exists but is no longer
    // spawned counts as gone too.
    ASSERT_TRUE(StepUntil([&] { return !leaving || !leaving->IsSpawned(); }, 1.0f)) << "it leaves";
    bool ran = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Collected at every poll, since a look at the end, when the agent has reached its
            // place, could come too late to see it run.
            ran = ran || staying->IsRunning;
            return Vector3::Distance(staying->Position(), Lookout) < 0.05f;
        },
        15.0f))
        << "the other runs to its lookout";
    EXPECT_TRUE(ran);
    // Three more seconds tell an agent that has settled from one that merely passes the lookout on
    // its loop.
    StepSeconds(3.0f);
    EXPECT_THAT(staying->Position(), IsWithin(0.05f, Lookout)) << "and stays there";
    EXPECT_TRUE(staying->IsSpawned());
}

TEST_F(NPCBeachTest, AScriptedZombieTakesATypeOfTheHordeOfItsOwnLevel) {
    OpenLevel();
    // The marker asks for a Shield zombie, but the level's horde provides a Walker in its place.
    const Ref<NPCMarker> first = PlaceZombieMarker("Shield");
    ASSERT_TRUE(StepUntil([&] { return !first->SpawnedAgents().empty(); }, 1.0f));
    EXPECT_EQ(first->SpawnedAgents().front()->Config(), ZombieType("Walker"));
    EXPECT_EQ(Game().Spawner->LivingZombieCount(), 1) << "it counts for the horde";

    // Has to be set before the level is opened again, so that the new horde consists of runners.
    // The same request for a Shield zombie then yields a Runner.
    SetCommandLine("-SZName Config_Zombie_Runner -SZAmount 2 -SZWaves 1 -SZLane 1");
    OpenLevel();
    const Ref<NPCMarker> second = PlaceZombieMarker("Shield");
    ASSERT_TRUE(StepUntil([&] { return !second->SpawnedAgents().empty(); }, 1.0f));
    EXPECT_EQ(second->SpawnedAgents().front()->Config(), ZombieType("Runner"));
}

TEST_F(NPCBeachTest, AWalkHeldUpWhenTheFightStartsGoesOnAlongTheFightsPath) {
    // The strollers' AI is changed before the level opens, so that they spawn with the extra
    // behaviour. It stands first in the list, with a priority of 20, to take over from the walk
    // while Holding is set.
    const Ref<AIConfig> ai =
        ContentManager::Load<AgentConfig>("Assets/GameDesign/Survivors/Config_Survivor_Stroller.asset")->AI;
    const Ref<HoldConfig> hold = DataAsset::Create<HoldConfig>();
    hold->Priority = 20;
    ai->Behaviours.insert(ai->Behaviours.begin(), hold);
    OpenLevel();
    Ref<Agent> lookout;
    // The single equals sign is intended: the lambda stores the stroller and tests it in one go.
    ASSERT_TRUE(StepUntil([&] { return (lookout = Stroller("Lookout")) && lookout->IsSpawned(); }));
    StepSeconds(2.0f);

    // The hold begins a second before the fight starts and ends a second after it. The walk is
    // therefore interrupted while the old path applies and resumes when the fight's path does.
    HoldBehaviour::Holding = true;
    StepSeconds(1.0f);
    EnterFight();
    StepSeconds(1.0f);
    HoldBehaviour::Holding = false;
    EXPECT_TRUE(StepUntil([&] { return Vector3::Distance(lookout->Position(), Lookout) < 0.05f; }, 15.0f))
        << "it does not go back to the path that it was held up on";
}

TEST_F(NPCBeachTest, RandomSpawningKeepsAgentsApartWhereItCanAndSpawnsNoMoreThanItHasMarkers) {
    OpenLevel();
    // Markers come before their logic, as in a loaded level, so that they are ready when it starts. The logic is
    // looked for below the scene's roots.
    const Ref<SceneObject> root = SceneObject::Create("Areas");
    // Builds one area: the markers first, each below a slot of its own, and then the logic on the
    // area itself. The list is filled right after the component is added, before a step lets the
    // logic start.
    const auto placeLogic = [&](std::string_view name, std::vector<Vector3> places, int amount) {
        const Ref<SceneObject> area = SceneObject::Create(std::string(name), &root->GetTransform());
        for (const Vector3 place : places) {
            const Ref<SceneObject> slot = SceneObject::Create("Slot", &area->GetTransform());
            const Ref<NPCMarker> marker = Make<NPCMarker>("Marker", &slot->GetTransform());
            marker->Type = ENPCMarkerType::RandomSpawnAction;
            marker->GetTransform().SetPosition(place);
        }
        const Ref<NPCSpawnLogic> logic = area->AddComponent<NPCSpawnLogic>();
        logic->NPCDataList = {{.NPCMarkerAmount = SkillNumber(static_cast<float>(amount)),
                               .AgentConfigs = {WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(
                                   "Assets/GameDesign/Survivors/Config_Survivor_Stroller.asset"))}}};
        return logic;
    };
    // Five agents are wanted but there are only three markers, the outer ones 4 apart. All three
    // are used, and the distance between agents gives way.
    const Ref<NPCSpawnLogic> crowded =
        placeLogic("Crowded", {{40.5f, 0, 12.5f}, {42.5f, 0, 12.5f}, {44.5f, 0, 12.5f}}, 5);
    // Five markers stand in a row that is 8 long, and the sixth is 14 away from the row. A pair at
    // least 10 apart therefore has to include the sixth, wherever the other one is.
    const Ref<NPCSpawnLogic> spread = placeLogic("Spread",
                                                 {{6.5f, 0, 12.5f},
                                                  {8.5f, 0, 12.5f},
                                                  {10.5f, 0, 12.5f},
                                                  {12.5f, 0, 12.5f},
                                                  {14.5f, 0, 12.5f},
                                                  {10.5f, 0, 26.5f}},
                                                 2);
    Step(3);

    EXPECT_TRUE(crowded->NPCMarkerListFree.empty());
    ASSERT_EQ(crowded->NPCMarkerListSpawned.size(), 3u) << "near each other, since there is no other way";
    for (const Ref<NPCMarker> marker : crowded->NPCMarkerListSpawned) {
        EXPECT_EQ(marker->SpawnedAgents().size(), 1u);
    }
    ASSERT_EQ(spread->NPCMarkerListSpawned.size(), 2u);
    EXPECT_GE(Vector3::Distance(spread->NPCMarkerListSpawned[0]->GetTransform().Position(),
                                spread->NPCMarkerListSpawned[1]->GetTransform().Position()),
              10.0f);
}

} // namespace
} // namespace Vantreel
