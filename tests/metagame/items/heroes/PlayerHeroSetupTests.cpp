/*
 * Checks the loadout a player takes into a level: hero, weapon, consumables and companion. A setup
 * holds config ids, is written to JSON and read back, and is then linked to the items in the
 * player's state. Other tests copy a stored setup into a shown one and compute the power rating
 * from what the profile holds.
 */
#include "framework/core/Dbg.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/GameJson.h"
#include "network/session/Session.h"
#include "support/ItemsTest.h"

namespace Vantreel {
namespace {

class PlayerHeroSetupTest : public ItemsTest {
protected:
    // A reference to the client's own state, so setups stored here are seen by code that reads the
    // profile.
    PlayerState& State = PlayerProfile::Client().ClientState;
    PlayerHeroSetup Setup{IdOf("Tarvo"), IdOf("Shotgun")};
};

TEST_F(PlayerHeroSetupTest, EmptySlotsTravelAsNullAndLinkingSkipsWhatIsNoConsumable) {
    Setup.SetConsumable(IdOf("Firebomb"), 1);
    // There are two consumable slots, so index 2 is rejected just like -1.
    EXPECT_THROW(Setup.SetConsumable(IdOf("Firebomb"), 2), DbgVerifyException);
    EXPECT_THROW(Setup.SetConsumable(IdOf("Firebomb"), -1), DbgVerifyException);
    Setup.SelectCompanion(IdOf("Tarvo"));

    const std::string text = GameJson::SerializeObject(Setup, true);
    // The empty first slot has to be written as null, or the bomb would move from slot 1 to slot 0
    // when read back.
    EXPECT_THAT(text, testing::HasSubstr(Format(R"("consumableConfigIds":[null,"{0}"])", IdOf("Firebomb").Id())));
    auto read = GameJson::Deserialize<PlayerHeroSetup>(text);
    EXPECT_FALSE(read.GetConsumableConfigId(0).IsValid());
    EXPECT_EQ(read.GetConsumableConfig(1), ConfigOf("Firebomb"));
    EXPECT_EQ(read.SelectedCompanionId(), "defaulthero-" + IdOf("Tarvo").Id());

    Give("Shotgun", 1);
    const Shared<InventoryItem> bombs = Give("Firebomb", 1);
    read.SetConsumable(IdOf("Shotgun"), 0);
    read.LinkToPlayer(State);
    // The shotgun in slot 0 is owned but is no consumable, so linking leaves just the bombs. Hero
    // stays empty because no Tarvo was given.
    EXPECT_THAT(read.Consumables, testing::ElementsAre(bombs));
    EXPECT_FALSE(read.Hero);
}

TEST_F(PlayerHeroSetupTest, AStoredSetupIsCopiedAndLosesAWeaponThatTheHeroCannotCarry) {
    PlayerHeroSetup shown;
    // Without a valid hero id the result is false, yet the setup is filled with defaults, here the
    // shotgun.
    EXPECT_FALSE(shown.DefaultOrUpdateFrom(State, GameItemConfigIdentifier::Invalid));
    EXPECT_EQ(shown.SelectedWeaponConfig, ConfigOf("Shotgun"));

    Setup.SelectCompanion(IdOf("Tarvo"));
    const auto stored = MakeShared<PlayerHeroSetup>(Setup);
    State.HeroSetups.push_back(stored);
    State.SelectedHeroId = IdOf("Tarvo");
    EXPECT_TRUE(shown.DefaultOrUpdateFrom(State, IdOf("Tarvo")));

    stored->ChangeWeaponTo(IdOf("Turret"));
    // The stored setup now names a weapon Tarvo cannot carry, so the copy falls back to the
    // shotgun and reports false.
    EXPECT_FALSE(shown.DefaultOrUpdateFrom(State, IdOf("Tarvo")));
    EXPECT_EQ(shown.SelectedWeaponConfigId, IdOf("Shotgun"));

    shown.Init(*PlayerHeroLibrary::FindHeroConfig(IdOf("Tarvo")));
    shown.SelectedCompanion->PlayerId = "friend";
    // The shown setup must own its companion; a shared one would carry "friend" into the stored
    // setup.
    EXPECT_EQ(stored->SelectedCompanionPlayerId(), "");
}

TEST_F(PlayerHeroSetupTest, PowerCountsCarriedConsumablesAndARestedCompanion) {
    Give("Tarvo", 1, 2);
    Give("Shotgun", 1, 3);
    Give("Firebomb", 9, 1);
    Setup.SetConsumable(IdOf("Firebomb"), 1);
    // The sum is 8 + 6 + 2 = 16. Nine bombs are held, but they do not all count.
    constexpr int alone = 2 * 4 + 3 * 2 + 2 * 1;
    EXPECT_EQ(Setup.GetLoadoutPowerRating(), alone);

    AvailableCompanion& companion = PlayerProfile::Client().AvailableCompanions().Companions.emplace_back();
    companion.Id = companion.PlayerProfileId = "friend";
    companion.HeroItemConfigId = IdOf("Tarvo");
    companion.HeroLevel = 5;
    Setup.SelectCompanion(companion);
    EXPECT_EQ(Setup.GetLoadoutPowerRating(), alone + 5 * 2);

    // The companion was selected before this change, so the rating has to look at its current
    // state: its 5 * 2 points vanish once it has just been used.
    companion.LastUsedTime = Session::ServerTime();
    EXPECT_EQ(Setup.GetLoadoutPowerRating(), alone);
}

} // namespace
} // namespace Vantreel
