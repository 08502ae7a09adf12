#include "support/LoadoutTest.h"
#include "support/TestScreen.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/GameItems3DCarouselView.h"

namespace Vantreel {
namespace {

using LoadoutPicture = LoadoutTest;

TEST_F(LoadoutPicture, TheLoadoutDrawsWithTheHerosModelInTheCentreOfItsCarousel) {
    TestScreen screen;
    OpenLoadout();
    const Ref<GameItems3DCarouselView> carousel = Loadout()->_GameItems3DView;
    ASSERT_TRUE(carousel);
    ASSERT_TRUE(StepUntil([&carousel] {
        return std::ranges::all_of(carousel->Loaders,
                                   [](const Ref<CarouselItemLoaderR2T>& slot) { return slot->IsAsyncJobDone; });
    }));
    StepSeconds(1);
    screen.Capture();
    const Ref<CarouselItemLoaderR2T> centre = carousel->Loaders[carousel->CentralLoaderIndex];
    EXPECT_EQ(centre->CurrLoadedConfId, HeroSetup().HeroConfigId);
    ASSERT_TRUE(centre->CurrLoadingArgs);
    EXPECT_TRUE(centre->CurrLoadingArgs->Internal.Obj);
}

} // namespace
} // namespace Vantreel
