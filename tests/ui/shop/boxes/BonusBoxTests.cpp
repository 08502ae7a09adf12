/*
 * Covers the bonus box widget in two settings. The first fixture writes kills directly into the
 * client profile and watches the bar, the state and the tooltip. The second runs against a local
 * server: profile changes are merged in as JSON, a tap on a full box sends a request, and the
 * prepared answer brings both the rewards and the new profile. That path ends in the opening
 * screen and then in the cooldown until the next day.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/shop/boxes/BonusBoxUiElement.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/widgets/SimpleProgressBar.h"

namespace Vantreel {
namespace {

using Box = BonusBoxUiElement::EState;

class BonusBoxTest : public ItemsTest {
protected:
    // Configuration and counter come before the instantiation, because the widget's first frame is
    // expected to show 50 of 500.
    BonusBoxTest() {
        MenuParts::LoadSharedMenus();
        GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox = true;
        MetaGameGlobalConfig::Instance()->BonusBoxMaxAmount = 500;
        Kill(50);
        const Ref<Canvas> hud = Make<Canvas>("Hud");
        Widget = Instantiate(ContentManager::Load<SceneObject>("Assets/GUI/Shop/BonusBox.prefab"), &hud->GetTransform())
                     ->GetComponent<BonusBoxUiElement>();
        Step();
    }

    // Does not notify anyone; the tests fire the state change signal themselves after calling it.
    static void Kill(int zombies) {
        PlayerProfile::Client().ClientState.Counters.Counters[CounterHolder::CounterType::ZOMBIES_KILLED] = zombies;
    }

    float Shown() const { return Widget->_BoxProgress->ProgressValue(); }

    Ref<BonusBoxUiElement> Widget;
};

TEST_F(BonusBoxTest, TheBarCountsUpFromTheLastValueSeen) {
    EXPECT_EQ(Widget->ShownState(), Box::InProgress);
    EXPECT_FLOAT_EQ(Shown(), 50);
    Kill(120);
    Signal<>::Fire(PlayerStateChangedEvent{});
    // The first look falls within the animation, the second after its end. The last known progress
    // is kept as a share of the maximum, 120 / 500 = 0.24, not as a number of kills.
    StepSeconds(1);
    EXPECT_GT(Shown(), 50);
    EXPECT_LT(Shown(), 120);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Shown(), 120);
    EXPECT_FALSE(Widget->IsAnimating());
    EXPECT_FLOAT_EQ(BonusBoxUiElement::LastKnownProgress(), 0.24f);
}

TEST_F(BonusBoxTest, ABoxThatIsNotFullShowsItsTooltipOnATap) {
    // One kill short of the 500 needed, the closest case that must still explain itself instead of
    // opening.
    Kill(499);
    Signal<>::Fire(PlayerStateChangedEvent{});
    StepSeconds(3);
    Widget->OnClicked();
    StepSeconds(1);
    EXPECT_TRUE(DefaultTooltip::Instance()->ShowingOrShown());
}

TEST_F(BonusBoxTest, AFullBoxFillsItsBarBeforeItCountsAsFull) {
    Kill(600);
    Signal<>::Fire(PlayerStateChangedEvent{});
    Step();
    EXPECT_EQ(Widget->ShownState(), Box::InProgress);
    // Right after the signal the box still counts as in progress. Only when the bar has reached
    // its end, capped at 500 of the 600 kills, does it turn full.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(Shown(), 500);
    EXPECT_EQ(Widget->ShownState(), Box::Fullfilled);
}

/// The widget over the local server's books, where opening the box is a request.
class BonusBoxOpeningTest : public ProfileTest {
protected:
    // Starts one kill short of a full box with a single opening allowed per day. The three seconds
    // let the first bar animation end, and the requests sent until then are thrown away so that
    // the test sees only those its taps cause.
    BonusBoxOpeningTest() {
        MenuParts::LoadSharedMenus();
        GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox = true;
        MetaGameGlobalConfig::Instance()->BonusBoxMaxAmount = 500;
        MetaGameGlobalConfig::Instance()->NumBonusBoxesPerDay = 1;
        Merge(Counters(499, 0));
        const Ref<Canvas> hud = Make<Canvas>("Hud");
        Widget = Instantiate(ContentManager::Load<SceneObject>("Assets/GUI/Shop/BonusBox.prefab"), &hud->GetTransform())
                     ->GetComponent<BonusBoxUiElement>();
        StepSeconds(3);
        TakeSent();
    }

    // Builds just the part of a profile that the widget depends on: the kill counter and the
    // number of openings. Counters(499, 0) is a box one kill short that has not been opened.
    static Json Counters(int kills, int openings) {
        return Json::Object(
            {{"counters",
              Json::Object(
                  {{"countersAsList", Json::Array({Json::Object({{"type", "ZOMBIES_KILLED"}, {"value", kills}})})}})},
             {"bonusBoxState", Json::Object({{"numTimesOpened", openings}})}});
    }

    Ref<BonusBoxUiElement> Widget;
};

TEST_F(BonusBoxOpeningTest, OnlyAFullBoxOpensAndThenItCoolsDownUntilTheServersMidnight) {
    Widget->OnClicked();
    Settle();
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << "a box that is not full only explains itself";

    Merge(Counters(500, 0));
    // The bar has to finish before the box counts as full, and a tap before that would send
    // nothing.
    StepSeconds(3);
    ASSERT_EQ(Widget->ShownState(), Box::Fullfilled);
    // The answer is prepared before the taps. Its profile has no kills and one opening, which uses
    // up the daily limit of 1 and so leads to the cooldown.
    Answer("/playerProfiles/openBonusBox",
           Json::Object(
               {{"itemRewardResponse",
                 Json::Object({{"rewardItems",
                                Json::Array({Json::Object({{"amount", 40}, {"itemConfigId", IdOf("Coins").Id()}})})}})},
                {"playerProfileResponse", State(Counters(0, 1))}}));
    // Two taps before any time passes must lead to a single request, or one full box would be
    // opened twice.
    Widget->OnClicked();
    Widget->OnClicked();
    Settle();
    EXPECT_THAT(TakeSent(), testing::ElementsAre(testing::StartsWith("POST /playerProfiles/openBonusBox")));
    // Asserted, since the next line reads the screen's model.
    ASSERT_TRUE(OpenBoxScreen::Instance()->ShowingOrShown());
    EXPECT_THAT(MenuParts::ModelOf(*OpenBoxScreen::Instance()).Rewards, testing::SizeIs(1));

    Step();
    EXPECT_EQ(Widget->ShownState(), Box::Cooldown);
    const DateTime now = Session::ServerTime();
    // The timer runs to the start of the server's next day, not for a fixed span: at 21:30 it
    // would have two and a half hours left.
    EXPECT_EQ(Widget->_CoolDownTimer->Text(), Utils::ToStringDynamicDHHMMSS(now.Date().AddDays(1) - now));
    EXPECT_EQ(BonusBoxUiElement::LastKnownProgress(), 0.0f) << "the next day's bar fills from empty";
}

} // namespace
} // namespace Vantreel
