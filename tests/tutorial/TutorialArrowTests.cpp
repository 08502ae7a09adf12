/*
 * Tests two tutorial aids: pointers addressed by id through static calls, and a hint bubble opened
 * and closed through the HUD. A request to show an arrow is kept by id and may come before the
 * arrow exists, so the arrow tests vary the order of asking, creating and registering, then read
 * the object's active flag and height. The hint tests read the bubble's object, label and graphic
 * separately, because an open hint can have its text hidden. Stepping helpers move time on for
 * bounces and timers alike.
 */
#include "tutorial/TutorialArrow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "support/MenuTest.h"
#include "tutorial/GameplayHint.h"
#include "ui/hud/GamePlayHintUI.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// A sub-menu under which gameplay hints hide.
class HintHidingMenu final : public UIMenu<HintHidingMenu> {
    REFLECTED(HintHidingMenu, UIMenu<HintHidingMenu>);
};

REFLECT(HintHidingMenu, type) {}

namespace {

using enum TutorialArrowId;

class TutorialArrowTest : public MenuTest {
protected:
    /// A UI arrow that bounces 10 units up, on an object of its own below a canvas-less rectangle.
    static Ref<TutorialArrow> MakeArrow(TutorialArrowId id, std::string name = "Arrow") {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        // Stays inactive until the id and the bounce are set, so that the arrow wakes with its
        // final values. Callers rely on it being registered under `id` when this returns.
        object->SetActive(false);
        object->AddComponent<RectTransform>();
        const Ref<TutorialArrow> arrow = object->AddComponent<TutorialArrow>();
        arrow->ArrowId = id;
        arrow->BounceDistance = {0.0f, 10.0f};
        object->SetActive(true);
        return arrow;
    }

    static bool IsShown(const Ref<TutorialArrow>& arrow) { return arrow->GetSceneObject().ActiveSelf(); }
    // Needs a RectTransform on the arrow's object. The tests take 0 as the resting height, so a
    // greater value means that the bounce is under way.
    static float Height(const Ref<TutorialArrow>& arrow) {
        return arrow->GetSceneObject().GetComponent<RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(TutorialArrowTest, AnArrowAskedForBeforeItExistsAppearsMovingWhenItRegisters) {
    TutorialArrow::ShowArrow(Arrow_VisitCamp);
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_VisitCamp));
    const Ref<TutorialArrow> arrow = MakeArrow(Arrow_VisitCamp);
    EXPECT_TRUE(IsShown(arrow));
    Step(5);
    EXPECT_GT(Height(arrow), 0.0f);

    const Ref<TutorialArrow> other = MakeArrow(Arrow_SelectBox);
    EXPECT_FALSE(IsShown(other)) << "hidden unless asked for or visible by default";
}

TEST_F(TutorialArrowTest, ShowingAShownArrowOnlyChangesItsTextAndHidingStopsIt) {
    const Ref<TutorialArrow> arrow = MakeArrow(Arrow_OpenBox);
    const Ref<SceneObject> labelObject = SceneObject::Create("Label", &arrow->GetTransform());
    labelObject->AddComponent<RectTransform>();
    labelObject->AddComponent<TextLabel>();
    const Ref<LocalizeTextAssigner> label = labelObject->AddComponent<LocalizeTextAssigner>();
    arrow->HintText = {label};
    TutorialArrow::ShowArrow(Arrow_OpenBox);
    Step(5);
    // Taken in the middle of the rise. Had the second ShowArrow restarted the bounce, the height
    // one step later would be below this value.
    const float before = Height(arrow);
    const Ref<LocalizeTextAsset> text = DataAsset::Create<LocalizeTextAsset>();
    text->EN = "Open it";
    TutorialArrow::ShowArrow(Arrow_OpenBox, text);
    Step();
    EXPECT_EQ(labelObject->GetComponent<TextLabel>()->Text(), "Open it");
    EXPECT_GT(Height(arrow), before) << "the movement goes on";

    TutorialArrow::HideArrow(Arrow_OpenBox);
    EXPECT_FALSE(IsShown(arrow));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_OpenBox));
}

TEST_F(TutorialArrowTest, HidingAllSparesOneAndASecondRegistrationReplacesTheFirst) {
    const Ref<TutorialArrow> box = MakeArrow(Arrow_SelectBox);
    const Ref<TutorialArrow> camp = MakeArrow(Arrow_VisitCamp);
    TutorialArrow::ShowArrow(Arrow_SelectBox);
    TutorialArrow::ShowArrow(Arrow_VisitCamp);
    TutorialArrow::HideAll(Arrow_SelectBox);
    EXPECT_TRUE(IsShown(box));
    EXPECT_FALSE(IsShown(camp));

    // Made under another id, so that waking it leaves the first arrow's entry alone; the explicit
    // Register then takes the id over, along with its shown state.
    const Ref<TutorialArrow> replacement = MakeArrow(Arrow_Invalid, "Replacement");
    replacement->Register(Arrow_SelectBox);
    EXPECT_EQ(TutorialArrow::Registered(Arrow_SelectBox), replacement);
    EXPECT_TRUE(IsShown(replacement));
    TutorialArrow::HideArrow(Arrow_SelectBox);
    EXPECT_TRUE(IsShown(box)) << "the first is no longer reached";
    EXPECT_FALSE(IsShown(replacement));
}

TEST_F(TutorialArrowTest, IdsOutsideTheTablesAreIgnored) {
    // Count is the first value past the ids, and -1 tests the lower bound, which a signed
    // comparison with Count alone would let through.
    for (const auto id : {Count, static_cast<TutorialArrowId>(60), static_cast<TutorialArrowId>(-1)}) {
        TutorialArrow::ShowArrow(id);
        EXPECT_FALSE(TutorialArrow::IsVisible(id));
        const Ref<TutorialArrow> arrow = MakeArrow(id);
        arrow->Register(id);
        EXPECT_FALSE(TutorialArrow::Registered(id));
        TutorialArrow::HideArrow(id);
    }
}

TEST_F(TutorialArrowTest, ARestartForgetsArrowsAndWhatWasAskedFor) {
    MakeArrow(Arrow_Swipe);
    // This arrow is never created, so the restart has to drop pending requests as well as
    // registered arrows.
    TutorialArrow::ShowArrow(Arrow_Companion);
    RestartApplication();
    EXPECT_FALSE(TutorialArrow::Registered(Arrow_Swipe));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_Companion));
}

class GameplayHintTest : public MenuTest {
protected:
    static GameplayHint::Setup Hint(float timer) {
        GameplayHint::Setup setup;
        setup.HAlign = GameplayHint::HAlignment::Right;
        setup.VAlign = GameplayHint::VAlignment::Bottom;
        setup.Offset = {-20.0f, 30.0f, 5.0f};
        setup.Timer = timer;
        setup.TextLocalized = DataAsset::Create<LocalizeTextAsset>();
        setup.TextLocalized->EN = "Swipe to strike";
        return setup;
    }

    // Follows both pointers unchecked, so the hint UI must already exist.
    static GameplayHint& Bubble() { return *GamePlayHintUI::Instance()->Hint; }
    static bool IsOpen() { return Bubble().GetSceneObject().ActiveSelf(); }
    static bool IsLabelShown() { return Bubble().Label->GetSceneObject().ActiveSelf(); }
    static bool IsBubbleShown() { return Bubble().GetComponent<Graphic>()->Enabled(); }
};

TEST_F(GameplayHintTest, AHintSitsAtItsCornerAndClosesAfterItsGameTime) {
    GamePlayHintUI::ShowHint(Hint(3.0f));
    ASSERT_TRUE(IsOpen());
    const Ref<RectTransform> rect = Bubble().GetSceneObject().GetComponent<RectTransform>();
    // Right gives x = 1 and Bottom gives y = 0. With anchors and pivot on the same corner, the
    // offset (-20, 30) puts the bubble 20 units left of it and 30 above; the offset's z of 5 has
    // no part in the anchored position.
    EXPECT_EQ(rect->GetPlacement().AnchorMin, Vector2(1, 0));
    EXPECT_EQ(rect->GetPlacement().AnchorMax, Vector2(1, 0));
    EXPECT_EQ(rect->GetPlacement().Pivot, Vector2(1, 0));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-20, 30));
    EXPECT_EQ(Bubble().Label->Text(), "Swipe to strike");
    StepSeconds(2.9f);
    EXPECT_TRUE(IsOpen());
    // 2.9 s is still short of the 3 s timer; 0.2 s more makes 3.1 s and passes it.
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOpen());

    GamePlayHintUI::ShowHint(Hint(0.0f));
    StepSeconds(30.0f);
    EXPECT_TRUE(IsOpen()) << "no timer: until closed";
    GamePlayHintUI::CloseHint();
    EXPECT_FALSE(IsOpen());

    GameplayHint::Setup empty = Hint(0.0f);
    empty.TextLocalized = nullptr;
    GamePlayHintUI::ShowHint(empty);
    EXPECT_FALSE(IsOpen()) << "a hint without text shows nothing";
}

TEST_F(GameplayHintTest, AMenuThatHidesHintsHidesTheTextWhileTheTimeRunsOn) {
    Author(R"({"$extends": "./Menu.prefab",
               "HintHidingMenu": {"MenuKind": "SubMenu", "HideGameHints": true, "PlayDefaultSound": false}})");
    GamePlayHintUI::ShowHint(Hint(5.0f));
    Step();
    ASSERT_TRUE(IsLabelShown());
    HintHidingMenu::Show();
    Settle();
    EXPECT_FALSE(IsLabelShown());
    EXPECT_FALSE(IsBubbleShown()) << "no empty bubble stays behind";
    EXPECT_TRUE(IsOpen());
    HintHidingMenu::CloseMenu();
    Settle();
    EXPECT_TRUE(IsLabelShown());
    EXPECT_TRUE(IsBubbleShown());
    // 3.5 s alone is less than the 5 s timer, so the hint closes here only if the time spent in
    // the earlier Step and Settle calls, with the menu up, has counted too.
    StepSeconds(3.5f);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Vantreel
