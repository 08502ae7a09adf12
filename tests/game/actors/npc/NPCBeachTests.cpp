#include "game/actors/Agent.h"
#include "game/actors/npc/NPCMarker.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

/// The beach's two strollers, each spawned by the marker of its group.
class NPCBeachTest : public ActionLevelTest {
protected:
    static Ref<Agent> Stroller(std::string_view group) {
        for (const Ref<NPCMarker> marker : NPCMarker::ActiveMarkers()) {
            if (marker->Type == ENPCMarkerType::SpawnSingleAction && marker->GetTransform().Parent()->Name() == group &&
                !marker->SpawnedAgents().empty()) {
                return marker->SpawnedAgents().front().As<Agent>();
            }
        }
        return nullptr;
    }

    static constexpr Vector3 Meeting{44.5f, 0.0f, 8.5f};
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
    ASSERT_TRUE(StepUntil([&] { return !leaving || !leaving->IsSpawned(); }, 1.0f)) << "it leaves";
    bool ran = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            ran = ran || staying->IsRunning;
            return Vector3::Distance(staying->Position(), {50.5f, 0.0f, 10.5f}) < 0.05f;
        },
        15.0f))
        << "the other runs to its lookout";
    EXPECT_TRUE(ran);
    StepSeconds(3.0f);
    EXPECT_THAT(staying->Position(), IsWithin(0.05f, Vector3(50.5f, 0.0f, 10.5f))) << "and stays there";
    EXPECT_TRUE(staying->IsSpawned());
}

} // namespace
} // namespace Vantreel
