/*
 * Lets an animator with two looping states rest in "Default" until it is switched off, and shows
 * that playing another state in between starts the rest over.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/FrameworkTest.h"
#include "ui/system/popups/DisableAnimatorOnDefault.h"

namespace Vantreel {
namespace {

/// An animator that rests in "Default" and can play "Pulse".
class DisableAnimatorOnDefaultTest : public FrameworkTest {
protected:
    DisableAnimatorOnDefaultTest() {
        const auto controller = DataAsset::Create<AnimatorController>();
        AnimatorLayer& layer = controller->Layers.emplace_back();
        layer.Name = "Base";
        for (const char* name : {"Default", "Pulse"}) {
            AnimatorState& state = layer.States.emplace_back();
            state.Name = name;
            state.Length = 1.0f;
            state.Loop = true;
        }
        Widget = Make<Animator>("Widget");
        Widget->SetController(controller);
        Widget->GetSceneObject().AddComponent<DisableAnimatorOnDefault>();
        Step();
    }

    Ref<Animator> Widget;
};

TEST_F(DisableAnimatorOnDefaultTest,
       AnAnimatorRestingInDefaultForFiveSecondsIsSwitchedOffAndAnotherStateResetsTheTime) {
    // Four seconds of rest stay below the five; without a reset by "Pulse", the next three would
    // carry the total past them.
    StepSeconds(4);
    Widget->Play("Pulse");
    Step();
    StepSeconds(3);
    EXPECT_TRUE(Widget->Enabled()) << "playing another state started the rest over";
    Widget->Play("Default");
    // 4.5 seconds are still too short and one more makes 5.5, so the switching off must fall
    // between the two checks.
    StepSeconds(4.5f);
    EXPECT_TRUE(Widget->Enabled());
    StepSeconds(1);
    EXPECT_FALSE(Widget->Enabled());
}

} // namespace
} // namespace Vantreel
