/*
 * Feeds a health counter one value after another and checks its text, the animator's Health
 * parameter and whether the splash began. The fixture builds a two-state controller in code, so a
 * splash shows as the animator's current state right after SetHealth. The order of the values
 * matters, because whether one splashes depends on the value shown before it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/TextLabel.h"
#include "game/building/CampHealthCounter.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

/// A counter whose animator rests in "Idle" and returns there when its one-second splash is over.
class CampHealthCounterTest : public FrameworkTest {
protected:
    CampHealthCounterTest() {
        const auto controller = DataAsset::Create<AnimatorController>();
        AnimatorLayer& layer = controller->Layers.emplace_back();
        layer.Name = "Splash";
        for (const char* name : {"Idle", "LowHealthSplash"}) {
            AnimatorState& state = layer.States.emplace_back();
            state.Name = name;
            state.Length = 1.0f;
        }
        // Idle loops and the splash hands over to it; without that return a second splash could
        // not be told from the first one still standing.
        layer.States.front().Loop = true;
        layer.States.back().Then = "Idle";
        Counter->Text = Counter->GetSceneObject().AddComponent<TextLabel>();
        Counter->GetSceneObject().AddComponent<Animator>()->SetController(controller);
    }

    /// Shows the health, and says whether the splash began, letting it play out.
    bool Splashed(int health) {
        // The state is read before the animator is evaluated any further, so the splash has to
        // begin within SetHealth itself.
        Counter->SetHealth(health);
        const Ref<Animator> animator = Counter->GetComponent<Animator>();
        const bool splashed = animator->CurrentState().IsName(AnimatorId("Splash.LowHealthSplash"));
        // To its end, and through the fade back.
        animator->Evaluate(1.5f);
        animator->Evaluate(1.0f);
        return splashed;
    }

    // Initialised before the constructor's body runs, which is why the body can already use it.
    const Ref<CampHealthCounter> Counter = Make<CampHealthCounter>("Counter");
};

TEST_F(CampHealthCounterTest, SplashesOnceOnEveryDropToTheAlertFromAbove) {
    ASSERT_EQ(Counter->MinimalHealthAlert, 40);
    struct Shown {
        int Health;
        bool Splash;
        float Parameter;
    };
    // With the alert at 40, 41 is above it and 40 reaches it and splashes. 30 comes from below and
    // stays quiet, 50 lifts the counter out again, and so the second 30 splashes.
    for (const auto [health, splash, parameter] :
         {Shown{41, false, 1.0f}, Shown{40, true, 0.0f}, Shown{30, false, 0.0f}, Shown{50, false, 1.0f},
          Shown{30, true, 0.0f}}) {
        EXPECT_EQ(Splashed(health), splash) << "at " << health;
        EXPECT_EQ(Counter->GetComponent<Animator>()->GetFloat(AnimatorId("Health")), parameter) << "at " << health;
        EXPECT_EQ(Counter->Text->Text(), std::to_string(health));
    }
}

TEST_F(CampHealthCounterTest, WithoutAnAnimatorOnlyShowsTheHealth) {
    Destroy(Counter->GetComponent<Animator>());
    Step(1);
    Counter->SetHealth(12);
    EXPECT_EQ(Counter->Text->Text(), "12");
}

} // namespace
} // namespace Vantreel
