/*
 * Checks the HUD meter that an effect fills from the hero's stacks of one buff category. The
 * fixture joins a category and a stacking buff, and ShowMeter plays the effect on the hero and
 * then shows the HUD. The test adds and cancels stacks and reads fill and label as a pair,
 * stepping frames in between so the effect can write them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectRoot.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/skills/SkillEffectUtil.h"
#include "game/skills/effects/HudEffectControllers.h"
#include "support/HudTest.h"

namespace Vantreel {
namespace {

class DefenseMeterTest : public HudTest {
protected:
    DefenseMeterTest() {
        Guard->SetName("Guard");
        // The buff and the effect's controller share this one category object, which is how the
        // meter knows which stacks to count.
        Stack->Category = Guard;
        Stack->InfiniteDuration = true;
        Stack->AddBahavior = EBuffAddBehavior::Stack;
        Stack->MaxStacks = 4;
    }

    /// Plays a meter of the guard stacks on the hero before the HUD shows.
    void ShowMeter() {
        const Ref<EffectRoot> effect = Make<EffectRoot>("Meter");
        effect->Looping = true;
        effect->GetSceneObject().AddComponent<ActorBuffCategoryEffectController>()->Category = Guard;
        // The HUD's scene is loaded before the effect plays, but the HUD is shown only after it,
        // so the effect has to cope with a HUD that appears later.
        ContentManager::LoadSceneAdditive("ActionUI");
        EffectParameterCollection parameters;
        parameters.SetObject(EffectParameterNames::TargetActor, Hero::Player());
        effect->Play(parameters);
        ActionHud::Show();
        Step(5);
    }

    static std::pair<float, std::string> Shown() {
        const ActionHud& hud = *ActionHud::Instance();
        return {hud.DefenseModifierMeter->FillAmount(), hud.DefenseModifierLabel->Text()};
    }

    const Ref<BuffCategoryConfig> Guard = DataAsset::Create<BuffCategoryConfig>();
    const Ref<BuffConfig> Stack = DataAsset::Create<BuffConfig>();
};

TEST_F(DefenseMeterTest, TheMeterShowsTheTargetsStacksAgainAfterAHiddenHudAndIsEmptyWithoutAMaximum) {
    ShowMeter();
    ASSERT_TRUE(ActionHud::Instance()->DefenseModifier->ActiveSelf());
    Hero& hero = *Hero::Player();
    hero.AddBuff_FromBuffConfig(*Stack, OperationContext(Hero::Player()));
    Step(2);
    // One stack of at most four fills 1 / 4 = 0.25.
    EXPECT_EQ(Shown(), std::pair(0.25f, std::string("1")));

    // Shown again, the HUD starts with an empty meter, and the effect fills it anew.
    SceneObject& hud = ActionHud::Instance()->GetSceneObject();
    hud.SetActive(false);
    Step();
    // Emptied by hand while hidden, so a quarter seen afterwards can only have been written anew.
    ActionHud::Instance()->DefenseModifierMeter->SetFillAmount(0.0f);
    hud.SetActive(true);
    Step();
    EXPECT_EQ(Shown(), std::pair(0.25f, std::string("1")));

    hero.CancelOrSuppressBuffsOfCategory(Guard, 0.0f, false);
    Step(2);
    EXPECT_EQ(Shown(), std::pair(0.0f, std::string("0")));

    // With no maximum there is nothing to divide by: the fill stays at 0, while the label still
    // counts the one stack.
    Stack->MaxStacks = 0;
    hero.AddBuff_FromBuffConfig(*Stack, OperationContext(Hero::Player()));
    Step(2);
    EXPECT_EQ(Shown(), std::pair(0.0f, std::string("1")));
}

} // namespace
} // namespace Vantreel
