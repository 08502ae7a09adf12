/*
 * Checks that profile-sensitive menus and list elements hear state changes while they are shown,
 * and that the helpers for durations, upgrades, placing, damage badges, item views and sorting
 * give the expected results. The first part uses small reflected types that record what reaches
 * them, in a global counter and in a vector. The rest shares a fixture that builds prices and
 * labels, and derives the expected gem amounts from the game's own conversion instead of fixed
 * numbers.
 */
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/types/GarbageReducedString.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "tutorial/Tutorial.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/PlayerProfileSensitiveListElement.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/items/UIItemDataSetter.h"
#include "ui/menus/items/UIItemSortingUtils.h"
#include "ui/shop/offers/SpendGemsOffers.h"
#include "ui/shop/offers/SpendGemsPopup.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

// Totals over all WatchingElement instances, as the list makes its elements from a template and
// the test holds no reference to them. The totals are never reset, so the exact numbers at the end
// count from the start of the process.
struct Counts {
    int Changes = 0;
    int Unloads = 0;
} elementCounts;

class WatchingElement final : public PlayerProfileSensitiveListElement<int> {
    REFLECTED(WatchingElement, PlayerProfileSensitiveListElement<int>);

    void SetModel(const int&) override {}
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) override { ++elementCounts.Changes; }
    void UnloadAssets() override { ++elementCounts.Unloads; }
};

class WatchingListMenu final : public PlayerProfileSensitiveMenu<WatchingListMenu> {
    REFLECTED(WatchingListMenu, PlayerProfileSensitiveMenu<WatchingListMenu>);

public:
    Ref<UIList> GetItemList() override { return GetComponentInChildren<UIList>(); }
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) override {}
};

// Keeps the model that is set at each change, so that one vector shows both how often the menu
// heard a change and with which model.
class WatchingModelMenu final : public PlayerProfileSensitiveMenu<WatchingModelMenu, int> {
    REFLECTED(WatchingModelMenu, PlayerProfileSensitiveMenu<WatchingModelMenu, int>);

public:
    std::vector<int> ModelsAtChanges;

    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) override { ModelsAtChanges.push_back(_Model); }
};

REFLECT(WatchingElement, type) {}
REFLECT(WatchingListMenu, type) {}
REFLECT(WatchingModelMenu, type) {}

using ProfileSensitiveMenuTest = MenuTest;

TEST_F(ProfileSensitiveMenuTest, OnlyWhatIsShownHearsAChangeAndHearsItOnce) {
    Author(R"({"$extends": "./Menu.prefab", "WatchingModelMenu": {}})");
    // The list makes its elements from the inactive sibling, which must not add itself to the
    // counts.
    Author(R"({"$extends": "./Menu.prefab", "WatchingListMenu": {"MenuKind": "SubMenu"},
        "/Template": {"active": false, "RectTransform": "center 10x10", "WatchingElement": {}},
        "/List": {"$extends": "./Row.prefab", "UIList": {"ElementPrefab": "../Template"}}})");
    // Settles first, so that a show or close requested just before has taken effect when the event
    // fires.
    const auto change = [] {
        Settle();
        Signal<>::Fire(PlayerStateChangedEvent{});
    };
    WatchingModelMenu::Show(7);
    change();

    WatchingListMenu::Show();
    Settle();
    const Ref<WatchingListMenu> cover = WatchingListMenu::Instance();
    cover->GetItemList()->Show(std::vector<int>(10));
    // Ten elements shrink to four, and the six left over must stay silent: the change below may
    // add four to the count, not ten.
    cover->GetItemList()->Show(std::vector<int>(4));
    change();
    // Called on the menu, but expected to reach each of the four shown elements.
    cover->UnloadAssets();

    cover->Close();
    change();
    WatchingModelMenu::CloseMenu();
    change();
    // The first 7 comes from the change before the sub menu covers this menu, the second from the
    // one after the sub menu has closed. The changes while it is covered and after it is closed
    // add nothing.
    EXPECT_THAT(WatchingModelMenu::Instance()->ModelsAtChanges, ElementsAre(7, 7));
    EXPECT_EQ(elementCounts.Changes, 4);
    EXPECT_EQ(elementCounts.Unloads, 4);
}

class GameUiTest : public ItemsTest {
protected:
    static PurchaseCost Price(int coins) {
        return UIGameUtils::ConvertRewardListToSpendableCost({{.Amount = coins, .ItemConfig = ConfigOf("Coins")}});
    }

    // The gems that the client's profile needs to buy this many coins. It throws if the conversion
    // yields no cost at all, since it reads the first entry with at.
    static int GemsFor(int coins) {
        return Price(coins).GetGemCostsForPurchasingSpendableCosts(PlayerProfile::Client()).SpendableCosts.at(0).Amount;
    }

    // Only the English format is set, so such a label goes on showing it after a switch to German.
    Ref<LocalizeTextAssigner> Label(std::string format) {
        const Ref<LocalizeTextAssigner> label =
            Make<TextLabel>("Label")->GetSceneObject().AddComponent<LocalizeTextAssigner>();
        label->LocaText = DataAsset::Create<LocalizeTextAsset>();
        label->LocaText->EN = std::move(format);
        return label;
    }
};

TEST_F(GameUiTest, ADurationShowsItsTwoLargestUnitsInTheCurrentLanguage) {
    // 93,780 seconds are 1 day, 2 hours and 3 minutes, of which the two largest units stay: "1d
    // 2h". The flag drops a second unit that is zero, so 7,200 seconds read "2h 0m" without it and
    // "2h" with it.
    const std::vector<std::tuple<int, bool, std::string>> cases{
        {93'780, false, "1d 2h"}, {86'400, true, "1d"}, {7'200, false, "2h 0m"}, {7'200, true, "2h"},
        {61, true, "1m 1s"},      {60, true, "1m"},     {45, false, "45s"}};
    for (const auto& [seconds, hidesZero, text] : cases) {
        // Both ways to get the text are checked: written into the caller's buffer, and returned
        // when the buffer is null.
        GarbageReducedString buffer(16);
        UIGameUtils::ToStringDynamicDHHMMSS_Localized(TimeSpan::FromSeconds(seconds), &buffer, hidesZero);
        EXPECT_EQ(buffer.Text(), text);
        EXPECT_EQ(UIGameUtils::ToStringDynamicDHHMMSS_Localized(TimeSpan::FromSeconds(seconds), nullptr, hidesZero),
                  text);
    }
    LocalizeTextHelper::OverrrideLanguageCode(LanguageCode::DE);
    EXPECT_EQ(UIGameUtils::ToStringHHMMSS_Localized(TimeSpan::FromSeconds(93'780)), "2 Std 3 Min 0 Sek");
}

TEST_F(GameUiTest, AnUpgradeGoesAheadOrIsOfferedForGems) {
    using enum UpgradeItemError;
    MenuParts::LoadSharedMenus();
    // Makes a popup of its own if the shared menus did not bring one, since the lambda below reads
    // each offer from it.
    const Ref<SpendGemsPopup> popup =
        SpendGemsPopup::Instance() ? SpendGemsPopup::Instance() : Make<SpendGemsPopup>("Offer");
    Give("Gems", 0);
    // A price of 50 can be paid from these 100 coins, while one of 900 leaves 800 missing.
    Give("Coins", 100);
    const auto item = Give("Workbench", 1);
    const auto running = Trap("Grinder", 0, true);
    const int finishing = running->GetBoostCost(true).SpendableCosts.at(0).Amount;

    // Runs one refused or accepted result through the handler and tells what came of it as text:
    // "go" with the gems if the callback ran, the details of the offer if the popup opened, and an
    // empty string if neither happened.
    const auto outcome = [&](UpgradeItemError code, int price, Shared<BaseGameItem> blocking = nullptr) {
        TryUpgradeResult result(TryUpgradeResult::Refused(code));
        result.Costs = Price(price);
        result.BlockingUpgradingItem = std::move(blocking);
        // Shared with the callback, which holds its own reference, so the string stays valid even
        // if the handler keeps the callback longer than this call.
        const auto text = std::make_shared<std::string>();
        UIGameUtils::HandleUpgradeResults(result, *item, [text](int gems) { *text = Format("go {0}", gems); });
        StepSeconds(1);
        if (popup->ShowingOrShown()) {
            const SpendGemsPopup::Data& offer = popup->Offer();
            *text = Format("{0}, {1} missing, {2} gems, {3}", offer.BlockType,
                           offer.MissingResources.empty() ? 0 : offer.MissingResources[0].Amount,
                           offer.GemCosts.SpendableCosts.at(0).Amount, offer.AlreadyUpgradingItemName);
            // Closed and given time to go, or the next outcome would still find this popup showing
            // and report its offer.
            popup->Close();
            StepSeconds(1);
        }
        return *text;
    };
    EXPECT_EQ(outcome(NoError, 50), "go 0");
    EXPECT_EQ(outcome(RequestBusy, 50), "");
    EXPECT_EQ(outcome(NotEnoughResources, 900), Format("NeedResources, 800 missing, {0} gems, ", GemsFor(800)));
    EXPECT_EQ(outcome(BlockedByRunningUpgrade, 50, running),
              Format("NeedQuickFinish, 0 missing, {0} gems, {1}", finishing, running->Name()));
    // With both obstacles the offer adds up the two prices: the gems for the 800 missing coins and
    // those for finishing the running upgrade.
    EXPECT_EQ(
        outcome(NotEnoughResourcesAndBlockedByRunningUpgrade, 900, running),
        Format("NeedQuickFinishAndResources, 800 missing, {0} gems, {1}", GemsFor(800) + finishing, running->Name()));
}

TEST_F(GameUiTest, AnAllowedPlacingGoesAheadOnlyWithItsCostsAndTellsTheTutorial) {
    const auto item = Give("Grinder", 1);
    int calls = 0;
    TryPlaceResult result;
    UIGameUtils::HandlePlacingResults(result, *item, [&](int) { ++calls; });
    EXPECT_FALSE(Tutorial::WaitingForServer);
    // Costs that are present but hold nothing are enough. The same result without them neither ran
    // the callback nor set the tutorial's flag, which is why one call is counted after two
    // attempts.
    result.Costs.emplace();
    UIGameUtils::HandlePlacingResults(result, *item, [&](int) { ++calls; });
    EXPECT_TRUE(Tutorial::WaitingForServer);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUiTest, ADamageTypeGetsOneBadge) {
    std::vector<HordeItemModel> badges;
    Give("FrostCoil", 1);
    Give("Coins", 1);
    // Four names, one of them repeated, may leave just one badge. Firebomb is the one that the
    // profile was not given.
    for (const char* name : {"FrostCoil", "Coins", "FrostCoil", "Firebomb"}) {
        UIGameUtils::AddOrSkipDamageType(IdOf(name), badges, nullptr, true);
    }
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0].Sprite);
}

TEST_F(GameUiTest, AnItemViewFollowsItsItemAndTheLanguage) {
    UIItemDataSetter view;
    view.Name = {Label("{0}!")};
    view.Amount = {Label("x{0}")};
    view.NextLevel = {Label("to {0}")};
    view.LargeIcon = {Make<Image>("Icon")};
    // Sets the item again before it reads the labels, so each result reflects the item's present
    // state and the present language.
    const auto shown = [&](const BaseGameItem& item) {
        view.Set(item);
        return Format("{0} {1} {2}", MenuParts::Texts(*view.Name[0]).at(0), MenuParts::Texts(*view.Amount[0]).at(0),
                      MenuParts::Texts(*view.NextLevel[0]).at(0));
    };
    const auto item = Give("Workbench", 1200, 1);
    item->GetItemData()->Name->DE = "Werkbank";
    // The amount 1200 is written with a separator, and level 1 shows as the next level, 2.
    EXPECT_EQ(shown(*item), "Workbench! x1,200 to 2");
    EXPECT_EQ(view.LargeIcon[0]->GetSprite(), item->Icon().Load<Sprite>()) << "it has no large variant";

    item->Level = 2;
    item->SetAmount(5);
    LocalizeTextHelper::OverrrideLanguageCode(LanguageCode::DE);
    // The name has a German text and changes; the formats for amount and level have none and stay
    // as they are.
    EXPECT_EQ(shown(*item), "Werkbank! x5 to 3");
}

TEST_F(GameUiTest, ItemsSortByKeyAndOwnedConfigsComeFirstLargestKeyFirst) {
    // The two given items differ in level, 0 against 1, and the third is created without giving it
    // to the profile.
    const auto locked = Give("Grinder", 1, 0);
    const auto unlocked = Give("Turret", 1, 1);
    const auto invalid = InventoryItem::Create(IdOf("FrostCoil"));
    UIItemSortingUtils::Items items{locked, invalid, unlocked};
    EXPECT_THAT(UIItemSortingUtils::SortInventoryItems(items), ElementsAre(invalid, unlocked, locked));
    // Turret and Grinder were given above and so come before FrostCoil. Among the owned ones the
    // order is the reverse of the item sort, where Turret stands before Grinder.
    EXPECT_THAT(UIItemSortingUtils::SortInventoryItems(
                    std::vector{ConfigOf("FrostCoil"), ConfigOf("Turret"), ConfigOf("Grinder")}),
                ElementsAre(ConfigOf("Grinder"), ConfigOf("Turret"), ConfigOf("FrostCoil")));
}

} // namespace
} // namespace Vantreel
