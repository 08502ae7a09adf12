/*
 * Exercises the two simpler relatives of the 3D carousel: a ring of flat portraits and a slot that
 * loads models straight into the scene. The ring tests select an item, turn or drag, and compare
 * the item names held by the portraits with the positions to which these have moved. The slot test
 * waits for each asynchronous load to end and compares the load arguments before and after asking
 * again.
 */
#include "ui/loadout/GameItems2DCarouselView.h"

#include "engine/ui/Image.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/MenuTest.h"
#include "ui/loadout/CarouselItemLoader.h"
#include "ui/loadout/GameItemPortraitElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"

namespace Vantreel {
namespace {

using Items = std::vector<Ref<BaseGameItemConfig>>;

/// A ring of five portraits, and a plain slot that loads models into the scene.
class CarouselFamilyTest : public MenuTest {
protected:
    // The portraits stand 150 apart around zero, at -300, -150, 0, 150 and 300, with the third as
    // the central one. The position checks in the tests rest on these numbers.
    CarouselFamilyTest() {
        std::string json = R"({"RectTransform": "stretch", "Canvas": {},
            "GameItems2DCarouselView": {"PlayerPictures": ["P0", "P1", "P2", "P3", "P4"], "_CentralLoaderIndex": 2},
            "GameItems3DCarouselView": {}, "/Plain": {"CarouselItemLoader": {}})";
        for (int portrait = 0; portrait < 5; ++portrait) {
            json +=
                ", \"/P" + std::to_string(portrait) + "\": {\"RectTransform\": \"center 100x100 at " +
                std::to_string((portrait - 2) * 150) +
                ",0\", \"Image\": {}, \"CanvasGroup\": {}, \"GameItemPortraitElement\": {\"PortrateImage\": \".\"}}";
        }
        _Root = Author(json + "}");
        View = _Root->GetComponent<GameItems2DCarouselView>();
    }

    // Expects the name to be in the sample library; an unknown one makes at(0) throw.
    static Ref<BaseGameItemConfig> Item(std::string_view name) {
        return GameItemsLibrary::FindAll([&](const BaseGameItemConfig& config) { return config.Name() == name; }).at(0);
    }

    GameItemPortraitElement& Portrait(int index) const {
        return *View->PlayerPictures.at(static_cast<std::size_t>(index));
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Ref<GameItemPortraitElement>& portrait : View->PlayerPictures) {
            names.push_back(portrait->_CurrUsedConfig ? portrait->_CurrUsedConfig->Name() : "-");
        }
        return names;
    }

    Ref<SceneObject> _Root;
    Ref<GameItems2DCarouselView> View;
};

TEST_F(CarouselFamilyTest, PortraitsFillAllFivePlacesAndTurnTogether) {
    // Six items for five places, so one is always left out. With item 0 in the centre, the
    // portraits from left to right hold items 2, 1, 0, 5 and 4: the index falls by one per place
    // and wraps below zero.
    auto items = MakeShared<Items>(
        Items{Item("Shotgun"), Item("Firebomb"), Item("Healthpack"), Item("Tarvo"), Item("Coins"), Item("Gems")});
    View->Show(items, items->at(0), nullptr);
    EXPECT_EQ(Portrait(0).GetTransform().LocalPosition().x, -300) << "showing moves nothing";
    EXPECT_THAT(Shown(), testing::ElementsAre("Healthpack", "Firebomb", "Shotgun", "Gems", "Coins"));
    EXPECT_EQ(Portrait(2).PortrateImage->GetSprite(), Item("Shotgun")->GetIconOrDefault("_Large"));

    View->ShowPrev();
    EXPECT_EQ(View->CurrSelectedItem, items->at(1));
    EXPECT_THAT(Shown(), testing::ElementsAre("Healthpack", "Firebomb", "Shotgun", "Gems", "Coins"))
        << "the portrait that wraps round is moving and keeps its picture";
    // Positions are read only after the turn has had time to finish. The second portrait has then
    // gone from -150 to the centre, and the last one has jumped from 300 to -300.
    StepSeconds(0.5f);
    EXPECT_EQ(Portrait(1).GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(Portrait(4).GetTransform().LocalPosition().x, -300) << "wrapped to the far side";

    View->StartDragMoving();
    // One place corresponds to 768000 / 1280 = 600 units of drag, so this is -300, half a place
    // towards the left. The central portrait must therefore lie strictly between 0 and -150.
    View->ProcessDragMoving({-0.5f * 768000.0f / 1280.0f, 0, 0});
    EXPECT_LT(Portrait(1).GetTransform().LocalPosition().x, 0);
    EXPECT_GT(Portrait(1).GetTransform().LocalPosition().x, -150);
    EXPECT_TRUE(View->EndDragMoving({-0.5f * 768000.0f / 1280.0f, 0, 0}));
    EXPECT_EQ(View->CurrSelectedItem, items->at(0));
}

TEST_F(CarouselFamilyTest, ADragBeforeItsStartAndATurnWithoutItemsDoNothing) {
    View->ProcessDragMoving({100, 0, 0});
    EXPECT_FALSE(View->EndDragMoving({100, 0, 0}));
    View->ShowPrev();
    View->ShowNext();
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "-", "-", "-", "-"));
}

TEST_F(CarouselFamilyTest, APlainSlotLoadsItsItemIntoTheSceneAndReloadsItWhenAskedAgain) {
    const Ref<CarouselItemLoader> slot = Part(_Root, "Plain").GetComponent<CarouselItemLoader>();
    slot->Init(_Root->GetComponent<GameItems3DCarouselView>(), nullptr);
    slot->Load(Item("Firebomb"), nullptr);
    // Both conditions are needed, because a job that is done says nothing about whether the slot
    // holds any load arguments.
    ASSERT_TRUE(StepUntil([&] { return slot->IsAsyncJobDone && slot->CurrLoadingArgs; }));
    const auto first = slot->CurrLoadingArgs;
    ASSERT_TRUE(first->Internal.Obj);
    EXPECT_EQ(first->Internal.Obj->GetTransform().Parent(), &slot->GetTransform());
    EXPECT_FALSE(slot->_CurrentModelRnds.empty());

    slot->Load(Item("Firebomb"), nullptr);
    // Waiting for arguments other than the first ones keeps this from ending on the state that the
    // first load left behind.
    ASSERT_TRUE(StepUntil([&] { return slot->IsAsyncJobDone && slot->CurrLoadingArgs != first; }));
    Step();
    EXPECT_FALSE(first->Internal.Obj) << "an item never counts as loaded, so it loads again";
    slot->Destroy();
    EXPECT_FALSE(slot->CurrLoadingArgs);
}

} // namespace
} // namespace Vantreel
