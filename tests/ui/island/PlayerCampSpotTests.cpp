#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "ui/island/PlayerCampSpotUI.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using Spot = PlayerCampSpotUI::SpotState;

class PlayerCampSpotTest : public IslandScreensTest {};

TEST_F(PlayerCampSpotTest, ASpotIsFreeTakenOrReservedWithTheHoursLeftRoundedUp) {
    const DateTime now = Session::ServerTime();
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
    EXPECT_EQ(spot->PlayerId(), "Mara");
    EXPECT_FALSE(spot->NeedsPlayerName());
    spot->InitForIslandInfo("", std::nullopt, "");
    EXPECT_EQ(spot->CurrentState(), Spot::Free);
}

} // namespace
} // namespace Vantreel
