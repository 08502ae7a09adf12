/*
 * Exercises a list that shows one element per model, the pool of clones behind it and the timed
 * reveal of its elements. Models go in through Show, and a small element type stores each number
 * so that the active elements can be read back in order. The reveal tests switch transitions on
 * first, then move game time forward and check which elements are visible and whether the layout
 * group is enabled.
 */
#include "engine/ui/layout/LayoutGroup.h"
#include "support/MenuTest.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class NumberElement final : public UIListElement<int> {
    REFLECTED(NumberElement, UIListElement<int>);

public:
    int Number = 0;

private:
    void SetModel(const int& model) override { Number = model; }
};

REFLECT(NumberElement, type) {}

class UIListTest : public MenuTest {
protected:
    /// The numbers of the active elements.
    std::vector<int> Visible() const {
        std::vector<int> numbers;
        for (const Ref<NumberElement>& element : List->GetComponentsInChildren<NumberElement>()) {
            numbers.push_back(element->Number);
        }
        return numbers;
    }

    bool LaysOut() const { return List->GetComponent<LayoutGroup>()->Enabled(); }
    Vector2 PlaceOf(int index) const { return List->Elements()[index]->GetRectTransform().AnchoredPosition(); }

    // The template is inactive and sits beside the list, so it is not among the list's children
    // that the tests count. With these delays the elements are due at 0.5, 0.7 and 0.9 seconds.
    Ref<SceneObject> Menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/Entry": {"$extends": "./Card.prefab", "active": false, "NumberElement": {}},
        "/List": {"$extends": "./Row.prefab",
                  "UIList": {"ElementPrefab": "../Entry", "FirstElementDelay": 0.5, "ElementEnableDelay": 0.2}}
    })");
    Ref<UIList> List = Menu->GetComponentInChildren<UIList>();
    std::vector<int> Three = {1, 2, 3};
};

TEST_F(UIListTest, ElementsAreReusedAndAWrongModelTypeChangesNothing) {
    List->Show(std::views::iota(0, 10));
    List->Show(std::views::iota(1, 5));
    // The vector is empty, so the refusal rests on the model type and not on a failed element.
    EXPECT_THAT([&] { List->Show(std::vector<float>()); },
                ThrowsMessage<ArgumentError>(HasSubstr("Models of type float not supported by NumberElement.")));
    // Too many models are refused before anything shown changes: the four numbers from the earlier
    // call are still there.
    EXPECT_THROW(List->Show(std::views::iota(0, 513)), OutOfRangeError);
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 4));

    // Ten, four, then ten models again make ten clones in all.
    List->Show(std::views::iota(0, 10));
    EXPECT_EQ(List->GetTransform().ChildCount(), 10);
    // An optional without a value counts as an empty list and hides every element.
    List->Show(std::optional<std::vector<int>>());
    EXPECT_THAT(Visible(), ElementsAre());
}

TEST_F(UIListTest, ThePoolKeepsItsCountWithinItsCapacity) {
    List->Show(std::views::iota(0, 5));
    List->SetCount(3);
    UIListElementPool<UIListElementBase>& pool = *List->GetChildren();
    // The index is checked against the count of 3, not against the five clones made earlier.
    EXPECT_THROW(pool[3], OutOfRangeError);
    // The capacity may not drop below the count, so 2 is refused while 3 elements are in use, and
    // 3 is accepted.
    EXPECT_THROW(pool.SetCapacity(2), OutOfRangeError);
    pool.SetCapacity(3);
    // Destroying an element behind the pool's back leaves its entry until the pool is told to drop
    // it. Five clones cut to a capacity of 3, less this one, leave 2 children.
    DestroyImmediate(pool[0]->GetSceneObject());
    pool.RemoveDestroyedElements();
    Step();
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(List->GetTransform().ChildCount(), 2);

    // A negative count is treated as zero.
    pool.ShowCount(-1);
    EXPECT_EQ(pool.Count(), 0);
    // Without a template there is nothing to clone, so the count stays at zero instead of the call
    // failing.
    UIListElementPool<Transform> withoutTemplate(nullptr, List->GetTransform());
    withoutTemplate.ShowCount(4);
    EXPECT_EQ(withoutTemplate.Count(), 0);
}

TEST_F(UIListTest, ARevealShowsOneElementAfterAnotherInGameTimeWithTheLayoutFrozen) {
    List->SetTransitionEnabled(true);
    List->Show(Three);
    // A second reveal replaces the first.
    List->Show(Three);
    // With game time stopped, no amount of settling brings out an element.
    Time::SetTimeScale(0);
    Settle();
    EXPECT_THAT(Visible(), ElementsAre());

    Time::SetTimeScale(1);
    // 0.6 seconds lies between the first element's 0.5 and the second's 0.7.
    StepSeconds(0.6f);
    EXPECT_THAT(Visible(), ElementsAre(1));
    EXPECT_TRUE(List->HasActiveTransition());
    EXPECT_FALSE(LaysOut());
    // Taken while the layout is off and compared after it is back on: the first element must not
    // jump when the reveal ends.
    const Vector2 firstPlace = PlaceOf(0);

    Settle();
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(List->HasActiveTransition());
    EXPECT_TRUE(LaysOut());
    EXPECT_EQ(PlaceOf(0), firstPlace);
}

TEST_F(UIListTest, ARevealWaitsForTheListToBeEnabledAndOneThatIsCutOffRestoresTheLayout) {
    List->SetTransitionEnabled(true);
    List->SetActive(false);
    List->Show(Three);
    // This would outlast the whole reveal if its delays ran while the list is inactive. Only the
    // first element shows 0.6 seconds after activation, so the delays start there.
    Settle();
    List->SetActive(true);
    StepSeconds(0.6f);
    EXPECT_THAT(Visible(), ElementsAre(1));

    // Deactivating mid-reveal must also switch the layout group back on, or the list would stay
    // frozen.
    List->SetActive(false);
    EXPECT_FALSE(List->HasActiveTransition());
    EXPECT_TRUE(LaysOut());
}

TEST_F(UIListTest, AForcedEndShowsAllAtOnceAlsoFromThenOn) {
    List->SetTransitionEnabled(true);
    List->Show(Three);
    List->ForceEndTrasitions();
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(List->HasActiveTransition());
    EXPECT_TRUE(LaysOut());

    // Transitions were enabled above, yet these two appear without any time passing: the forced
    // end also holds for later calls.
    List->Show(std::array{7, 8});
    EXPECT_THAT(Visible(), ElementsAre(7, 8));
}

} // namespace
} // namespace Vantreel
