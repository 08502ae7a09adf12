/*
 * Checks how a camp spot chooses its state from what it is given: an owner id, a reservation end,
 * a name override or a whole camp view. The plain cases set one bare spot up repeatedly and read
 * its state after each setup, so a later call has to replace what an earlier one left. The last
 * case instantiates the prefab, because it reads the shading from the material on the spot's
 * picture.
 */
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "ui/island/PlayerCampSpotUI.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/menus/UIButton.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using Spot = PlayerCampSpotUI::SpotState;

class PlayerCampSpotTest : public IslandScreensTest {};

TEST_F(PlayerCampSpotTest, ASpotIsFreeTakenOrReservedWithTheHoursLeftRoundedUp) {
    const DateTime now = Session::ServerTime();
    // An hour that has begun counts as a whole one, so 90 minutes give 2, while exactly 60 minutes
    // stay at 1.
    EXPECT_EQ(PlayerCampSpotUI::ReservationHoursLeft(now + TimeSpan::FromMinutes(90), now), 2);
    EXPECT_EQ(PlayerCampSpotUI::ReservationHoursLeft(now + TimeSpan::FromMinutes(60), now), 1);

    const Ref<PlayerCampSpotUI> spot = Make<PlayerCampSpotUI>("Spot");
    spot->Init("", PlayerCampSpotUI::Direction::Right, std::nullopt);
    EXPECT_EQ(spot->CurrentState(), Spot::Free);
    spot->Init(Profile().Id(), PlayerCampSpotUI::Direction::Left, std::nullopt);
    EXPECT_EQ(spot->CurrentState(), Spot::Taken);
    EXPECT_TRUE(spot->IsMainPlayerCamp());
    EXPECT_FALSE(spot->NeedsPlayerName()) << "the own name is known at once";
    EXPECT_EQ(spot->CurrentDirection(), PlayerCampSpotUI::Direction::Left);
    spot->Init("someone", PlayerCampSpotUI::Direction::Right, now + TimeSpan::FromHours(3));
    EXPECT_EQ(spot->CurrentState(), Spot::Reserved);
    EXPECT_FALSE(spot->IsMainPlayerCamp());
}

TEST_F(PlayerCampSpotTest, AnInformationSignWithANameOverrideShowsAsTakenWithoutARequest) {
    const Ref<PlayerCampSpotUI> spot = Make<PlayerCampSpotUI>("Spot");
    spot->InitForIslandInfo("", std::nullopt, "Mara");
    EXPECT_EQ(spot->CurrentState(), Spot::Taken);
    // With an empty owner id the spot hands out the override as its player id.
    EXPECT_EQ(spot->PlayerId(), "Mara");
    EXPECT_FALSE(spot->NeedsPlayerName());
    spot->InitForIslandInfo("", std::nullopt, "");
    EXPECT_EQ(spot->CurrentState(), Spot::Free);
}

TEST_F(PlayerCampSpotTest, TheSpotOfAnInactiveOwnerIsGreyedUntilTheOwnerIsBack) {
    const Ref<IslandPlayerCampView> camp = Make<IslandPlayerCampView>("Camp");
    const Ref<PlayerCampSpotUI> spot = ContentManager::Instantiate<SceneObject>("Assets/GUI/Map/PlayerCampSpot.prefab")
                                           ->GetComponent<PlayerCampSpotUI>();
    // A picture without a material reads as Unlit, so the check after the owner's return holds
    // whether the spot clears its material or sets another that isn't grey.
    const auto shading = [&] {
        const Ref<Material> material = spot->Picture->GetComponent<Image>()->GetMaterial();
        return material ? material->GetShader()->Shading : EShading::Unlit;
    };
    camp->IsInactivePlayer = true;
    spot->InitWithCamp(camp, false);
    EXPECT_EQ(spot->CurrentState(), Spot::Inactive);
    EXPECT_EQ(shading(), EShading::Grayscale);

    camp->IsInactivePlayer = false;
    // The spot isn't set up again here: it has to pick the changed flag up from the camp view by
    // itself within this step.
    Step();
    EXPECT_EQ(spot->CurrentState(), Spot::Free) << "a camp view without a camp has no owner";
    EXPECT_NE(shading(), EShading::Grayscale);
}

} // namespace
} // namespace Vantreel
