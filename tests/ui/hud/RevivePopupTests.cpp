/*
 * Tests the offer to pay gems for the revival of a fallen hero: how it holds the fight open, and
 * how paying, declining, running out of time or losing the camp meanwhile settles the result.
 * Every test fells the hero through the fixture, which returns while the popup is still in its
 * Showing state, so a test that taps a button first waits for Shown. Outcomes are read from the
 * fight itself and from GS_Result, whose finish reason tells a death from a captured camp.
 */
#include "engine/ui/TextLabel.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/Hero.h"
#include "game/building/CampsManager.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Result.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "support/ActionLevelTest.h"
#include "support/TestFinger.h"
#include "ui/hud/RevivePopup.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/stack/WindowSettings.h"
#include "ui/shop/store/ShopUi.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

class RevivePopupTest : public ActionLevelTest {
protected:
    /// Fells the hero in a running fight and waits for the offer.
    void FellHero() {
        StartFight();
        const Ref<DamageConfig> blow = DataAsset::Create<DamageConfig>();
        // Twice the maximum health, so that a single blow is enough even for a hero at full
        // health.
        blow->Amount.Set(Hero::Player()->MaxHealth() * 2.0f);
        Hero::Player()->TakeDamage(*blow, OperationContext(Hero::Player()));
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return RevivePopup::Instance()->Visibility() == EMenuVisibility::Showing; }));
    }

    // Polled from before the fight has ended, so the result is tested for null before its reason
    // is read.
    static bool LostByDeath() {
        const Ref<GS_Result> result = GS_Result::Instance();
        return Fight().IsFinished() && result && result->FinishReason() == GS_Result::EFinishReason::Killed;
    }
};

TEST_F(RevivePopupTest, TheOfferFreezesTheFightAndEndsItAsLostAfterFifteenRealSeconds) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    StepSeconds(14.0f);
    // With the time scale at zero the countdown can only advance on unscaled time. Of the 15
    // seconds 14 are gone, so about 1 is left; the tolerance leaves room for the frames spent in
    // FellHero.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_NEAR(popup->TimeLeft(), 1.0f, 0.1f);
    EXPECT_EQ(popup->TimerText->Text(), "1");
    EXPECT_FALSE(Fight().IsFinished());

    EXPECT_TRUE(StepUntil(LostByDeath, 2.0f));
}

/// Each way of saying no, played as the player would.
class RevivePopupDeclineTest : public RevivePopupTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(RevivePopupDeclineTest, EndsTheLevelAsLost) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    if (GetParam() == "no") {
        TestFinger::Tap(popup->ButtonNo->GetSceneObject());
    } else if (GetParam() == "close") {
        const Ref<WindowStyle> window = popup->WindowSettings.WindowInstance();
        // Both links are checked first, because the tap below goes through them to reach the
        // button's scene object.
        ASSERT_TRUE(window && window->CloseButton);
        TestFinger::Tap(window->CloseButton->GetSceneObject());
    } else {
        // The back key arrives as a signal rather than a touch, so this way needs no object to aim
        // at.
        Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    }
    EXPECT_TRUE(StepUntil(LostByDeath, 2.0f));
    // The popup may still be on its way out when the fight is already lost, so its closing gets a
    // wait of its own.
    EXPECT_TRUE(StepUntil([] { return !RevivePopup::Instance()->ShowingOrShown(); }, 2.0f));
}

// These strings must match the ones compared in the test: any value other than "no" and "close"
// takes the back key branch.
INSTANTIATE_TEST_SUITE_P(Way, RevivePopupDeclineTest, testing::Values("no", "close", "back"));

TEST_F(RevivePopupTest, ACaptureWaitsForTheOfferAndDecliningThenEndsTheFightAsCapturedOnce) {
    FellHero();
    int finishes = 0;
    Signal<GS_ActionFinishedSignal>::Event += [&finishes](const GS_ActionFinishedSignal&) { ++finishes; };
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    // Raises the camp's callback directly, so no building has to be brought down.
    SafeCall(CampsManager::Instance()->OnCampDestroyed);
    Step();
    EXPECT_FALSE(Fight().IsFinished()) << "the player may still pay for a revive";

    TestFinger::Tap(popup->ButtonNo->GetSceneObject());
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    // Death and capture are both reasons to finish. The extra frames give a second finish signal
    // time to arrive before the count is read.
    Step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), GS_Result::EFinishReason::CampCaptured);
}

TEST_F(RevivePopupTest, ARevivePaidForAfterTheCampFellEndsTheFightAsCapturedOnceTheHeroStands) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    SafeCall(CampsManager::Instance()->OnCampDestroyed);
    TestFinger::Tap(popup->ButtonYes->GetSceneObject());
    // The two waits are in this order on purpose: the hero has to be seen out of the coma before
    // the result is waited for.
    ASSERT_TRUE(StepUntil([] { return !Hero::Player()->IsComa(); }));
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Result>));
    EXPECT_EQ(GS_Result::Instance()->FinishReason(), GS_Result::EFinishReason::CampCaptured);
}

TEST_F(RevivePopupTest, NoDeclineWhileAPaidReviveIsOnItsWay) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    popup->OnYesClick();
    // Yes, rejection and back key all come before the next Step, so the back key is tried before a
    // single frame has passed since the click.
    popup->OnReviveRejected();
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    Step();
    EXPECT_TRUE(popup->ShowingOrShown());
    EXPECT_FALSE(Fight().IsFinished());
}

TEST_F(RevivePopupTest, TheOfferIsLiveAgainAtItsNewColourOnceTheShopCloses) {
    std::vector<ReviveCostItem>& prices = MonetizationConfig::Instance()->RevivePurchaseGemCosts;
    ASSERT_FALSE(prices.empty());
    for (ReviveCostItem& price : prices) {
        // Puts the revive out of reach, which turns the title red and makes a click on yes lead to
        // the shop. The list is the live configuration, and it is changed before the hero falls so
        // that the offer opens at this price.
        price.Amount = 1000000;
    }
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    const auto titleColour = [popup] {
        return popup->ButtonYes->Style()->Title.at(0)->GetComponent<TextLabel>()->GetColor();
    };
    EXPECT_EQ(titleColour(), Color(1.0f, 0.0f, 0.0f));

    // The shop opens on its gems; meanwhile the player comes by enough of them, and closes it.
    TakeRequests();
    popup->OnYesClick();
    EXPECT_FALSE(popup->ButtonYes->Interactable());
    // Lowering the price has the same effect on what the player can afford as gaining gems would.
    for (ReviveCostItem& price : prices) {
        price.Amount = 1;
    }
    ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Shown; }));
    ShopUi::CloseMenu();
    ASSERT_TRUE(StepUntil([] { return !ShopUi::IsShown(); }));
    Step();
    // Taken once the shop is closed and compared ten frames later, to show that the countdown is
    // running again; only the direction matters.
    const float timeLeft = popup->TimeLeft();
    Step(10);
    EXPECT_TRUE(popup->ButtonYes->Interactable() && popup->ButtonNo->Interactable());
    EXPECT_EQ(titleColour(), Color::White);
    EXPECT_LT(popup->TimeLeft(), timeLeft);
    EXPECT_TRUE(TakeRequests().empty()) << "the shop sells nothing by itself";
}

TEST_F(RevivePopupTest, ARevivePaidForAfterTheLevelWasLeftOnlyCloses) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    // Removing the hero stands in for leaving the level: the click on yes then finds nobody to
    // revive, and the popup has only to close.
    Destroy(Hero::Player()->GetSceneObject());
    Step();
    ASSERT_FALSE(Hero::Player());
    popup->OnYesClick();
    EXPECT_TRUE(StepUntil([popup] { return !popup->ShowingOrShown(); }));
}

TEST_F(RevivePopupTest, PayingRevivesTheHero) {
    FellHero();
    const Ref<RevivePopup> popup = RevivePopup::Instance();
    ASSERT_TRUE(StepUntil([popup] { return popup->Visibility() == EMenuVisibility::Shown; }));
    // Empties the request log, so that the paths gathered below come only from what the tap sets
    // off.
    TakeRequests();
    TestFinger::Tap(popup->ButtonYes->GetSceneObject());
    ASSERT_TRUE(StepUntil([popup] { return !popup->ShowingOrShown(); }));
    std::vector<std::string> paths;
    for (const Server::Request& request : TakeRequests()) {
        paths.push_back(request.Path);
    }
    // Contains, not equality: other requests may have gone out in the same frames.
    EXPECT_THAT(paths, testing::Contains("/playerProfiles/reviveMyHero/v4")) << "the server takes the gems";
    EXPECT_TRUE(StepUntil([] { return !Hero::Player()->IsComa(); }));
    EXPECT_FALSE(Fight().IsFinished());
}

} // namespace
} // namespace Vantreel
