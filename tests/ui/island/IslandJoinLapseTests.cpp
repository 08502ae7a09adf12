#include "game/session/MentorScreen.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/GameTest.h"
#include "support/PlayScript.h"
#include "support/RefusalWords.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

using Engine::PlayScript;

/// The game's player on the map, off the island that they started on.
class IslandJoinLapseTest : public GameTest {
protected:
    /// The visual of the island that the player has left, whose place stays free beside its resident.
    Ref<IslandVisual> LeaveOwnIsland() {
        StartGame();
        PlayScript("tap TitleScreen/Play\nawait IslandHud/Bottom/Island 30\nawait zzz_MentorScreen/Dark 60\nwait 1");
        MentorScreen::Instance()->Close();
        StepSeconds(2);
        const Ref<IslandVisual> visual = IslandVisual::Current();
        bool hasLeft = false;
        Island::Client().RequestLeave([&hasLeft] { hasLeft = true; });
        EXPECT_TRUE(StepUntil([&] { return hasLeft; }));
        StepSeconds(2);
        return visual;
    }
};

// The panel holds the place that the matcher found for 10 minutes by the server's clock; the island's books still hold
// the reservation, since nobody has asked about the island since.
TEST_F(IslandJoinLapseTest, AJoinAfterTheReservationHasRunOutReadsThatThePlaceIsNoLongerHeld) {
    const Ref<IslandVisual> visual = LeaveOwnIsland();
    ASSERT_TRUE(visual);
    ASSERT_FALSE(Island::Client().Config());
    IslandInfo::Show(IslandInfo::Model(visual, nullptr));
    ASSERT_TRUE(StepUntil(
        [] {
            return IslandInfo::Instance() &&
                   IslandInfo::Instance()->Layout() == IslandInfo::UIStates::CanJoinResponse &&
                   !Island::Client().ReservedIslandId().empty();
        },
        10));
    StepSeconds(1);
    const std::string reservedIsland = Island::Client().ReservedIslandId();

    GameServer.SetClockOffset(TimeSpan::FromMinutes(11));
    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReads(
        {{LanguageCode::EN, "Place no longer held",
          "Your place on this island is no longer held. Look for an island again."},
         {LanguageCode::DE, "Platz nicht mehr frei",
          "Dein Platz auf dieser Insel wird nicht mehr freigehalten. Such noch einmal nach einer Insel."}},
        [] { PlayScript("tap IslandInfo/Join"); }));

    EXPECT_FALSE(Island::Client().Config());
    const Json player = GameServer.State()["world"]["players"][PlayerProfile::Client().Id()];
    EXPECT_EQ(player["books"]["islandId"].AsString(), "") << "on no island";
    const Json island = GameServer.State()["world"]["islands"].Get(reservedIsland);
    ASSERT_TRUE(island.IsObject());
    for (const Json& camp : island.Get("playerCamps").Items()) {
        EXPECT_NE(camp.Get("playerProfileId"), Json(PlayerProfile::Client().Id()));
    }
}

} // namespace
} // namespace Vantreel
