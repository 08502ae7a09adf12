#include "engine/ui/TextLabel.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/LoadoutTest.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/UIButton.h"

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

    void OpenFromLoadout(const std::function<void()>& press) {
        OpenLoadout();
        Settle();
        press();
        Settle();
        TakeRequests();
    }

    std::size_t SelectHeroRequests() {
        return std::ranges::count(TakeRequests(), "/playerProfiles/selectMyHero/v2", &Server::Request::Path);
    }
};

TEST_F(ItemPicker, AShortListIsRepeatedInWholeCopiesOfAtLeastFive) {
    const Ref<BaseGameItemConfig> item = GameItemsLibrary::Instance().GetItem(IdOf("Healthpack"));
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
    ASSERT_FALSE(HeroScreenMenu::Instance()->LocalSetup());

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
    EXPECT_EQ(std::stoi(Consumables()->_LoadoutPowerAmount->Text()), power);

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

} // namespace
} // namespace Vantreel
