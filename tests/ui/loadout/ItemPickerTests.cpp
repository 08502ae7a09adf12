/*
 * Opens the weapon and consumable pickers through the loadout's buttons and checks what they
 * offer, what a selection sends and how a refused purchase is shown. Tests that need a picker go
 * through OpenFromLoadout, which empties the request record last, so that SelectHeroRequests
 * counts only what the test itself caused. The test of the list filling needs no screen at all.
 */
#include "engine/ui/TextLabel.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/map/MetaGameMainView.h"
#include "network/session/Session.h"
#include "support/LoadoutTest.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/UIButton.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

using testing::Each;
using testing::Eq;
using testing::SizeIs;

/// The weapon and consumable pickers, opened from the loadout, so that no hero screen has been shown.
class ItemPicker : public LoadoutTest {
protected:
    static Ref<HeroScreenConsumablesMenu> Consumables() { return HeroScreenConsumablesMenu::Instance(); }
    static Ref<HeroScreenWeaponsMenu> Weapons() { return HeroScreenWeaponsMenu::Instance(); }

    // The callback runs once the loadout has settled, so it may use Loadout() and may also change
    // the server's state before it presses a button.
    void OpenFromLoadout(const std::function<void()>& press) {
        OpenLoadout();
        Settle();
        press();
        Settle();
        TakeRequests();
    }

    // Counting also empties the record, so a second call sees only the requests sent since the
    // first.
    std::size_t SelectHeroRequests() {
        return std::ranges::count(TakeRequests(), "/playerProfiles/selectMyHero/v2", &Server::Request::Path);
    }
};

TEST_F(ItemPicker, AShortListIsRepeatedInWholeCopiesOfAtLeastFive) {
    const Ref<BaseGameItemConfig> item = GameItemsLibrary::Instance().GetItem(IdOf("Healthpack"));
    // Each pair holds a count and the size after filling, the smallest multiple of the count that
    // reaches five: 2 becomes 6 by three copies, 4 becomes 8 by two. Five stays as it is, and an
    // empty list stays empty, as copies of nothing add nothing.
    for (const auto& [count, filled] :
         {std::pair(1, 5), std::pair(2, 6), std::pair(3, 6), std::pair(4, 8), std::pair(5, 5), std::pair(0, 0)}) {
        LoadoutPickers::Items items(count, item);
        LoadoutPickers::SortAndFillUp(items);
        EXPECT_THAT(items, SizeIs(filled)) << count;
    }
}

TEST_F(ItemPicker, TheConsumablePickerOffersAllButTheOtherSlotsAndPricesForTheLoadoutsHero) {
    OpenFromLoadout([] { Loadout()->OnChangeConsumable1ButtonPressed(); });
    ASSERT_TRUE(MenuParts::IsShown<HeroScreenConsumablesMenu>());
    // The hero screen's object exists but holds no setup, so the picker cannot be taking its hero
    // from there.
    ASSERT_FALSE(HeroScreenMenu::Instance()->LocalSetup());

    // The first button edits slot 0, so slot 1 holds the item that must not be offered.
    const GameItemConfigIdentifier other = HeroSetup().GetConsumableConfigId(1);
    const auto& offered = *Consumables()->CarouselItems();
    EXPECT_THAT(offered, SizeIs(5));
    for (const Ref<BaseGameItemConfig>& config : offered) {
        EXPECT_FALSE(config->ConfigId == other);
    }
    EXPECT_TRUE(Consumables()->BuyConsumableButton->ActiveSelf());
}

TEST_F(ItemPicker, BrowsingLeavesTheSetupAndSelectSavesTheShownItem) {
    const GameItemConfigIdentifier before = HeroSetup().GetConsumableConfigId(0);
    OpenFromLoadout([] { Loadout()->OnChangeConsumable1ButtonPressed(); });
    const int power = HeroSetup().GetLoadoutPowerRating();
    Consumables()->Refresh();
    EXPECT_EQ(HeroSetup().GetConsumableConfigId(0), before);
    // std::stoi reads the leading digits and throws if there are none, so the label has to start
    // with the number.
    EXPECT_EQ(std::stoi(Consumables()->_LoadoutPowerAmount->Text()), power);

    // No other item was chosen before this, and the selection is still expected to send its one
    // request.
    Consumables()->EXTERN_OnSelectButtonPressed();
    Settle();
    EXPECT_EQ(SelectHeroRequests(), 1u);
    EXPECT_FALSE(Consumables()->ShowingOrShown());
    EXPECT_TRUE(MenuParts::IsShown<LoadoutSelectionMainMenu>());
}

TEST_F(ItemPicker, TheWeaponPickerShowsTheHerosWeaponsAndSelectSavesThem) {
    OpenFromLoadout([] { Loadout()->OnChangeWeaponButtonPressed(); });
    ASSERT_TRUE(MenuParts::IsShown<HeroScreenWeaponsMenu>());
    EXPECT_THAT(*Weapons()->CarouselItems(), SizeIs(5));
    EXPECT_EQ(Weapons()->CurrSelectedWeaponConfId(), HeroSetup().SelectedWeaponConfigId);

    Weapons()->EXTERN_OnSelectButtonPressed();
    Settle();
    EXPECT_EQ(SelectHeroRequests(), 1u);
    EXPECT_FALSE(Weapons()->ShowingOrShown());
}

// The server refuses a pack beyond the amount configuration's maximum, and the game shows that error's own texts.
TEST_F(ItemPicker, AHealthPackBoughtBeyondItsMaximumIsRefusedWithThePopupOfThatError) {
    const std::string healthPack = IdOf("Healthpack").Id();
    // The stock is changed inside the callback, after the loadout has opened and before the picker
    // does, so the picker opens on the new amounts.
    OpenFromLoadout([&] {
        GameServer.EditState([&](Json& state) {
            for (auto& [account, player] : state["world"]["players"].Members()) {
                for (Json& stock : player["inventoryItems"].Items()) {
                    if (stock.Get("configId").AsString() == healthPack) {
                        // Ten is the maximum at level 1, as the assertions on Amount and MaxAmount
                        // confirm, so any further pack is one too many.
                        stock.Set("amount", 10).Set("level", 1);
                    }
                }
            }
        });
        Profile().RequestCurrentProfile();
        Settle();
        // A picker opens on the item in its own slot, so the button is chosen by where the health
        // pack lies. If it were in neither slot, the assertion on the selected item would stop the
        // test.
        if (HeroSetup().GetConsumableConfigId(0) == IdOf("Healthpack")) {
            Loadout()->OnChangeConsumable1ButtonPressed();
        } else {
            Loadout()->OnChangeConsumable2ButtonPressed();
        }
    });
    ASSERT_TRUE(MenuParts::IsShown<HeroScreenConsumablesMenu>());
    ASSERT_EQ(Consumables()->CurrSelectedConsumConfId(), IdOf("Healthpack"));
    ASSERT_EQ(Owned("Healthpack")->Amount(), 10);
    ASSERT_EQ(Owned("Healthpack")->MaxAmount(), 10);
    // The button has to stay usable at the maximum, or the purchase would never get as far as the
    // server's refusal.
    ASSERT_TRUE(Consumables()->BuyConsumableButton->Interactable());
    const int coins = Owned("Coins")->Amount();

    // As the game does once its session has started.
    Session::Instance().ConnectionErrorHandler = &MetaGameMainView::ShowError;
    Consumables()->EXTERN_OnTryBuyConsumable();
    Settle();
    ASSERT_TRUE(StepUntil([] { return NetworkErrorPopup::Instance()->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_EQ(ModelOf(*NetworkErrorPopup::Instance()).Title, "No room");
    EXPECT_EQ(NetworkErrorPopup::Instance()->MsgBodyTxt->Text(), "You have no room for all of that. Nothing was paid.");
    // Both stocks are looked up again after the refusal: no pack was added and no coins were
    // taken.
    EXPECT_EQ(Owned("Healthpack")->Amount(), 10);
    EXPECT_EQ(Owned("Coins")->Amount(), coins);
}

} // namespace
} // namespace Vantreel
