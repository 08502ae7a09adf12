#include "metagame/island/IslandHorde.h"
#include "support/FrameworkTest.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/camera/TutorialMoveCameraOnIsland.h"

namespace Vantreel {
namespace {

/// No island, no camp and no island map.
class TutorialIslandCameraStepTest : public FrameworkTest {
protected:
    TutorialScript Script{"Visit"};
};

TEST_F(TutorialIslandCameraStepTest, TheCampStepWithNothingToMoveToSaysWhyAndEnds) {
    Script.Add<TutorialMoveCameraToCamp>("To camp");
    Script.Start();
    Step(3);
    EXPECT_FALSE(Script.IsRunning());
    ExpectError("TutorialMoveCameraToCamp failed");
}

TEST_F(TutorialIslandCameraStepTest, TheHordeStepEndsQuietlyWithoutAHordeAndSaysWhyWithoutItsPlace) {
    Script.Add<TutorialMoveCameraToHorde>("To nothing");
    Script.Start();
    Step(3);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_TRUE(TakeErrors().empty());

    FreeFlowManager::HordeOfInterest = MakeShared<IslandHorde>("horde-1", "nowhere", "mission");
    const TutorialScript toHorde("Hunt");
    toHorde.Add<TutorialMoveCameraToHorde>("To the horde");
    toHorde.Start();
    Step(3);
    EXPECT_FALSE(toHorde.IsRunning());
    ExpectError("TutorialMoveCameraToHorde failed: IslandConfig #False#, Archipelago #False#, HordeLocation #False#");
}

} // namespace
} // namespace Vantreel
