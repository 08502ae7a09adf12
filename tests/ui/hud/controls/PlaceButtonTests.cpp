/*
 * Drives the HUD's consumable and companion buttons with a simulated finger, then checks which
 * requests leave for the server, where the throw lands and which state the button ends in. The
 * base fixture scripts the server's answers, and the two derived ones prepare the items or the
 * companion before a test opens the HUD. Consumable throws are read back from a shared probe
 * operation that stands in their skills. Because the scripted answers leave the profile as it was,
 * gems are not spent, and prices rise only with the number of purchases.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/HeroesCollection.h"
#include "game/building/DragAndPlaceMode.h"
#include "game/skills/SkillConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/ItemLevelData.h"
#include "network/json/GameJson.h"
#include "support/FightTest.h"
#include "support/HudTest.h"
#include "support/MathMatchers.h"
#include "support/TestFinger.h"
#include "ui/hud/CompanionName.h"
#include "ui/hud/PlaceButtonSignals.h"
#include "ui/hud/controls/CompanionButton.h"
#include "ui/hud/controls/ConsumableButton.h"
#include "ui/menus/LocalizeTextAssigner.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The two points differ by half a unit on x and z, about 0.71 in all, so the tolerances used below
// (0.01 and 0.3) tell a throw that snapped to its cell from one that did not.
constexpr Vector3 OpenGround{13.0f, 0.0f, 19.0f};
constexpr Vector3 ItsCell{13.5f, 0.0f, 19.5f};

/// The server accepts whatever the buttons ask, and changes nothing.
class PlaceButtonTest : public HudTest {
protected:
    PlaceButtonTest() {
        // The same text does for a profile and for an answer that holds one.
        const Json unchanged = State(Json::Object({{"playerProfileResponse", State(Json::Object())}}));
        // This one script has to answer longer paths too, such as the consume, rebuy and companion
        // requests, so a test that wants another answer must clear it first.
        GameServer.AddScript(
            {.Path = "/playerProfiles/", .Times = 100, .Status = HttpStatus::Ok, .Body = unchanged.ToString()});
    }

    // Settles first so that requests still under way are counted. Taking the requests also removes
    // them, so a second call returns just what was sent since the first.
    std::vector<std::string> TakePaths() {
        Settle();
        std::vector<std::string> paths;
        for (const Server::Request& request : TakeRequests()) {
            paths.push_back(request.Path);
        }
        return paths;
    }

    // Does the whole gesture at once. Tests that look at the button while the finger is still down
    // call DragOut and lift for themselves.
    static void Throw(const Component& button, Vector3 ground) {
        DragOut(button, ground);
        TestFinger::Lift();
    }

    // Asks the mode that the buttons share, not one button, so tests can check that both the
    // button and the mode have let go.
    static bool IsInPlaceMode() { return DragAndPlaceMode::Instance()->IsInPlaceMode(); }
};

/// Two of each consumable go into a fight, and their skills only tell where they were aimed.
class ConsumableButtonTest : public PlaceButtonTest {
protected:
    using enum ConsumableButton::ConsumbaleButtonState;

    // Probe is ready here because member initializers run before the constructor's body. Both
    // items get their own skill but share the one probe, so its count adds up the uses of both.
    ConsumableButtonTest() {
        for (const std::string_view name : {"Firebomb", "Healthpack"}) {
            const Ref<SkillConfig> skill = DataAsset::Create<SkillConfig>();
            skill->OnTick = DataAsset::Create<OperationList>();
            skill->OnTick->Add(Probe);
            // The channel is far shorter than the recharge, which leaves time to try a second drag
            // while the button still cools down.
            skill->ChannelDuration.Set(0.1f);
            skill->RechargeDuration.Set(2.0f);
            ConfigOf(name).Skill = skill;
            Owned(name)->Config().As<GameItemConfig>()->ActionSessionAmountConfigs.at(0)->LevelTable.at(0).MaxAmount =
                2;
        }
        ConfigOf("Firebomb").DontSnapToCell = false;
    }

    // Returns a reference into the loaded prefab's config, so a write here changes what the prefab
    // holds. Nothing on the way is checked for null: the name must be that of an item that the
    // profile owns.
    static ConsumableConfig& ConfigOf(std::string_view name) {
        return *Owned(name)
                    ->Config()
                    ->Default()
                    ->ItemPrefab()
                    .Load<SceneObject>()
                    ->GetComponent<ConsumablePrefab>()
                    ->Config;
    }

    // Reads the label of the button's current style, which is what the player sees, and not the
    // count in the profile.
    static std::string AmountOn(const UIButton& button) {
        return button.Style()->Title.at(0)->GetComponent<TextLabel>()->Text();
    }

    Ref<ProbeOperation> Probe = DataAsset::Create<ProbeOperation>();
};

TEST_F(ConsumableButtonTest, AThrowLandsOnTheCellUnderTheFingerIsBookedAndRecharges) {
    ConsumableButton& bomb = *ShowHud()->ConsumableButton0;
    // The handler adds its word to Outcomes, so the later match on a single "used" also proves
    // that the event came just once.
    Signal<ConsumableUsedEvent>::Event += {this, Notes("used")};
    EXPECT_EQ(AmountOn(bomb), "2");

    // The finger stays down here, because place mode and the cancel button show only between the
    // drag and the lift.
    DragOut(bomb, OpenGround);
    EXPECT_TRUE(IsInPlaceMode() && bomb.IsValid() && bomb.CancelButton->ActiveSelf());
    TestFinger::Lift();
    EXPECT_FALSE(IsInPlaceMode() || bomb.CancelButton->ActiveSelf());
    // The exact match rules out a purchase: with two in stock, a throw sends the consume request
    // alone.
    EXPECT_THAT(TakePaths(), ElementsAre("/playerProfiles/inventory/consume/v3"));
    ASSERT_EQ(Probe->Count(), 1);
    EXPECT_THAT(Probe->Contexts[0].SkillAimPosition, IsWithin(0.01f, ItsCell));
    EXPECT_THAT(Outcomes, ElementsAre("used"));
    EXPECT_EQ(AmountOn(bomb), "1");

    EXPECT_TRUE(bomb.IsCoolingDown());
    // A drag during the recharge must not start placing, and the lift after it must leave the
    // button able to return to its normal state.
    DragOut(bomb, OpenGround);
    EXPECT_FALSE(bomb.IsPlacing());
    TestFinger::Lift();
    EXPECT_TRUE(StepUntil([&] { return bomb.State() == NormalState; }));
}

TEST_F(ConsumableButtonTest, ABlockedCellTheButtonItselfAndAHiddenHudCancel) {
    const Ref<ActionHud> hud = ShowHud();
    ConsumableButton& bomb = *hud->ConsumableButton0;
    // Each way runs with the finger still down over a valid cell. Closing the HUD comes last,
    // since the other two need its button for their drag.
    const std::function<void()> ways[] = {
        [&] { TestFinger::SlideTo(FingerAt(Wall)); },
        [&] { TestFinger::SlideTo(TestFinger::CenterOf(bomb.GetSceneObject()), 1); },
        [&] { ActionHud::CloseMenu(); },
    };
    for (const auto& cancel : ways) {
        DragOut(bomb, OpenGround);
        // Without this check a drag that never found a valid cell would pass as a cancelled one.
        ASSERT_TRUE(bomb.IsValid());
        cancel();
        TestFinger::Lift();
        EXPECT_FALSE(bomb.IsPlacing() || IsInPlaceMode());
    }
    // Checked once after all three ways, so a request, a use or a lost item from any of them fails
    // the test.
    EXPECT_THAT(TakePaths(), IsEmpty());
    EXPECT_EQ(Probe->Count(), 0);
    EXPECT_EQ(AmountOn(bomb), "2");
}

TEST_F(ConsumableButtonTest, ThePointIsClampedAndStaysWhenTheNextIsAtTheEdgeOrOffTheFloor) {
    // With snapping left on, the point would move to a cell and no longer lie at the exact clamped
    // distance.
    ConfigOf("Firebomb").DontSnapToCell = true;
    ConfigOf("Firebomb").ClampPlayerDistance = Range(4.0f, 100.0f);
    ConsumableButton& bomb = *ShowHud()->ConsumableButton0;
    const Vector3 near = Centre + Vector3(-1.0f, 0.0f, 0.0f);

    DragOut(bomb, near);
    // The range is measured from wherever the hero stands now.
    const Vector3 hero = Hero::Player()->Position();
    // The direction is kept and only the distance grows to the minimum. For a hero right on
    // Centre, the finger is 1 unit away, the direction is (-1, 0, 0), and the point lands 4 units
    // from the hero along negative x.
    const Vector3 clamped = hero + (near - hero).Normalized() * 4.0f;
    EXPECT_THAT(bomb.PlacePos(), IsWithin(0.05f, clamped));
    TestFinger::SlideTo({5.0f, Screen::Size().y / 2}, 1);
    Step(2);
    EXPECT_THAT(bomb.PlacePos(), IsWithin(0.05f, clamped));

    // This camera sees the world's origin, and none of its rays meets the floor.
    Camera::Main()->Orthographic = true;
    // With no rotation and an orthographic view, the rays run level along z and never change
    // height, so they cannot cross the floor.
    Camera::Main()->GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
    Camera::Main()->GetTransform().SetRotation(Quaternion::Identity);
    Step(2);
    EXPECT_THAT(bomb.PlacePos(), IsWithin(0.05f, clamped));
    // A frame that yields no new point keeps the last one and its validity, so lifting would still
    // throw there.
    EXPECT_TRUE(bomb.IsValid());
}

TEST_F(ConsumableButtonTest, WithNoneLeftADragBuysFirstUntilThePriceIsTooHigh) {
    // The seven gems cover the prices 3 and 6 but not 12. They stay seven throughout, as the
    // server's answers change nothing, so exactly two purchases go through.
    SetInventory(7, 0);
    ConsumableButton& bomb = *ShowHud()->ConsumableButton0;
    const std::string rebuy = "/playerProfiles/rebuyConsumableDuringActionSession/" + IdOf("Firebomb").Id();

    // The prices are 3, 6 and 12 gems.
    for (const std::string timesBought : {"/0", "/1"}) {
        ASSERT_EQ(bomb.State(), PurchaseState);
        Throw(bomb, OpenGround);
        // Only the first path is compared, as the purchase has to go out ahead of whatever the
        // throw itself sends.
        EXPECT_EQ(TakePaths().at(0), rebuy + timesBought);
    }
    // Each purchase was also thrown in the same drag, with no second gesture needed.
    EXPECT_EQ(Probe->Count(), 2);
    EXPECT_EQ(bomb.State(), NotEnoughResources);

    SetInventory(100, 0);
    Throw(bomb, OpenGround);
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(ConsumableButtonTest, ATapUsesAHealthPackOnlyWhenHurtAndARefusalIsOnlySignalled) {
    const Ref<ActionHud> hud = ShowHud();
    ConsumableButton& pack = *hud->ConsumableButton1;
    Signal<ItemCosumedErrorSignal>::Event += {this, Notes("refused")};

    // Three gestures that must do nothing: a tap on the pack at full health, a tap on the bomb,
    // which has to be dragged, and a drag of the pack once the hero is hurt. One look at the
    // requests covers them all.
    TestFinger::Tap(pack.GetSceneObject());
    TestFinger::Tap(hud->ConsumableButton0->GetSceneObject());
    HurtHeroTo(0.5f);
    Throw(pack, OpenGround);
    EXPECT_THAT(TakePaths(), IsEmpty());

    // The fixture's own script would answer this path with success, so it has to go before the
    // refusal is set.
    GameServer.ClearScripts();
    Refuse("/playerProfiles/inventory/consume", 2000);
    TestFinger::Tap(pack.GetSceneObject());
    Settle();
    // The skill runs although the server refuses, and the amount still drops from 2 to 1: a
    // refusal raises the signal but takes nothing back.
    ASSERT_EQ(Probe->Count(), 1);
    EXPECT_EQ(Probe->Contexts[0].SkillAimTarget, Hero::Player());
    EXPECT_THAT(Outcomes, ElementsAre("refused"));
    EXPECT_EQ(AmountOn(pack), "1");
}

TEST_F(ConsumableButtonTest, ALockedConsumableIsNeitherSoldNorDragged) {
    SetInventory(20, 0);
    // Set before the HUD opens. With none in stock and 20 gems the button would otherwise offer a
    // purchase; level 0 keeps it in its normal state but not interactable.
    Owned("Firebomb")->Level = 0;
    ConsumableButton& bomb = *ShowHud()->ConsumableButton0;
    EXPECT_EQ(bomb.State(), NormalState);
    EXPECT_FALSE(bomb.Interactable());
    DragOut(bomb, OpenGround);
    EXPECT_FALSE(IsInPlaceMode());
}

class CompanionButtonTest : public PlaceButtonTest {
protected:
    using enum CompanionButton::CompanionButtonState;

    CompanionButtonTest() {
        GlobalConfig::Instance()->CompanionDuration = 6.0f;
        // Companions come only to a player who lives on an island.
        auto island = GameJson::Deserialize<IslandState>(R"({"islandId": "isle"})");
        Island::Client().UpdateFrom(island);
    }

    // Opens the HUD, so changes to the inventory or the hero's setup that the button should start
    // from belong before this call.
    static CompanionButton& ShowButton() { return *ShowHud()->CompanionButton->GetComponent<CompanionButton>(); }
};

TEST_F(CompanionButtonTest, ACompanionStaysItsTimeAndIsThenSoldAgain) {
    SetInventory(7, 3);
    CompanionButton& button = ShowButton();
    const std::string id = "defaulthero-" + IdOf("Tarvo").Id();

    Throw(button, OpenGround);
    Step();
    const Ref<Hero> companion = Hero::Companion[0];
    ASSERT_TRUE(companion);
    // The tolerance leaves room for the companion to move in the step after the throw, yet is too
    // small for the centre of the cell.
    EXPECT_THAT(companion->Position(), IsWithin(0.3f, OpenGround));
    // A default hero goes by its made-up player's name.
    const std::string owner =
        Localize(HeroesCollection::GetFakePlayerName(GameItemsLibrary::Instance().GetItem(IdOf("Tarvo"))));
    ASSERT_FALSE(owner.empty());
    const auto names = FindObjectsOfType<CompanionName>();
    ASSERT_THAT(names, testing::SizeIs(1));
    EXPECT_EQ(names[0]->Actor, companion);
    EXPECT_EQ(names[0]->Name, owner);
    EXPECT_THAT(TakePaths(), ElementsAre("/playerProfiles/useMyCompanion/" + id + "/0"));

    // No second one while the first fights.
    Throw(button, OpenGround);
    EXPECT_THAT(TakePaths(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return companion->Age() >= Hero::TotalCompanionAge() / 2; }));
    EXPECT_EQ(button.State(), CooldownState);
    // At half its time the elapsed and the remaining share are equal, so this check holds
    // whichever way the image fills.
    EXPECT_NEAR(button.Style()->OptionalDataObjects.at(0).As<Image>()->FillAmount(), 0.5f, 0.03f);

    // The prices are 5 and 10 gems. A cancelled placing keeps the unlock.
    ASSERT_TRUE(StepUntil([&] { return button.State() == PurchaseState; }));
    // The purchase is sent although the drag ends on a blocked cell. Only the unlock goes out, and
    // the button turns to normal because the companion is now paid for.
    Throw(button, Wall);
    EXPECT_THAT(TakePaths(), ElementsAre("/playerProfiles/unlockMyCompanionDuringActionSession/" + id + "/0"));
    EXPECT_EQ(button.State(), NormalState);
    Throw(button, OpenGround);
    EXPECT_THAT(TakePaths(), ElementsAre(EndsWith(id + "/1")));

    // Seven gems do not cover the second price of 10. Exactly 10 do, which brings the purchase
    // state back below.
    ASSERT_TRUE(StepUntil([&] { return button.State() == Invalid; }));
    SetInventory(10, 3);
    Step();
    EXPECT_EQ(button.State(), PurchaseState);
}

TEST_F(CompanionButtonTest, WithoutACompanionTheButtonStaysHidden) {
    // Must come before the HUD opens, so that the button is set up without a companion.
    Profile().HeroSetup()->ClearCompanion();
    const CompanionButton& button = ShowButton();
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(button.GetSceneObject().Tag(), "StateSystemIgnore");
}

} // namespace
} // namespace Vantreel
