/*
 * Drives scroll views, a page scroller, a slider and an input field with a simulated finger and
 * keyboard, then compares positions, values and notes. The scroll fixture lets a frame pass after
 * building its row, so that the fitter has sized the content before a finger touches it. Its
 * callbacks append to one shared string, so a single comparison covers both which events came and
 * in what order.
 */
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PageScroller.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

using ControlsTest = UiFixture;

/// Five buttons in a row, each as wide as the view that shows them.
class ScrollViewTest : public UiFixture {
protected:
    static constexpr float PageWidth = 400;
    static constexpr Vector2 Middle{500, 300};

    ScrollViewTest() {
        // With scaled time stopped, the glides and page turns can finish only if they run on
        // unscaled time.
        Time::SetTimeScale(0);
        View = Add<ScrollView, RectMask>(Root, "center 400x200");
        const auto row = Add<HorizontalLayoutGroup, ContentSizeFitter>(View, "left 0x*");
        row->GetComponent<ContentSizeFitter>()->SetHorizontalFit(EFitMode::PreferredSize);
        View->Content = row->GetRectTransform();
        View->Vertical = false;
        for (int page = 0; page < 5; ++page) {
            Add<Button, Image>(row, "center 400x200")->OnClick += [this, page] { Note("click", page); };
        }
        Step();
    }

    void Note(const std::string& what, int page) { Notes += what + std::to_string(page) + " "; }
    float Scrolled() const { return -View->Content->AnchoredPosition().x; }

    Ref<ScrollView> View;
    std::string Notes;
};

TEST_F(ScrollViewTest, ADragScrollsWithoutClickingAndAShakyTapStillClicks) {
    TestFinger::Press(Middle);
    TestFinger::SlideTo(Middle + Vector2(-300, 40));
    // The finger moves 300 but the content 270: the first 30 pixels go into telling a drag from a
    // tap. The 40 upwards are dropped because vertical scrolling is off.
    EXPECT_NEAR(Scrolled(), 270, 0.01f);
    EXPECT_EQ(View->Content->AnchoredPosition().y, 0);
    TestFinger::Lift();
    EXPECT_EQ(Notes, "");

    Step(5);
    const float glided = Scrolled();
    EXPECT_GT(glided, 350);
    // Eight pixels are too few for a drag, so the content stays put and this is a tap. With over
    // 350 scrolled, the middle lies past 550 in the row, on button 1, which spans 400 to 800.
    TestFinger::Drag(Middle, Middle + Vector2(-8, 0));
    EXPECT_EQ(Scrolled(), glided);
    EXPECT_EQ(Notes, "click1 ");
}

TEST_F(ScrollViewTest, ContentPulledPastItsEndSpringsBackAndComesToRest) {
    Vector2 announced;
    int announcements = 0;
    View->OnValueChanged += [&](Vector2 position) {
        announced = position;
        ++announcements;
    };
    TestFinger::Drag(Middle, Middle + Vector2(300, 0));
    // The scrollable range is 2000 - 400 = 1600, so -0.03 is 48 units beyond the start. Staying
    // above -150 shows that the pull is damped.
    EXPECT_LT(announced.x, -0.03f);
    EXPECT_GT(Scrolled(), -150);

    StepSeconds(3);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
    announcements = 0;
    Step();
    EXPECT_EQ(announcements, 0);
}

TEST_F(ScrollViewTest, NormalisedPositionsSeeContentAddedInTheSameFrame) {
    Add(View->Content, "center 400x200");
    // No frame has passed since the sixth child was added, so the setter itself has to bring the
    // layout up to date: 2400 - 400 = 2000.
    View->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(Scrolled(), 5 * PageWidth);
    View->SetHorizontalNormalizedPosition(std::nanf(""));
    EXPECT_EQ(View->HorizontalNormalizedPosition(), 1);

    View->Vertical = true;
    View->Content->SetLength(1, 600);
    View->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(OnScreen(View->Content).YMax(), OnScreen(View).YMax());
}

TEST_F(ScrollViewTest, ThePageScrollerSelectsOnLettingGoAndAgainAtRest) {
    const auto pages = View->GetSceneObject().AddComponent<PageScroller>();
    // Counted from one, so 3 lands on index 2.
    pages->StartScreen = 3;
    pages->Reset(true);
    EXPECT_EQ(Scrolled(), 2 * PageWidth);
    pages->OnSwipeStarted += [&] { Note("swipe", pages->CurrentIndex()); };
    pages->OnSelected += [&](int page) { Note("select", page); };
    pages->OnUnselected += [&](int page) { Note("unselect", page); };

    // Each swipe starts where the last one ended. A drag of 100 turns the page, 40 falls back, and
    // the last page has no successor. Selection is noted on release and again at rest, unselection
    // just when the page changes.
    const std::tuple<float, const char*, float> swipes[] = {{-100, "swipe2 unselect2 select3 select3 ", 3},
                                                            {-40, "swipe3 select3 select3 ", 3},
                                                            {-300, "swipe3 unselect3 select4 select4 ", 4},
                                                            {-300, "swipe4 select4 select4 ", 4}};
    for (const auto& [distance, notes, page] : swipes) {
        TestFinger::Drag(Middle, Middle + Vector2(distance, 0));
        StepSeconds(1);
        EXPECT_EQ(std::exchange(Notes, {}), notes);
        EXPECT_NEAR(Scrolled(), page * PageWidth, 0.01f);
    }

    pages->ScrollToIndex(-3);
    StepSeconds(1);
    EXPECT_EQ(Notes, "unselect4 select0 ");
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
    const auto slider = Add<Slider, Image>(Root, "bottom-left 400x40");
    slider->FillRect = Add(slider, "stretch");
    slider->SetMaxValue(8);
    TestFinger::Tap({100, 20});
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_EQ(OnScreen(slider->FillRect), Rect(0, 0, 100, 40));

    TestFinger::Drag({100, 20}, {900, 300});
    EXPECT_EQ(slider->Value(), 8);
    slider->SetInteractable(false);
    TestFinger::Tap({100, 20});
    EXPECT_EQ(slider->Value(), 8);
}

TEST_F(ControlsTest, AnInputFieldValidatesWhatIsTypedAndEndsBeforeAPressElsewhere) {
    const auto field = Add<InputField, Image>(Root, "top 400x60");
    field->Label = Add<TextLabel>(field, "stretch");
    field->CharacterLimit = 5;
    field->Validator = [](const std::string&, int position, char16_t character) -> char16_t {
        return character == u' ' && position == 0 ? 0 : character;
    };
    const auto confirm = Add<Button, Image>(Root, "bottom");
    confirm->SetEnabled(false);
    std::string confirmed;
    field->OnEndEdit += [&](const std::string&) { confirm->SetEnabled(true); };
    confirm->OnClick += [&] { confirmed = field->Text(); };

    InputFeed::TypeText("unheard");
    TestFinger::Tap(field->GetSceneObject());
    InputFeed::TypeText(" <b>Zöe");
    Step();
    // The refused leading space does not use up the limit. The three characters of the tag, Z and
    // ö make five, so the e is lost; ö counts once despite its two bytes in UTF-8.
    EXPECT_EQ(field->Label->Text(), "<b>Zö");
    EXPECT_FALSE(field->Label->RichText());

    InputFeed::PressKey(EKey::Backspace);
    Step(2);
    // The button is off until editing ends, so its click counts only if the field gives up focus
    // before the press is handed out.
    TestFinger::Tap(confirm->GetSceneObject());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(confirmed, "<b>Z");
}

} // namespace
} // namespace Engine
