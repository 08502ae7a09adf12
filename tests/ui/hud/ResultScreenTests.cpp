/*
 * Plays the end of a level: the splash screen, the result screen with its counted-up rewards and
 * defence bonus, the offer to rate the game, and the return to the island. The splash hands over
 * to the result screen, where a tap during the count only skips it and a later tap leaves. The
 * tests count map loads to prove that the island is reached exactly once. Waits are given in
 * seconds of the running sequences, so changing a duration in those screens can move a check into
 * another phase.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/signals/Signal.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "metagame/map/MetaGameMain.h"
#include "support/ActionLevelTest.h"
#include "ui/hud/RateOurGamePopup.h"
#include "ui/hud/ResultScreenMenu.h"
#include "ui/hud/RewardScreenElement.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"
#include "ui/menus/UIList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

/// Keeps the screen counting until it is skipped.
class LingeringTransition final : public StateTransitionHandler {
    REFLECTED(LingeringTransition, StateTransitionHandler);

public:
    void ForceEnd() override { _Running = false; }
    bool IsTransitioning() const override { return _Running; }

private:
    void OnTrigger() override {}

    // True from the start and cleared only by ForceEnd, so the transition counts as running as
    // soon as the component is added, without a trigger.
    bool _Running = true;
};

REFLECT(LingeringTransition, type) {}

class ResultScreenTest : public ActionLevelTest {
protected:
    // Only the final state counts: a menu that is still opening is not accepted, so waits built on
    // this end after the opening.
    static bool Shown(const UIMenuBase& menu) { return menu.Visibility() == EMenuVisibility::Shown; }

    // Reads the numbers as they stand in the running count, not the final rewards, with fractions
    // cut off.
    static std::vector<int> ShownAmounts() {
        std::vector<int> amounts;
        for (const Ref<UIListElementBase>& element : ResultScreenMenu::Instance()->RewardsList->Elements()) {
            amounts.push_back(static_cast<int>(element.As<RewardScreenElement>()->AnimatedAmount()));
        }
        return amounts;
    }

    int IslandVisits() const { return IslandMapLoads(); }
};

TEST_F(ResultScreenTest, AWonLevelRunsTheSplashThenTheResultScreenWhoseSecondTapLeadsToTheIslandOnce) {
    StartFight();
    KillHorde();
    const Ref<VictoryDefeatSplashScreen> splash = VictoryDefeatSplashScreen::Instance();
    ASSERT_TRUE(StepUntil([splash] { return Shown(*splash); }));
    EXPECT_EQ(splash->Look(), VictoryDefeatSplashScreen::EUIStates::Win);
    StepSeconds(1.5f);
    EXPECT_FALSE(splash->HasHandedOver());

    const Ref<ResultScreenMenu> result = ResultScreenMenu::Instance();
    ASSERT_TRUE(StepUntil([result] { return Shown(*result); }));
    EXPECT_TRUE(splash->HasHandedOver());
    // A few frames into the count, so that the first tap meets a running animation. Otherwise it
    // would be taken as the tap that leaves.
    Step(3);
    ASSERT_TRUE(result->IsStillAnimating());
    result->EXTERN_OnContinueClicked();
    EXPECT_FALSE(result->IsStillAnimating());
    EXPECT_EQ(IslandVisits(), 0);
    // Two taps in the same frame, as from an impatient player. Both come after the count has
    // ended, yet only one map load may follow.
    result->EXTERN_OnContinueClicked();
    result->EXTERN_OnContinueClicked();
    Step();
    EXPECT_EQ(IslandVisits(), 1);
}

TEST_F(ResultScreenTest, ABackPressHandsTheSplashOverAtOnceAndOnlyOnce) {
    OpenLevel();
    int handOvers = 0;
    // The callback is registered with this owner. Like the counter captured by reference, it lives
    // until the test ends and so outlasts both key presses.
    struct Owner : Trackable {
    } owner;
    const Ref<VictoryDefeatSplashScreen> splash = VictoryDefeatSplashScreen::Instance();
    VictoryDefeatSplashScreen::Show(
        {.State = EFinishReason::Killed, .CloseCallback = {&owner, [&handOvers] { ++handOvers; }}});
    ASSERT_TRUE(StepUntil([splash] { return Shown(*splash); }));
    EXPECT_EQ(splash->Look(), VictoryDefeatSplashScreen::EUIStates::Fail);

    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    EXPECT_EQ(handOvers, 1);
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    // Leaves time for the splash's own timed hand-over, which must not call back again after the
    // key press has done so. The splash itself stays up after handing over.
    StepSeconds(3.0f);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(splash->ShowingOrShown());
}

TEST_F(ResultScreenTest, ADefenceBonusJoinsTheCoinsAfterAPauseOrAtOnceOnASkip) {
    OpenLevel();
    MetaGameGlobalConfig::Instance()->CashBonusForDefendingOtherPlayersCamp = 0.5f;
    MetaGameMain::SessionData = MakeShared<SessionData>();
    MetaGameMain::SessionData->IsCampDefenseMission = true;
    GameItemReward coins;
    // The reward already contains the bonus. With a factor of 0.5, 3000 is 1.5 times the base, so
    // the base is 2000 and the bonus 1000.
    coins.Amount = 3000;
    coins.SetItemConfigId(MetaGameGlobalConfig::Instance()->Currencies.Coins_->ConfigId);
    const Ref<ResultScreenMenu> result = ResultScreenMenu::Instance();

    // The second showing must play its own bonus, although the first one had a sequence.
    for (const bool skip : {true, false}) {
        ResultScreenMenu::Show({.ResultState = EResultState::Win, .RewardEarned = {coins}});
        ASSERT_TRUE(StepUntil([result] { return Shown(*result); }));
        EXPECT_EQ(result->DefenseBonus(), 1000);
        if (skip) {
            result->EXTERN_OnContinueClicked();
            // The skip does not drop the bonus; it starts it at once, and the shortened sequence
            // is over within 1.5 seconds.
            EXPECT_TRUE(result->IsBonusRunning());
            StepSeconds(1.5f);
        } else {
            StepSeconds(2.0f);
            // Two seconds in, the count has stopped at the base amount and the bonus is still to
            // come. It is on show at 4.5 seconds and over by 8.
            EXPECT_THAT(ShownAmounts(), testing::ElementsAre(2000));
            EXPECT_FALSE(result->IsBonusRunning());
            StepSeconds(2.5f);
            EXPECT_TRUE(result->BonusCanvas->GetSceneObject().ActiveSelf());
            StepSeconds(3.5f);
        }
        EXPECT_FALSE(result->IsBonusRunning());
        EXPECT_FALSE(result->BonusCanvas->GetSceneObject().ActiveSelf());
        // The coins count on from 2000 to 3000 only after the bonus has closed, so they need this
        // extra time.
        StepSeconds(1.5f);
        EXPECT_THAT(ShownAmounts(), testing::ElementsAre(3000));
        // The menu must be closed before the next round, or the wait for Shown would pass on the
        // old showing.
        ResultScreenMenu::CloseMenu();
        Step(10);
    }
}

TEST_F(ResultScreenTest, ASkipWhileTheBonusShowsReplacesItsSequence) {
    OpenLevel();
    MetaGameGlobalConfig::Instance()->CashBonusForDefendingOtherPlayersCamp = 0.5f;
    MetaGameMain::SessionData = MakeShared<SessionData>();
    MetaGameMain::SessionData->IsCampDefenseMission = true;
    GameItemReward coins;
    coins.Amount = 3000;
    coins.SetItemConfigId(MetaGameGlobalConfig::Instance()->Currencies.Coins_->ConfigId);
    const Ref<ResultScreenMenu> result = ResultScreenMenu::Instance();
    // Keeps the screen in its counting phase while the bonus runs, so that the tap below is taken
    // as a skip and not as the wish to leave.
    result->GetSceneObject().AddComponent<LingeringTransition>();

    ResultScreenMenu::Show({.ResultState = EResultState::Win, .RewardEarned = {coins}});
    ASSERT_TRUE(StepUntil([result] { return result->IsBonusRunning(); }));
    StepSeconds(0.5f);
    result->EXTERN_OnContinueClicked();
    StepSeconds(1.8f);
    // The skip started a new sequence half a second into the first one. After 1.8 seconds it must
    // have closed the bonus and counted the coins to the full 3000.
    EXPECT_FALSE(result->BonusCanvas->GetSceneObject().ActiveSelf());
    EXPECT_THAT(ShownAmounts(), testing::ElementsAre(3000));

    // Where the first sequence would have ended, nothing starts the count again.
    StepSeconds(1.05f);
    EXPECT_FALSE(result->IsBonusRunning());
    EXPECT_THAT(ShownAmounts(), testing::ElementsAre(3000));
}

TEST_F(ResultScreenTest, TheIslandIsReachedWhenAnInstantBoxCannotBeOpened) {
    OpenLevel();
    // The server knows no such box, so it refuses to open it.
    Merge(Json::Object({{"gachaBoxItems", Json::Array({Box("unknown", "BonusBox")})}}));
    const Ref<ResultScreenMenu> result = ResultScreenMenu::Instance();
    ResultScreenMenu::Show({.ResultState = EResultState::Win});
    ASSERT_TRUE(StepUntil([result] { return Shown(*result); }));
    // The count has to be over, so that the tap below leaves the screen instead of skipping.
    StepSeconds(2.0f);

    result->EXTERN_OnContinueClicked();
    EXPECT_TRUE(StepUntil([this] { return IslandVisits() == 1; }));
    TakeErrors();
    // One more second, in case the refused box and the normal way out would each load the island.
    StepSeconds(1.0f);
    EXPECT_EQ(IslandVisits(), 1);
}

TEST_F(ResultScreenTest, TheRatingIsOfferedAtTheConfiguredWinsUntilThePlayerRates) {
    OpenLevel();
    GlobalConfig::Instance()->RatingPromtCount = {3, 10};
    const Ref<ResultScreenMenu> result = ResultScreenMenu::Instance();
    const Ref<RateOurGamePopup> popup = RateOurGamePopup::Instance();
    std::vector<int> offeredAt;
    // Runs one win past the last configured number. The offer must come exactly at 3 and 10, not
    // at every win from 3 on.
    for (int win = 1; win <= 11; ++win) {
        RateOurGamePopup::Increment3StarsCounter();
        if (RateOurGamePopup::IsShowRateOurGamePopup()) {
            offeredAt.push_back(win);
        }
    }
    EXPECT_THAT(offeredAt, testing::ElementsAre(3, 10));

    // The loop left the counter at 11, where no offer is due, so it is set back to 10 before the
    // screen is shown.
    Preferences::SetInt("ResultScreen.3StarsCounter", 10);
    ResultScreenMenu::Show({.ResultState = EResultState::Win});
    ASSERT_TRUE(StepUntil([result] { return Shown(*result); }));
    StepSeconds(2.0f);
    result->EXTERN_OnContinueClicked();
    ASSERT_TRUE(StepUntil([popup] { return Shown(*popup); }));
    // The popup holds up the way out: the island may load only after it has been closed.
    EXPECT_EQ(IslandVisits(), 0);

    popup->EXTERN_OnRedirectToStoreClick();
    EXPECT_EQ(popup->CurrentState(), RateOurGamePopup::EState::ThankYou);
    popup->EXTERN_OnCloseClick();
    EXPECT_TRUE(StepUntil([this] { return IslandVisits() == 1; }));
    EXPECT_FALSE(RateOurGamePopup::IsShowRateOurGamePopup());
}

} // namespace
} // namespace Vantreel
