// The tab bar over the shop's sections, and the scroll arithmetic that ties tabs, sections and items together.
// Positions are the scroll view's normalised horizontal position: 0 at the left end, 1 at the right end.

#include "engine/text/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/shop/ShopItem.h"
#include "ui/menus/UIList.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/shop/store/TabListElement.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

/// Below this the first tab is lit, above 1 minus this the last.
constexpr float EdgeZone = 0.01f;
/// The last section's limit when it shows elements.
constexpr float LastSectionLimit = 0.99f;

// Looks for the layout on the list's content parent, or on the list itself when it has none.
// Without a horizontal layout the spacing counts as 0.
float SpacingOf(const UIList& list) {
    const Ref<RectTransform> parent = list.ContentParent ? list.ContentParent : list.GetComponent<RectTransform>();
    const Ref<HorizontalLayoutGroup> layout = parent ? parent->GetComponent<HorizontalLayoutGroup>() : nullptr;
    return layout ? layout->Spacing() : 0.0f;
}

} // namespace

// Switches section and rebuilds items and tabs. The category has to be set first, since
// CreateTabBarItems copies it into each tab and then scrolls to `_ItemScrollPosition`.
void ShopUi::TabClicked(ShopCategory category, bool forceClick, const std::string& shopItemId) {
    _ActiveCategory.SetState(category);
    // A forced click leaves the model alone, so an item id or mentor text in it survives; a plain
    // click replaces it with the bare category.
    if (!forceClick) {
        _Model = ShopUiModel(category);
        _PreviousUiState = category == ShopCategory::None ? IdleState() : UiStates::ListView;
    }
    StopScrolling();
    if (!_TabList) {
        return;
    }
    UpdateItems(shopItemId);
    CreateTabBarItems();
    _PreviousUiState = CurrentUiState();
}

void ShopUi::CreateTabBarItems() {
    if (_TabButtonHome) {
        if (const Ref<TabListElement> home = _TabButtonHome->GetComponentInChildren<TabListElement>()) {
            home->ManualSetup();
        }
    }
    std::vector<CategoryTabItem> tabs;
    for (int section = 0; section < std::ssize(ShopItemLists); ++section) {
        const Ref<UIList>& list = ShopItemLists[static_cast<std::size_t>(section)];
        // Empty sections get no tab, so a tab's place in the bar is not its section index. With
        // only sections 0 and 2 filled, the second tab stands for section 2, which is why each tab
        // carries its category.
        if (!list || list->Count() == 0) {
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(section);
        tabs.push_back({.Category = ConvertSectionIndexToShopCategory(section),
                        .ActiveCategory = CurrentCategory(),
                        .localizedTitle = index < _SectionCaptions.size() ? Localize(_SectionCaptions[index]) : ""});
    }
    if (_TabList) {
        _TabList->Show(tabs);
    }
    ScrollTo(_ItemScrollPosition);
}

// Lights the tab and records the category without scrolling, so UpdateTabs can call it while the
// player drags and the view stays where it is.
void ShopUi::ActivateTabWithId(ShopCategory category) {
    if (_TabList) {
        for (const Ref<UIListElementBase>& element : _TabList->Elements()) {
            if (const Ref<TabListElement> tab = element.As<TabListElement>()) {
                tab->SetState(category);
            }
        }
    }
    // UpdateTabs gets here repeatedly with the same category; without this test each call would
    // overwrite the model and lose its item id.
    if (category != CurrentCategory()) {
        _ActiveCategory.SetState(category);
        _Model = ShopUiModel(category);
    }
}

// Picks the tab from the scroll position. Limit n is where section n gives way to the next: with
// limits 0.05, 0.5, 0.95 and 0.99 and all sections filled, position 0.75 is below 0.95 but not
// below 0.5, so section 2 is lit. Empty limits mean that nothing scrolls, and the chosen tab stays
// lit.
void ShopUi::UpdateTabs() {
    if (_SectionTabLimits.empty() || !_TabList || _TabList->Count() == 0 || !ScrollRect) {
        return;
    }
    const std::span<const Ref<UIListElementBase>> tabs = _TabList->Elements();
    const auto categoryOf = [](const Ref<UIListElementBase>& element) {
        const Ref<TabListElement> tab = element.As<TabListElement>();
        return tab ? tab->getCategory() : ShopCategory::None;
    };
    const ShopCategory first = categoryOf(tabs.front());
    const ShopCategory last = categoryOf(tabs.back());
    const float position = ScrollRect->HorizontalNormalizedPosition();
    const auto limitOf = [&](int section) {
        return section >= 0 && section < std::ssize(_SectionTabLimits)
                   ? _SectionTabLimits[static_cast<std::size_t>(section)]
                   : 0.0f;
    };

    // A first section narrower than half the view has a limit below 0, so the limits alone would
    // light the next tab even at the left end.
    if (position < EdgeZone) {
        ActivateTabWithId(first);
        return;
    }
    // The right end needs its own rule too: before a narrow last section the previous limit can
    // lie above 1, where no position reaches it.
    if (position > 1 - EdgeZone || position >= limitOf(ConvertShopCategoryToSectionIndex(last))) {
        ActivateTabWithId(last);
        return;
    }
    // Runs from the right because an empty section has the same limit as the one before it. If
    // section 1 is empty, section 2 matches first and the section without a tab is passed over.
    for (int section = ConvertShopCategoryToSectionIndex(last); section >= 1; --section) {
        if (position >= limitOf(section - 1)) {
            ActivateTabWithId(ConvertSectionIndexToShopCategory(section));
            return;
        }
    }
    if (position < limitOf(ConvertShopCategoryToSectionIndex(first))) {
        ActivateTabWithId(first);
    }
}

// Takes the items by value so that sorting leaves the caller's list alone. The sorted index is
// later used as a count of list elements, so both must be in the same order.
void ShopUi::UpdateListPosition(std::vector<Shared<ShopItem>> items, const std::string& shopItemId) {
    SortShopItems(items);
    _ItemScrollPosition = GetScrollPosition(CurrentCategory(), shopItemId, items);
}

// Turns a section and an optional item into a normalised position, and refreshes the tab limits on
// the way. Widths 600, 900, 900 and 600 with no spacing in a view of 1000 leave 2000 to scroll;
// section 2 starts at 1500, which gives 0.75. The item id is remembered for the first scroll in
// UpdateFirstScroll.
float ShopUi::GetScrollPosition(ShopCategory category, const std::string& shopItemId,
                                const std::vector<Shared<ShopItem>>& items) {
    _LastItemToScrollTo = shopItemId;
    const int section = ConvertShopCategoryToSectionIndex(category);
    if (section >= std::ssize(ShopItemLists) || !ShopItemLists[static_cast<std::size_t>(section)] ||
        ShopItemLists[static_cast<std::size_t>(section)]->Count() == 0 || !ScrollRect) {
        return 0;
    }
    std::vector<float> widths;
    const float total = CalculateSectionWidths(widths);
    const Ref<RectTransform> view = ScrollRect->GetComponent<RectTransform>();
    const float viewWidth = view ? view->Size().x : 0.0f;
    const Ref<UIList>& lastSection = ShopItemLists.back();
    const float scrollable = total + (lastSection ? SpacingOf(*lastSection) : 0.0f) - viewWidth;
    if (scrollable <= 0) {
        // Everything fits: there is nothing to scroll, and no tab follows the position.
        _SectionTabLimits.clear();
        return 0;
    }
    CalculateSectionLimits(widths, viewWidth, scrollable);
    std::vector<float> offsets;
    CalculateSectionOffsets(offsets, widths);
    const float itemOffset = GetPossibleItemOffset(shopItemId, items, section);
    // The clamp stops sections near the end at the right edge: in the example section 3 starts at
    // 2400, beyond 2000, and gives 1. The division relies on the check above that `scrollable` is
    // positive.
    return std::clamp(itemOffset + offsets[static_cast<std::size_t>(section)], 0.0f, scrollable) / scrollable;
}

// Width of the first `elementCount` elements, which serves both as a section's full width and as
// the distance to an item. Each measured element brings its spacing, the last one included, so
// three of 200 with spacing 10 make 630. Elements without a rectangle add nothing.
float ShopUi::CalculateSectionWidthAtIndex(int sectionIndex, int elementCount) const {
    if (sectionIndex < 0 || sectionIndex >= std::ssize(ShopItemLists)) {
        return 0;
    }
    const Ref<UIList>& list = ShopItemLists[static_cast<std::size_t>(sectionIndex)];
    if (!list || list->Count() == 0) {
        return 0;
    }
    const float spacing = SpacingOf(*list);
    float width = 0;
    for (const Ref<UIListElementBase>& element :
         list->Elements().first(static_cast<std::size_t>(std::clamp(elementCount, 0, list->Count())))) {
        const Ref<RectTransform> rect = element ? element->GetComponent<RectTransform>() : nullptr;
        if (rect) {
            const LayoutSize size = Layout::Measure(*rect, 0);
            width += std::max(size.Min, size.Preferred) + spacing;
        }
    }
    return width;
}

float ShopUi::CalculateSectionWidths(std::vector<float>& widths) const {
    float total = 0;
    for (int section = 0; section < std::ssize(ShopItemLists); ++section) {
        const Ref<UIList>& list = ShopItemLists[static_cast<std::size_t>(section)];
        // A missing or empty section still adds a 0, so that indexes in `widths` stay section
        // indexes. Values are appended, so the caller passes an empty vector.
        const float width = list ? CalculateSectionWidthAtIndex(section, list->Count()) : 0.0f;
        widths.push_back(width);
        total += width;
    }
    return total;
}

// Running sum taken before each width is added: 600, 900, 900 and 600 give 0, 600, 1500 and 2400.
void ShopUi::CalculateSectionOffsets(std::vector<float>& offsets, const std::vector<float>& widths) {
    float offset = 0;
    for (const float width : widths) {
        offsets.push_back(offset);
        offset += width;
    }
}

void ShopUi::CalculateSectionLimits(const std::vector<float>& widths, float viewWidth, float scrollable) {
    std::vector<float> limits;
    float end = 0;
    for (const float width : widths) {
        end += width;
        // The position at which the section's end reaches the middle of the view. For a section
        // ending at 1500, a view of 1000 and 2000 to scroll, that is (1500 - 500) / 2000 = 0.5.
        limits.push_back((end - viewWidth * 0.5f) / scrollable);
    }
    const Ref<UIList>& last = ShopItemLists.empty() ? Ref<UIList>() : ShopItemLists.back();
    if (!limits.empty() && last && last->Count() > 0) {
        limits.back() = LastSectionLimit;
    }
    _SectionTabLimits = std::move(limits);
}

// Distance from the section's start to the item, as the width of the elements before it. An empty
// or unknown id gives 0, so the view goes to the start of the section.
float ShopUi::GetPossibleItemOffset(const std::string& shopItemId, const std::vector<Shared<ShopItem>>& items,
                                    int sectionIndex) const {
    if (shopItemId.empty()) {
        return 0;
    }
    const auto match = std::ranges::find_if(items, [&](const Shared<ShopItem>& item) {
        return item && Strings::EqualsIgnoreCase(item->ProductId(), shopItemId);
    });
    if (match == items.end()) {
        return 0;
    }
    return CalculateSectionWidthAtIndex(sectionIndex, static_cast<int>(match - items.begin()));
}

// Counts down, scrolls once, then follows the player. Starting from 2, two calls only wait, the
// third scrolls and sets -1, and later calls update tabs and countdown. Following earlier would
// let UpdateTabs change the category before the first scroll has used it.
void ShopUi::UpdateFirstScroll() {
    if (_IsFirstChange > 0) {
        --_IsFirstChange;
    } else if (_IsFirstChange == 0) {
        // Works the position out afresh, because it depends on element sizes measured at this
        // moment.
        UpdateListPosition(GetItemsForCategory(CurrentCategory()), _LastItemToScrollTo);
        ScrollTo(_ItemScrollPosition);
        _IsFirstChange = -1;
    } else {
        UpdateTabs();
        UpdateNewCardsCountdown();
    }
    _LastScrollPosition = ScrollRect ? ScrollRect->HorizontalNormalizedPosition() : 0;
}

void ShopUi::StopScrolling() {
    if (ScrollRect) {
        ScrollRect->StopMovement();
    }
}

void ShopUi::ScrollTo(float position) {
    if (ScrollRect) {
        ScrollRect->SetHorizontalNormalizedPosition(position);
    }
}

void ShopUi::ScrollToBegin() {
    ScrollTo(0);
}

// Compares with the position stored at the end of the last UpdateFirstScroll, so it reports any
// movement since then, whether by the player or by ScrollTo.
bool ShopUi::IsScrolling() const {
    return ScrollRect && ScrollRect->HorizontalNormalizedPosition() != _LastScrollPosition;
}

void ShopUi::OnScrollBarValueChanged() {
    DefaultTooltip::CloseMenu();
}

void ShopUi::OnTrapListDragStart() {
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
        tooltip->ManualHide();
    }
}

void ShopUi::OnTrapListDragEnd() {
    OnTrapListDragStart();
}

} // namespace Vantreel
