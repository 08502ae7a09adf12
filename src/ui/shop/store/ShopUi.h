#pragma once

#include "engine/time/TimeSpan.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/signals/Signal.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItemConfig.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
class ScrollView;
} // namespace Engine

namespace Vantreel {

class GarbageReducedString;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class ShopItem;
class TabListElement;
class UIButton;
class UIList;
struct RewardsModel;

/// Where the shop opens: a section (`None` is the home page), an item in it to scroll to, or a text of the mentor.
struct ShopUiModel {
    ShopCategory Category = ShopCategory::None;
    /// A product id; empty for none.
    std::string ShopItemId{};
    /// Shown instead of the lists when set.
    Ref<LocalizeTextAsset> InfoText{};

    ShopUiModel() = default;
    explicit ShopUiModel(ShopCategory category) : Category(category) {}
    ShopUiModel(ShopCategory category, Ref<LocalizeTextAsset> infoText) : Category(category), InfoText(infoText) {}
    /// On the item's section, scrolled to it.
    ShopUiModel(const ShopItem& item, Ref<LocalizeTextAsset> infoText);
    ShopUiModel(ShopCategory category, std::string shopItemId, Ref<LocalizeTextAsset> infoText)
        : Category(category), ShopItemId(std::move(shopItemId)), InfoText(infoText) {}
};

/// The shop: the catalogue of `IapController` in four sections side by side under a tab bar, with a home page of one
/// featured offer. It never talks to the server itself, and holds the game's time while it shows.
class ShopUi final : public UIMenu<ShopUi, ShopUiModel> {
    REFLECTED(ShopUi, UIMenu<ShopUi, ShopUiModel>);

public:
    using Model = ShopUiModel;
    /// Hears the success of one purchase; it checks the product itself.
    using PurchaseSuccessCallback = Signal<IapPurchaseProductSuccessfulSignal>::Listener;

    ENUM(UiStates, Idle, Info, Empty, Busy, Invalid, Home, ListView);

    static constexpr const char* SHOW_NEW_CARD_NOTIFICATION_KEY = "newShopCardsAvailable";
    static constexpr const char* CHECK_NEW_CARD_NOTIFICATION_KEY = "daysSinceActivation";
    /// Sections, in this order, whatever the content.
    static constexpr int SectionCount = 4;

    ActivityStateProperty<UiStates> UiState;
    ActivityStateProperty<ShopCategory> ActiveCategory;
    Ref<Image> _GfxCharacter;
    WeakAssetReference GfxCharacterReference;

    Ref<Image> _FrontpageOfferImage;
    Ref<LocalizeTextAssigner> _FrontpageOfferTitle;
    Ref<LocalizeTextAssigner> _FrontpageOfferDescription;
    Ref<UIButton> _FrontpagePurchaseIapBtn;
    Ref<UIButton> _FrontpagePurchaseOfferBtn;
    Ref<SceneObject> _FrontpageOfferTimeLeft;
    std::vector<Ref<LocalizeTextAssigner>> _FrontpageOfferTimeLeftText;
    Ref<SceneObject> _FrontpageOfferDiscountGrp;
    Ref<LocalizeTextAsset> _FrontpageOfferDiscountFormatLoca;
    std::vector<Ref<LocalizeTextAssigner>> _FrontpageOfferDiscountText;
    Ref<UIList> _FrontpageOfferItemList;
    Ref<UIButton> _FrontpageSectionBundlesBtn;
    Ref<UIButton> _FrontpageSectionCardsBtn;

    Ref<UIList> _TabList;
    /// Carries the home tab.
    Ref<SceneObject> _TabButtonHome;
    /// Holds the sections side by side.
    Ref<ScrollView> ScrollRect;
    /// Bundle offers, cards, item offers, in-app products.
    std::vector<Ref<UIList>> ShopItemLists;
    /// One tab title per section.
    std::vector<Ref<LocalizeTextAsset>> _SectionCaptions;
    Ref<RectTransform> BusyIcon;
    std::vector<Ref<LocalizeTextAssigner>> MentorsInfoText;
    /// The countdown to the next cards, on the list view and on the home page.
    Ref<SceneObject> _NewCardsCountdown;
    std::vector<Ref<LocalizeTextAssigner>> _NewCardsTimeText;
    std::vector<Ref<LocalizeTextAssigner>> _NewCardsTimeTextHome;

    /// The shop is showing or shown.
    static bool IsShown();

    /// Applies the model while the shop shows, when forced or on another section.
    void ChangeTab(const ShopUiModel& model, bool forceChange);

    /// Valid, visible and purchasable for the player, in catalogue order.
    static std::vector<Shared<ShopItem>> GetItemsForCategory(ShopCategory category);
    static std::vector<Shared<ShopItem>> GetAllItems();
    static ShopCategory ConvertSectionIndexToShopCategory(int sectionIndex);
    static int ConvertShopCategoryToSectionIndex(ShopCategory category);
    /// Without product id last; then by sort order and product id.
    static void SortShopItems(std::vector<Shared<ShopItem>>& items);

    /// `spendPremiumAmountMax` is the number of gems that the player agreed to spend on what is missing.
    void InitiatePurchase(const Shared<ShopItem>& item, PurchaseSuccessCallback onSuccess, int spendPremiumAmountMax);
    /// The rewards for the rewards menu. A purchase that goes to the box screen shows it, and gives none.
    static RewardsModel GetRewardsFromPurchaseData(const IapPurchaseProductSuccessfulSignal& signal);

    // The daily cards; usable while the shop is hidden.
    void InitiateNewCardsNotification();
    /// The amount is not used.
    void ShowNewCardsAvailableNotification(int amount);
    void HideNewCardsAvailableNotification();
    int HasNewCardsToOffer() const;
    TimeSpan GetTimeToNewCards() const;

    /// Opens the first box that can be opened at once; also runs while the shop is hidden.
    void CheckForAvailableInstantOpenGachaBoxes();

    void ShowInfo(Ref<LocalizeTextAsset> text);
    void HideInfo();
    void ShowListViewForCategory(ShopCategory category);
    void OnSelectionOfSection1();
    void OnSelectionOfSection2();
    void OnSelectionOfSection3();
    void OnSelectionOfSection4();
    void OnPurchaseFrontpageItem();

    // Tabs and scrolling.
    void TabClicked(ShopCategory category, bool forceClick, const std::string& shopItemId);
    void CreateTabBarItems();
    void ActivateTabWithId(ShopCategory category);
    void UpdateTabs();
    void UpdateListPosition(std::vector<Shared<ShopItem>> items, const std::string& shopItemId);
    float GetScrollPosition(ShopCategory category, const std::string& shopItemId,
                            const std::vector<Shared<ShopItem>>& items);
    float CalculateSectionWidthAtIndex(int sectionIndex, int elementCount) const;
    float CalculateSectionWidths(std::vector<float>& widths) const;
    static void CalculateSectionOffsets(std::vector<float>& offsets, const std::vector<float>& widths);
    void CalculateSectionLimits(const std::vector<float>& widths, float viewWidth, float scrollable);
    float GetPossibleItemOffset(const std::string& shopItemId, const std::vector<Shared<ShopItem>>& items,
                                int sectionIndex) const;
    void StopScrolling();
    void ScrollTo(float position);
    void ScrollToBegin();
    bool IsScrolling() const;
    void OnScrollBarValueChanged();
    void OnTrapListDragStart();
    void OnTrapListDragEnd();

    ShopCategory CurrentCategory() const { return _ActiveCategory.State(); }
    UiStates CurrentUiState() const { return _UiState.State(); }
    float ItemScrollPosition() const { return _ItemScrollPosition; }
    const std::vector<float>& SectionTabLimits() const { return _SectionTabLimits; }
    const Shared<ShopItem>& FrontpageOfferItem() const { return _FrontpageOfferItem; }

    void Close() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnHiding() override;
    void OnShown() override;
    void OnHidden() override;
    void SetModel(const ShopUiModel& model) override;
    void OnShowing(const ShopUiModel& model) override;
    using UIMenu::OnShowing;

    /// `Home`, or `ListView` when the home page is switched off.
    UiStates IdleState() const;
    void SetUiStateFrom(UiStates idleState);
    void UpdateItems(const std::string& shopItemIdToScroll);
    void FindShopItemForFrontpage();
    void SetupFrontPageOffer(const Shared<ShopItem>& item);
    void SetTimeLeft();
    void UpdateNewCardsCountdown();
    void UpdateFirstScroll();
    void OnFrontpagePurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal);
    void OnIapControllerStateChanged(const IapControllerStateChangedSignal& signal);
    void OnPurchaseError(const IapPurchaseProductErrorSignal& signal);
    void OnAnyPurchaseError(const IapPurchaseProductErrorSignal& signal);
    void ForgetPurchaseSubscriptions(const Shared<ShopItem>& product);
    void RearmInstantBoxCheck();
    Routine RearmInstantBoxCheckLater();

    ActivityState<UiStates> _UiState;
    ActivityState<ShopCategory> _ActiveCategory;
    float _ItemScrollPosition = 0;
    std::vector<float> _SectionTabLimits;
    ShopUiModel _ModelData;
    UiStates _PreviousUiState = UiStates::ListView;
    std::string _LastItemToScrollTo;
    float _LastScrollPosition = 0;
    Shared<ShopItem> _FrontpageOfferItem;
    bool _CheckAvailableBoxesToOpen = true;
    int _LastTotalMinutes = -1;
    Shared<GarbageReducedString> _TimeTextString;
    bool HOME_SCREEN_ENABLED = false;
    /// Frames to wait before the first scroll of a showing.
    int _IsFirstChange = 2;
    /// The success callbacks that purchases subscribed, with their product, so that each is subscribed once and
    /// dropped when its product fails.
    std::vector<std::pair<Shared<ShopItem>, PurchaseSuccessCallback>> _PurchaseSubscriptions;
};

} // namespace Vantreel
