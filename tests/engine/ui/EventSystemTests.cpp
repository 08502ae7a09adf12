/*
 * Checks which object a touch reaches, which pointer events follow and how handlers wired by name
 * are called. Most tests build a small tree, tap or slide a simulated finger and compare a string
 * that the callbacks have written, so order matters as much as content. Taking a diary's entries
 * also empties it, which lets each comparison start afresh. Ray casts are queried directly where
 * just hit or miss is of interest.
 */
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/TestContent.h"

namespace Engine {
namespace {

using EventSystemTest = UiFixture;

/// Writes down the pointer events and the wired calls that reach it.
class EventDiary final : public Component,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
    REFLECTED(EventDiary, Component);

public:
    std::string Take() { return std::exchange(_Entries, {}); }

    void OnPointerEnter(PointerEventData&) override { _Entries += "enter "; }
    void OnPointerExit(PointerEventData&) override { _Entries += "exit "; }
    void OnPointerDown(PointerEventData&) override { _Entries += "down "; }
    void OnPointerUp(PointerEventData&) override { _Entries += "up "; }
    void OnPointerClick(PointerEventData&) override { _Entries += "click "; }

private:
    void OnTab(int index) { _Entries += "tab" + std::to_string(index) + " "; }
    void OnSwitched(bool isOn) { _Entries += isOn ? "on " : "off "; }

    std::string _Entries;
};

// Bindings find these methods by name, so a method left out here could not be wired, neither from
// code nor from a prefab.
REFLECT(EventDiary, type) {
    type.HANDLER(OnTab).HANDLER(OnSwitched);
}

TEST_F(EventSystemTest, ATapClicksTheTopmostButtonOfANestedLayout) {
    UseCameraAndScaler();
    std::string clicks;
    const auto addButton = [&](const auto& parent, std::string_view rect, char name) {
        const auto button = Add<Button, Image>(parent, rect);
        button->OnClick += [&clicks, name] { clicks += name; };
        return button;
    };
    const auto column = Add<VerticalLayoutGroup>(addButton(Root, "stretch", 'z'), "top-left 600x600");
    // An empty 100-unit child that pushes the row down: at two units to a pixel the row then
    // covers y 500 to 550, and the taps at 525 meet its middle.
    Add(column);
    const auto row = Add<HorizontalLayoutGroup>(column, "center 600x100");
    addButton(row, "center 200x100", 'a');
    const auto second = addButton(row, "center 200x100", 'b');
    Add<Image>(second, "left 50x*");
    const auto badge = addButton(second, "right 50x*", 'c');
    Step();

    // In pixels, a spans 0 to 100 and b 100 to 200. At 110 the finger meets the plain image on b,
    // which has no click handler, so the click rises to b. The badge c covers 175 to 200, and 250
    // lies beyond both buttons, on the z behind the column.
    for (const float x : {50.0f, 110.0f, 150.0f, 190.0f, 250.0f}) {
        TestFinger::Tap({x, 525});
    }
    EXPECT_EQ(std::exchange(clicks, {}), "abbcz");

    const auto popup = AddCanvas();
    popup->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    popup->SetWorldCamera(Root->WorldCamera());
    addButton(popup, "stretch", 'p');
    for (const int order : {1, -1}) {
        popup->SetSortingOrder(order);
        TestFinger::Tap(badge->GetSceneObject());
    }
    // The order is still -1 here, so this click shows that the sorting layer outranks the order
    // within a layer.
    popup->SetSortingLayerName("HUD");
    TestFinger::Tap(badge->GetSceneObject());
    EXPECT_EQ(clicks, "pcp");
}

TEST_F(EventSystemTest, AFingerCausesItsEventsInOrder) {
    const auto diary = Add<EventDiary>(Root);
    Add<Graphic>(diary, "stretch");
    const Vector2 inside(500, 300);
    const Vector2 outside(700, 300);

    TestFinger::Press(inside);
    TestFinger::SlideTo(outside);
    TestFinger::SlideTo(inside);
    TestFinger::Lift();
    // Coming back before letting go still makes a click. The closing exit is there because a
    // lifted finger no longer hovers.
    EXPECT_EQ(diary->Take(), "enter down exit enter up click exit ");

    TestFinger::Drag(inside, outside);
    // The up goes to the object that was pressed, even with the finger elsewhere, but without a
    // click.
    EXPECT_EQ(diary->Take(), "enter down exit up ");
    TestFinger::Drag(outside, inside);
    // A press that began elsewhere brings hovering alone, neither down nor up.
    EXPECT_EQ(diary->Take(), "enter exit ");

    TestFinger::Press(inside);
    InputFeed::TouchCancel();
    Step();
    EXPECT_EQ(diary->Take(), "enter down exit up ");

    // Nothing is compared after this: the point is that lifting the finger copes with a pressed
    // object that is gone.
    TestFinger::Press(inside);
    Destroy(diary->GetSceneObject());
    Step();
    TestFinger::Lift();
}

TEST_F(EventSystemTest, RayCastsPassWhatIsMaskedSwitchedOffOrScaledAway) {
    const auto group = Add<CanvasGroup, RectMask>(Root, "center 400x400");
    const auto image = Add<Image>(group, "center 800x100");
    const auto isHit = [](Vector2 point) {
        std::vector<UIRaycastHit> hits;
        EventSystem::Current()->RaycastAll(point, hits);
        return !hits.empty();
    };
    // Transparency does not stop a hit. The image spans x 100 to 900, but the mask ends at 700,
    // which separates the two points.
    group->SetAlpha(0);
    EXPECT_TRUE(isHit({690, 300}));
    EXPECT_FALSE(isHit({710, 300}));

    // Turned by 45 degrees, the bar runs along the rising diagonal: (100, 100) from the centre
    // lies on it, while (100, -100) is about 141 away from its axis, far more than its half height
    // of 50.
    image->GetTransform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(isHit({600, 400}));
    EXPECT_FALSE(isHit({600, 200}));

    const Vector2 center(500, 300);
    // A mirrored image still faces the viewer and is hit, unlike the half turn about y below,
    // which shows its back.
    image->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(isHit(center));
    const std::function<void(bool)> switches[] = {
        [&](bool on) { group->SetBlocksRaycasts(on); }, [&](bool on) { image->RaycastTarget = on; },
        [&](bool on) { image->GetTransform().SetLocalScale(on ? Vector3::One : Vector3::Zero); },
        [&](bool on) { image->GetTransform().SetLocalEulerAngles({0, on ? 0.0f : 180.0f, 0}); },
        [&](bool on) { Root->GetComponent<GraphicRaycaster>()->SetEnabled(on); }};
    // Each switch is turned on again before the next, so a miss can be blamed on that one alone.
    for (const auto& flip : switches) {
        flip(false);
        EXPECT_FALSE(isHit(center));
        flip(true);
        EXPECT_TRUE(isHit(center));
    }
}

TEST_F(EventSystemTest, ALockedGroupReachesButtonsThatWereHiddenAtTheTime) {
    const auto group = Add<CanvasGroup>(Root);
    const auto button = Add<Button, Image>(group);
    int clicks = 0;
    button->OnClick += [&] { ++clicks; };
    Step();
    button->GetSceneObject().SetActive(false);
    group->SetInteractable(false);
    StepSeconds(0.2f);
    // The button was inactive when its group was locked, yet it must already wear the disabled
    // colour, with no fade left to run once it is shown.
    EXPECT_EQ(button->GetComponent<Image>()->Tint(), button->Colors.DisabledColor);

    button->GetSceneObject().SetActive(true);
    TestFinger::Tap(button->GetSceneObject());
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    TestFinger::Tap(button->GetSceneObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WiredHandlersFollowACopyAndListenersDoNot) {
    const auto original = Add<EventDiary>(Root);
    const auto toggle = Add<Toggle>(original);
    // The first binding names no target and reaches the diary on the parent. The second has a
    // fixed target and argument, so it logs tab3 whatever the toggle's value.
    toggle->OnValueChanged.Bindings = {{.Method = "OnSwitched"}, {original, "OnTab", "3"}};
    toggle->OnValueChanged += [](bool) { ADD_FAILURE(); };

    const auto copy = Instantiate(original, Root->GetTransform());
    copy->GetComponentInChildren<Toggle>()->SetIsOn(true);
    // The copy's bindings call the copy, although one of them named the original. The failing
    // listener stays silent, so it was not copied.
    EXPECT_EQ(copy->Take(), "on tab3 ");
    EXPECT_EQ(original->Take(), "");

    // Without this the listener would fail the test on the next switch. Bindings survive the
    // removal, and the misspelt one is reported without holding up the one after it.
    toggle->OnValueChanged.RemoveAllListeners();
    toggle->OnValueChanged.Bindings[0].Method = "OnSwatched";
    toggle->SetIsOn(true);
    ExpectError("OnSwatched, which nothing handles");
    EXPECT_EQ(original->Take(), "tab3 ");
}

TEST_F(EventSystemTest, AMenuWrittenAsContentLaysItselfOutAndCallsItsHandlers) {
    const TestContent content({{"Assets/Menu.prefab", R"json({
        "RectTransform": "bottom *x200 margin 100,0",
        "HorizontalLayoutGroup": {"Padding": [20, 10], "Spacing": 5, "ChildAlignment": "Top"},
        "EventDiary": {},
        "/First": {"Image": {}, "Button": {"OnClick": "OnTab(1)"}},
        "/Second": {
            "RectTransform": "center 295x60",
            "Button": {"OnClick": ["OnTab(2)", {"Target": "~/", "Method": "OnSwitched", "Argument": "true"}]},
            "/Title": {"RectTransform": "stretch margin 10", "TextLabel": "Play"}
        }
    })json"}});
    const auto diary = Instantiate(content.Load<EventDiary>("Assets/Menu.prefab"), Root->GetTransform());
    const auto title = diary->GetComponentInChildren<TextLabel>();
    Step();
    EXPECT_EQ(title->Text(), "Play");
    // The menu spans x 100 to 900. Its children take 100 + 5 + 295 = 400, centred from 300 to 700,
    // so the second starts at 405. Its top is at 200 - 10 = 190 and its bottom at 130; the margin
    // of 10 then gives the title's rectangle.
    EXPECT_EQ(OnScreen(title), Rect(415, 140, 275, 40));

    TestFinger::Tap({350, 150});
    TestFinger::Tap(title->GetSceneObject());
    // Enter and exit also reach the diary above the buttons, whereas down, up and click stop at
    // the button. Several bindings run in the order written.
    EXPECT_EQ(diary->Take(), "enter tab1 exit enter tab2 on exit ");
}

} // namespace
} // namespace Engine
