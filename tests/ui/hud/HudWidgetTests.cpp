/*
 * Drives the HUD widgets one by one and reads back what they put on screen: fill amounts, alpha,
 * scale, text and the hero's target. Tests on MenuTest build a widget from inline JSON or place
 * its prefab, while those on HeroTest also need a hero, zombies or another actor. Frames are
 * advanced by hand, so the step lengths between two checks are part of each expectation. Several
 * tests leave out linked parts on purpose and expect an error for each, with the widget still
 * working.
 */
#include "engine/rendering/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/VideoReplay.h"
#include "game/actors/zombie/Zombie.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/hud/CompanionName.h"
#include "ui/hud/CompanionSpeechWidget.h"
#include "ui/hud/DbgMenu.h"
#include "ui/hud/ResistProgressWidget.h"
#include "ui/hud/TutorialHud.h"
#include "ui/hud/VideoReplayButton.h"
#include "ui/hud/controls/VirtualJoystick.h"
#include "ui/hud/meters/HudDamageOverlay.h"
#include "ui/hud/meters/StaminaBarController.h"
#include "ui/menus/UIButton.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

// Fades are sampled at whole frames, so a reading may be a little early or late. An expected alpha
// of 0.5 passes from 0.42 to 0.58.
constexpr float Tolerance = 0.08f;

using HudWidgetTest = MenuTest;

TEST_F(HudWidgetTest, TheStaminaBarFillsOneIndicatorForEachPoint) {
    // The bar starts with one indicator of its own and takes the others from Point. Point lies
    // outside the bar, so the search through the bar's children does not count it.
    const auto bar = Author(R"({
        "/Point": {"Image": {}, "StaminaBarElement": {"FillSprite": "."}},
        "/Bar": {"StaminaBarController": {"StaminaIndicatorElem": "../Point"},
                 "/First": {"Image": {}, "StaminaBarElement": {"FillSprite": "."}}}
    })")
                         ->GetComponentInChildren<StaminaBarController>();
    const auto fills = [&] {
        std::vector<float> amounts;
        for (const Ref<Image>& image : bar->GetComponentsInChildren<Image>()) {
            amounts.push_back(image->FillAmount());
        }
        return amounts;
    };

    bar->SetStaminaPointsMax(4);
    bar->SetStaminaPoints(2.5f);
    // The points are poured in from the first indicator on: 2.5 points fill two, half of the third
    // and nothing of the fourth. The whole-number reading drops the half.
    EXPECT_THAT(fills(), ElementsAre(1.0f, 1.0f, 0.5f, 0.0f));
    EXPECT_EQ(bar->StaminaPointsInt(), 2);

    // Going from four to two must also remove the surplus indicators, since ElementsAre fails on
    // extra images. The step comes before the reading, and 1.25 points then give one full
    // indicator and a quarter.
    bar->SetStaminaPointsMax(2);
    bar->SetStaminaPoints(1.25f);
    Step();
    EXPECT_THAT(fills(), ElementsAre(1.0f, 0.25f));
}

TEST_F(HudWidgetTest, TheResistWidgetCountsTapsAndFadesAfterAMoment) {
    Author(R"({"Image": {}, "CanvasGroup": {}, "ResistProgressWidget": {"Fill": ".", "AlphaFadeGroup": "."}})");
    ResistProgressWidget& widget = *ResistProgressWidget::Instance();
    // The widget can be reached through Instance even while it is switched off, which is its state
    // until the first Show.
    EXPECT_FALSE(widget.IsActiveAndEnabled());

    // Show takes the number of taps needed, so one tap out of four fills 1 / 4 = 0.25. The tap
    // also enlarges the widget, which is still visible two frames later.
    widget.Show(4);
    widget.Resist();
    Step(2);
    EXPECT_EQ(widget.Fill->FillAmount(), 0.25f);
    EXPECT_NEAR(widget.GetTransform().LocalScale().x, 1.08f, 0.01f);

    widget.Hide();
    // Half a second after Hide the group is half faded, and the widget switches itself off only by
    // 0.8 seconds. Hiding is therefore not finished when Hide returns.
    StepSeconds(0.5f);
    EXPECT_NEAR(widget.AlphaFadeGroup->Alpha(), 0.5f, Tolerance);
    StepSeconds(0.3f);
    EXPECT_FALSE(widget.IsActiveAndEnabled());

    // A second showing must undo what the first one left behind: the faded alpha and the one
    // counted tap.
    widget.Show(4);
    Settle();
    EXPECT_EQ(widget.AlphaFadeGroup->Alpha(), 1.0f);
    EXPECT_EQ(widget.Fill->FillAmount(), 0.0f);
}

TEST_F(HudWidgetTest, AResistWidgetWithoutItsPartsNamesThemAndStillComesAndGoes) {
    Author(R"({"ResistProgressWidget": {}})");
    ResistProgressWidget& widget = *ResistProgressWidget::Instance();

    widget.Show(3);
    widget.Resist();
    Step(2);
    ExpectError("Fill not linked.");
    ExpectError("AlphaFadeGroup not linked.");
    EXPECT_TRUE(widget.IsActiveAndEnabled());
    // Without a fade group there is no alpha to follow, yet the widget must still switch itself
    // off within the same 0.8 seconds as a complete one.
    widget.Hide();
    StepSeconds(0.8f);
    EXPECT_FALSE(widget.IsActiveAndEnabled());
}

TEST_F(HudWidgetTest, CutsceneBarsBlockTouchesUntilTheyAreToldToGo) {
    Place("Assets/GUI/Hud/Action/TutorialHud.prefab");
    const Ref<TutorialHud> hud = TutorialHud::Instance();
    const Ref<CanvasGroup> bars = hud->CutsceneBars->GetComponent<CanvasGroup>();

    // With false the bars fade in, and are a little over half way after 0.3 seconds. With true,
    // further down, they are opaque at once, without a step in between.
    TutorialHud::StartCutscene(false);
    StepSeconds(0.3f);
    EXPECT_NEAR(bars->Alpha(), 0.55f, Tolerance);
    EXPECT_TRUE(hud->GetComponent<GraphicRaycaster>()->Enabled());

    TutorialHud::StopCutscene();
    // The raycaster goes off in the same call, before the bars have faded, so touches get through
    // during the fade-out.
    EXPECT_FALSE(hud->GetComponent<GraphicRaycaster>()->Enabled());
    StepSeconds(0.4f);
    EXPECT_EQ(hud->Visibility(), EMenuVisibility::Hidden);

    TutorialHud::StartCutscene(true);
    EXPECT_EQ(bars->Alpha(), 1.0f);
}

TEST_F(HudWidgetTest, TheCheatMenuClosesByItself) {
    Place("Assets/GUI/Hud/Action/DbgMenu.prefab");
    DbgMenu::Show();
    // Waits for the opening state first, because a menu that never opened would also be Hidden at
    // the end. No call to hide follows; the settling time alone must close it.
    EXPECT_TRUE(StepUntil([] { return DbgMenu::Instance()->Visibility() == EMenuVisibility::Showing; }));
    Settle();
    EXPECT_EQ(DbgMenu::Instance()->Visibility(), EMenuVisibility::Hidden);
}

TEST_F(HudWidgetTest, ASpeechBubbleWaitsFadesInStaysAndFadesOut) {
    const auto bubble = Place("Assets/GUI/Hud/Action/CompanionSpeech.prefab")->GetComponent<CompanionSpeechWidget>();
    bubble->Init(1.0f, 1.0f, DataAsset::Create<LocalizeTextAsset>());
    // The frame counts add up, so the samples fall at frames 29, 38, 74, 84 and 94. The fade
    // covers about 0.05 a frame, so the margin of 0.15 allows for a shift of two or three frames.
    for (const auto& [frames, alpha] : {std::pair(29, 0.0f), {9, 0.5f}, {36, 1.0f}, {10, 0.5f}, {10, 0.0f}}) {
        Step(frames);
        EXPECT_NEAR(bubble->CanvasGroup->Alpha(), alpha, 0.15f);
    }
}

TEST_F(HudWidgetTest, ThePadGivesADirectionOfAtMostOneWhileItIsHeld) {
    const auto pad =
        Author(R"({"$extends": "./Menu.prefab", "/Pad": {"$extends": "Assets/GUI/Hud/Action/VirtualPad.prefab"}})")
            ->GetComponentInChildren<VirtualJoystick>();
    Step();
    const Rect area = RectUtility::ScreenRect(*RectTransformOf(*pad));

    // A quarter of the width is half of the way from the centre to the edge, hence -0.5. Left and
    // right on the screen become x.
    TestFinger::Press(area.Center() - Vector2(area.width / 4, 0.0f));
    EXPECT_THAT(pad->InputDirection, IsWithin(0.01f, Vector3(-0.5f, 0.0f, 0.0f)));
    EXPECT_NEAR(RectTransformOf(*pad->JoystickImage)->AnchoredPosition().x, -56.0f, 1.0f);
    // The corner is a full deflection on both axes, (1, 1), with a length of 1.414. It is cut back
    // to length 1, which leaves 0.707 on each axis, and up on the screen becomes z.
    TestFinger::SlideTo(area.Center() + area.Size() / 2);
    EXPECT_THAT(pad->InputDirection, IsWithin(0.01f, Vector3(0.707f, 0.0f, 0.707f)));
    TestFinger::Lift();
    EXPECT_EQ(pad->InputDirection, Vector3::Zero);
}

TEST_F(HudWidgetTest, TheReplayButtonHidesWithoutARecorderAndStaysLockedOncePressed) {
    const auto replay = Author(R"({"$extends": "Assets/GUI/Common/IconButton.prefab", "CanvasGroup": {},
                                   "VideoReplayButton": {}})")
                            ->GetComponent<VideoReplayButton>();
    Step();
    EXPECT_EQ(replay->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FALSE(replay->GetComponent<UIButton>()->Interactable());

    // Makes the button visible by hand, so that the next check can tell whether a frame with
    // WasClicked set hides it again. It must stay visible but locked.
    replay->GetComponent<CanvasGroup>()->SetAlpha(1.0f);
    VideoReplay::WasClicked = true;
    Step();
    EXPECT_EQ(replay->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FALSE(replay->GetComponent<UIButton>()->Interactable());
    // The flag is static and would outlive this test, so it is put back for the tests that follow.
    VideoReplay::WasClicked = false;
}

using HeroWidgetTest = HeroTest;

TEST_F(HeroWidgetTest, TheAttackButtonPicksTheZombieMostNearlyAheadUnlessItIsFarBehindAnother) {
    OpenArena();
    const Ref<Hero> hero = SpawnPlayer();
    const Ref<VirtualJoystick> pad = Make<VirtualJoystick>();
    const Ref<Zombie> first = SpawnIdleZombie("Walker", Centre);
    const Ref<Zombie> second = SpawnIdleZombie("Walker", Centre);
    Step(2);

    // Rows two and three differ only in the distance of the second zombie, which is straight
    // ahead. At 2.4 its better angle wins; at 2.8 it is too far behind the first one. In the last
    // row neither qualifies, so the target must be empty.
    const struct {
        Vector3 First, Second;
        Ref<Zombie> Chosen;
    } cases[] = {
        {Ahead(2.0f), Ahead(0.9f, 1.0f), first},
        {Ahead(1.5f, 0.3f), Ahead(2.4f), second},
        {Ahead(1.5f, 0.3f), Ahead(2.8f), first},
        {Ahead(1.0f, 1.8f), Ahead(3.2f), nullptr},
    };
    for (const auto& row : cases) {
        hero->SetPosition(Centre);
        hero->SetRotation(Quaternion::Identity);
        first->SetPosition(row.First);
        second->SetPosition(row.Second);
        // Drops the aim left by the previous row. Without it the attack could keep the old target
        // instead of searching, as the checks after the loop show.
        pad->OnSpecial1Pressed();
        pad->OnAttackPressed();
        EXPECT_EQ(hero->AutoAttackTarget(), row.Chosen);
    }

    // A wide cone keeps a present aim beside the hero, which a new search would not pick.
    pad->AttackAngleThresholdCosAngle = -0.5f;
    // The hero faces along z, so the cosine of the angle to this zombie is about -0.3 / 2.02 =
    // -0.15. That is above the threshold of -0.5, so an aim already set survives the attack.
    first->SetPosition(Centre + Vector3(2.0f, 0.0f, -0.3f));
    second->SetPosition(Ahead(-2.0f));
    hero->SetAutoAttackTarget(first);
    pad->OnAttackPressed();
    EXPECT_EQ(hero->AutoAttackTarget(), first);
    pad->OnSpecial1Pressed();
    pad->OnAttackPressed();
    EXPECT_EQ(hero->AutoAttackTarget(), nullptr);
}

TEST_F(HeroWidgetTest, BloodClearsAtAHitThenThickensAndLowHealthPulses) {
    OpenArena();
    const Ref<Hero> hero = SpawnPlayer();
    const auto overlay = ContentManager::Instantiate<SceneObject>("Assets/GUI/Hud/Action/DamageOverlay.prefab")
                             ->GetComponent<HudDamageOverlay>();
    Step(2);
    const Ref<Material> look = overlay->DamageOverlayRenderer->GetMaterial();

    Hit(hero, hero->MaxHealth() * 0.4f);
    // The hit first clears the blood: at 0.3 seconds there is none, and by 0.7 seconds it has
    // risen to the share of health lost, 0.4.
    StepSeconds(0.3f);
    EXPECT_EQ(look->GetFloat("_BloodIntensity"), 0.0f);
    StepSeconds(0.4f);
    EXPECT_NEAR(look->GetFloat("_BloodIntensity"), 0.4f, 0.02f);
    EXPECT_EQ(look->GetColor("_LowHPTint").a, 0.0f);

    // The second hit leaves about a fifth of the health, which brings on the tint that was absent
    // after the first. The tint pulses, so its alpha is checked against a range and not one value.
    Hit(hero, hero->MaxHealth() * 0.4f);
    StepSeconds(0.6f);
    EXPECT_THAT(look->GetColor("_LowHPTint").a, testing::AllOf(testing::Ge(0.15f), testing::Le(0.41f)));
}

TEST_F(HeroWidgetTest, AnOverlayWithoutItsRenderersNamesThemAndCarriesOn) {
    OpenArena();
    const Ref<Hero> hero = SpawnPlayer();
    Make<HudDamageOverlay>("Overlay");
    Step(2);
    ExpectError("DamageOverlayRenderer not linked.");
    ExpectError("HitOverlayRenderer not linked.");
    // A hit this heavy calls for both the blood and the low-health tint while neither renderer is
    // linked. No check follows; the half second only has to be got through.
    Hit(hero, hero->MaxHealth() * 0.8f);
    StepSeconds(0.5f);
}

TEST_F(HeroWidgetTest, ACompanionsNameShowsWhileItIsSpawnedAndGoesWithIt) {
    const Ref<Actor> actor = Spawn(NewConfig());
    const auto name = ContentManager::Instantiate<SceneObject>("Assets/GUI/Hud/Action/CompanionName.prefab")
                          ->GetComponent<CompanionName>();
    name->Actor = actor;
    name->Name = "Ada";
    Step(2);
    EXPECT_EQ(name->GetComponentInChildren<TextLabel>()->Text(), "Ada");

    Destroy(actor->GetSceneObject());
    Step(2);
    // The label was created as an object of its own, not as a child of the actor. Its reference
    // turns false because the label goes when its actor does.
    EXPECT_FALSE(name);
}

} // namespace
} // namespace Vantreel
