/*
 * Runs the loading screen through its start and end coroutines and checks its texts, its fade, the
 * references to its background picture and its time limit. Await steps frames until a coroutine is
 * done, and Cover uses it to start a load and return the texts of the opaque screen. The screen is
 * a global object that goes away when a load has ended, so the tests ask Globals whether it still
 * exists.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "ui/system/LoadingScreen.h"

namespace Vantreel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LoadingScreenTest : public MenuTest {
protected:
    /// What the screen says once it covers everything.
    static std::vector<std::string> Cover(Shared<GameMainParameters> parameters = nullptr) {
        Await(LoadingScreen::StartLoading("Level_Beach", std::move(parameters)));
        Step();
        EXPECT_EQ(LoadingScreen::Instance()->CanvasGroup->Alpha(), 1);
        return MenuParts::Texts(*LoadingScreen::Instance());
    }

    static void Await(const Shared<SafeCoroutine>& routine) {
        ASSERT_TRUE(StepUntil([&] { return !routine->KeepWaiting(); }));
    }
};

TEST_F(LoadingScreenTest, TheFirstLoadingIsSlowAndBareAndLaterOnesPresentTheLevel) {
    // Started without Cover, which would wait for the end and hide how long the first load takes:
    // after 2.8 seconds it is still not covering.
    const Shared<SafeCoroutine> first = LoadingScreen::StartLoading("Level_Beach", nullptr);
    StepSeconds(2.8f);
    EXPECT_TRUE(first->KeepWaiting());
    Await(first);
    EXPECT_THAT(MenuParts::Texts(*LoadingScreen::Instance()), ElementsAre());

    // The first load has to end completely before the next one counts as a later one with texts.
    Await(LoadingScreen::EndLoading());
    EXPECT_FALSE(Globals<LoadingScreen>::IsInstantiated());
    // Either tip may be picked, so the last text has two accepted forms.
    EXPECT_THAT(Cover(),
                ElementsAre("Harrowfen", "Wrecker's Beach", AnyOf(HasSubstr("tide pool"), HasSubstr("Three paths"))));
}

TEST_F(LoadingScreenTest, ASecondStartLeavesNothingOfTheFirst) {
    const std::string picture = "Assets/GUI/Loading/Backgrounds/Coast.png";
    const auto config = DataAsset::Create<LoadingScreenConfig>();
    config->UseSideMissionScreen = true;
    config->BackgroundImage = WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(picture));
    const auto mission = DataAsset::Create<IslandMissionConfig>();
    mission->LoadingScreenConfig = config;
    const auto parameters = MakeShared<GameMainParameters>(mission, "", ELevelMode::EmergencyCallOtherCamp);
    parameters->CampPlayerName = "Ada";
    const auto entry = ContentManager::ToEntry(config->BackgroundImage);
    // Called before counting, so that references taken while the screen is set up belong to the
    // baseline.
    LoadingScreen::Instance();
    const int loadsBefore = entry->RefCount;

    EXPECT_THAT(Cover(parameters), ElementsAre(HasSubstr("crates")));
    EXPECT_EQ(LoadingScreen::BackgroundAssetBundle(), "loading_background");

    // Changing the shared config makes leftovers visible: the crates text of the side mission
    // screen may not appear in the second load.
    config->UseSideMissionScreen = false;
    // Not awaited, so the second start comes three frames into the fade-out.
    LoadingScreen::EndLoading();
    Step(3);
    EXPECT_THAT(Cover(parameters), ElementsAre("Harrowfen", "Wrecker's Beach", "Ada has called for your help!"));
    // Gives an interrupted fade-out time to run on, which would pull the alpha below 1.
    Settle();
    EXPECT_EQ(LoadingScreen::Instance()->CanvasGroup->Alpha(), 1) << "the fade-out must not go on";

    Await(LoadingScreen::EndLoading());
    // Two starts but one finished end have to release both references to the picture.
    EXPECT_EQ(entry->RefCount, loadsBefore);
}

TEST_F(LoadingScreenTest, TheFailSafeEndsALoadingThatNothingFollows) {
    Cover();
    LoadingScreen::StartEndFailSafe();
    // A new load calls off the pending fail-safe; otherwise the 50 seconds that follow would
    // outlast its limit.
    Cover();
    StepSeconds(50);

    LoadingScreen::StartEndFailSafe();
    // The limit lies between 44 and 46 seconds: the screen still stands after the first wait and
    // is gone after two seconds more.
    StepSeconds(44);
    EXPECT_FALSE(LoadingScreen::Instance()->IsFadedOut());
    StepSeconds(2);
    ExpectError("EndLoadingFailSafe triggered.");
    EXPECT_FALSE(Globals<LoadingScreen>::IsInstantiated());
}

} // namespace
} // namespace Vantreel
