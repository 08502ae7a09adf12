/*
 * Puts single boxes into a list of slots and checks the state, remaining time, price and text each
 * slot shows. The fixture builds the list on a canvas, and its helpers make a box, show it as the
 * only model and return the slot element. A box with an opening time counts down against the
 * server's time, one without is locked, and a model without a box gives an empty slot.
 */
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/BoxItem.h"
#include "network/session/Session.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/BoxListElement.h"
#include "ui/shop/store/SpendableCostListElement.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using Slot = BoxListElement::EBoxState;

class BoxSlotTest : public ItemsTest {
protected:
    // The list is put together by hand here: it needs its element prefab and content parent before
    // the preview is created.
    BoxSlotTest() {
        LoadSharedMenus();
        Give("Gems", 500);
        const Ref<Canvas> hud = Make<Canvas>("Hud");
        Slots = Make<UIList>("Slots", &hud->GetTransform());
        Slots->ElementPrefab =
            ContentManager::Load<SceneObject>("Assets/GUI/Shop/BoxSlot.prefab")->GetComponent<BoxListElement>();
        Slots->ContentParent = hud->GetComponent<RectTransform>();
        Slots->CreatePreview();
    }

    // Despite its name, BoxOpenedTime holds the moment at which the opening ends: server time plus
    // the time left. Without a value it is left unset, and the slot reads the box as locked.
    Shared<BoxItem> Box(std::optional<TimeSpan> openingLeft) const {
        const auto box = MakeShared<BoxItem>();
        box->SetConfig(AnyConfigOf("SilverBox").Cast<BoxItemConfig>());
        box->SetItemId(GameItemIdentifier("box-1"));
        if (openingLeft) {
            box->BoxOpenedTime = Session::ServerTime() + *openingLeft;
        }
        return box;
    }

    // The frame after Show lets the slot update before its texts are read. A null box is allowed
    // and gives the empty slot.
    Ref<BoxListElement> Show(Shared<BoxItem> box) {
        Slots->Show(std::vector<BoxListModel>{{.Box = std::move(box), .Interactable = true}});
        Step();
        return Slots->Elements().front().Cast<BoxListElement>();
    }

    static std::string Time(const BoxListElement& slot) { return Find(slot, "Time").GetComponent<TextLabel>()->Text(); }

    Ref<UIList> Slots;
};

TEST_F(BoxSlotTest, AnOpeningBoxCountsDownOncePerSecondWithThePriceOfTheMinutesLeft) {
    // The extra half second keeps the frame that Show runs from tipping the text over. Fractions
    // are dropped: 90.5 seconds reads 1m 30s, about 90.1 still does, and about 89.9 reads 1m 29s.
    const Ref<BoxListElement> slot = Show(Box(TimeSpan::FromSeconds(90.5)));
    EXPECT_EQ(slot->ShownState(), Slot::Unlocking);
    EXPECT_EQ(Time(*slot), "1m 30s");
    const std::vector<Ref<SpendableCostListElement>> prices =
        Find(*slot, "Price").GetComponentsInChildren<SpendableCostListElement>();
    EXPECT_EQ(prices.size(), 1U);
    StepSeconds(0.4f);
    EXPECT_EQ(Time(*slot), "1m 30s");
    StepSeconds(0.2f);
    EXPECT_EQ(Time(*slot), "1m 29s");

    // When the server's time has passed the end of the opening, the slot is ready to open and asks the server for its
    // view once; this fixture has no server, so the asking shows as the missing connection.
    Clock::Advance(TimeSpan::FromSeconds(90));
    Step(2);
    EXPECT_EQ(slot->ShownState(), Slot::Open);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("IPlayerConnection")));
    // The errors were taken above, so a slot that asked again on each frame would show up here.
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(BoxSlotTest, ALockedBoxShowsItsWholeTimeAndAModelWithoutBoxAnEmptySlot) {
    const Ref<BoxListElement> slot = Show(Box(std::nullopt));
    EXPECT_EQ(slot->ShownState(), Slot::Locked);
    EXPECT_EQ(Time(*slot), "3h") << "the silver box's opening time";
    EXPECT_EQ(slot->BoxConfigId(), IdOf("SilverBox"));

    // The list reuses its element for the new model, so the same slot reference can be checked
    // again; it must have dropped the old box's id along with its state.
    Slots->Show(std::vector<BoxListModel>{{}});
    Step();
    EXPECT_EQ(slot->ShownState(), Slot::Empty);
    EXPECT_FALSE(slot->BoxConfigId().IsValid());
}

// The HUD's row gives each of its four slots a square of 150 units.
TEST_F(BoxSlotTest, TheEmptySlotsTextKeepsClearOfTheSlotsEdgesInEveryLanguage) {
    const Ref<BoxListElement> slot = Show(nullptr);
    ASSERT_EQ(slot->ShownState(), Slot::Empty);
    slot->GetComponent<RectTransform>()->SetSize({150, 150});
    const Ref<TextLabel> label = Find(*slot, "Empty").GetComponent<TextLabel>();
    for (const LanguageCode language : {LanguageCode::DE, LanguageCode::EN}) {
        LocalizeTextHelper::OverrrideLanguageCode(language);
        // The bounds have to belong to the text of the language just set, so the label is rebuilt
        // before it is measured.
        label->RebuildNow();
        const Rect inside = slot->GetComponent<RectTransform>()->GetRect();
        const Rect text = label->TextBounds();
        // Applies to the left and right only: in a slot 150 units wide the text may take up at
        // most 134. Above and below, it just has to stay inside.
        const float clearance = 8;
        EXPECT_GE(text.XMin(), inside.XMin() + clearance) << label->Text();
        EXPECT_LE(text.XMax(), inside.XMax() - clearance) << label->Text();
        EXPECT_GE(text.YMin(), inside.YMin()) << label->Text();
        EXPECT_LE(text.YMax(), inside.YMax()) << label->Text();
    }
}

} // namespace
} // namespace Vantreel
