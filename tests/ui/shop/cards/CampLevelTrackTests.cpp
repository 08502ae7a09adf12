/*
 * Checks the three elements of the camp level track, each built alone from its prefab: the notch,
 * the level button and the content entry. Place puts an element under a bare canvas, the test
 * hands it a model through SetModelFromList, and the labels, sizes and icons are read back. The
 * same element gets several models in a row, so leftovers from an earlier model would show up.
 * Where a tween is expected, a value is read before and after a time step, because one reading
 * cannot tell a jump from a tween.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/cards/CampLevelElement.h"
#include "ui/shop/cards/CampLevelNotchElement.h"

namespace Vantreel {
namespace {

using namespace MenuParts;

class CampLevelTrackTest : public ItemsTest {
protected:
    CampLevelTrackTest() { Hud = Make<Canvas>("Hud"); }

    // Makes the prefab a child of the canvas, switches it on and lets one step pass before handing
    // out its component, so a test sees an element that is already active in the scene.
    template <class Element>
    Ref<Element> Place(std::string_view prefab) {
        const Ref<SceneObject> made = Instantiate(ContentManager::Load<SceneObject>(prefab), &Hud->GetTransform());
        made->SetActive(true);
        Step();
        return made->GetComponent<Element>();
    }

    static std::string TextOf(const Component& root, std::string_view path) {
        return Find(root, path).GetComponent<TextLabel>()->Text();
    }

    Ref<Canvas> Hud;
};

TEST_F(CampLevelTrackTest, ANotchShowsTheLevelsNeedsLimitAndRewardInTheLookOfItsKind) {
    const auto notch = Place<CampLevelNotchElement>("Assets/GUI/Shop/CampLevel/CampLevelNotch.prefab");
    struct Case {
        const char* Reward;
        int Amount;
        const char* Shown;
        CampLevelNotchElement::EIconState Look;
    };
    // The two coin cases share a look although their amounts differ, so the look follows the kind
    // of reward. An amount of 1 is written as X1, a larger one as a grouped number.
    for (const Case& test : {Case{"SilverBox", 1, "X1", CampLevelNotchElement::EIconState::GachaBox},
                             Case{"Coins", 1, "X1", CampLevelNotchElement::EIconState::NonBoxItem},
                             Case{"Coins", 2500, "2,500", CampLevelNotchElement::EIconState::NonBoxItem}}) {
        notch->SetModelFromList(CampLevelNotchElement::Model(120, AnyConfigOf(test.Reward), test.Amount, 30, true, 8));
        EXPECT_EQ(TextOf(*notch, "Amount"), test.Shown) << test.Reward << " " << test.Amount;
        EXPECT_EQ(notch->ShownState(), test.Look);
    }
    EXPECT_EQ(TextOf(*notch, "Survivors"), "30");
    EXPECT_EQ(TextOf(*notch, "Limit"), "8");
    // The mark on the bar stays clear of the numbers around it.
    const Rect mark = RectUtility::ScreenRect(*Find(*notch, "Mark").GetComponent<RectTransform>());
    // The drawn text is measured, not the label's rectangle, which can be larger than the glyphs
    // in it.
    for (const char* const number : {"Amount", "Limit", "Survivors"}) {
        EXPECT_FALSE(mark.Overlaps(DrawnText(Find(*notch, number)))) << number;
    }
    EXPECT_TRUE(notch->CollectedIcon->ActiveSelf());
    EXPECT_FLOAT_EQ(notch->LayoutElement->PreferredWidth(), 120);
    notch->SetCollectedState(false);
    EXPECT_FALSE(notch->CollectedIcon->ActiveSelf());

    // The same notch goes from a width of 120 to 0 and from collected to not collected, so both
    // have to be reset by the new model.
    notch->SetModelFromList(CampLevelNotchElement::Model(0, AnyConfigOf("Coins"), 5, 40, false, 9));
    EXPECT_FLOAT_EQ(notch->LayoutElement->MinWidth(), 0);
    EXPECT_FLOAT_EQ(notch->LayoutElement->PreferredWidth(), 0) << "a notch of no space collapses";
    EXPECT_FALSE(notch->CollectedIcon->ActiveSelf());
}

TEST_F(CampLevelTrackTest, ALevelButtonGrowsWhenSelectedTweeningOnlyWhenSelectable) {
    using State = CampLevelElement::ProgressState;
    const auto level = Place<CampLevelElement>("Assets/GUI/Shop/CampLevel/CampLevelButton.prefab");
    Transform& transform = level->GetTransform();

    // The last two values are selected and selectable. Selected gives a target scale of 1.5, and
    // not selectable makes it apply at once, which is why no step comes before the check.
    level->SetModelFromList(CampLevelElement::Model(3, State::Upcoming, true, false));
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f) << "a level that cannot be selected jumps to its size";
    EXPECT_EQ(level->ShownState(), State::Upcoming);
    EXPECT_FALSE(level->Buttons[1]->Interactable());

    level->SetModelFromList(CampLevelElement::Model(4, State::Progressed, false, true));
    // The target is now 1.0, but no time has passed, so the old 1.5 still stands. Half a second
    // later the tween has arrived.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f) << "a selectable level tweens";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    EXPECT_TRUE(level->Buttons[0]->Interactable());
    EXPECT_EQ(level->ShownState(), State::Progressed);

    // 1.005 is 0.005 away from the target of 1.0. Without the tolerance this model, which is not
    // selectable, would jump to exactly 1.0.
    transform.SetLocalScale(Vector3(1.005f, 1.005f, 1.005f));
    level->SetModelFromList(CampLevelElement::Model(4, State::Progressed, false, false));
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.005f) << "a scale within 0.01 of the target is left alone";
}

TEST_F(CampLevelTrackTest, AContentEntryFadesInOverHalfASecond) {
    const auto entry = Place<CampLevelContentElement>("Assets/GUI/Shop/CampLevel/CampLevelContent.prefab");
    entry->SetModelFromList(CampLevelContentElement::Model("More traps", "Eight traps fit the camp", nullptr));
    EXPECT_EQ(TextOf(*entry, "Title"), "More traps");
    EXPECT_EQ(TextOf(*entry, "Desc"), "Eight traps fit the camp");
    EXPECT_FLOAT_EQ(entry->CanvasGr->Alpha(), 0.0f);
    StepSeconds(0.25f);
    // Half of the fade gives about 0.5. The margin allows for time advancing in whole frames.
    EXPECT_NEAR(entry->CanvasGr->Alpha(), 0.5f, 0.1f);
    // This brings the total to 0.75 seconds, past the end of the fade, where the alpha has to stay
    // at 1.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(entry->CanvasGr->Alpha(), 1.0f);
}

} // namespace
} // namespace Vantreel
