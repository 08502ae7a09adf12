/*
 * Tests the 3D item carousel, a ring of five slots that load models asynchronously while the ring
 * turns. Most tests show a list, turn or drag, wait in Settle until no slot is loading or locked,
 * and compare the ring with the list. A slot's current load arguments are the shared thread: their
 * object is the model on show, and a changed pointer means a new load. Other tests drive a single
 * slot, the hero's pose, the sorter and the overlay on their own.
 */
#include "ui/loadout/GameItems3DCarouselView.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/MenuTest.h"
#include "ui/loadout/CarouseItemOverlayUIElement.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/UIModelPreviewRig.h"
#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {
namespace {

using Items = std::vector<Ref<BaseGameItemConfig>>;

// The last brace closes the slot object that the fixture's constructor opens, so this text has to
// come last in a slot. The two materials look alike but are separate objects, which lets a test
// tell by identity which one is in use.
constexpr std::string_view SlotParts = R"("RawImage": {}, "CarouselItemLoaderR2T": {
    "Default": {"$type": "Material", "Shader": "Unlit/Transparent"},
    "HeroLocked": {"$type": "Material", "Shader": "Unlit/Transparent"}}})";

/// A ring of five slots, as a picker lays it out, and the sample items to turn through it.
class GameItems3DCarouselTest : public MenuTest {
protected:
    // Lays the slots out 300 apart, at -600, -300, 0, 300 and 600. The central one has full scale
    // and the others 0.8, and the two outermost are transparent, so three slots are visible at
    // rest.
    GameItems3DCarouselTest() {
        std::string json = R"({"RectTransform": "stretch", "Canvas": {},
            "GameItems3DCarouselView": {"Loaders": ["Slot0", "Slot1", "Slot2", "Slot3", "Slot4"]})";
        for (int slot = 0; slot < 5; ++slot) {
            const int place = slot - 2;
            json += ", \"/Slot" + std::to_string(slot) + "\": {\"RectTransform\": \"center 200x200 at " +
                    std::to_string(place * 300) + ",0\", \"scale\": " + (place == 0 ? "1" : "0.8") +
                    ", \"CanvasGroup\": {\"Alpha\": " + (std::abs(place) == 2 ? "0" : "1") + "}, " +
                    std::string(SlotParts);
        }
        _Root = Author(json + "}");
        View = _Root->GetComponent<GameItems3DCarouselView>();
    }

    static Ref<BaseGameItemConfig> Item(std::string_view name) {
        return GameItemsLibrary::FindAll([&](const BaseGameItemConfig& config) { return config.Name() == name; }).at(0);
    }

    // Puts an item straight into the client's profile, so the player owns it without a server
    // exchange. The level, amount and validity are set before it is added.
    static Shared<InventoryItem> Give(std::string_view name, int amount, int level = 1) {
        const Shared<InventoryItem> item = InventoryItem::Create(Item(name)->ConfigId);
        item->Level = level;
        item->SetAmount(amount);
        item->SetIsValid(true);
        PlayerProfile::Client().ClientState.LocalServer_AddItem(item);
        return item;
    }

    // A name may be repeated, and the list then holds the same config twice. Comparing a selected
    // item with an entry can't tell such duplicates apart.
    static Shared<Items> List(std::initializer_list<std::string_view> names) {
        auto items = MakeShared<Items>();
        for (const std::string_view name : names) {
            items->push_back(Item(name));
        }
        return items;
    }

    CarouselItemLoaderR2T& Slot(int index) const { return *View->Loaders.at(static_cast<std::size_t>(index)); }

    /// The item each slot shows once its loads are over, by name; "-" for an empty slot.
    std::vector<std::string> Shown() const {
        // A slot counts as empty until its model object exists, so arguments whose load is
        // unfinished or has brought nothing also give "-".
        std::vector<std::string> names;
        for (const Ref<CarouselItemLoaderR2T>& loader : View->Loaders) {
            const auto& args = loader->CurrLoadingArgs;
            names.push_back(args && args->Internal.Obj ? loader->_CurrSelectedItem->Name() : "-");
        }
        return names;
    }

    // Hides the fixture's inherited Settle with one that waits for the slots: each must have ended
    // its job and be unlocked, and two more steps follow. The assertion is fatal only to this
    // function, so a test goes on after a timeout, though it is marked as failed.
    void Settle() const {
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::all_of(View->Loaders, [](const Ref<CarouselItemLoaderR2T>& loader) {
                return loader->IsAsyncJobDone && !loader->IsLocked;
            });
        }));
        Step(2);
    }

    // Converts a drag measured in places to pixels. On a screen 1280 wide one place is 600 pixels,
    // so half a place is 300.
    static float Pixels(float places) { return places * 768000.0f / static_cast<float>(Screen::Width()); }

    Ref<SceneObject> _Root;
    Ref<GameItems3DCarouselView> View;
};

TEST_F(GameItems3DCarouselTest, ShowingLoadsTheCentreAndItsNeighboursAndTurnsBringTheNextItems) {
    const auto items = List({"Shotgun", "Firebomb", "Healthpack", "Shotgun", "Firebomb"});
    View->Show(items, items->at(1), nullptr);
    Settle();
    EXPECT_EQ(View->CurrSelectedItem, items->at(1));
    // The slots to the left hold higher indices: around item 1 stand item 2 on the left and item 0
    // on the right.
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "Healthpack", "Firebomb", "Shotgun", "-"));

    EXPECT_TRUE(View->ShowPrev());
    EXPECT_FALSE(View->ShowNext()) << "refused while the centre moves";
    Settle();
    EXPECT_EQ(View->CurrSelectedItem, items->at(2));
    EXPECT_EQ(View->CentralLoaderIndex, 1);
    // Slot 1 is now the centre with item 2, between item 3 in slot 0 and item 1 in slot 2. Slot 4
    // has wrapped to the far left and holds item 4 in advance, while slot 3 on the far right has
    // been emptied.
    EXPECT_THAT(Shown(), testing::ElementsAre("Shotgun", "Healthpack", "Firebomb", "-", "Firebomb"))
        << "the outer slot that the next turn brings in holds the item two further along";
    EXPECT_EQ(Slot(1).GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(Slot(1).GetTransform().LocalScale().x, 1);

    EXPECT_TRUE(View->ShowNext());
    Settle();
    EXPECT_EQ(View->CurrSelectedItem, items->at(1));
    // Back at item 1 the preloaded index is 1 - 2 = -1, which wraps to 4 in a list of five: the
    // second Firebomb, in slot 4 on the far right.
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "Healthpack", "Firebomb", "Shotgun", "Firebomb"))
        << "the outer slot on this side holds s-2, the other is empty";
    EXPECT_EQ(Slot(0).GetAlpha(), 0);
}

TEST_F(GameItems3DCarouselTest, ShortListsWrapOrShowNothingAndAMissingListTurnsNothing) {
    View->ShowPrev();
    EXPECT_FALSE(View->ShowPrev());
    EXPECT_FALSE(View->ShowNext());
    View->StartDragMoving();
    EXPECT_FALSE(View->ProcessDragMoving({Pixels(0.5f), 0, 0}, nullptr, nullptr, nullptr));
    EXPECT_FALSE(View->EndDragMoving({Pixels(0.5f), 0, 0}, nullptr, nullptr, nullptr)) << "a missing list";
    View->Show(MakeShared<Items>(), nullptr, nullptr);
    EXPECT_FALSE(View->ShowNext()) << "an empty list";
    StepSeconds(1);

    // Two items can't fill the centre and both neighbours with different entries, so nothing is
    // shown. The list of three below is the shortest here that loads.
    View->Show(List({"Shotgun", "Firebomb"}), nullptr, nullptr);
    Settle();
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "-", "-", "-", "-"));

    const auto three = List({"Shotgun", "Firebomb", "Healthpack"});
    const Ref<GameItems3DCarouselView> bare = Make<GameItems3DCarouselView>("NoSlots");
    bare->Show(three, three->at(1), nullptr);
    EXPECT_EQ(bare->CurrSelectedItem, three->at(1)) << "a ring without slots only keeps the selection";
    EXPECT_FALSE(bare->ShowPrev());
    bare->StartDragMoving();
    // No result is checked: a drag on a ring without slots just has to come through without a
    // crash.
    bare->ProcessDragMoving({Pixels(0.1f), 0, 0}, nullptr, nullptr, nullptr);

    View->Show(three, three->at(0), nullptr);
    Settle();
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "Firebomb", "Shotgun", "Healthpack", "-"));
    EXPECT_TRUE(View->ShowPrev());
    Settle();
    // From item 1 of three, two further along is index 3, which wraps to 0. The Shotgun therefore
    // stands in slot 2 as a neighbour and in slot 4 as the preloaded item.
    EXPECT_THAT(Shown(), testing::ElementsAre("Healthpack", "Firebomb", "Shotgun", "-", "Shotgun"))
        << "the preloaded item is the one on the other neighbour too";
}

TEST_F(GameItems3DCarouselTest, DraggingScrubsThenSnapsBackOrTurnsAndAFlickTurnsOnce) {
    const auto items = List({"Shotgun", "Firebomb", "Healthpack", "Tarvo"});
    View->Show(items, items->at(0), nullptr);
    Settle();

    View->StartDragMoving();
    // The pause makes the following movement a slow drag. Without it the same half place would
    // count as a flick, as it does further down.
    StepSeconds(0.5f);
    EXPECT_FALSE(View->ProcessDragMoving({Pixels(0.5f), 0, 0}, nullptr, nullptr, nullptr));
    EXPECT_GT(Slot(1).GetTransform().LocalPosition().x, -300) << "on its way to the centre";
    EXPECT_LT(Slot(1).GetTransform().LocalPosition().x, 0);
    // Released at a tenth of a place the ring snaps back and reports no turn; at four tenths,
    // below, it turns.
    EXPECT_FALSE(View->EndDragMoving({Pixels(0.1f), 0, 0}, nullptr, nullptr, nullptr));
    Settle();
    EXPECT_EQ(View->CurrSelectedItem, items->at(0));
    EXPECT_EQ(Slot(2).GetTransform().LocalPosition().x, 0);

    View->StartDragMoving();
    StepSeconds(0.5f);
    View->ProcessDragMoving({Pixels(-0.4f), 0, 0}, nullptr, nullptr, nullptr);
    int toNext = 0;
    EXPECT_TRUE(View->EndDragMoving({Pixels(-0.4f), 0, 0}, nullptr, [&toNext] { ++toNext; }, nullptr));
    EXPECT_EQ(toNext, 1);
    Settle();
    // A drag to the left goes to the next item, one index down, so item 0 wraps to item 3 in this
    // list of four.
    EXPECT_EQ(View->CurrSelectedItem, items->at(3));

    View->StartDragMoving();
    int flicks = 0;
    // No time has passed since the start, so half a place is fast enough for a flick. The turn
    // happens during the drag itself, and the further movement and the release must not add
    // another.
    EXPECT_TRUE(View->ProcessDragMoving({Pixels(0.5f), 0, 0}, nullptr, nullptr, [&flicks](Vector3) { ++flicks; }));
    EXPECT_FALSE(View->ProcessDragMoving({Pixels(0.8f), 0, 0}, nullptr, nullptr, nullptr));
    EXPECT_TRUE(View->EndDragMoving({Pixels(0.8f), 0, 0}, nullptr, nullptr, nullptr)) << "the flick's result";
    Settle();
    EXPECT_EQ(flicks, 1);
    EXPECT_EQ(View->CurrSelectedItem, items->at(0)) << "one turn only";
}

TEST_F(GameItems3DCarouselTest, AHeroStandsBeforeTheCameraInItsMenuVariantWithItsWeapon) {
    // The canvas gets a camera before anything is shown, because the load is expected to place the
    // model before that camera rather than render it into a texture.
    const Ref<Canvas> canvas = _Root->GetComponent<Canvas>();
    canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(SceneObject::Create("UICamera")->AddComponent<Camera>());
    const auto items = List({"Tarvo", "Tarvo", "Tarvo"});
    View->Show(items, items->at(0), nullptr);
    Settle();
    const auto& args = Slot(2).CurrLoadingArgs;
    ASSERT_TRUE(args && args->Internal.Obj);
    EXPECT_EQ(ContentManager::ToPath(args->CharacterPath), "Assets/Prefabs/Actors/Hero_Tarvo_Menu.prefab");
    EXPECT_EQ(ContentManager::ToPath(args->WeaponPath), "Assets/Art/Weapons/Shotgun_Menu.prefab");
    EXPECT_TRUE(args->NoR2T);
    EXPECT_FALSE(args->Internal.Rig->RT) << "no texture";
    ASSERT_TRUE(args->Internal.Obj->_WeaponR);
    EXPECT_EQ(args->Internal.Obj->_WeaponR->GetTransform().Parent()->GetSceneObject().Name(), "Weapon_Right");
    EXPECT_TRUE(args->GetAnimator()->CurrentState().IsName("HeroScreen_Loop"));
    EXPECT_THAT(Shown(), testing::ElementsAre("-", "Tarvo", "Tarvo", "Tarvo", "-"));

    // A copy of the pointer is kept because args is a reference to the slot's own member and would
    // follow any change, which would make the comparison below meaningless.
    const Shared<MenuCharacter::LoadArgs> shown = args;
    Slot(2).ChangeWeapon(Give("Shotgun", 1));
    EXPECT_TRUE(Slot(2).IsAsyncJobDone) << "the hero holds that weapon already";
    EXPECT_EQ(Slot(2).CurrLoadingArgs, shown);

    EXPECT_EQ(Slot(2)._R2TRawImage->GetMaterial(), Slot(2).HeroLocked) << "the player lacks the hero";
    for (const Ref<Renderer>& renderer : args->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>()) {
        EXPECT_EQ(renderer->GetMaterial()->MainColor(), Color::Black);
    }
    // At zero alpha the renderers are switched off altogether, inactive children included; a value
    // above zero switches them on again.
    Slot(2).SetAlpha(0);
    EXPECT_TRUE(
        std::ranges::none_of(args->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>(EInactive::Include),
                             [](const Ref<Renderer>& renderer) { return renderer->Enabled(); }));
    Slot(2).SetAlpha(0.5f);
    EXPECT_TRUE(args->Internal.Obj->GetTransform().GetComponentInChildren<Renderer>()->Enabled());
}

TEST_F(GameItems3DCarouselTest, FastTurnsDuringLoadsEndWithTheLastItemsAndCleaningUpLeavesNothing) {
    const auto items = List({"Shotgun", "Firebomb", "Healthpack", "Tarvo", "Firebomb", "Healthpack"});
    View->Show(items, items->at(0), nullptr);
    for (int turn = 0; turn < 4; ++turn) {
        View->StartDragMoving();
        // Two drags end within one step, so new requests reach the slots while earlier loads are
        // still running. The direction alternates, which asks the same slots for different items.
        View->EndDragMoving({Pixels(turn % 2 == 0 ? 0.5f : -0.5f), 0, 0}, nullptr, nullptr, nullptr);
        View->StartDragMoving();
        View->EndDragMoving({Pixels(0.5f), 0, 0}, nullptr, nullptr, nullptr);
        Step();
    }
    Settle();
    const int centre = View->CentralLoaderIndex;
    EXPECT_EQ(Slot(centre)._CurrSelectedItem, View->CurrSelectedItem);
    std::size_t models = 0;
    for (const Ref<CarouselItemLoaderR2T>& loader : View->Loaders) {
        if (const auto& args = loader->CurrLoadingArgs; args && args->Internal.Obj) {
            ++models;
            // The expected path is worked out from the item that the slot now claims to show, with
            // index 0 for heroes and 1 for other items, so a model left from an earlier request
            // would differ.
            const WeakAssetReference expected = MenuCharacter::TryGetMenuAssetReference(BaseGameItem::GetPrefab(
                *loader->_CurrSelectedItem, loader->_CurrSelectedItem->Type == EItemType::Hero ? 0 : 1));
            EXPECT_EQ(args->CharacterPath, expected) << "each slot shows the last item asked of it";
        }
    }
    EXPECT_EQ(FindObjectsOfType<MenuCharacter>().size(), models) << "no model of an earlier request is left";
    // Bound by reference, so the check after the clean-up sees the manager's own collection run
    // empty.
    const auto& rigs = UIModelPreviewRigManager::UIModelPreviewRigManagerInternal::Instance()->_Rigs;
    EXPECT_EQ(rigs.size(), 4u) << "three at rest and one preloaded";

    View->CleanUp();
    StepSeconds(0.5f);
    EXPECT_TRUE(rigs.empty());
    EXPECT_TRUE(FindObjectsOfType<MenuCharacter>().empty());
    for (const std::string_view path :
         {"Assets/Prefabs/Actors/Hero_Tarvo_Menu.prefab", "Assets/Art/Weapons/Shotgun_Menu.prefab",
          "Assets/Prefabs/Consumables/Firebomb_Menu.prefab"}) {
        // Each menu prefab must have no users left; a count above zero would mean that some load
        // kept its reference after the models had gone.
        EXPECT_EQ(ContentManager::ToEntry(WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path)))->RefCount,
                  0)
            << path;
    }
    for (const Ref<CarouselItemLoaderR2T>& loader : View->Loaders) {
        EXPECT_FALSE(loader->CurrLoadingArgs);
    }
}

TEST_F(GameItems3DCarouselTest, ASlotRunsOneLoadAtATimeAndServesTheLastRequestWhenItEnds) {
    CarouselItemLoaderR2T& slot = Slot(2);
    slot.Load(Item("Shotgun"), nullptr);
    slot.Load(Item("Firebomb"), nullptr);
    // The second request doesn't replace the arguments of the running load, so these are still the
    // Shotgun's. Its model is discarded on arrival, and only then does the Firebomb load.
    const auto first = slot.CurrLoadingArgs;
    ASSERT_TRUE(StepUntil([&] { return first->IsCompleted(); }));
    Step();
    EXPECT_FALSE(first->Internal.Obj) << "the stale model went as it arrived";
    ASSERT_TRUE(
        StepUntil([&] { return slot.IsAsyncJobDone && slot.CurrLoadingArgs && slot.CurrLoadingArgs->IsCompleted(); }));
    EXPECT_EQ(slot._CurrSelectedItem, Item("Firebomb"));
    EXPECT_TRUE(slot.CurrLoadingArgs->Internal.Obj);

    const auto shown = slot.CurrLoadingArgs;
    // Once a load has ended, asking for the same item changes nothing: the arguments stay the same
    // and no job starts.
    slot.Load(Item("Firebomb"), nullptr);
    EXPECT_EQ(slot.CurrLoadingArgs, shown) << "the item shown already stays";
    EXPECT_TRUE(slot.IsAsyncJobDone);

    slot.Load(Item("Healthpack"), nullptr);
    slot.Destroy();
    // Taken while the load is still running, since Destroy only notes the wish to drop it. The
    // pointer outlives the slot's own, so the missing model can be checked afterwards.
    const auto dropped = slot.CurrLoadingArgs;
    ASSERT_TRUE(StepUntil([&] { return slot.IsAsyncJobDone; }));
    Step();
    EXPECT_FALSE(slot.CurrLoadingArgs);
    EXPECT_FALSE(dropped->Internal.Obj) << "a drop asked during the load is served at its end";

    // Unlike the repeat after a finished load above, a repeat during the load isn't merged with
    // it, so new arguments must replace the first ones.
    slot.Load(Item("Healthpack"), nullptr);
    const auto once = slot.CurrLoadingArgs;
    slot.Load(Item("Healthpack"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return slot.CurrLoadingArgs != once && slot.IsAsyncJobDone; }));
    EXPECT_TRUE(slot.CurrLoadingArgs) << "asked again while loading, the item loads a second time";
}

TEST_F(GameItems3DCarouselTest, AHeroComingToTheCentreStrikesItsPoseOnce) {
    const auto items = List({"Tarvo", "Tarvo", "Tarvo"});
    View->Show(items, items->at(0), nullptr);
    // Counts how often the pose begins, not the frames it lasts: a step adds one only if the
    // previous step wasn't posing. The arguments are read afresh at each step because the slot may
    // get new ones meanwhile.
    const auto posesWithin = [this](int centre, float seconds) {
        int poses = 0;
        bool wasPosing = false;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Step();
            const auto& args = Slot(centre).CurrLoadingArgs;
            const bool isPosing =
                args && args->GetAnimator() && args->GetAnimator()->CurrentState().IsName("HeroScreen_Pose");
            poses += isPosing && !wasPosing ? 1 : 0;
            wasPosing = isPosing;
        }
        return poses;
    };
    EXPECT_EQ(posesWithin(2, 8), 1);
    const auto& args = Slot(2).CurrLoadingArgs;
    EXPECT_FLOAT_EQ(args->GetAnimator()->GetFloat("Hero"), CarouselItemLoaderR2T::GetCodeForPlayerConfig(items->at(0)));
    const float variation = args->GetAnimator()->GetFloat("Variation");
    EXPECT_TRUE(variation == 1 || variation == 2);

    EXPECT_TRUE(View->ShowPrev());
    // ShowPrev brings slot 1 to the centre, so the hero is watched there instead of in slot 2.
    EXPECT_EQ(posesWithin(1, 6), 1) << "the new centre's hero poses in its turn";
}

TEST_F(GameItems3DCarouselTest, ItemsThePlayerLacksSortFirstThenByLevel) {
    Give("Shotgun", 1, 1);
    Give("Firebomb", 1, 2);
    // Owning an item weighs first: the Healthpack isn't owned and goes before the Shotgun. Two
    // owned items go by level, 1 before 2, and two that are both lacking compare as equal.
    EXPECT_EQ(GameItems3DCarouselView::BasicCarouselSorter(Item("Healthpack"), Item("Shotgun")), -1);
    EXPECT_EQ(GameItems3DCarouselView::BasicCarouselSorter(Item("Shotgun"), Item("Firebomb")), -1);
    EXPECT_EQ(GameItems3DCarouselView::BasicCarouselSorter(Item("Firebomb"), Item("Healthpack")), 1);
    EXPECT_EQ(GameItems3DCarouselView::BasicCarouselSorter(Item("Healthpack"), Item("Tarvo")), 0);
}

} // namespace
} // namespace Vantreel

namespace Vantreel {
namespace {

TEST_F(GameItems3DCarouselTest, TheOverlayTellsAmountLockAndKind) {
    // The amount texts serve twice, as the labels to fill and as the parts that the item state
    // switches on and off.
    const Ref<SceneObject> overlay = Author(R"({"RectTransform": "center 200x80",
        "CarouseItemOverlayUIElement": {
          "ItemState": {"AmountNon0": "Amount", "MaxLevel": "Max", "Locked": "Lock", "AmountZero": "Zero"},
          "ItemType": {"Consumables": "Consumable", "Others": "Other"},
          "LoadingStatus": {"Loading": "Spinner", "Done": "Ready"},
          "Amount": "Amount", "AmountZero": "Zero"},
        "/Amount": {"$extends": "./Value.prefab"}, "/Zero": {"$extends": "./Value.prefab"},
        "/Max": {}, "/Lock": {}, "/Consumable": {}, "/Other": {}, "/Spinner": {}, "/Ready": {}})");
    const Ref<CarouseItemOverlayUIElement> element = overlay->GetComponent<CarouseItemOverlayUIElement>();
    // Lists the active parts in this fixed order, so each expected list below must follow it too.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* name : {"Amount", "Max", "Lock", "Zero", "Consumable", "Other", "Spinner", "Ready"}) {
            if (Part(overlay, name).ActiveSelf()) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    Give("Firebomb", 0);
    // Level 0 with an amount of 3 still has to show the amount and not the lock.
    Give("Healthpack", 3, 0);
    Give("Shotgun", 2);
    struct Case {
        const char* Item;
        bool Loaded;
        std::vector<std::string> Shown;
    };
    // Each case expects one part per group: the item state, the kind and the loading status. The
    // flag decides the last one, Ready for true and Spinner for false.
    const Case cases[] = {
        {"Firebomb", true, {"Zero", "Consumable", "Ready"}},
        {"Healthpack", false, {"Amount", "Consumable", "Spinner"}},
        {"Shotgun", true, {"Amount", "Other", "Ready"}},
    };
    for (const Case& test : cases) {
        element->SetModelFromList({Item(test.Item)->ConfigId, test.Loaded});
        EXPECT_EQ(shown(), test.Shown) << test.Item;
    }
    element->SetModelFromList({Item("Tarvo")->ConfigId, true});
    EXPECT_TRUE(Part(overlay, "Max").ActiveSelf()) << "an item the player lacks";
}

} // namespace
} // namespace Vantreel
