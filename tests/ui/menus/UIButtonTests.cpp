/*
 * Drives buttons of a small authored menu with a simulated finger and the back key, then reads
 * back their look, focus and click count. The fixture builds the menu, finds the Play button and
 * hooks a handler to it that records what each click saw. Most tests press at the screen's centre,
 * where Play lies, and move frames on through the Step and Settle helpers. The remaining tests
 * reach other parts of the same menu by name: a button with a badge and a tab that tints its
 * children.
 */
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/EngineLayers.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/widgets/NotificationButton.h"
#include "ui/menus/widgets/UINonStyledButton.h"

namespace Vantreel {
namespace {

using namespace TestFinger;
using EState = UIButtonStyle::EState;

class UIButtonTest : public MenuTest {
protected:
    // The handler samples the click flag while the click is being delivered, since a flag about
    // this frame may read differently once the test body runs again.
    UIButtonTest() {
        Play->OnClick += [this] {
            ++Clicks;
            TookTheTap = UIButtonBase::UIButtonClickedThisFrame();
        };
        Step();
    }

    template <class T>
    Ref<T> Get(std::string_view name) const {
        return Part(Menu, name).GetComponent<T>();
    }

    EState Look() const { return Play->Style()->ButtonState(); }

    // Play keeps the prefab's place, while News and Tab get rectangles of their own. The disabled
    // colour's last byte, 80 in hex, is an alpha of 128/255, about 0.5, so a fade can be told from
    // a full tint.
    Ref<SceneObject> Menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/Play": {"$extends": "./Button.prefab",
                  "UIButton": {"Text": "Play", "Icon": "./Sprites/Star.png", "Layout": "IconsTitle"}},
        "/News": {"$extends": "./NotificationButton.prefab", "RectTransform": "top-left 100x100"},
        "/Tab": {"RectTransform": "bottom 200x100", "UINonStyledButton": {"TintColors": {"DisabledColor": "#ff000080"}},
                 "/Plate": {"Image": {}}, "/Caption": {"TextLabel": {"Color": "#00ff00"}}}
    })");
    // Must stay declared after Menu: members are initialised in declaration order, and Get
    // searches Menu.
    Ref<UIButton> Play = Get<UIButton>("Play");
    Vector2 Center = Screen::Size() / 2;
    int Clicks = 0;
    bool TookTheTap = false;
};

TEST_F(UIButtonTest, AClickTakesTheTapFromTheWorldUnlessTheButtonIsOnTheNonBlockingLayer) {
    EXPECT_EQ(Play->Style()->Title[0]->GetComponent<TextLabel>()->Text(), "Play");
    Press(Center);
    EXPECT_TRUE(UIGameUtils::HasGuiFocus());
    EXPECT_EQ(UIGameUtils::GetFocusedGUI(), &Play->GetSceneObject());
    Lift();
    EXPECT_TRUE(TookTheTap);

    // On this layer the press no longer gives the GUI focus, yet the click still arrives: the
    // count reaches 2 while the handler sees the flag as false.
    Play->GetSceneObject().SetLayer(EngineLayers::UINonBlockInput);
    Press(Center);
    EXPECT_FALSE(UIGameUtils::HasGuiFocus());
    Lift();
    EXPECT_EQ(Clicks, 2);
    EXPECT_FALSE(TookTheTap);
}

// Each half spoils one end of the gesture: first the button is busy at the press and free at the
// release, then usable at the press and not interactable at the release. The tooltip event still
// fires for both, which shows that the gestures reached the button and only the click was
// withheld.
TEST_F(UIButtonTest, AClickNeedsTheButtonUsableBothAtThePressAndAtTheRelease) {
    int releases = 0;
    Play->OnTooltip += [&] { ++releases; };

    Play->SetIsBusy(true);
    Press(Center);
    EXPECT_EQ(Look(), EState::Busy);
    Play->SetIsBusy(false);
    Lift();

    Press(Center);
    Play->SetInteractable(false);
    Lift();
    EXPECT_EQ(Look(), EState::Inactive);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(releases, 2);
}

TEST_F(UIButtonTest, ALockedOrInvisibleCanvasGroupAboveItRefusesClicks) {
    const auto group = Menu->GetComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(Center);
    EXPECT_EQ(Look(), EState::Inactive);

    group->SetInteractable(true);
    group->SetAlpha(0);
    Tap(Center);
    EXPECT_EQ(Clicks, 0);

    // A faint group is enough for the normal look; of the alphas tried here, only zero blocks the
    // button.
    group->SetAlpha(0.1f);
    EXPECT_EQ(Look(), EState::Normal);
}

TEST_F(UIButtonTest, AFingerMaySlipALittleOrLeaveAndComeBack) {
    const float unit = Menu->GetComponent<Canvas>()->ScaleFactor();
    // The width is in canvas units and the finger moves in screen pixels, hence the scale factor.
    // With a factor of 2, a slip of 30 units is 60 pixels.
    const Vector2 edge = Center + Vector2(Play->GetRectTransform().Width() / 2 * unit, 0);
    Press(Center);
    SlideTo(edge + Vector2(30 * unit, 0));
    EXPECT_EQ(Look(), EState::Pressed);
    // The look is still pressed 30 units past the edge and no longer at 50, so the tolerance ends
    // somewhere between them.
    SlideTo(edge + Vector2(50 * unit, 0));
    EXPECT_EQ(Look(), EState::Normal);
    SlideTo(Center);
    EXPECT_EQ(Look(), EState::Pressed);
    Lift();

    // The tolerance serves only a press that began on the button. A tap that starts 30 units
    // outside adds nothing, so the count stays at the 1 from the slide above.
    Tap(edge + Vector2(30 * unit, 0));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UIButtonTest, TheIconIsDroppedWhileHiddenAndTheBackKeyFiresEvenABusyButton) {
    const Ref<Image> icon = Play->Style()->Icon[0];
    Play->Style()->FireOnBackPressed = true;
    Play->SetActive(false);
    // The button is inactive here, so this back key must not click; the final count of 1 belongs
    // to the second key press alone.
    PressBackKey();
    EXPECT_FALSE(icon->GetSprite());

    Play->SetActive(true);
    Play->SetIsBusy(true);
    PressBackKey();
    EXPECT_EQ(icon->GetSprite()->Name(), "Star");
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UIButtonTest, OneButtonsGlintDoesNotCutAnothersFadeShort) {
    const SceneObject& glint = Play->Style()->GlintImages[0]->GetSceneObject();
    Play->PlayGlintEffect(false, 1);
    Settle();
    Play->StopGlintEffect();
    EXPECT_FALSE(Play->IsGlintPlaying());
    // Stopping ends the playing state at once, but the glint object stays active for its fade,
    // which is still running three frames later.
    Step(3);
    EXPECT_TRUE(glint.ActiveSelf());

    // Starting a glint on another button while that fade runs must leave it alone. Were it cut
    // off, Play's glint object would never be switched off and would still be active after
    // settling.
    Get<UIButton>("News")->PlayGlintEffect(false, 1);
    Settle();
    EXPECT_FALSE(glint.ActiveSelf());
}

TEST_F(UIButtonTest, ABadgeShowsOnlyAPositiveCount) {
    EXPECT_FALSE(Part(Menu, "Badge").ActiveSelf());
    Get<NotificationButton>("News")->SetAmount(3);
    Step();
    EXPECT_TRUE(Part(Menu, "Badge").ActiveSelf());
    EXPECT_EQ(Get<TextLabel>("Amount")->Text(), "3");
}

TEST_F(UIButtonTest, ANonStyledButtonTintsItsChildImagesAndOnlyFadesItsLabels) {
    const auto tab = Get<UINonStyledButton>("Tab");
    tab->SetIsBusy(true);
    Settle();
    const Color disabled = tab->TintColors.DisabledColor;
    EXPECT_EQ(Get<Image>("Plate")->Tint(), disabled);
    // The tab's own image keeps its white tint; the disabled colour goes to the child image.
    EXPECT_EQ(Get<Image>("Tab")->Tint(), Color::White);
    // The label keeps its green and takes over only the alpha of the disabled colour.
    EXPECT_EQ(Get<TextLabel>("Caption")->GetColor(), Color(0, 1, 0, disabled.a));
}

} // namespace
} // namespace Vantreel
