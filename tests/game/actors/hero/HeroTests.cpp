/*
 * Puts a hero with a shotgun into an arena, feeds it gestures or direct calls, and watches what
 * comes out through hit logs, signals and the active skill. The tests cover the combo, the special
 * attacks, movement, the input buffer, targeting, coma and revival, grabs and the throw direction.
 * Many of them change shared configs, such as the shotgun's or the Walker's, and do so before
 * spawning the actor that is to use them. Time moves only when a test steps or feeds input, so the
 * order of hits and waits is part of each check.
 */
#include "app/config/GlobalConfig.h"
#include "framework/signals/Signal.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/HeroesCollection.h"
#include "game/actors/hero/Weapon.h"
#include "game/actors/hero/WeaponConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// Lists the tags of the skills that hit an actor.
struct HitLog : Trackable {
    // Attaches itself to the victim on construction, so only hits from then on are listed, in the
    // order in which they land.
    explicit HitLog(Actor& victim) { victim.DamagedCBs += {this, &HitLog::OnHit}; }

    void OnHit(const DamagedArgs& args) {
        Tags.push_back(args.OpContext.SkillTag());
        // The tags give the order of the blows; the full arguments of the newest one are kept for
        // checks such as its damage type.
        Last = args;
    }

    std::vector<SkillTag> Tags;
    DamagedArgs Last;
};

class HeroFightTest : public HeroTest {
protected:
    HeroFightTest() { OpenArena(); }

    // Tests change this config before they spawn the player, so that the weapon is made with the
    // change.
    static Ref<WeaponConfig> ShotgunConfig() { return Shotgun()->Default()->Config.As<WeaponConfig>(); }

    // Changes the Walker kind itself and not just this zombie, so Walkers spawned afterwards are
    // as tough. With 10000 health and no pushing, it outlasts a series of blows and stays within
    // reach.
    static Ref<Zombie> SpawnPunchBag(Vector3 position) {
        ZombieKind("Walker")->Health.Set(10000.0f);
        ZombieKind("Walker")->PushImmumity = true;
        return SpawnIdleZombie("Walker", position);
    }

    // Also false when no skill is running, as there is no active skill to ask for its tag then.
    static bool IsExecuting(const Hero& hero, SkillTag tag) {
        return hero.ActiveSkill() && hero.ActiveSkill()->Tag() == tag;
    }
};

TEST_F(HeroFightTest, ATapOnAZombieWalksTheHeroIntoRangeAndChainsTheComboUntilTheKill) {
    ShotgunConfig()->DamageType = DamageType::Acid;
    // The fourth blow uses up 170 health, so the combo has to go round from its third step to its
    // first before the kill.
    ZombieKind("Walker")->Health.Set(170.0f);
    const auto hero = SpawnPlayer();
    const auto zombie = SpawnIdleZombie("Walker", Ahead(7, 3));
    const HitLog hits(*zombie);
    std::vector<ZombieKillsEvent> kills;
    Signal<ZombieKillsEvent>::Event += [&](const ZombieKillsEvent& kill) { kills.push_back(kill); };
    Step();

    // This is the only input: the walk into range and all four blows follow from the target that
    // it sets.
    Tap(*zombie);
    ASSERT_TRUE(StepUntil([&] { return zombie->IsDead(); }));

    using enum SkillTag;
    EXPECT_THAT(hits.Tags, ElementsAre(BasicAttack1, BasicAttack2, BasicAttack3, BasicAttack1));
    ASSERT_EQ(kills.size(), 1u);
    // The event carries the damage type that was set on the weapon above, and names the blow that
    // killed, which is the fourth and so BasicAttack1 again.
    EXPECT_TRUE(kills[0].KillerActorConfig == Tarvo());
    EXPECT_EQ(kills[0].DamageType, DamageType::Acid);
    EXPECT_EQ(kills[0].SkillConfig->Tag, BasicAttack1);
    EXPECT_TRUE(hero->HasDamagedZombie);
    Step(2);
    EXPECT_FALSE(hero->HasAutoAttackTarget());
}

TEST_F(HeroFightTest, AMissingStepRepeatsTheLastAndAPauseRestartsTheCombo) {
    // Takes the second blow out of the weapon, so the combo's second step has no skill of its own.
    ShotgunConfig()->Skills.erase(ShotgunConfig()->Skills.begin() + 1);
    const auto hero = SpawnPlayer();
    const auto zombie = SpawnPunchBag(Ahead(2));
    const HitLog hits(*zombie);

    hero->SetAutoAttackTarget(zombie);
    ASSERT_TRUE(StepUntil([&] { return hits.Tags.size() == 2; }));
    hero->SetAutoAttackTarget(nullptr);
    // Half a second longer than the combo waits for its next step, so it starts over. Without the
    // pause the third hit would already be BasicAttack3.
    StepSeconds(Tarvo()->ComboReactionSpeed + 0.5f);
    hero->SetAutoAttackTarget(zombie);
    ASSERT_TRUE(StepUntil([&] { return hits.Tags.size() == 5; }));

    using enum SkillTag;
    // The first two hits are step one and its repeat for the missing step two. After the pause
    // come the same two again and then step three.
    EXPECT_THAT(hits.Tags, ElementsAre(BasicAttack1, BasicAttack1, BasicAttack1, BasicAttack1, BasicAttack3));
}

TEST_F(HeroFightTest, ASwipeDuringABlowRunsTheUppercutOnceAndTheStompFollows) {
    ZombieKind("Walker")->Health.Set(1000.0f);
    const auto hero = SpawnPlayer();
    const auto zombie = SpawnIdleZombie("Walker", Ahead(2));
    const HitLog hits(*zombie);
    std::vector<SkillRechargingExecutionFailEvent> refusals;
    Signal<SkillRechargingExecutionFailEvent>::Event += [&](const auto& refusal) { refusals.push_back(refusal); };
    Tap(*zombie);
    ASSERT_TRUE(StepUntil([&] { return !hits.Tags.empty(); }));

    // The swipe arrives when the first blow has landed, and the uppercut takes the place of the
    // running attack.
    Gesture(EInputGestures::Swipe, zombie->Position());
    EXPECT_TRUE(IsExecuting(*hero, SkillTag::SpecialAttack1));
    EXPECT_TRUE(hero->UsedSwipeAttack);
    // No input asks for the stomp; it follows the uppercut by itself.
    ASSERT_TRUE(StepUntil([&] { return hits.Last.OpContext.SkillTag() == SkillTag::Stomp; }, 4.0f));
    EXPECT_EQ(std::ranges::count(hits.Tags, SkillTag::SpecialAttack1), 1);
    EXPECT_TRUE(refusals.empty());

    // The stomp cannot be cut short, so this swipe waits in the buffer.
    Gesture(EInputGestures::Swipe, zombie->Position());
    EXPECT_TRUE(refusals.empty());
    // By now the buffered swipe has been tried and refused, once and not in every frame. The
    // reason is that the uppercut is still recharging, not a lack of stamina.
    StepSeconds(0.8f);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].Tag, SkillTag::SpecialAttack1);
    EXPECT_FALSE(refusals[0].StaminaSkill);
}

TEST_F(HeroFightTest, TheFloorIsTappedToWalkDraggedToSteerAndDoubleTappedToDodge) {
    const auto hero = SpawnPlayer();
    // The hero starts out with a target, so that the tap on the floor has one to drop.
    hero->SetAutoAttackTarget(SpawnPunchBag(Ahead(12)));
    Step();

    Gesture(EInputGestures::Tap, Ahead(0, 6));
    EXPECT_FALSE(hero->HasAutoAttackTarget());
    EXPECT_TRUE(hero->IsRunning);
    StepSeconds(3);
    EXPECT_THAT(hero->Position(), IsWithin(0.8f, Ahead(0, 6)));

    // The hero stands near 6 along x and is steered towards -10 for thirty frames. Getting back
    // past 3 is enough to show that it follows the drag.
    Feed({.FloorPoint = Ahead(0, -10),
          .InputIsTouched = true,
          .InputIsMoving = true,
          .InputGesture = EInputGestures::Drag},
         30);
    EXPECT_LT(hero->Position().x, Ahead(0, 3).x);

    const Vector3 start = hero->Position();
    // A point one unit away is too near for a dodge. The second double tap is six units away and
    // does start one, which carries the hero about four units and not all the way.
    Gesture(EInputGestures::DoubleTap, start + Vector3::Back);
    EXPECT_FALSE(hero->ActiveSkill());
    StepSeconds(1.1f);
    Gesture(EInputGestures::DoubleTap, hero->Position() + Vector3::Back * 6);
    EXPECT_TRUE(IsExecuting(*hero, SkillTag::Dodge));
    StepSeconds(0.6f);
    EXPECT_NEAR(hero->Position().z, start.z - 4, 0.5f);
}

TEST_F(HeroFightTest, UnderTheNewControlsADragThatStartsOnAZombieTargetsItAndAnyOtherWalks) {
    InputController::UseNewControls = true;
    const auto hero = SpawnPlayer();
    const auto zombie = SpawnPunchBag(Ahead(2));
    Step();
    // The floor point lies behind the hero and the zombie in front, so an attack shows that the
    // touched object counts for more than the point.
    InputValues touch{.FloorPoint = Ahead(-5),
                      .InputIsTouched = true,
                      .InputObject = zombie->GetTransform(),
                      .InputGesture = EInputGestures::Drag};

    Feed(touch);
    StepSeconds(0.3f);
    EXPECT_TRUE(IsExecuting(*hero, SkillTag::BasicAttack1));

    // The same drag without an object makes the hero give up its target and walk to the floor
    // point.
    touch.InputObject = nullptr;
    Feed(touch);
    StepSeconds(2.5f);
    EXPECT_FALSE(hero->HasAutoAttackTarget());
    EXPECT_THAT(hero->Position(), IsWithin(0.8f, Ahead(-5)));
}

TEST_F(HeroFightTest, TheOldestBufferedGestureComesFirstAndAllExpire) {
    InputBuffer buffer;
    // Steps before each update, so that every gesture has a game time of its own by which the
    // buffer can tell the older from the newer.
    const auto next = [&](EInputGestures gesture) {
        Step();
        buffer.Update({.InputGesture = gesture}, 0.5f);
        return buffer.Current().InputGesture;
    };
    using enum InputController::EInputGestures;

    EXPECT_EQ(next(Tap), Tap);
    EXPECT_EQ(next(Swipe), Tap);
    // The third gesture pushes out the oldest although nobody consumed it, so Swipe moves to the
    // front. Consume then removes Swipe, which leaves DoubleTap as the next.
    EXPECT_EQ(next(DoubleTap), Swipe);
    buffer.Consume();
    EXPECT_EQ(next(UITap), DoubleTap);
    // As long as the timeout passed to Update, so that even UITap, the last gesture stored, is too
    // old.
    StepSeconds(0.5f);
    EXPECT_EQ(next(None), None);
}

TEST_F(HeroFightTest, AnIdleHeroTurnsOnANearAttackerAlsoWithoutAWeapon) {
    // Without a weapon the hero has only its permanent skills to fight with, so it is given the
    // shotgun's first blow as one of them.
    Tarvo()->PermanentSkills.push_back(ShotgunConfig()->Skills.front());
    const auto hero = SpawnPlayer(Centre, nullptr);
    const auto near = SpawnPunchBag(Ahead(2));
    const HitLog hits(*near);
    Step();

    // The attacker three units behind is left alone, while the one two units ahead becomes the
    // target.
    Hit(hero, 1, SpawnPunchBag(Ahead(-3)));
    EXPECT_FALSE(hero->HasAutoAttackTarget());
    Hit(hero, 1, near);
    ASSERT_TRUE(StepUntil([&] { return !hits.Tags.empty(); }));
    // There is no weapon whose damage type could replace the default.
    EXPECT_EQ(hits.Last.OpContext.DefaultDamageType, DamageType::Default);
}

TEST_F(HeroFightTest, AFallenHeroKeepsItsBuffsAndAConfirmedReviveMakesItInvincibleForAWhile) {
    const auto hero = SpawnPlayer();
    const auto buff = NewBuff(Math::Infinity);
    Send(buff, hero);
    Step(2);

    Hit(hero, 10000);
    Step(2);
    EXPECT_TRUE(hero->IsComa());
    EXPECT_TRUE(hero->IsPlaying("Die"));
    EXPECT_TRUE(hero->FindBuff(buff));

    hero->OnReviveDialogueYes();
    EXPECT_TRUE(IsExecuting(*hero, SkillTag::Revive));
    // The two hits lie on either side of the end of the protection: one 0.2 seconds before it and,
    // 0.4 seconds later, one 0.2 seconds past it.
    StepSeconds(GlobalConfig::Instance()->InvincibleTime - 0.2f);
    Hit(hero, 50);
    EXPECT_EQ(hero->Health(), hero->MaxHealth());
    StepSeconds(0.4f);
    Hit(hero, 50);
    EXPECT_EQ(hero->Health(), hero->MaxHealth() - 50);

    // A plain heal gets the hero up, without the protection.
    Hit(hero, 10000);
    // Healing starts from zero here, so 100 less the hit of 50 leaves 50.
    hero->Heal(100);
    Hit(hero, 50);
    EXPECT_EQ(hero->Health(), 50);
}

// The grab is not renewed here, so it still holds after the first step and has lapsed after the
// second.
TEST_F(HeroFightTest, AGrabIsATwoFrameLeaseOfOneZombie) {
    const auto hero = SpawnPlayer();
    const auto first = SpawnPunchBag(Ahead(3));
    Step();

    EXPECT_TRUE(hero->Grab(*first));
    EXPECT_FALSE(hero->Grab(*SpawnPunchBag(Ahead(-3))));
    hero->SetLockWeapon(true);
    const Vector3 weaponPosition = hero->GetWeapon()->GetTransform().Position();
    // The hero is moved while its weapon is locked, and the weapon has to keep its old place in
    // the world.
    hero->SetPosition(Ahead(0, 2));
    Step();
    EXPECT_TRUE(hero->IsIncapacitated());
    EXPECT_THAT(hero->GetWeapon()->GetTransform().Position(), IsWithin(0.01f, weaponPosition));
    Step();
    EXPECT_FALSE(hero->IsGrabbed());
    // Nothing here unlocks the weapon; once the grab has lapsed it returns to the hand, where its
    // local position is zero.
    Step(3);
    EXPECT_THAT(hero->GetWeapon()->GetTransform().LocalPosition(), IsAt(0, 0, 0));
}

TEST_F(HeroFightTest, TheLastSwingOfTheAnimationSetsWhereABodyIsThrown) {
    const auto hero = SpawnPlayer();
    // The hero faces north, so its right is east.
    const auto throwAfter = [&](const std::string& event) {
        hero->GetAnimatorWrapper()->OnEvent(event);
        return hero->WeaponDirection();
    };
    // The direction varies from draw to draw, so the checks are limits and are repeated ten times.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_LT(throwAfter("Swing_Left").x, -0.5f);
        EXPECT_GT(throwAfter("Swing_Right").x, 0.5f);
        EXPECT_GT(throwAfter("Swing_Up").y, 0.98f);
        // Even a downward swing throws the body up, with y between 0.88 and 0.975, but tilts it
        // towards the north, where the hero is facing.
        const Vector3 down = throwAfter("Swing_Down");
        EXPECT_LT(std::abs(down.x), 0.2f);
        EXPECT_GT(down.z, 0.2f);
        EXPECT_THAT(down.y, testing::AllOf(testing::Gt(0.88f), testing::Lt(0.975f)));
    }
    throwAfter("Swing_Left");
    EXPECT_LT(throwAfter("Footstep").x, -0.5f) << "another event keeps the swing";
}

TEST_F(HeroFightTest, TheCollectionKnowsAHeroByItsItem) {
    const auto heroes = HeroesCollection::Instance();
    const Ref<BaseGameItemConfig> item = heroes->Tarvo.Load<GameItemConfig>();

    EXPECT_TRUE(heroes->IsEqualToPlayer(item, heroes->Tarvo));
    EXPECT_FALSE(heroes->IsEqualToPlayer(Shotgun(), heroes->Tarvo));
    EXPECT_FALSE(heroes->IsEqualToPlayer(GameItemConfigIdentifier::Invalid, heroes->Premium3));
}

} // namespace
} // namespace Vantreel
