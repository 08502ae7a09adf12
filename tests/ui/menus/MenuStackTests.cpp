/*
 * Drives the menu manager by show and close requests, taps and the back key, and checks which
 * menus are visible, in what order and with which model. One helper authors sample menus of any
 * kind, and those with a model note it in a global list as they begin to show, so a test can
 * compare the whole sequence. Requests are carried out in later frames: a test settles before it
 * looks at a result, or steps a fraction of a second to look into a running transition.
 */
#include "engine/rendering/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "support/Allocations.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "ui/menus/StandardCanvasSettings.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/stack/UIBackgroundEventHandler.h"

namespace Vantreel {
namespace {

using namespace TestFinger;
using enum EMenuVisibility;
using testing::ElementsAre;

// The models in the order of showing, across all sample menus. Tests compare the whole list, so it
// must be empty when such a test starts.
std::vector<std::string> Shows;

/// Notes each model that it is shown with.
template <class Derived>
class NotingMenu : public UIMenu<Derived, std::string> {
    REFLECTED_TEMPLATE(NotingMenu, UIMenu<Derived, std::string>) {}

public:
    using Super::SetModel;
    // Counts finished transitions, whereas Shows is filled when one begins.
    int TimesShown = 0;

protected:
    void OnShowing(const std::string& model) override {
        // Lets a test make the showing step fail. It throws before the base call and before the
        // note, so this model never gets into Shows.
        if (model == "throw") {
            throw Error("out of oil");
        }
        Super::OnShowing(model);
        Shows.push_back(model);
    }

    void OnShown() override {
        Super::OnShown();
        ++TimesShown;
    }
};

// Takes the base class as variadic arguments, so that commas between its template arguments do not
// split it. Each menu needs a type of its own, because Show, CloseMenu and Instance are static and
// find the menu by its type.
#define SAMPLE_MENU(Name, ...)                                                                                         \
    class Name final : public __VA_ARGS__ {                                                                            \
        REFLECTED(Name, __VA_ARGS__);                                                                                  \
    };                                                                                                                 \
    REFLECT(Name, type) {}

SAMPLE_MENU(FirstMenu, NotingMenu<FirstMenu>)
SAMPLE_MENU(SecondMenu, NotingMenu<SecondMenu>)
SAMPLE_MENU(ThirdMenu, NotingMenu<ThirdMenu>)
SAMPLE_MENU(PlainMenu, UIMenu<PlainMenu>)

constexpr std::string_view NoBackground =
    R"("OverrideDefaultBehaviour": true, "BlurredScreenshot": false, "DarkenedBackground": false,
       "CloseOnOutsideClick": false,)";
// Names the "/In" and "/Out" children that Add authors in each dialog; without these settings the
// children are there but are not selected. Each of the two tweens lasts 0.4 seconds.
constexpr std::string_view Sliding = R"("ShowTweens": ["In"], "HideTweens": ["Out"],)";
// Outside the dialog's window, but inside the 200 by 200 button in the root menu's corner. One tap
// here thus shows both whether a menu closes and whether the touch gets through.
constexpr Vector2 BesideWindow{20, 20};

class MenuStackTest : public MenuTest {
protected:
    /// A dialog with a button in the screen's corner, and tweens that `Sliding` selects.
    template <class Menu>
    static Ref<Menu> Add(EMenuKind kind, std::string_view settings = {}) {
        // A format string: {0} is the component's type, {1} the kind, {2} further settings and {3}
        // whether the corner button is active, while doubled braces stand for single ones. The
        // further settings come before another member, so they must be empty or end with a comma.
        constexpr std::string_view dialog = R"({{
            "$extends": "./Dialog.prefab",
            "{0}": {{{2} "MenuKind": "{1}", "PlayDefaultSound": false, "Window": true, "WindowSettings":
                {{"WindowStyle": "./Window.prefab", "WindowContainer": "Window", "HeaderLoca": "Lantern"}}}},
            "/In": {{"StateTransitionTween": {{"Trigger": "FromCode", "Animation": "MoveBy", "Duration": 0.4}}}},
            "/Out": {{"StateTransitionTween": {{"Trigger": "FromCode", "Animation": "MoveBy", "Duration": 0.4}}}},
            "/Corner": {{"$extends": "./Button.prefab", "RectTransform": "bottom-left 200x200", "active": {3}}}
        }})";
        // Only a root menu shows its corner button, so a tap there cannot meet the button of a
        // menu above it.
        const char* const hasCorner = kind == EMenuKind::RootMenu ? "true" : "false";
        return Author(Format(dialog, Menu::StaticType().Name(), kind, settings, hasCorner))
            ->template GetComponent<Menu>();
    }

    // The order set on the canvas itself. It can differ from the menu's CanvasOrder, as the error
    // popup below shows.
    static int OrderOf(Ref<UIMenuBase> menu) { return menu->GetCanvas()->SortingOrder(); }
};

TEST_F(MenuStackTest, ShowWaitsForTheManagerWhereTheLastRootAndTheFirstPopupRequestWin) {
    // No such menu exists yet, so these calls must pass without effect; "unheard" does not turn up
    // in Shows at the end.
    FirstMenu::Show("unheard");
    FirstMenu::CloseMenu();
    FirstMenu::DestroyMenu();

    const auto root = Add<FirstMenu>(EMenuKind::RootMenu);
    Add<SecondMenu>(EMenuKind::Popup, R"("CanQueueMultiple": false,)");
    FirstMenu::Show("root 1");
    FirstMenu::Show("root 2");
    SecondMenu::Show("pop-up 1");
    SecondMenu::Show("pop-up 2");
    // The request counts at once for ShowingOrShown, but the object is activated only when the
    // manager gets to it.
    EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(root->ShowingOrShown());

    Settle();
    // If the second request had been queued, it would show after this close and be noted below.
    SecondMenu::CloseMenu();
    Settle();
    EXPECT_THAT(Shows, ElementsAre("root 2", "pop-up 1"));
    EXPECT_EQ(root->ToString(), "FirstMenu | RootMenu | Shown | root 2");
}

TEST_F(MenuStackTest, ASubMenuWaitsForRootAndSideMenuAndClosingItRestoresBothWithTheirModels) {
    const auto root = Add<FirstMenu>(EMenuKind::RootMenu, Sliding);
    const auto side = Add<SecondMenu>(EMenuKind::SideMenu, Sliding);
    const auto sub = Add<ThirdMenu>(EMenuKind::SubMenu);
    FirstMenu::Show("root");
    Settle();
    SecondMenu::Show("side");
    Settle();
    // Changes the model while the menu is shown, which notes nothing now; the menu has to return
    // with it once the sub menu has closed.
    root->SetModel("new root");

    ThirdMenu::Show("sub");
    // Within the 0.4 seconds of the two hiding tweens, so the sub menu must still be waiting.
    StepSeconds(0.3f);
    EXPECT_THAT((std::array{root->Visibility(), side->Visibility(), sub->Visibility()}),
                ElementsAre(Hiding, Hiding, Hidden));
    Settle();
    EXPECT_THAT((std::array{root->Visibility(), side->Visibility(), sub->Visibility()}),
                ElementsAre(Hidden, Hidden, Shown));
    // Each place in the stack adds ten, and the two hidden menus keep their places beneath the sub
    // menu.
    EXPECT_THAT((std::array{OrderOf(root), OrderOf(side), OrderOf(sub)}), ElementsAre(1010, 1020, 1030));
    // The argument decides whether a menu that is open but hidden beneath another counts as
    // active.
    EXPECT_FALSE(UIManager::IsActive<FirstMenu>(false));
    EXPECT_TRUE(UIManager::IsActive<FirstMenu>(true));

    Tap(Part(sub->GetSceneObject(), "Close"));
    Settle();
    // Both menus are shown again from below, the root menu with the model set meanwhile and the
    // side menu with its old one.
    EXPECT_THAT(Shows, ElementsAre("root", "side", "sub", "new root", "side"));
    EXPECT_EQ(root->Visibility(), Shown);
    EXPECT_EQ(side->TransitionDetails(), EMenuTransitionDetails::RestoringFromBackground);
    EXPECT_FALSE(UIManager::IsAnythingHidingRootMenu());
}

TEST_F(MenuStackTest, PopupsShowOneAfterAnotherAboveALaterSubMenuAlsoWhileGameTimeStandsStill) {
    const auto first = Add<FirstMenu>(EMenuKind::Popup);
    Add<SecondMenu>(EMenuKind::Popup);
    const auto sub = Add<PlainMenu>(EMenuKind::SubMenu);
    // With game time at a standstill, transitions and the queue must still move on.
    Time::SetTimeScale(0);
    FirstMenu::Show("a");
    SecondMenu::Show("b");
    FirstMenu::Show("c");
    Settle();
    EXPECT_THAT(Shows, ElementsAre("a"));

    // Requested after the popup but placed beneath it: the sub menu takes 1010 and the open popup
    // moves up to 1020.
    PlainMenu::Show();
    Settle();
    EXPECT_EQ(OrderOf(sub), 1010);
    EXPECT_EQ(OrderOf(first), 1020);

    // Two closes let "b" and "c" through. They keep the order of the requests, even though "a" and
    // "c" belong to the same menu.
    for (int count = 0; count < 2; ++count) {
        UIManager::ActivePopup()->Close();
        Settle();
    }
    EXPECT_THAT(Shows, ElementsAre("a", "b", "c"));
}

TEST_F(MenuStackTest, ARootMenuReplacesTheStackButWaitsForAnErrorPopupWhichKeepsItsCanvasOrder) {
    const auto oldRoot = Add<FirstMenu>(EMenuKind::RootMenu);
    const auto newRoot = Add<SecondMenu>(EMenuKind::RootMenu);
    const auto error = Add<ThirdMenu>(EMenuKind::ErrorPopup);
    FirstMenu::Show("old");
    Settle();
    ThirdMenu::Show("error");
    Settle();
    // The error popup has the second place in the stack, and so 1020, but this number is not
    // applied to its canvas, which stays at 0.
    EXPECT_EQ(error->CanvasOrder(), 1020);
    EXPECT_EQ(OrderOf(error), 0);

    SecondMenu::Show("new");
    Settle();
    // The old root menu has already left, while the new one waits for as long as the error popup
    // is open.
    EXPECT_EQ(oldRoot->Visibility(), Hidden);
    EXPECT_EQ(newRoot->Visibility(), Hidden);

    // Closes the error popup, which lets the waiting root menu in as the only menu of the stack.
    PressBackKey();
    Settle();
    EXPECT_THAT(UIManager::InternalInst()->GetMenuStack(), ElementsAre(Ref<UIMenuBase>(newRoot)));
}

// Every shown menu and the button beneath them hear the key, but one press is one step back.
TEST_F(MenuStackTest, EachPressOfTheBackKeyGoesOnlyToTheUppermostMenuThatHearsIt) {
    const auto root = Add<FirstMenu>(EMenuKind::RootMenu);
    const auto side = Add<SecondMenu>(EMenuKind::SideMenu);
    const auto popup = Add<ThirdMenu>(EMenuKind::Popup);
    // The plus turns each lambda into a plain function pointer, as the elements of the list must
    // share one type.
    for (const auto show :
         {+[] { FirstMenu::Show("root"); }, +[] { SecondMenu::Show("side"); }, +[] { ThirdMenu::Show("pop-up"); }}) {
        show();
        Settle();
    }
    const Ref<UIButton> corner = Part(root->GetSceneObject(), "Corner").GetComponent<UIButton>();
    corner->Style()->FireOnBackPressed = true;
    int cornerClicks = 0;
    corner->OnClick += [&cornerClicks] { ++cornerClicks; };
    // Switched off and on so that the button takes up the setting changed above.
    corner->SetActive(false);
    corner->SetActive(true);

    const auto visibilities = [&] { return std::array{root->Visibility(), side->Visibility(), popup->Visibility()}; };
    PressBackKey();
    Settle();
    EXPECT_THAT(visibilities(), ElementsAre(Shown, Shown, Hidden));
    PressBackKey();
    Settle();
    EXPECT_THAT(visibilities(), ElementsAre(Shown, Hidden, Hidden));
    EXPECT_EQ(cornerClicks, 0);

    // The root menu and its button both hear the last press: the first to listen takes it, and the other leaves it.
    PressBackKey();
    Settle();
    EXPECT_EQ(cornerClicks, 0);
    EXPECT_EQ(root->Visibility(), Hidden);
}

// A press on the background belongs to the menu that was uppermost when the finger came down.
TEST_F(MenuStackTest, APressBesideAClosingSubMenuDoesNotCloseTheMenuThatComesBackBeneathIt) {
    Add<FirstMenu>(EMenuKind::RootMenu);
    const auto list = Add<SecondMenu>(EMenuKind::SubMenu);
    const auto card = Add<ThirdMenu>(EMenuKind::SubMenu);
    for (const auto show :
         {+[] { FirstMenu::Show("root"); }, +[] { SecondMenu::Show("list"); }, +[] { ThirdMenu::Show("card"); }}) {
        show();
        Settle();
    }

    card->Close();
    // The card is still closing at this point, so the press that follows belongs to it and not to
    // the list.
    StepSeconds(0.1f);
    Press(BesideWindow);
    Settle();
    // The list is back before the finger lifts, and the lift must not be taken for a tap beside
    // it.
    EXPECT_EQ(list->Visibility(), Shown);
    Lift();
    Settle();
    EXPECT_EQ(list->Visibility(), Shown);

    // This tap begins and ends while the list is uppermost, so it does close the list.
    Tap(BesideWindow);
    Settle();
    EXPECT_EQ(list->Visibility(), Hidden);
}

TEST_F(MenuStackTest, ClosingAKindAlsoDropsItsWaitingCommandsAndAsyncPopupsQueueApart) {
    Add<FirstMenu>(EMenuKind::Popup);
    const auto toast = Add<SecondMenu>(EMenuKind::AsyncPopup);
    FirstMenu::Show("a");
    FirstMenu::Show("b");
    SecondMenu::Show("toast 1");
    SecondMenu::Show("toast 2");
    Settle();
    // The toast does not take the popup's place as the topmost menu.
    EXPECT_EQ(UIManager::TopmostMenu(), FirstMenu::Instance());

    // Closes "a" and drops the waiting "b", which is why "b" never gets into Shows. The toasts are
    // of another kind and keep their queue.
    UIManager::CloseAll(EMenuKind::Popup, false);
    Settle();
    EXPECT_EQ(toast->Visibility(), Shown);
    toast->Close();
    Settle();
    EXPECT_THAT(Shows, ElementsAre("a", "toast 1", "toast 2"));
}

TEST_F(MenuStackTest, APressBesideAPopupClosesItAndReachesNothingElseWhileTheBackgroundsFollow) {
    const auto camera = Make<Camera>("Camera");
    // The camera with this tag is switched off while the blurred background stands in for the
    // scene, and on again after the popup has closed.
    camera->GetSceneObject().SetTag("MainCamera");
    const auto root = Add<PlainMenu>(EMenuKind::RootMenu);
    const auto popup = Add<FirstMenu>(EMenuKind::Popup);
    int clicks = 0;
    Part(root->GetSceneObject(), "Corner").GetComponent<UIButton>()->OnClick += [&] { ++clicks; };
    PlainMenu::Show();
    FirstMenu::Show("pop-up");
    Settle();

    const auto shade = UIPopupDarkenedBackground::Instance;
    EXPECT_EQ(Part(popup->GetSceneObject(), "Heading").GetComponent<TextLabel>()->Text(), "Lantern");
    // The root menu stands at 1010 and the popup at 1020. The blur at 1000 thus lies beneath both,
    // and the shade at 1019 between them, just under the popup.
    EXPECT_EQ(UIBlurredBackground::Instance->CanvasOrder(), 1000);
    EXPECT_EQ(shade->CanvasOrder(), 1019);
    EXPECT_GT(shade->Image->Alpha(), 0.5f);
    EXPECT_FALSE(UISubMenuDarkenedBackground::Instance->Visible());
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(StandardCanvasSettings::UiCamera()->Orthographic);

    // A tap inside the window leaves the popup open; only the one beside it closes it.
    Tap(Part(popup->GetSceneObject(), "Content"));
    EXPECT_EQ(popup->Visibility(), Shown);
    Tap(BesideWindow);
    Settle();
    EXPECT_EQ(popup->Visibility(), Hidden);
    // The corner button lies under the tapped point, so a click here would mean that the tap got
    // through the shade.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(shade->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(StandardCanvasSettings::UiCamera()->Orthographic);
}

TEST_F(MenuStackTest, TheBlurGetsByWithoutAMainCameraAndAfterItsCameraHasGone) {
    const auto popup = Add<FirstMenu>(EMenuKind::Popup);
    FirstMenu::Show("without a camera");
    Settle();
    EXPECT_TRUE(UIBlurredBackground::Instance->GetSceneObject().ActiveSelf());
    popup->Close();
    Settle();

    const auto camera = Make<Camera>("Camera");
    camera->GetSceneObject().SetTag("MainCamera");
    FirstMenu::Show("its camera goes");
    Settle();
    // The camera goes while the popup is open, so the closing finds nothing to switch on again and
    // must still clear the background away.
    DestroyImmediate(camera->GetSceneObject());
    Step();
    popup->Close();
    Settle();
    EXPECT_EQ(popup->Visibility(), Hidden);
    EXPECT_FALSE(UIBlurredBackground::Instance->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(StandardCanvasSettings::UiCamera()->Orthographic);
}

TEST_F(MenuStackTest, APressBesideATooltipClosesItAndPressesTheButtonBeneath) {
    const auto root = Add<PlainMenu>(EMenuKind::RootMenu);
    const auto tooltip = Add<FirstMenu>(EMenuKind::Tooltip, Sliding);
    const auto button = Part(root->GetSceneObject(), "Corner").GetComponent<UIButton>();
    int clicks = 0;
    button->OnClick += [&] { ++clicks; };
    PlainMenu::Show();
    Settle();

    // The tooltip is gone by the time that a slow finger lifts.
    for (const float holdSeconds : {0.0f, 1.0f}) {
        FirstMenu::Show("tip");
        Settle();
        // The tooltip starts to close as soon as the finger comes down, and the same press still
        // reaches the button. A popup, by contrast, keeps the touch from what lies beneath it.
        Press(BesideWindow);
        EXPECT_EQ(tooltip->Visibility(), Hiding);
        EXPECT_EQ(button->Style()->ButtonState(), UIButtonStyle::EState::Pressed);
        // The hiding tween takes 0.4 seconds: with no hold the finger lifts while it runs, and
        // after a second it is over. Both must count as one click, hence two in all.
        StepSeconds(holdSeconds);
        Lift();
        Settle();
        EXPECT_EQ(button->Style()->ButtonState(), UIButtonStyle::EState::Normal);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(MenuStackTest, APopupWithoutABackgroundLeavesTheTouchesAlone) {
    const auto popup = Add<FirstMenu>(EMenuKind::Popup, NoBackground);
    FirstMenu::Show("pop-up");
    Settle();
    // With no background of any sort there is nothing to catch a tap beside the window, so the
    // popup stays.
    Tap(BesideWindow);
    Settle();
    EXPECT_EQ(popup->Visibility(), Shown);
    EXPECT_FALSE(UIBlurredBackground::Instance->Visible());
}

TEST_F(MenuStackTest, AMenuWithoutTweensPlaysThoseOfItsWindowOnItsContainerEachTimeItShows) {
    const Ref<SceneObject> object = Author(R"({
        "$extends": "./Dialog.prefab",
        "PlainMenu": {"MenuKind": "Popup", "PlayDefaultSound": false, "Window": true,
                      "WindowSettings": {"WindowStyle": "Frame", "WindowContainer": "Window"}},
        "/Frame": {"WindowStyle": {"ShowTweens": ["."]}, "StateTransitionTween":
            {"Trigger": "FromCode", "Animation": "Scale", "From": true, "Scaling": 3, "Duration": 0.5}}
    })");
    const Transform& container = Part(object, "Window").GetTransform();
    // The second round shows that the tween starts afresh and does not stay at the end that it
    // reached before.
    for (int round = 0; round < 2; ++round) {
        PlainMenu::Show();
        // The tween starts at a scale of 3 and takes half a second, so two frames in the container
        // is still well above its normal size. It is authored on the frame but has to move the
        // window's container.
        Step(2);
        EXPECT_GT(container.LocalScale().x, 2.0f) << round;
        Settle();
        EXPECT_EQ(container.LocalScale(), Vector3::One);
        PlainMenu::CloseMenu();
        Settle();
    }
}

TEST_F(MenuStackTest, ASteadyFrameWithMenusOpenAllocatesNothing) {
    Add<PlainMenu>(EMenuKind::RootMenu);
    Add<FirstMenu>(EMenuKind::Popup);
    PlainMenu::Show();
    FirstMenu::Show("pop-up");
    Settle();
    // Counted after the menus have settled, so that what is allocated in opening them does not
    // enter into it.
    const auto before = AllocationCount();
    Step(5);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(MenuStackTest, AMenuWhoseShowingStepThrowsIsLoggedAndStillEndsShown) {
    const auto popup = Add<FirstMenu>(EMenuKind::Popup);
    FirstMenu::Show("throw");
    // The throw also skips the base class's part of the showing step, yet the transition has to
    // run to its end.
    Settle();
    ExpectError("Caught exception in menu(#FirstMenu#): #");
    EXPECT_EQ(popup->Visibility(), Shown);
}

TEST_F(MenuStackTest, KilledTweensStillEndTheTransitionsOnceAndLeaveNothingHalfWay) {
    const auto sub = Add<PlainMenu>(EMenuKind::SubMenu);
    const auto popup = Add<FirstMenu>(EMenuKind::Popup);
    // Three frames in, a transition is under way, and from then on it has no tween left that could
    // finish it.
    const auto killMidway = [] {
        Step(3);
        Tweens::KillAll();
    };

    PlainMenu::Show();
    killMidway();
    EXPECT_EQ(sub->Visibility(), Shown);
    EXPECT_EQ(sub->GetCanvasGroup()->Alpha(), 1.0f);

    FirstMenu::Show("pop-up");
    killMidway();
    Settle();
    // Would be 2 if both the kill and the settling after it had ended the transition.
    EXPECT_EQ(popup->TimesShown, 1);
    EXPECT_EQ(popup->WindowSettings.WindowContainer->LocalScale(), Vector3::One);

    popup->Close();
    killMidway();
    EXPECT_EQ(popup->Visibility(), Hidden);
    // The popup is hidden by now, but its shade may still be fading, so the tweens are killed once
    // more.
    killMidway();
    EXPECT_FALSE(UIPopupDarkenedBackground::Instance->GetSceneObject().ActiveSelf());
}

TEST_F(MenuStackTest, AQueuedPopupWhoseSceneIsUnloadedIsDroppedAndTheNextOneShows) {
    Add<FirstMenu>(EMenuKind::Popup);
    // Only the second popup outlives the change of level. Both requests are still waiting then, as
    // no frame passes between them and the change.
    KeepAcrossScenes(Add<SecondMenu>(EMenuKind::Popup)->GetSceneObject());
    FirstMenu::Show("gone");
    SecondMenu::Show("kept");
    ChangeLevel("Level", {"global_assets", "audio_ui", "audio_settings"});
    Settle();
    EXPECT_THAT(Shows, ElementsAre("kept"));
    EXPECT_TRUE(UIPopupDarkenedBackground::Instance->Visible());
    // Asked by type, a menu whose object has gone counts as hidden.
    EXPECT_EQ(UIManager::GetVisibility<FirstMenu>(), Hidden);
}

} // namespace
} // namespace Vantreel
