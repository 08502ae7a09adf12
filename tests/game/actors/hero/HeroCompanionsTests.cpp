/*
 * Exercises companions, heroes that fight without input, through their two stages:
 * PrepareCompanion readies a hidden one and SpawnCompanion puts it into the arena. The first
 * fixture runs in a bare arena without a player and checks the weapons, the slots in
 * Hero::Companion, failed preparations and the levels taken from the selected offer. The second
 * needs a started fight with a player, because it is about how long a companion may stay.
 */
#include "app/config/GlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/HeroesCollection.h"
#include "game/actors/hero/Weapon.h"
#include "game/actors/hero/WeaponConfig.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/ActionLevelTest.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

class CompanionTest : public HeroTest {
protected:
    CompanionTest() { OpenArena(); }

    // Goes through both stages and then steps once, so that the companion has started before a
    // test reads it. Use it only where spawning must succeed, since the result is dereferenced at
    // once.
    Ref<Hero> Drop(Vector3 position) {
        EXPECT_TRUE(Hero::PrepareCompanion(HeroId));
        const Ref<Hero> companion = Hero::SpawnCompanion(HeroId, position, "")->GetComponent<Hero>();
        Step();
        return companion;
    }

    const GameItemConfigIdentifier HeroId{HeroesCollection::Instance()->Tarvo};
};

TEST_F(CompanionTest, ItWaitsHiddenSpawnsWithOneWeaponAHandAndFightsByItself) {
    const auto config = ContentManager::Load<HeroConfig>("Assets/GameDesign/Heroes/Config_Companion_Tarvo.asset");
    // This second attachment point gives the left hand a weapon too, which makes up the two that
    // are counted below.
    config->AttachmentPoints->List.push_back({.Name = "Weapon_Left", .BoneName = "Bip001 L Forearm"});
    // The buff stacks, so if each of the two weapons added it, the bonus would come to 2. The last
    // check expects 1.
    const auto weaponBuff = NewBuff(Math::Infinity, {{EBuffableValue::FireDamageBonus, 1.0f}});
    weaponBuff->AddBahavior = EBuffAddBehavior::Stack;
    Shotgun()->Default()->Config.As<WeaponConfig>()->Buffs = {weaponBuff};
    int uses = 0;
    Signal<CompanionUsedSignal>::Event += [&](const CompanionUsedSignal&) { ++uses; };
    const auto zombie = SpawnIdleZombie("Walker", Ahead(0, 6));

    ASSERT_TRUE(Hero::PrepareCompanion(HeroId));
    StepSeconds(1);
    // The search covers active objects only, so a prepared companion that waits inactive is not
    // found.
    EXPECT_FALSE(FindObjectOfType<Hero>());
    const auto companion = Hero::SpawnCompanion(HeroId, Centre, "")->GetComponent<Hero>();
    Step();

    EXPECT_TRUE(companion->IsCompanion() && Hero::Companion[0] == companion && !Hero::Player());
    EXPECT_THAT(companion->Position(), IsWithin(0.1f, Centre));
    EXPECT_LE(Vector3::Angle(companion->GetTransform().Forward(), Vector3::Right), 31.0f);
    EXPECT_EQ(companion->GetComponentsInChildren<Weapon>().size(), 2u);
    EXPECT_EQ(uses, 1);
    // There is no player and no input, so the kill is the companion's own doing.
    ASSERT_TRUE(StepUntil([&] { return zombie->IsDead(); }));
    EXPECT_EQ(companion->GetBuffedValue(EBuffableValue::FireDamageBonus), 1.0f);
}

TEST_F(CompanionTest, TwoAreListedAndAFreedSlotIsUsedAgain) {
    const std::array companions{Drop(Ahead(0, -3)), Drop(Centre), Drop(Ahead(0, 3))};
    EXPECT_TRUE(Hero::Companion[0] == companions[0] && Hero::Companion[1] == companions[1]);

    // Immediate destruction empties slot 0 before the next companion looks for a place, while slot
    // 1 stays taken.
    DestroyImmediate(companions[0]->GetSceneObject());
    const auto fourth = Drop(Ahead(3));
    EXPECT_TRUE(Hero::Companion[0] == fourth);
}

TEST_F(CompanionTest, AFailedPreparationIsLoggedAndLeavesNothing) {
    // A weapon's item fails at the lookup of the hero setup. The second call passes the weapon's
    // prefab directly, so it gets further and fails for want of a Hero component.
    EXPECT_FALSE(Hero::PrepareCompanion(Shotgun()->ConfigId));
    ExpectError("Unable to find hero setup game item");

    EXPECT_FALSE(Hero::PrepareCompanion(Shotgun()->Default()->ItemPrefab(), Shotgun()));
    ExpectError("It does not contain the #Hero# script.");
    Step();
    // Inactive objects are included because a prepared companion waits hidden, and a leftover
    // would too.
    EXPECT_FALSE(FindObjectOfType<Weapon>(EInactive::Include));
    EXPECT_FALSE(Hero::SpawnCompanion(HeroId, Centre, "Nobody"));
}

TEST_F(CompanionTest, ItTakesTheLevelsWithWhichItWasOffered) {
    PlayerProfile& profile = PlayerProfile::Client();
    AvailableCompanion offer;
    offer.HeroItemConfigId = HeroId;
    offer.Id = offer.PlayerProfileId = "friend";
    offer.HeroLevel = 5;
    offer.WeaponLevel = 3;
    profile.AvailableCompanions().Companions = {offer};
    profile.ClientState.SelectedHero = MakeShared<PlayerHeroSetup>();
    // The offer has to be selected before Drop, which prepares and spawns the companion with it.
    profile.ClientState.SelectedHero->SelectCompanion(offer);

    const auto companion = Drop(Centre);
    // The levels come out one lower than offered: hero level 5 gives 4, and weapon level 3 gives
    // skill level 2.
    EXPECT_EQ(companion->Level(), 4);
    EXPECT_EQ(companion->FindSkill(SkillTag::BasicAttack1)->Level, 2);
}

class CompanionInAFightTest : public ActionLevelTest {
protected:
    // Needs the player of a started fight, as it places the companion two units to the right of
    // that hero.
    Ref<Hero> Drop() {
        const GameItemConfigIdentifier heroId(HeroesCollection::Instance()->Tarvo);
        EXPECT_TRUE(Hero::PrepareCompanion(heroId));
        const Vector3 beside = Hero::Player()->Position() + Vector3::Right * 2.0f;
        return Hero::SpawnCompanion(heroId, beside, "Ally")->GetComponent<Hero>();
    }
};

TEST_F(CompanionInAFightTest, ItLeavesWhenItsTimeIsUpExceptInTheFinalFight) {
    GlobalConfig::Instance()->CompanionDuration = 2.0f;
    StartFight();
    // Starting the fight may log errors about consumables. They are taken out here, and an error
    // of another kind fails the test.
    for (const std::string& line : TakeErrors()) {
        EXPECT_THAT(line, testing::HasSubstr("Unable to load consumable"));
    }
    ASSERT_FLOAT_EQ(Hero::TotalCompanionAge(), 2.0f);

    const Ref<Hero> companion = Drop();
    // 1.8 seconds fall just short of the duration of 2, and another 0.4 make 2.2, just past it.
    StepSeconds(1.8f);
    EXPECT_TRUE(companion->IsSpawned());
    StepSeconds(0.4f);
    EXPECT_FALSE(companion->IsSpawned());

    Mode().GameMode = MissionGameMode::EndFight;
    const Ref<Hero> lastStand = Drop();
    // Twice the duration that ended the first companion's stay.
    StepSeconds(4.0f);
    EXPECT_TRUE(lastStand->IsSpawned());
}

} // namespace
} // namespace Vantreel
