#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/TextLabel.h"
#include "game/session/MentorScreen.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/GameTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "support/RefusalWords.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIList.h"
#include "ui/shop/store/BaseShopItemListElement.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

using Engine::PlayScript;

/// A player on the map of their island, with the shop open on today's cards.
class ShopCardDayTest : public GameTest {
protected:
    void OpenShopsCards() {
        StartGame();
        PlayScript("tap TitleScreen/Play\nawait IslandHud/Bottom/Island 30\nawait zzz_MentorScreen/Dark 60\nwait 1");
        MentorScreen::Instance()->Close();
        StepSeconds(2);
        PlayScript("tap IslandHud/Bottom/Shop\nawait ShopUi/Window/Content/Home/Sections/Cards 10\nwait 1\n"
                   "tap ShopUi/Window/Content/Home/Sections/Cards\nwait 1");
    }

    /// The shop's tile of a card that it sells.
    static Ref<BaseShopItemListElement> CardTile() {
        for (const Ref<UIList>& list : ShopUi::Instance()->ShopItemLists) {
            for (const Ref<UIListElementBase>& element : list->Elements()) {
                const Ref<BaseShopItemListElement> tile = element.As<BaseShopItemListElement>();
                const Shared<ShopItem> offer =
                    tile ? IapController::Instance().GetShopItem(tile->ShopItemId()) : nullptr;
                if (offer && offer->ShopCardConfigId().IsValid()) {
                    return tile;
                }
            }
        }
        return nullptr;
    }

    static void RefreshProfile() {
        PlayerProfile::Client().RequestCurrentProfile();
        StepSeconds(2);
    }

    static int Coins() {
        return PlayerProfile::Client().GetCurrency(MetaGameGlobalConfig::Instance()->Currencies.Coins_);
    }
    static int Gems() { return PlayerProfile::Client().GetCurrency(MetaGameGlobalConfig::Instance()->Currencies.Gems); }
};

// The shop keeps the day's cards until a tab is tapped or the store's state changes: the server refuses the card of a
// day gone, and the player reads why.
TEST_F(ShopCardDayTest, ACardOfTheDayBeforeIsRefusedInItsOwnWordsAndNothingIsPaid) {
    OpenShopsCards();
    const Ref<BaseShopItemListElement> tile = CardTile();
    ASSERT_TRUE(tile);
    GameServer.SetClockOffset(TimeSpan::FromDays(1));
    // What the night has brought on the island, such as a raid on the camp, is in before the player buys.
    RefreshProfile();
    const int coins = Coins();
    const int gems = Gems();

    ASSERT_NO_FATAL_FAILURE(ExpectRefusalReads(
        {{LanguageCode::EN, "No longer on sale",
          "The shop has new offers since you opened it, or you have bought this as often as it is sold. Nothing "
          "was paid. Open the shop again to see today's offers."},
         {LanguageCode::DE, "Nicht mehr im Angebot",
          "Der Laden hat neue Angebote, seit du ihn geöffnet hast, oder du hast dies so oft gekauft, wie es "
          "verkauft wird. Es wurde nichts bezahlt. Öffne den Laden noch einmal, um die heutigen Angebote zu "
          "sehen."}},
        [&] {
            MenuParts::Tap(*tile, "Offer");
            ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<PurchaseConfirmationPopUp>(); }));
            MenuParts::Tap(*PurchaseConfirmationPopUp::Instance(), "Buy/Offer");
        }));
    RefreshProfile();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

} // namespace
} // namespace Vantreel
