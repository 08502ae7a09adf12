/*
 * Lays out NPC markers under parent scene objects, one parent for each group, and steps the game
 * until walkers appear, then checks the walkers' places and the markers' sync groups. A spawn
 * marker supplies the agent, and the action markers added after it form the path that the agent
 * walks. Markers of different groups influence each other through distance alone, so the
 * coordinates in each test decide who joins whom. Assets come from the fixture's in-memory
 * content, and its walking speed of 1 m/s sets the time limits of the tests that wait for an
 * arrival.
 */
#include "framework/content/ContentManager.h"
#include "framework/math/GameUtils.h"
#include "game/actors/Agent.h"
#include "game/actors/npc/NPCMarker.h"
#include "game/actors/npc/NPCSyncGroup.h"
#include "support/FightTest.h"
#include "support/MathMatchers.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

/// Marker groups in the arena, spawning walkers that have nothing but their marker paths to follow.
class NPCMarkerTest : public FightTest {
protected:
    // Content is initialised before this body runs, so the test assets are in place when the arena
    // opens.
    NPCMarkerTest() { OpenArena(); }

    // The parent transform is what makes markers one group. The order of the calls matters too:
    // the meeting tests expect an agent to walk first to the action marker that was added first.
    static Ref<NPCMarker> AddMarker(Ref<SceneObject> group, ENPCMarkerType type, Vector3 position) {
        const Ref<NPCMarker> marker = Make<NPCMarker>("Marker", &group->GetTransform());
        marker->Type = type;
        marker->GetTransform().SetPosition(position);
        return marker;
    }

    // The reference is made from the path's GUID without loading anything, so it can also name an
    // asset that Content does not define, as the test of the broken group does.
    static WeakAssetReference Asset(const std::string& path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    // Copies the positions in the order of SpawnedAgents(), so that a list taken before a reset
    // can be compared with one taken after it.
    static std::vector<Vector3> Places(const NPCMarker& marker) {
        std::vector<Vector3> places;
        for (const Ref<Actor> agent : marker.SpawnedAgents()) {
            places.push_back(agent->Position());
        }
        return places;
    }

    // The walker's behaviour list holds just an NPCConfig, so no other configured behaviour pulls
    // it off its path. The crowd's first entry asks for 25 agents, five more than the limit of
    // twenty for one entry, and its second for a single one, which shows where counting goes on
    // after the cut.
    const TestContent Content{
        {"Assets/GameDesign/Global_Config.asset", R"({"$type": "GlobalConfig"})"},
        {"Assets/GameDesign/Global_Feature_Toggle_Config.asset", R"({"$type": "GlobalFeatureToggleConfig"})"},
        {"Assets/GameDesign/ActorTypes/Survivor.asset", R"({"$type": "ActorTypeAsset"})"},
        {"Assets/Npc/Walker.asset", R"({"$type": "AgentConfig", "Type": "Assets/GameDesign/ActorTypes/Survivor.asset",
            "HasHealthBar": false, "Movement": {"WalkSpeedInMeterPerSec": 1, "RunSpeedInMeterPerSec": 2},
            "PrefabContainer": {"Items": [{"Prefab": "Assets/Npc/Walker.prefab"}]},
            "AI": {"Behaviours": [{"$type": "NPCConfig"}]}})"},
        {"Assets/Npc/Walker.prefab", R"({"Agent": {"ConfigReference": "Assets/Npc/Walker.asset"},
            "Rigidbody": {"IsKinematic": true}, "ActorNavigationController": {}})"},
        {"Assets/Npc/Crowd.asset", R"({"$type": "NPCModule", "AgentConfigs": [
            {"AgentConfig": "Assets/Npc/Walker.asset", "Amount": 25},
            {"AgentConfig": "Assets/Npc/Walker.asset", "Amount": 1, "RunGroup": 2}]})"},
    };
};

// The 25 of the first entry are cut to 20, and the second entry adds 1, which makes 21 agents. The
// rings are nevertheless laid out for all 26 that were asked for.
TEST_F(NPCMarkerTest, AModuleSpawnsAtMostTwentyOfAnEntryOnRingsAndAgainInTheSamePlaces) {
    const Ref<NPCMarker> marker =
        AddMarker(SceneObject::Create("Crowd"), ENPCMarkerType::SpawnModuleAction, Centre + Vector3(0.4f, 0, 0));
    marker->Modules = {Asset("Assets/Npc/Crowd.asset")};
    ASSERT_TRUE(StepUntil([&] { return !marker->SpawnedAgents().empty(); }, 1.0f));

    // The ring places of both entries, for 26 agents: the second entry's one comes after the first twenty.
    const int seed = Math::RoundToInt(marker->GetTransform().Position().x);
    // This has to repeat the marker's own calculation: 26 * 1.618 * 1.618 is about 68.07, which
    // the cast truncates to 68. The seed is the marker's x rounded to a whole number, and another
    // seed could choose other places.
    const std::vector<Vector3> rings =
        GameUtils::GetExclusiveCirclesRandomSubset(static_cast<int>(26 * 1.618f * 1.618f), 0.5f, 26, seed);
    const std::vector<Vector3> places = Places(*marker);
    ASSERT_EQ(places.size(), 21u);
    EXPECT_THAT(places.front(), IsWithin(1e-4f, marker->GetTransform().Position() + rings.front()));
    // The five agents that were cut use up no places. The first entry takes indices 0 to 19, so
    // the next agent stands at index 20 and not at 25.
    EXPECT_THAT(places.back(), IsWithin(1e-4f, marker->GetTransform().Position() + rings[20]));

    // The places are read again without a step in between and compared exactly, so the reset must
    // have put the agents back by the time it returns.
    NPCMarker::ResetAll();
    EXPECT_EQ(Places(*marker), places) << "the marker's place and the horde seed choose them";
}

TEST_F(NPCMarkerTest, OfEachOtherGroupOnlyTheNearestMarkerJoinsASyncMarker) {
    const Ref<SceneObject> talkers = SceneObject::Create("Talkers");
    const Ref<NPCMarker> spawn = AddMarker(talkers, ENPCMarkerType::SpawnSingleAction, Centre);
    spawn->AgentConfig = Asset("Assets/Npc/Walker.asset");
    const Ref<NPCMarker> talk = AddMarker(talkers, ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(4, 0, 0));
    // Only this marker asks for company. The nearer listener joins although its own flag is not
    // set here.
    talk->SyncWithOthers = true;
    const Ref<SceneObject> listeners = SceneObject::Create("Listeners");
    const Ref<NPCMarker> near = AddMarker(listeners, ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(5, 0, 0));
    const Ref<NPCMarker> far = AddMarker(listeners, ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(7, 0, 0));
    const Ref<NPCMarker> beyond =
        AddMarker(SceneObject::Create("Passers"), ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(7.6f, 0, 0));
    // A spawned agent shows that the markers have been set up, and the sync groups are read only
    // after that.
    ASSERT_TRUE(StepUntil([&] { return !spawn->SpawnedAgents().empty(); }, 1.0f));

    ASSERT_TRUE(talk->SyncGroup);
    EXPECT_EQ(near->SyncGroup, talk->SyncGroup);
    EXPECT_FALSE(far->SyncGroup) << "a nearer one of its group has joined";
    EXPECT_FALSE(beyond->SyncGroup) << "beyond 3.5 m";
    EXPECT_FALSE(spawn->SyncGroup) << "of the sync marker's own group";
    // The centre is the place of the marker that asked for the sync, x = 4, and not the middle
    // between the members, which would be 4.5.
    EXPECT_EQ(talk->SyncGroup->Center, talk->GetTransform().Position());
}

// Two groups fail for different reasons: one names an agent that does not exist, the other holds a
// random-spawn marker with nothing above it to drive it.
TEST_F(NPCMarkerTest, AGroupWhoseAgentCannotBeLoadedIsSwitchedOff) {
    const Ref<SceneObject> group = SceneObject::Create("Broken");
    const Ref<NPCMarker> spawn = AddMarker(group, ENPCMarkerType::SpawnSingleAction, Centre);
    spawn->AgentConfig = Asset("Assets/Npc/Missing.asset");
    const Ref<NPCMarker> random = AddMarker(SceneObject::Create("Loose"), ENPCMarkerType::RandomSpawnAction, Centre);
    Step(3);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(random->GetTransform().Parent()->GetSceneObject().ActiveSelf())
        << "a random-spawn marker needs the logic above it";
    EXPECT_TRUE(spawn->SpawnedAgents().empty());
}

// The checks lie on both sides of the limit, counted from when the agent comes within 0.5 m of the
// meeting: after 24 s it must still be there, and after 24 + 7 = 31 s it must have left.
TEST_F(NPCMarkerTest, ASyncWaitForAPartnerWhoNeverComesEndsThirtySecondsAfterTheArrival) {
    const Ref<SceneObject> waiter = SceneObject::Create("Waiter");
    const Ref<NPCMarker> waiterSpawn = AddMarker(waiter, ENPCMarkerType::SpawnSingleAction, Centre + Vector3(-4, 0, 0));
    waiterSpawn->AgentConfig = Asset("Assets/Npc/Walker.asset");
    const Ref<NPCMarker> meeting = AddMarker(waiter, ENPCMarkerType::BuildModeLoopAction, Centre);
    meeting->SyncWithOthers = true;
    // The path needs a further marker, about 4.5 m from the meeting, so that the end of the wait
    // shows as movement.
    AddMarker(waiter, ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(-4, 0, 2));

    // The partner's path passes the meeting, but it never gets beyond its first step.
    const Ref<SceneObject> sleeper = SceneObject::Create("Sleeper");
    const Vector3 bed = Centre + Vector3(6, 0, 6);
    const Ref<NPCMarker> sleeperSpawn = AddMarker(sleeper, ENPCMarkerType::SpawnSingleAction, bed);
    sleeperSpawn->AgentConfig = waiterSpawn->AgentConfig;
    const Ref<NPCMarker> sleep = AddMarker(sleeper, ENPCMarkerType::BuildModeLoopAction, bed);
    sleep->Wait = sleep->WaitForever = true;
    // Lying 1 m from the meeting, this marker makes the sleeper an expected partner. Without it
    // nobody would be within 3.5 m to wait for, since the bed is about 8.5 m away.
    AddMarker(sleeper, ENPCMarkerType::BuildModeLoopAction, Centre + Vector3(1, 0, 0));

    ASSERT_TRUE(StepUntil([&] { return !waiterSpawn->SpawnedAgents().empty(); }, 1.0f));
    const Ref<Actor> agent = waiterSpawn->SpawnedAgents().front();
    ASSERT_TRUE(StepUntil([&] { return Vector3::Distance(agent->Position(), Centre) < 0.5f; }, 10.0f));
    StepSeconds(24.0f);
    EXPECT_LT(Vector3::Distance(agent->Position(), Centre), 0.5f) << "it waits";
    StepSeconds(7.0f);
    EXPECT_GT(Vector3::Distance(agent->Position(), Centre), 1.0f) << "and then goes on alone";
    EXPECT_THAT(sleeperSpawn->SpawnedAgents().front()->Position(), IsWithin(0.5f, bed)) << "which waits forever";
}

TEST_F(NPCMarkerTest, AgentsWaitingForEachOtherAtDifferentMeetingsMeetAtOne) {
    // Each walks first to the meeting of its own group, and then to the other, where it is expected too.
    const Vector3 left = Centre + Vector3(-5, 0, 0);
    const Vector3 right = Centre + Vector3(5, 0, 0);
    // The path's second marker lies 1 m beside the other group's meeting and so joins it. With two
    // such walkers, each is expected at the other's meeting while it waits at its own, which would
    // hold up both.
    const auto walker = [&](std::string_view name, Vector3 first, Vector3 second) {
        const Ref<SceneObject> group = SceneObject::Create(std::string(name));
        const Ref<NPCMarker> spawn = AddMarker(group, ENPCMarkerType::SpawnSingleAction, first + Vector3(0, 0, -2));
        spawn->AgentConfig = Asset("Assets/Npc/Walker.asset");
        AddMarker(group, ENPCMarkerType::BuildModeLoopAction, first)->SyncWithOthers = true;
        AddMarker(group, ENPCMarkerType::BuildModeLoopAction, second + Vector3(0, 0, 1));
        return spawn;
    };
    const Ref<NPCMarker> fromLeft = walker("FromLeft", left, right);
    const Ref<NPCMarker> fromRight = walker("FromRight", right, left);
    ASSERT_TRUE(
        StepUntil([&] { return !fromLeft->SpawnedAgents().empty() && !fromRight->SpawnedAgents().empty(); }, 1.0f));

    // The one that looks first goes to the other meeting, where they meet, instead of both waiting it out.
    const Ref<Actor> first = fromLeft->SpawnedAgents().front();
    const Ref<Actor> second = fromRight->SpawnedAgents().front();
    StepSeconds(3.0f);
    // Either agent may be the one that gives way, so one departure is enough here. The next check
    // needs both.
    EXPECT_TRUE(first->Position().x > left.x + 1.0f || second->Position().x < right.x - 1.0f);
    EXPECT_TRUE(
        StepUntil([&] { return first->Position().x > left.x + 1.0f && second->Position().x < right.x - 1.0f; }, 20.0f))
        << "both go on long before the wait would have timed out";
}

} // namespace
} // namespace Vantreel
