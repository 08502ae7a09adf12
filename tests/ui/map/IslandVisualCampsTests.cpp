/*
 * Draws the camps of one island without a server and reads the result back as the names of the
 * scene objects under two containers, one for ships and one for signs. The same visual also plays
 * its fireworks, which are timed in game time. The friends toggle and the fireworks list live in
 * shared config objects, so each test sets what it relies on before it draws or plays.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/time/Time.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SafeCoroutine.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandObjects.h"
#include "support/IslandTest.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

class IslandVisualCampsTest : public IslandTest {
protected:
    IslandVisualCampsTest() {
        _Visual = Make<IslandVisual>("Island");
        _Visual->SetupConfig(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Blackmere.asset"), nullptr);
    }

    // Names come in child order, which the exact comparisons rely on. A container that is not
    // found gives an empty list, just like one without children.
    std::vector<std::string> Names(std::string_view container) const {
        std::vector<std::string> names;
        if (const Ref<Transform> found = _Visual->GetTransform().Find(container)) {
            for (const Ref<Transform>& child : found->Children()) {
                names.push_back(child->GetSceneObject().Name());
            }
        }
        return names;
    }

    static Shared<IslandPlayerCamp> CampOf(std::string playerId, std::string location) {
        auto camp = MakeShared<IslandPlayerCamp>();
        camp->PlayerId = std::move(playerId);
        camp->LocationId = std::move(location);
        return camp;
    }

    Ref<IslandVisual> _Visual;
};

TEST_F(IslandVisualCampsTest, CampSpotsShowCampsThePlayersOwnSpotReservationsAndFreeSpots) {
    // With friends on, free spots would get signs of their own and blur the expected list.
    GlobalFeatureToggleConfig::Instance()->UseFriends = false;
    const std::vector<Shared<IslandPlayerCamp>> camps{CampOf("ann", "Jetty")};
    // The player's own reservation goes in so that the last check can show the call erasing it
    // from the caller's map.
    const std::string own = Profile().PlayerProfileId();
    OrderedMap<std::string, DateTime> reservations{{own, DateTime::MaxValue()}, {"bob", DateTime::MaxValue()}};

    _Visual->VisualizeCampsWithIsland(&camps, true, true, &reservations);

    // Jetty holds ann's camp, Reeds the player's own, and Ferry bob's reservation without a ship.
    EXPECT_EQ(Names("PlayerCampShips"), (std::vector<std::string>{"Jetty", "Reeds"}));
    EXPECT_EQ(Names("PlayerSigns"), (std::vector<std::string>{"Jetty", "Reeds", "Ferry"}));
    EXPECT_FALSE(reservations.contains(own));
}

TEST_F(IslandVisualCampsTest, MissingCampListAndReservationsCountAsEmpty) {
    for (const bool friends : {false, true}) {
        GlobalFeatureToggleConfig::Instance()->UseFriends = friends;
        _Visual->VisualizeCampsWithIsland(nullptr, true, true, nullptr);
        Step();
        // With no other camp listed, the player's own ship moves up from Reeds to Jetty, the first
        // spot.
        EXPECT_EQ(Names("PlayerCampShips"), (std::vector<std::string>{"Jetty"}));
        // Free spots get an invitation only when friends are on.
        EXPECT_EQ(Names("PlayerSigns").size(), friends ? 3u : 1u) << friends;
    }

    _Visual->RemoveCampVisualization();
    Step();
    EXPECT_TRUE(Names("PlayerCampShips").empty());
    EXPECT_TRUE(Names("PlayerSigns").empty());
}

TEST_F(IslandVisualCampsTest, FireworksPlayTwentyShotsAQuarterSecondApartOrNoneWithoutEffects) {
    // Runs one whole show and returns the game time it took; a coroutine that threw fails here
    // rather than passing as a short show.
    const auto play = [&] {
        const float start = Time::GameTime();
        const Shared<SafeCoroutine> fireworks = StartSafeCoroutine(_Visual, _Visual->PlayAwesomeFireworks());
        EXPECT_TRUE(StepUntil([&] { return !fireworks->KeepWaiting(); }));
        EXPECT_FALSE(fireworks->ThrownException);
        return Time::GameTime() - start;
    };
    // A quarter second is eight frames.
    EXPECT_NEAR(play(), 20 * 8 * FrameSeconds, 2 * FrameSeconds);

    // This must follow the timed show, which needs the list filled. An empty list ends the show
    // almost at once and logs an error, which is claimed below.
    GlobalIslandVisualConfig::Instance()->Fireworks.clear();
    EXPECT_LT(play(), 0.1f);
    ExpectError("GlobalIslandVisualConfig.Instance.Fireworks == null");
}

} // namespace
} // namespace Vantreel
