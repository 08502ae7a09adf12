/*
 * Checks how a bare number of survivors becomes a list of named people and how raids use those
 * names up. The inventory holds just the count; GetSurvivor registers that many people in the
 * preferences, the oldest at index 0, and deaths are taken from the front. The fixture starts with
 * none, and Own changes the count by merging a profile update.
 */
#include "engine/storage/Preferences.h"
#include "metagame/island/SurvivorConfig.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "support/IslandTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::SizeIs;

class SurvivorConfigTest : public IslandTest {
protected:
    SurvivorConfigTest() {
        MergeIsland(IslandRecord());
        Own(0);
    }

    static void Own(int survivors) {
        Merge(Json::Object({{"entityVersion", Profile().ClientState.Version},
                            {"inventoryItems", Json::Array({Item("Survivors", survivors)})}}));
    }

    static int Registered() { return Preferences::GetInt("SurvivorCountRegistered"); }

    static PlayerCampRaidEvent Raid(std::string id, int killed, std::string victim = Profile().PlayerProfileId()) {
        PlayerCampRaidEvent raid;
        raid.Id = std::move(id);
        raid.PlayerProfileId = std::move(victim);
        // The coins are a decoy: 99 of them must not be read as deaths.
        raid.RaidResults = {{IdOf("Coins").Id(), 99}, {IdOf("Survivors").Id(), killed}};
        return raid;
    }
};

TEST_F(SurvivorConfigTest, NamesAndLooksStayUntilThePlayerIsOnAnotherIsland) {
    Own(3);
    const std::vector first{SurvivorConfig::GetSurvivor(0), SurvivorConfig::GetSurvivor(1),
                            SurvivorConfig::GetSurvivor(2)};
    EXPECT_THAT(std::set({first[0].Name, first[1].Name, first[2].Name}), SizeIs(3));
    EXPECT_EQ(Registered(), 3);

    Preferences::Reload();
    EXPECT_EQ(SurvivorConfig::GetSurvivor(2), first[2]);
    Own(1);
    // Going from three survivors to one removes the two oldest, so the youngest moves from index 2
    // to 0.
    EXPECT_EQ(SurvivorConfig::GetSurvivor(0), first[2]);

    MergeIsland(IslandRecord(Json::Object({{"islandId", "other"}})));
    SurvivorConfig::GetSurvivor(0);
    EXPECT_EQ(Registered(), 1);
    EXPECT_FALSE(Preferences::HasKey("Survivor_2_Name"));
    SurvivorConfig::GetSurvivor(500);
    // An index of 500 raises the count from 1 to 31, not to 501.
    EXPECT_EQ(Registered(), 31);
}

TEST_F(SurvivorConfigTest, ARaidKillsTheOldestOnce) {
    Own(3);
    const std::string oldest = SurvivorConfig::GetSurvivor(0).Name;
    SurvivorConfig::KillSurvivorIfNeeded(Raid("first", 2));
    // The raid has been applied already, so asking for its name must not kill two more.
    EXPECT_EQ(SurvivorConfig::GetKilledSurvivorName(Raid("first", 2)), oldest);
    EXPECT_EQ(SurvivorConfig::GetKilledSurvivorName(Raid("next door", 2, "ann")), std::nullopt);
    EXPECT_THAT(SurvivorConfig::GetKilledSurvivorEventIds(), testing::ElementsAre("first", "first"));

    EXPECT_NE(SurvivorConfig::GetKilledSurvivorName(Raid("massacre", 40)).value_or(""), "");
    // The massacre adds 30 entries to the two already there, not the 40 it reports.
    EXPECT_THAT(SurvivorConfig::GetKilledSurvivorEventIds(), SizeIs(32));

    SurvivorConfig::Instance()->MaleNames.clear();
    EXPECT_EQ(SurvivorConfig::GetKilledSurvivorName(Raid("first", 2)), "") << "a kill, though nobody to name";
}

} // namespace
} // namespace Vantreel
