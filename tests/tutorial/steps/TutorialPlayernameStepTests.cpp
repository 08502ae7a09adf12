/*
 * Drives the player-name step by firing NameChanged signals, once with a refused name and once
 * with an accepted one. The step has to ignore a result while the toggle is off and end on the
 * first one after it is on. The tracker flag and the savegame key show whether a success was
 * booked.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "support/FrameworkTest.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/dialogue/TutorialShowEnterPlayernamePopUp.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;
using NameChanged = EnterPlayernamePopUp::NameChangedSignal;

class TutorialPlayernameStepTest : public FrameworkTest {
protected:
    TutorialPlayernameStepTest() {
        ClearTutorialFlags();
        ServerSavegame::DeleteKey(ServerSavegame::PlayernameSavegameKey);
    }

    static void SetToggle(bool on) { GlobalFeatureToggleConfig::Instance()->FeatureToggleShowPlayernameDialog = on; }
};

TEST_F(TutorialPlayernameStepTest, TheStepWaitsForTheToggleAndEndsOnTheFirstResultBookingOnlyASuccess) {
    // The refusal comes first, because the flag and the key are cleared once per test and would
    // stay set after a success.
    const struct {
        bool Success;
    } cases[] = {{false}, {true}};
    for (const auto& [success] : cases) {
        SCOPED_TRACE(success ? "accepted" : "refused");
        SetToggle(false);
        const TutorialScript script("Name");
        script.Add<TutorialShowEnterPlayernamePopUp>("Ask")->FinishFlag = FreeFlow_EnterPlayernameFinished;
        script.Start();
        Step(3);
        Signal<>::Fire(NameChanged{.PlayerName = "Ann", .WasSuccess = true});
        Step(2);
        EXPECT_TRUE(script.IsRunning()) << "nothing is asked while the toggle is off";

        SetToggle(true);
        Step(2);
        Signal<>::Fire(NameChanged{.PlayerName = "Ann", .WasSuccess = success});
        // Bob's success comes too late: in the refused round it would wrongly book the flag and
        // the key.
        Signal<>::Fire(NameChanged{.PlayerName = "Bob", .WasSuccess = true});
        Step(2);
        EXPECT_FALSE(script.IsRunning());
        EXPECT_EQ(TutorialTracker::IsSet(FreeFlow_EnterPlayernameFinished), success);
        EXPECT_EQ(ServerSavegame::GetInt(ServerSavegame::PlayernameSavegameKey), success ? 1 : 0);
    }
}

} // namespace
} // namespace Vantreel
