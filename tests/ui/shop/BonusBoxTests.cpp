/*
 * Checks how the bonus box widget turns the player's zombie kill counter into a progress bar, a
 * state and a tooltip. The tests write the counter straight into the client profile and fire the
 * state change signal, which makes the widget animate towards the new value.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Canvas.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/shop/BonusBoxUiElement.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/widgets/SimpleProgressBar.h"

namespace Vantreel {
namespace {

using Box = BonusBoxUiElement::EState;

class BonusBoxTest : public ItemsTest {
protected:
    // The toggle, the maximum of 500 and the 50 kills are set before the widget is created, so its
    // first frame already shows them.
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

    // Changes the stored number only; a widget that already exists follows once the signal is
    // fired.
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
    // One second catches the bar on its way from 50 to 120, and 2.2 seconds in all see it
    // finished. The remembered progress is a fraction: 120 / 500 = 0.24.
    StepSeconds(1);
    EXPECT_GT(Shown(), 50);
    EXPECT_LT(Shown(), 120);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Shown(), 120);
    EXPECT_FALSE(Widget->IsAnimating());
    EXPECT_FLOAT_EQ(BonusBoxUiElement::LastKnownProgress(), 0.24f);
}

TEST_F(BonusBoxTest, ABoxThatIsNotFullShowsItsTooltipOnATap) {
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
    StepSeconds(2.5f);
    // The 600 kills are capped at the box's 500, and the state changes only once the bar has
    // arrived there.
    EXPECT_FLOAT_EQ(Shown(), 500);
    EXPECT_EQ(Widget->ShownState(), Box::Fullfilled);
}

} // namespace
} // namespace Vantreel
