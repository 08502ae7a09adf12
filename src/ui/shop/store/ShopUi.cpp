/*
 * Runs the shop screen: a front page with one featured offer, item lists by category, and the
 * purchases started from them. Opening the shop or changing its tab goes through SetModel, which
 * settles the category and the view and then picks the featured offer; the store controller's
 * state can replace that view with Busy or Invalid. InitiatePurchase subscribes the caller to the
 * success signal and hands the item to IapController, and an error drops the subscription again.
 * That cleanup listens from creation to destruction, while the signals for the screen itself are
 * bound only from OnShown to OnHiding.
 */
#include "ui/shop/store/ShopUi.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/Json.h"
#include "engine/text/Culture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TextUtils.h"
#include "framework/util/TimeScaleManager.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/offers/OfferItemElement.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/TabListElement.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

/// Degrees a second of unscaled time.
constexpr float BusyIconSpeed = 256;
/// The front page lists no more of the featured offer's rewards.
constexpr std::size_t MaxFrontpageOfferItems = 4;

// Products are compared by id and not by pointer, so two ShopItem objects of one product match; a
// null on either side never does.
bool IsSameProduct(const Shared<ShopItem>& left, const Shared<ShopItem>& right) {
    return left && right && left->ProductId() == right->ProductId();
}

} // namespace

REFLECT(ShopUi, type) {
    type.FIELD(UiState)
        .FIELD(ActiveCategory)
        .FIELD(_GfxCharacter)
        .FIELD(GfxCharacterReference)
        .FIELD(_FrontpageOfferImage)
        .FIELD(_FrontpageOfferTitle)
        .FIELD(_FrontpageOfferDescription)
        .FIELD(_FrontpagePurchaseIapBtn)
        .FIELD(_FrontpagePurchaseOfferBtn)
        .FIELD(_FrontpageOfferTimeLeft)
        .FIELD(_FrontpageOfferTimeLeftText)
        .FIELD(_FrontpageOfferDiscountGrp)
        .FIELD(_FrontpageOfferDiscountFormatLoca)
        .FIELD(_FrontpageOfferDiscountText)
        .FIELD(_FrontpageOfferItemList)
        .FIELD(_FrontpageSectionBundlesBtn)
        .FIELD(_FrontpageSectionCardsBtn)
        .FIELD(_TabList)
        .FIELD(_TabButtonHome)
        .FIELD(ScrollRect)
        .FIELD(ShopItemLists)
        .FIELD(_SectionCaptions)
        .FIELD(BusyIcon)
        .FIELD(MentorsInfoText)
        .FIELD(_NewCardsCountdown)
        .FIELD(_NewCardsTimeText)
        .FIELD(_NewCardsTimeTextHome)
        .HANDLER(HideInfo)
        .HANDLER(OnSelectionOfSection1)
        .HANDLER(OnSelectionOfSection2)
        .HANDLER(OnSelectionOfSection3)
        .HANDLER(OnSelectionOfSection4)
        .HANDLER(OnPurchaseFrontpageItem)
        .HANDLER(OnScrollBarValueChanged)
        .HANDLER(OnTrapListDragStart)
        .HANDLER(OnTrapListDragEnd);
}

ShopUiModel::ShopUiModel(const ShopItem& item, Ref<LocalizeTextAsset> infoText)
    : Category(item.Category()), ShopItemId(item.ProductId()), InfoText(infoText) {}

bool ShopUi::IsShown() {
    const Ref<ShopUi> shop = Instance();
    return shop && shop->ShowingOrShown();
}

void ShopUi::WhenCreated() {
    Super::WhenCreated();
    _UiState = ActivityState<UiStates>(UiState);
    _ActiveCategory = ActivityState<ShopCategory>(ActiveCategory);
    _ActiveCategory.SetState(ShopCategory::IapProducts);
    // Read once here, so a toggle that changes later has no effect on this instance.
    HOME_SCREEN_ENABLED = GlobalFeatureToggleConfig::Instance()->ShowShopHomeScreen;
    // Purchases may be started while the shop is hidden, and their failures must still drop their subscribers.
    Signal<IapPurchaseProductErrorSignal>::Event += DontUnregisterOnLoad(this, &ShopUi::OnAnyPurchaseError);
}

void ShopUi::WhenDestroyed() {
    Signal<IapPurchaseProductErrorSignal>::Event -= {this, &ShopUi::OnAnyPurchaseError};
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &ShopUi::OnFrontpagePurchasedSuccessful};
    // The subscribers may be other objects, but they were registered through this shop, so it
    // removes them with itself. std::exchange empties the member before the loop runs.
    for (const auto& [product, subscriber] : std::exchange(_PurchaseSubscriptions, {})) {
        Signal<IapPurchaseProductSuccessfulSignal>::Event -= subscriber;
    }
    Super::WhenDestroyed();
}

void ShopUi::OnShowing(const ShopUiModel& model) {
    Super::OnShowing(model);
    _UiState.SetState(_PreviousUiState);
    SetModel(model);
    _CheckAvailableBoxesToOpen = true;
    UIExtensions::SetSprite({_GfxCharacter}, GfxCharacterReference);
    InitiateNewCardsNotification();
    if (_NewCardsCountdown) {
        _NewCardsCountdown->SetActive(!GetItemsForCategory(ShopCategory::Cards).empty());
    }
    _LastScrollPosition = ScrollRect ? ScrollRect->HorizontalNormalizedPosition() : 0;
    _IsFirstChange = 2;
}

// Settles the page for a model: first the category and the view to fall back to, then the state,
// the tab and the front page. A model without a category means the idle view, which is Home, or
// the list view when there is no home page.
void ShopUi::SetModel(const ShopUiModel& model) {
    ShopCategory category = model.Category;
    if (category != ShopCategory::None) {
        // With no bundles on sale, a request for BundleOffers becomes IapProducts, both for the
        // tab and in the stored model, so the player does not land in an empty section.
        if (category == ShopCategory::BundleOffers && GetItemsForCategory(category).empty()) {
            category = ShopCategory::IapProducts;
        }
        _PreviousUiState = UiStates::ListView;
    } else {
        _PreviousUiState = IdleState();
    }

    // Holds the corrected category, so that HideInfo can show the same page again without its
    // text.
    _ModelData = ShopUiModel(category, model.ShopItemId, model.InfoText);
    _Model = _ModelData;
    if (model.InfoText) {
        ShowInfo(model.InfoText);
    } else {
        SetUiStateFrom(_PreviousUiState);
    }

    TabClicked(category, true, model.ShopItemId);
    // Without a category the first tab counts as clicked. The list is tested for empty because
    // front() needs an element.
    if (category == ShopCategory::None && _TabList) {
        const std::span<const Ref<UIListElementBase>> tabs = _TabList->Elements();
        if (const Ref<TabListElement> first = tabs.empty() ? nullptr : tabs.front().As<TabListElement>()) {
            first->OnClicked();
        }
    }
    if (!HOME_SCREEN_ENABLED && _TabButtonHome) {
        _TabButtonHome->SetActive(false);
    }
    // Last, once the page is up: a button takes its price only when it has been active.
    FindShopItemForFrontpage();
}

// Does nothing while the shop is hidden, or when the category is current already, unless forced.
// Forcing is how ShowInAppProducts reaches another product within the same category.
void ShopUi::ChangeTab(const ShopUiModel& model, bool forceChange) {
    if (ShowingOrShown() && (forceChange || model.Category != CurrentCategory())) {
        SetModel(model);
    }
}

ShopUi::UiStates ShopUi::IdleState() const {
    return HOME_SCREEN_ENABLED ? UiStates::Home : UiStates::ListView;
}

// The wanted view is used only while the controller is idle: asking for Home during initialization
// gives Busy, and an invalid store gives Invalid.
void ShopUi::SetUiStateFrom(UiStates idleState) {
    switch (IapController::Instance().State()) {
    case IapController::EState::Invalid:
        _UiState.SetState(UiStates::Invalid);
        break;
    case IapController::EState::Initializing:
        _UiState.SetState(UiStates::Busy);
        break;
    case IapController::EState::Idle:
        _UiState.SetState(idleState);
        break;
    }
}

// An item must match the category, be valid and visible, and be purchasable for this player. With
// the cards feature off, Cards is empty for all callers, so UpdateItems hides its list and
// disables its front page button, and OnShowing hides the countdown.
std::vector<Shared<ShopItem>> ShopUi::GetItemsForCategory(ShopCategory category) {
    if (category == ShopCategory::Cards && !GlobalFeatureToggleConfig::Instance()->FeatureToggleShopCards) {
        return {};
    }
    return IapController::Instance().GetFilteredItemsBy([category](const ShopItem& item) {
        return item.Category() == category && item.IsValid() && item.IsVisible() &&
               item.IsPurchasableFor(PlayerProfile::Client());
    });
}

std::vector<Shared<ShopItem>> ShopUi::GetAllItems() {
    return IapController::Instance().GetFilteredItemsBy([](const ShopItem& item) {
        return item.IsValid() && item.IsVisible() && item.IsPurchasableFor(PlayerProfile::Client());
    });
}

// The index is the position in ShopItemLists. Anything outside 0 to 2 falls to IapProducts, so
// index 3 is the in-app list and a fifth list would show the same items.
ShopCategory ShopUi::ConvertSectionIndexToShopCategory(int sectionIndex) {
    switch (sectionIndex) {
    case 0:
        return ShopCategory::BundleOffers;
    case 1:
        return ShopCategory::Cards;
    case 2:
        return ShopCategory::ItemOffers;
    default:
        return ShopCategory::IapProducts;
    }
}

// Inverse of ConvertSectionIndexToShopCategory for 0 to 3. BundleOffers has no case of its own and
// reaches 0 through the default, as does None.
int ShopUi::ConvertShopCategoryToSectionIndex(ShopCategory category) {
    switch (category) {
    case ShopCategory::IapProducts:
        return 3;
    case ShopCategory::ItemOffers:
        return 2;
    case ShopCategory::Cards:
        return 1;
    default:
        return 0;
    }
}

// Items with a product id come first, by sort order and then by id; those without one keep their
// order at the end. Items c, b and a with sort orders 2, 1 and 1 end up as a, b, c.
void ShopUi::SortShopItems(std::vector<Shared<ShopItem>>& items) {
    const auto hasId = [](const Shared<ShopItem>& item) { return item && !item->ProductId().empty(); };
    std::ranges::stable_sort(items, [&](const Shared<ShopItem>& left, const Shared<ShopItem>& right) {
        if (hasId(left) != hasId(right)) {
            return hasId(left);
        }
        // Two items without an id must compare as equal, since true in both directions would break
        // the strict ordering that the sort relies on.
        if (!hasId(left)) {
            return false;
        }
        if (left->SortOrder() != right->SortOrder()) {
            return left->SortOrder() < right->SortOrder();
        }
        return Culture::Current().Compare(left->ProductId(), right->ProductId()) < 0;
    });
}

// Refills the list of each section, hands the current category's items and the wanted id to
// UpdateListPosition, and last corrects the view state, which depends on the controller and on
// whether that category has items.
void ShopUi::UpdateItems(const std::string& shopItemIdToScroll) {
    for (int section = 0; section < std::ssize(ShopItemLists); ++section) {
        const Ref<UIList>& list = ShopItemLists[static_cast<std::size_t>(section)];
        if (!list) {
            continue;
        }
        const ShopCategory category = ConvertSectionIndexToShopCategory(section);
        std::vector<Shared<ShopItem>> items = GetItemsForCategory(category);
        SortShopItems(items);
        list->Show(items);
        const bool hasItems = list->Count() > 0;
        if (category == ShopCategory::Cards || category == ShopCategory::BundleOffers) {
            const Ref<UIButton>& button =
                category == ShopCategory::Cards ? _FrontpageSectionCardsBtn : _FrontpageSectionBundlesBtn;
            if (button) {
                button->SetInteractable(hasItems);
            }
            list->GetSceneObject().SetActive(hasItems);
        }
    }

    std::vector<Shared<ShopItem>> current = GetItemsForCategory(CurrentCategory());
    UpdateListPosition(current, shopItemIdToScroll);

    if (IapController::Instance().State() == IapController::EState::Invalid) {
        // ShowInfo sets the Info state itself, so Invalid has to be set after it; the text stays.
        ShowInfo(GlobalLocalizationConfigs::Instance()->Shop_ListIsInvalid);
        _UiState.SetState(UiStates::Invalid);
    } else if (current.empty()) {
        // An empty category is Busy while the store still initializes; otherwise the view
        // remembered in _PreviousUiState returns.
        const bool initializing = IapController::Instance().State() == IapController::EState::Initializing;
        _UiState.SetState(initializing ? UiStates::Busy : _PreviousUiState);
    } else if (CurrentUiState() == UiStates::Empty || CurrentUiState() == UiStates::Busy) {
        // Without a home page the list view is where an idle shop goes.
        SetUiStateFrom(IdleState());
    }
}

void ShopUi::ShowInfo(Ref<LocalizeTextAsset> text) {
    _UiState.SetState(UiStates::Info);
    UIExtensions::SetText(MentorsInfoText, text);
}

// The text is cleared first, because SetModel would otherwise show it again. The state set in
// between is provisional, as SetModel works it out anew from the stored category.
void ShopUi::HideInfo() {
    _ModelData.InfoText = nullptr;
    SetUiStateFrom(UiStates::Home);
    SetModel(_ModelData);
}

void ShopUi::ShowListViewForCategory(ShopCategory category) {
    _UiState.SetState(UiStates::ListView);
    _ActiveCategory.SetState(category);
    TabClicked(category, false, {});
}

// The numbers of these four handlers are not the indices of ShopItemLists: this one opens
// IapProducts, index 3 there, and OnSelectionOfSection4 opens Cards, index 1.
void ShopUi::OnSelectionOfSection1() {
    ShowListViewForCategory(ShopCategory::IapProducts);
}

void ShopUi::OnSelectionOfSection2() {
    ShowListViewForCategory(ShopCategory::ItemOffers);
}

void ShopUi::OnSelectionOfSection3() {
    ShowListViewForCategory(ShopCategory::BundleOffers);
}

void ShopUi::OnSelectionOfSection4() {
    ShowListViewForCategory(ShopCategory::Cards);
}

// The front page

void ShopUi::FindShopItemForFrontpage() {
    std::vector<Shared<ShopItem>> items = GetAllItems();
    std::erase_if(items, [](const Shared<ShopItem>& item) { return item->FrontPageSprite().IsNullOrEmpty(); });
    // The sort is ascending and the last item is featured, so the highest priority wins. Of
    // priorities 1, 5 and 5 it is one of the fives: the one with the later category or, within one
    // category, the later config id.
    std::ranges::stable_sort(items, [](const Shared<ShopItem>& left, const Shared<ShopItem>& right) {
        if (left->FrontPagePriority() != right->FrontPagePriority()) {
            return left->FrontPagePriority() < right->FrontPagePriority();
        }
        if (left->Category() != right->Category()) {
            return left->Category() < right->Category();
        }
        return Culture::Current().Compare(left->ConfigId(), right->ConfigId()) < 0;
    });
    SetupFrontPageOffer(items.empty() ? nullptr : items.back());
}

void ShopUi::SetupFrontPageOffer(const Shared<ShopItem>& item) {
    // A null item is stored too, which stops the refresh in WhenUpdated and makes
    // OnPurchaseFrontpageItem do nothing.
    _FrontpageOfferItem = item;
    if (!item) {
        return;
    }
    UIExtensions::SetSprite({_FrontpageOfferImage}, item->FrontPageSprite());
    if (_FrontpageOfferTitle) {
        _FrontpageOfferTitle->SetLoca(item->Title());
    }
    if (_FrontpageOfferDescription) {
        _FrontpageOfferDescription->SetLoca(item->Description());
    }
    if (_FrontpagePurchaseOfferBtn) {
        _FrontpagePurchaseOfferBtn->SetInteractable(item->IsRefillable());
    }
    // Only one of the two buttons shows: the store's price text for in-app products, the list of
    // costs for the rest. Each is activated before its price is set, because it takes the price
    // only when it has been active.
    const bool isStoreProduct = item->IsIapBundle();
    if (_FrontpagePurchaseIapBtn) {
        _FrontpagePurchaseIapBtn->GetSceneObject().SetActive(isStoreProduct);
        if (isStoreProduct) {
            _FrontpagePurchaseIapBtn->SetTitle(item->PriceText());
        }
    }
    if (_FrontpagePurchaseOfferBtn) {
        _FrontpagePurchaseOfferBtn->GetSceneObject().SetActive(!isStoreProduct);
        if (!isStoreProduct) {
            _FrontpagePurchaseOfferBtn->SetListData(item->CollectCosts().SpendableCosts);
        }
    }
    SetTimeLeft();
    const bool hasDiscount = item->DiscountInPercent() != 0 && _FrontpageOfferDiscountFormatLoca;
    if (_FrontpageOfferDiscountGrp) {
        _FrontpageOfferDiscountGrp->SetActive(hasDiscount);
    }
    if (hasDiscount) {
        UIExtensions::SetFormat(_FrontpageOfferDiscountText, _FrontpageOfferDiscountFormatLoca,
                                item->DiscountInPercent());
    }
    if (_FrontpageOfferItemList) {
        std::vector<OfferItemElement::Model> contents;
        for (const GameItemReward& reward : item->Items()) {
            if (contents.size() == MaxFrontpageOfferItems) {
                break;
            }
            contents.emplace_back(reward);
        }
        _FrontpageOfferItemList->Show(contents);
    }
}

// Runs at setup and on each update of the home page, so the remaining time counts down. An offer
// without a limit hides the block; when no remaining time comes back, the text is left as it is.
void ShopUi::SetTimeLeft() {
    if (!_FrontpageOfferItem || !_FrontpageOfferTimeLeft) {
        return;
    }
    const bool isLimited = _FrontpageOfferItem->IsTimeLimitedOffer();
    _FrontpageOfferTimeLeft->SetActive(isLimited);
    if (!isLimited) {
        return;
    }
    if (const std::optional<TimeSpan> left =
            _FrontpageOfferItem->GetRemainingTimeForLimitedOfferFor(PlayerProfile::Client())) {
        UIExtensions::SetFormat(_FrontpageOfferTimeLeftText,
                                GlobalLocalizationConfigs::Instance()->TimeLimitedTextFormat,
                                Utils::ToStringDynamicHHMMSS(*left));
    }
}

void ShopUi::OnPurchaseFrontpageItem() {
    const Shared<ShopItem> item = _FrontpageOfferItem;
    if (!item) {
        return;
    }
    // An offer out of reach leads to the in-app products. The change is forced, since that may be
    // the current category already.
    if (!item->IsAffordable()) {
        ChangeTab(ShopUiModel(ShopCategory::IapProducts), true);
        return;
    }
    const ShopUi::PurchaseSuccessCallback onSuccess{this, &ShopUi::OnFrontpagePurchasedSuccessful};
    // In-app products go straight to the purchase; other offers ask in the popup first, which then
    // calls InitiatePurchase itself.
    if (item->IsIapBundle()) {
        InitiatePurchase(item, onSuccess, 0);
    } else {
        PurchaseConfirmationPopUp::Show(PurchaseConfirmationPopUp::Model(item, onSuccess));
    }
}

// The signal may report another product, so the ids are compared first and a mismatch leaves the
// subscription in place. Rewards that GetRewardsFromPurchaseData has put on the box screen are not
// in its result, and without others no rewards menu opens.
void ShopUi::OnFrontpagePurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal) {
    if (!IsSameProduct(signal.PurchasedProduct, _FrontpageOfferItem)) {
        return;
    }
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &ShopUi::OnFrontpagePurchasedSuccessful};
    RewardsModel rewards = GetRewardsFromPurchaseData(signal);
    if (!rewards.Rewards.empty()) {
        RewardsMenu::Show(std::move(rewards));
        _Model = ShopUiModel(ShopCategory::None);
    }
}

// Purchases

void ShopUi::InitiatePurchase(const Shared<ShopItem>& item, PurchaseSuccessCallback onSuccess,
                              int spendPremiumAmountMax) {
    // With no gems to spend the item must be affordable; a positive amount skips that test, as the
    // gems are to cover the rest. An item 100 coins short is dropped at 0 gems but goes on with
    // 20.
    if (!item || (spendPremiumAmountMax <= 0 && !item->IsAffordable())) {
        return;
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3());
    // A subscriber that tries again is heard once, however often its earlier attempts failed or were cancelled.
    std::erase_if(_PurchaseSubscriptions, [&](const auto& entry) {
        if (entry.second != onSuccess) {
            return false;
        }
        Signal<IapPurchaseProductSuccessfulSignal>::Event -= entry.second;
        return true;
    });
    // Subscribed before PurchaseItem, so that an answer given during the call is heard too. The
    // event is not bound to a product, so a subscriber has to check the signal's product, as
    // OnFrontpagePurchasedSuccessful does.
    Signal<IapPurchaseProductSuccessfulSignal>::Event += onSuccess;
    _PurchaseSubscriptions.emplace_back(item, onSuccess);
    IapController::Instance().PurchaseItem(item, spendPremiumAmountMax);
}

// Drops every subscriber that waits for this product and keeps those of other products. A null
// product matches nothing.
void ShopUi::ForgetPurchaseSubscriptions(const Shared<ShopItem>& product) {
    std::erase_if(_PurchaseSubscriptions, [&](const auto& entry) {
        if (!IsSameProduct(entry.first, product)) {
            return false;
        }
        Signal<IapPurchaseProductSuccessfulSignal>::Event -= entry.second;
        return true;
    });
}

// Also runs for cancelled purchases and while the shop is hidden, unlike OnPurchaseError, which
// only informs the player.
void ShopUi::OnAnyPurchaseError(const IapPurchaseProductErrorSignal& signal) {
    ForgetPurchaseSubscriptions(signal.PurchasedProduct);
}

// Splits the bought rewards between the returned model, meant for the rewards menu, and an
// OpenBoxScreen that is opened from here as a side effect. Boxes go to neither, yet they count:
// coins with a box make 2, so the coins go to the box screen. A lone 500 coins without cards lands
// in the model, and so does a lone Special reward; any other lone reward with cards goes to the
// box screen.
RewardsModel ShopUi::GetRewardsFromPurchaseData(const IapPurchaseProductSuccessfulSignal& signal) {
    const auto isBox = [](const GameItemReward& reward) {
        const Ref<BaseGameItemConfig> config = reward.ItemConfig.Get();
        return config && config->Type == EItemType::Gacha;
    };
    RewardsModel model;
    model.IsPurchased = true;
    model.NeedSilence = false;
    const std::size_t count = signal.RewardItems.size();
    bool boxScreenShown = false;
    for (const GameItemReward& reward : signal.RewardItems) {
        if (isBox(reward)) {
            continue;
        }
        const Ref<BaseGameItemConfig> config = reward.ItemConfig.Get();
        const bool isSpecial = config && config->Type == EItemType::Special;
        if (count >= 2 || (reward.NumCards >= 1 && !isSpecial)) {
            // One screen takes all rewards but the boxes at once, so later ones in the loop are
            // just skipped. It presents CardPurchaseDummyBox, or CampLevelRewardBox when that is
            // not set.
            if (!boxScreenShown) {
                const MetaGameGlobalConfig& global = *MetaGameGlobalConfig::Instance();
                const Ref<BaseGameItemConfig> box = global.CardPurchaseDummyBox
                                                        ? Ref<BaseGameItemConfig>(global.CardPurchaseDummyBox)
                                                        : Ref<BaseGameItemConfig>(global.CampLevelRewardBox);
                std::vector<GameItemReward> shown = signal.RewardItems;
                std::erase_if(shown, isBox);
                OpenBoxScreen::Show(OpenBoxScreenModel(box, std::move(shown)));
                boxScreenShown = true;
            }
            continue;
        }
        GameItemRewardUIModel shown;
        shown.Amount = reward.Amount;
        shown.NumCards = reward.NumCards;
        shown.ItemConfig = config;
        shown.Level = 0;
        model.Rewards.push_back(std::move(shown));
    }
    return model;
}

// The store controller

void ShopUi::OnIapControllerStateChanged(const IapControllerStateChangedSignal& signal) {
    // Any state but Initializing refills the lists. During initialization they are emptied
    // instead, and SetUiStateFrom turns the Home it is given into Busy as long as the controller
    // still reports that state.
    if (signal.NewState != IapController::EState::Initializing) {
        UpdateItems({});
        return;
    }
    for (const Ref<UIList>& list : ShopItemLists) {
        if (list) {
            list->Show(std::vector<Shared<ShopItem>>());
        }
    }
    SetUiStateFrom(UiStates::Home);
}

void ShopUi::OnPurchaseError(const IapPurchaseProductErrorSignal& signal) {
    if (signal.ErrorCode == BackendErrorCode::UserCancelled) {
        return;
    }
    Dbg::ReleaseWarning("Purchase related error for item {0} : {1} -> {2}",
                        signal.PurchasedProduct ? signal.PurchasedProduct->ProductId() : std::string(),
                        EnumName(signal.ErrorCode), signal.ErrorMessage);
    NetworkErrorPopup::Show(NetworkErrorPopupModel::From(ErrorResult<BackendErrorCode>::From(signal.ErrorCode)));
}

// Showing and hiding

void ShopUi::OnShown() {
    Super::OnShown();
    SplunkConnector::SendData(Json::Object({{"eventName", "ShopOpened"}}));
    // Both bindings are removed in OnHiding; one added here needs its counterpart there, or a
    // hidden shop would still react.
    Signal<IapControllerStateChangedSignal>::Event += {this, &ShopUi::OnIapControllerStateChanged};
    Signal<IapPurchaseProductErrorSignal>::Event += {this, &ShopUi::OnPurchaseError};
}

void ShopUi::OnHiding() {
    Signal<IapControllerStateChangedSignal>::Event -= {this, &ShopUi::OnIapControllerStateChanged};
    Signal<IapPurchaseProductErrorSignal>::Event -= {this, &ShopUi::OnPurchaseError};
    Super::OnHiding();
}

// Lets go of the page's sprites and items while the shop is hidden; OnShowing and SetModel bring
// them back. Each list gets an empty vector of its own element's model and is emptied before its
// capacity goes to 0.
void ShopUi::OnHidden() {
    UIExtensions::SetSprite({_GfxCharacter}, Ref<Sprite>());
    UIExtensions::SetSprite({_FrontpageOfferImage}, Ref<Sprite>());
    const auto release = [](const Ref<UIList>& list, const auto& empty) {
        if (list) {
            list->Show(empty);
            list->SetCapacity(0);
        }
    };
    release(_FrontpageOfferItemList, std::vector<OfferItemElement::Model>());
    for (const Ref<UIList>& list : ShopItemLists) {
        release(list, std::vector<Shared<ShopItem>>());
    }
    release(_TabList, std::vector<CategoryTabItem>());
    Super::OnHidden();
}

void ShopUi::Close() {
    Super::Close();
    // Resets the remembered view, so that the next OnShowing starts from the idle page and not
    // from the last list.
    _PreviousUiState = IdleState();
}

void ShopUi::WhenUpdated() {
    Super::WhenUpdated();
    if (CurrentUiState() == UiStates::Busy && BusyIcon) {
        // Uses unscaled time, because the scale of 0 added below would stop the icon. At 256
        // degrees a second a full turn takes about 1.4 seconds.
        BusyIcon->Rotate(Vector3(0, 0, BusyIconSpeed * Time::UnscaledDeltaTime()));
    }
    // The game's time stands still while the shop shows, but not once a level load has begun: the shop goes with the
    // old level, and its pause must not hold the new one's start.
    if (!ApplicationMain::IsLoadingLevel()) {
        TimeScaleManager::AddScale(0);
    }
    if (CurrentUiState() == UiStates::ListView) {
        UpdateFirstScroll();
    }
    if (CurrentUiState() == UiStates::Home) {
        UpdateNewCardsCountdown();
        if (_FrontpageOfferItem) {
            SetTimeLeft();
            UIExtensions::SetIsBusy({_FrontpagePurchaseIapBtn, _FrontpagePurchaseOfferBtn},
                                    _FrontpageOfferItem->IsBusy());
        }
    }
    CheckForAvailableInstantOpenGachaBoxes();
}

} // namespace Vantreel
