/*
 * Sorts the player's gacha cards into four lists by item type, counts them and shows them in a
 * chosen order. Inventory items become models in _CardLists, indexed by ECardListType, which are
 * sorted in place and handed to the UI lists. On a re-sort the shown elements first slide to their
 * cards' new places, then go back to their own as the lists are redrawn, so the picture doesn't
 * jump. A running flag and a count of moves track that phase, and both a showing and Clean cancel
 * it before they change the models.
 */
#include "ui/shop/cards/GachaCardOverview.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(GachaCardOverview, type) {
    type.FIELD(TrapsFoundList)
        .FIELD(HeroesFoundList)
        .FIELD(WeaponsFoundList)
        .FIELD(ConsumablesFoundList)
        .FIELD(ItemsFoundText)
        .FIELD(SortingOptionText)
        .FIELD(_SortingOptionsLabels)
        .FIELD(_ItemTypesFoundText)
        .FIELD(_ScrollRect)
        .FIELD(_ScrollViewFadeOut)
        .FIELD(_ItemsToFindHeader)
        .FIELD(_SortButtonLeft)
        .FIELD(_SortButtonRight)
        .FIELD(_MoreUpgradesAvailableBanner)
        .HANDLER(SortCardsPrevious)
        .HANDLER(SortCardsNext)
        .HANDLER(OnScrollBarValueChanged);
}

namespace {

using ESortingOption = GachaCardOverview::ESortingOption;
using ECardListType = GachaCardOverview::ECardListType;
using Card = GachaItemCardModel;

/// The vertical normalised position from which the view counts as at its top.
constexpr float TopPosition = 0.999f;
// Must equal the number of ESortingOption values, since ChangeSorting wraps by it.
constexpr int SortingOptionCount = 3;

// A card without a config ranks as rarity 0.
int RarityOf(const Card& card) {
    return card.ItemConfig ? ToInt(card.ItemConfig->RarityType) : 0;
}

std::string IdTextOf(const Card& card) {
    return card.ItemConfig ? card.ItemConfig->ConfigId.ToString() : std::string();
}

/// Negative when `a` comes first; the keys of the order are tried until one differs.
int Compare(const Card& a, const Card& b, ESortingOption sorting) {
    // Gives -1 when only b is locked, which puts a first. In the orders by level and rarity this
    // is the first key, so an unlocked card of level 3 comes before a locked one of level 7.
    const auto unlockedFirst = [&] { return static_cast<int>(a.IsCardLocked) - static_cast<int>(b.IsCardLocked); };
    // Swaps the operands so that the larger value comes first: levels 5 and 3 give 3 - 5 = -2, and
    // the card of level 5 leads.
    const auto descending = [](int first, int second) { return second - first; };
    std::array<int, 4> keys{};
    switch (sorting) {
    case ESortingOption::SortByLevel:
        keys = {unlockedFirst(), descending(a.CardLevel, b.CardLevel), descending(RarityOf(a), RarityOf(b)),
                descending(a.CardUnlockLevel, b.CardUnlockLevel)};
        break;
    case ESortingOption::SortByRarity:
        keys = {unlockedFirst(), descending(RarityOf(a), RarityOf(b)), descending(a.CardUnlockLevel, b.CardUnlockLevel),
                0};
        break;
    case ESortingOption::SortByIsland:
        // The lock is only the third key here, so locked and unlocked cards mix by unlock level,
        // which rises in this order and falls in the other two.
        keys = {a.CardUnlockLevel - b.CardUnlockLevel, descending(RarityOf(a), RarityOf(b)), unlockedFirst(), 0};
        break;
    default:
        return 0;
    }
    // Unused places hold 0 and are passed over just like ties.
    for (const int key : keys) {
        if (key != 0) {
            return key;
        }
    }
    // The id text settles full ties, so the result doesn't hang on the order of the inventory.
    // Cards without a config have an empty text and stay equal to each other.
    return IdTextOf(a).compare(IdTextOf(b));
}

void ShowObject(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void GachaCardOverview::WhenCreated() {
    Super::WhenCreated();
    _Sorting = ESortingOption::SortByLevel;
    _CardLists.clear();
    // Other methods index this by ECardListType without a check, so it must hold all four entries
    // before the first build.
    _CardLists.resize(CardListCount);
    if (!_IsInitialized) {
        Signal<PlayerStateChangedEvent>::Event += {this, &GachaCardOverview::OnFirstPlayerState};
    }
}

// The signal and the sorting moves both call back into this object, so both are cut off before it
// goes. The handler may already have been removed by OnFirstPlayerState.
void GachaCardOverview::WhenDestroyed() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &GachaCardOverview::OnFirstPlayerState};
    KillSortingMoves();
    Super::WhenDestroyed();
}

// Builds the screen once, on the first player state to arrive, then gives up the subscription.
// Later changes of the player state don't redraw the cards by this path; OnShowing rebuilds them.
void GachaCardOverview::OnFirstPlayerState(const PlayerStateChangedEvent& /*event*/) {
    if (_IsInitialized) {
        return;
    }
    BuildOrUpdateScreen();
    ShowSortedLists(true);
    Signal<PlayerStateChangedEvent>::Event -= {this, &GachaCardOverview::OnFirstPlayerState};
    _IsInitialized = true;
}

void GachaCardOverview::OnShowing() {
    Super::OnShowing();
    // A showing in the middle of a re-sort would otherwise leave the view disabled and the moves counting. The cards go
    // back to the places taken before the moves, which the new build forgets.
    CancelSortingMoves();
    BuildOrUpdateScreen();
    OnScrollBarValueChanged();
    ShowSortedLists(true);
    // Reset only after OnScrollBarValueChanged, which sets it when the view opens scrolled down.
    // The banner test below comes after ShowSortedLists because it asks the shown elements, not
    // the models.
    _didShowUpgradesAvalableBanner = false;
    ShowObject(_MoreUpgradesAvailableBanner, DoUpgradableCardsExistOutsideScreen() && IsAtTop());
}

void GachaCardOverview::Clean() {
    const Ref<GachaCardOverview> overview = Instance();
    if (!overview) {
        return;
    }
    // The moves point at the transforms of elements that are about to be destroyed, so they have
    // to stop first.
    overview->CancelSortingMoves();
    for (int index = 0; index < CardListCount; ++index) {
        CardListData& data = overview->_CardLists[index];
        data.ItemsFound.clear();
        if (const Ref<UIList> list = overview->GetCardUIListByType(static_cast<ECardListType>(index))) {
            list->Show(data.ItemsFound);
            list->SetCapacity(0);
        }
    }
}

// Ship parts share the traps list. Types without a list give -1, which a caller must rule out
// before using the result as an index.
int GachaCardOverview::GetItemListIndexByType(EItemType type) {
    switch (type) {
    case EItemType::Weapon:
        return ToInt(ECardListType::Weapons);
    case EItemType::Trap:
    case EItemType::ShipPart:
        return ToInt(ECardListType::Traps);
    case EItemType::Consumable:
        return ToInt(ECardListType::Consumables);
    case EItemType::Hero:
        return ToInt(ECardListType::Heroes);
    default:
        return -1;
    }
}

Ref<UIList> GachaCardOverview::GetCardUIListByType(ECardListType type) const {
    switch (type) {
    case ECardListType::Traps:
        return TrapsFoundList;
    case ECardListType::Heroes:
        return HeroesFoundList;
    case ECardListType::Weapons:
        return WeaponsFoundList;
    case ECardListType::Consumables:
        return ConsumablesFoundList;
    default:
        return nullptr;
    }
}

// Elements of another type are left out, so a position in the result need not match one in the
// list.
std::vector<Ref<GachaItemCardElement>> GachaCardOverview::ShownCardElements(ECardListType type) const {
    std::vector<Ref<GachaItemCardElement>> cards;
    if (const Ref<UIList> list = GetCardUIListByType(type)) {
        for (const Ref<UIListElementBase>& element : list->Elements()) {
            if (const Ref<GachaItemCardElement> card = element.As<GachaItemCardElement>()) {
                cards.push_back(card);
            }
        }
    }
    return cards;
}

std::vector<Ref<GachaItemCardElement>> GachaCardOverview::ShownCardElements() const {
    std::vector<Ref<GachaItemCardElement>> cards;
    for (int index = 0; index < CardListCount; ++index) {
        std::ranges::copy(ShownCardElements(static_cast<ECardListType>(index)), std::back_inserter(cards));
    }
    return cards;
}

Ref<GachaItemCardElement>
GachaCardOverview::FindFirstGachaItemListElement(const GameItemConfigIdentifier& itemConfigId) const {
    if (!itemConfigId.IsValid()) {
        return nullptr;
    }
    for (const Ref<GachaItemCardElement>& card : ShownCardElements()) {
        if (card->ItemConfigId() == itemConfigId) {
            return card;
        }
    }
    return nullptr;
}

// An invalid id changes nothing, where going on could leave the player with no card to press. The
// lock is set on the elements now shown, not in the models.
void GachaCardOverview::LockAllCardsExcept(const GameItemConfigIdentifier& unlockedCardId) {
    if (!unlockedCardId.IsValid()) {
        return;
    }
    for (const Ref<GachaItemCardElement>& card : ShownCardElements()) {
        card->SetInteractable(card->ItemConfigId() == unlockedCardId);
    }
    SetSortButtonsInteractable(false);
}

// Makes each shown card interactable, whatever it was before LockAllCardsExcept; no earlier state
// is kept.
void GachaCardOverview::UnlockAllCards() {
    for (const Ref<GachaItemCardElement>& card : ShownCardElements()) {
        card->SetInteractable(true);
    }
    SetSortButtonsInteractable(true);
}

void GachaCardOverview::SetSortButtonsInteractable(bool interactable) const {
    for (const Ref<UIButtonBase>& button : {_SortButtonLeft, _SortButtonRight}) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

bool GachaCardOverview::HasListElementToUpgrade(ECardListType type) const {
    return std::ranges::any_of(ShownCardElements(type),
                               [](const Ref<GachaItemCardElement>& card) { return card->isUpgradePossible(); });
}

bool GachaCardOverview::DoUpgradableCardsExistOutsideScreen() const {
    // The traps lie at the top, on the screen.
    return HasListElementToUpgrade(ECardListType::Heroes) || HasListElementToUpgrade(ECardListType::Weapons) ||
           HasListElementToUpgrade(ECardListType::Consumables);
}

void GachaCardOverview::ScrollIntoView(const RectTransform& target) const {
    if (!_ScrollRect || !_ScrollRect->Content) {
        return;
    }
    // Sizes and places may be out of date after the lists were filled, and everything below
    // measures them.
    Layout::RebuildDirty();
    const float hidden = _ScrollRect->HiddenLength(1);
    if (hidden <= 0) {
        return;
    }
    const RectTransform& view = _ScrollRect->Viewport ? *_ScrollRect->Viewport : _ScrollRect->GetRectTransform();
    const Rect box = target.GetRect();
    // Both edges are brought into the view's own space, so they can be compared with its rectangle
    // whatever the offset or scale of the content.
    const float top = view.InverseTransformPoint(target.TransformPoint({box.x, box.YMax(), 0})).y;
    const float bottom = view.InverseTransformPoint(target.TransformPoint({box.x, box.YMin(), 0})).y;
    const Rect shown = view.GetRect();
    // How far the content has to move up; below 0, down.
    float lift = 0;
    // The test for height comes with the one for the top edge, so a target taller than the view is
    // aligned by its top even when only its bottom sticks out.
    if (top > shown.YMax() || top - bottom > shown.height) {
        lift = shown.YMax() - top;
    } else if (bottom < shown.YMin()) {
        lift = shown.YMin() - bottom;
    }
    if (lift == 0) {
        return;
    }
    // Leftover momentum would carry the view away from the position set next.
    _ScrollRect->StopMovement();
    // Position 1 is the top, so moving the content up lowers the value. With a view from 0 down to
    // -800 and a target bottom at -900, lift is 100; if 2000 is hidden, the position drops by
    // 0.05.
    _ScrollRect->SetVerticalNormalizedPosition(
        Math::Clamp01(_ScrollRect->VerticalNormalizedPosition() - lift / hidden));
}

// Without a scroll view everything counts as at the top, so the fade stays hidden and the banner
// may show.
bool GachaCardOverview::IsAtTop() const {
    return !_ScrollRect || _ScrollRect->VerticalNormalizedPosition() >= TopPosition;
}

// Rebuilds the models from the inventory in inventory order; sorting and drawing are left to
// ShowSortedLists. Saved positions are dropped too, so a running re-sort must be cancelled before
// this, while they can still put the elements back.
void GachaCardOverview::BuildOrUpdateScreen() {
    for (CardListData& data : _CardLists) {
        data.ItemsFound.clear();
        data.CardPositions.clear();
    }
    for (const Shared<InventoryItem>& item : PlayerProfile::Client().InventoryItems()) {
        if (!item || !item->IsGachaCard()) {
            continue;
        }
        const int islandIndex = item->getUnlockIslandIndex();
        // An island index of -1 keeps a card out of the lists, and so out of both counts.
        if (islandIndex == -1) {
            continue;
        }
        const int needed = item->GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard).GetRequiredCardAmount(*item);
        const Ref<BaseGameItemConfig> config = item->Config();
        const int listIndex = GetItemListIndexByType(config->Type);
        if (listIndex < 0) {
            Dbg::Error("Found card of unknown type. Skipping addition to car overview. Id = " +
                       config->ConfigId.ToString());
            continue;
        }
        _CardLists[listIndex].ItemsFound.emplace_back(config, item->Level, item->IsMaxLevel(), item->CardAmount, needed,
                                                      islandIndex, item->IsLocked());
    }
    CalculateCardCounts();
}

// Found means not locked, listed means all in the list: 8 traps of which 3 are locked read "5/8".
// A missing label for a type only skips its text; its cards still go into the totals.
void GachaCardOverview::CalculateCardCounts() {
    int allFound = 0;
    int allListed = 0;
    for (int index = 0; index < CardListCount; ++index) {
        const std::vector<Card>& cards = _CardLists[index].ItemsFound;
        const auto found = static_cast<int>(std::ranges::count(cards, false, &Card::IsCardLocked));
        const auto listed = static_cast<int>(cards.size());
        allFound += found;
        allListed += listed;
        if (index < std::ssize(_ItemTypesFoundText) && _ItemTypesFoundText[index]) {
            _ItemTypesFoundText[index]->SetText(ToText(found) + "/" + ToText(listed));
        }
    }
    if (ItemsFoundText) {
        ItemsFoundText->SetDefaultLocaWithArgs({allFound, allListed});
    }
}

void GachaCardOverview::SortCardsOfList(CardListData& data) const {
    const ESortingOption sorting = _Sorting;
    // A stable sort keeps cards that compare equal in their present order, so they don't swap
    // places on a re-sort.
    std::ranges::stable_sort(data.ItemsFound,
                             [sorting](const Card& a, const Card& b) { return Compare(a, b, sorting) < 0; });
}

void GachaCardOverview::ShowSortedLists(bool isInitialDisplay) {
    const int sorting = ToInt(_Sorting);
    if (SortingOptionText && sorting < std::ssize(_SortingOptionsLabels)) {
        SortingOptionText->SetLoca(_SortingOptionsLabels[sorting]);
    }
    for (CardListData& data : _CardLists) {
        // The three steps depend on their order: the indices record the cards as they are shown
        // now, the sort then reorders the models, and the last step looks up where each recorded
        // card went.
        InitCardIndices(data);
        SortCardsOfList(data);
        SaveFutureCardIndices(data);
    }
    if (isInitialDisplay) {
        ShowLists();
        return;
    }
    if (_ScrollRect) {
        _ScrollRect->StopMovement();
        // The moves head for positions saved once, so the content mustn't scroll under them.
        // CheckAnimationEnd or CancelSortingMoves turns the view on again.
        _ScrollRect->SetEnabled(false);
    }
    _IsSortingAnimationRunnning = true;
    // All positions are saved before the first move starts, so none is read from an element
    // already on its way.
    for (int index = 0; index < CardListCount; ++index) {
        SaveCurrentCardPositions(static_cast<ECardListType>(index));
    }
    for (int index = 0; index < CardListCount; ++index) {
        AnimateMovementOfCardsToNewSortingPositionForList(static_cast<ECardListType>(index));
    }
    // If no list could start a move, no callback will come; this call then finishes the re-sort at
    // once and enables the view again.
    CheckAnimationEnd();
}

void GachaCardOverview::InitCardIndices(CardListData& data) {
    data.CardIndices.clear();
    for (int index = 0; const Card& card : data.ItemsFound) {
        data.CardIndices.push_back(
            {.CI_Current = index++,
             .CI_Future = 0,
             .CurrentConfigId = card.ItemConfig ? card.ItemConfig->ConfigId : GameItemConfigIdentifier::Invalid});
    }
}

// For cards A, B, C sorted to C, A, B the entries stay in the old order and get the futures 1, 2,
// 0. A card that isn't found, such as one without a config, gets the size of the list, which is
// out of range and so is skipped when the moves are made.
void GachaCardOverview::SaveFutureCardIndices(CardListData& data) {
    for (int index = 0; CardIndex & entry : data.CardIndices) {
        entry.CI_Current = index++;
        const auto sorted = std::ranges::find_if(data.ItemsFound, [&entry](const Card& card) {
            return card.ItemConfig && card.ItemConfig->ConfigId.CompareTo(entry.CurrentConfigId) == 0;
        });
        entry.CI_Future = static_cast<int>(sorted - data.ItemsFound.begin());
    }
}

void GachaCardOverview::ShowLists() {
    for (int index = 0; index < CardListCount; ++index) {
        if (const Ref<UIList> list = GetCardUIListByType(static_cast<ECardListType>(index))) {
            list->Show(_CardLists[index].ItemsFound);
        }
    }
}

void GachaCardOverview::SaveCurrentCardPositions(ECardListType type) {
    CardListData& data = _CardLists[ToInt(type)];
    data.CardPositions.clear();
    if (const Ref<UIList> list = GetCardUIListByType(type)) {
        for (const Ref<UIListElementBase>& element : list->Elements()) {
            data.CardPositions.push_back(element->GetTransform().Position());
        }
    }
}

void GachaCardOverview::AnimateMovementOfCardsToNewSortingPositionForList(ECardListType type) {
    const CardListData& data = _CardLists[ToInt(type)];
    const Ref<UIList> list = GetCardUIListByType(type);
    // Elements, positions and indices are matched by place alone, so a list whose counts differ
    // isn't animated. Its new order still appears when the lists are redrawn at the end.
    if (!list || data.CardPositions.empty() || data.CardIndices.empty() ||
        data.CardPositions.size() != data.CardIndices.size()) {
        return;
    }
    const std::span<const Ref<UIListElementBase>> elements = list->Elements();
    for (std::size_t index = 0; index < elements.size() && index < data.CardIndices.size(); ++index) {
        const int future = data.CardIndices[index].CI_Future;
        if (future < 0 || future >= std::ssize(data.CardPositions)) {
            continue;
        }
        // Each count taken here is given back by OnSortingMoveEnded at the end of the same
        // sequence. Unscaled time lets the moves finish while the game time is slowed or stopped.
        ++_IsSortingAnimationRunnningCount;
        _SortingMoves.push_back(Tweens::Sequence()
                                    .Append(Tweens::Move(&elements[index]->GetTransform(), data.CardPositions[future],
                                                         sortingChangedAnimationDuration))
                                    .AppendCallback({this, &GachaCardOverview::OnSortingMoveEnded})
                                    .SetUnscaled());
    }
}

void GachaCardOverview::OnSortingMoveEnded() {
    --_IsSortingAnimationRunnningCount;
    CheckAnimationEnd();
}

// Runs after each move and once after the start, but acts only when the last move is done. The
// elements go back to their own places before the redraw: element 0 returns to the first place and
// then shows the first card of the new order.
void GachaCardOverview::CheckAnimationEnd() {
    if (!_IsSortingAnimationRunnning || _IsSortingAnimationRunnningCount != 0) {
        return;
    }
    _SortingMoves.clear();
    ResetCardPositions();
    ShowLists();
    _IsSortingAnimationRunnning = false;
    if (_ScrollRect) {
        _ScrollRect->SetEnabled(true);
    }
}

void GachaCardOverview::ResetCardPositions() {
    for (int index = 0; index < CardListCount; ++index) {
        const std::vector<Vector3>& positions = _CardLists[index].CardPositions;
        const Ref<UIList> list = GetCardUIListByType(static_cast<ECardListType>(index));
        // With fewer saved positions than elements the loop would read past the end, so such a
        // list is left where it is.
        if (!list || positions.size() < list->Elements().size()) {
            continue;
        }
        for (std::size_t element = 0; element < list->Elements().size(); ++element) {
            list->Elements()[element]->GetTransform().SetPosition(positions[element]);
        }
    }
}

void GachaCardOverview::KillSortingMoves() {
    // The member is emptied before the first kill, so nothing that runs during the loop can change
    // the vector being walked.
    for (const Tween& move : std::exchange(_SortingMoves, {})) {
        move.Kill();
    }
}

void GachaCardOverview::CancelSortingMoves() {
    KillSortingMoves();
    // Only a running re-sort has positions that still fit; those of a finished one may be out of
    // date, for instance after scrolling.
    if (_IsSortingAnimationRunnning) {
        ResetCardPositions();
    }
    _IsSortingAnimationRunnning = false;
    // Set outright, not counted down, because the stopped moves may not have reported their end. A
    // leftover count would keep the next re-sort from ending.
    _IsSortingAnimationRunnningCount = 0;
    if (_ScrollRect) {
        _ScrollRect->SetEnabled(true);
    }
}

void GachaCardOverview::ChangeSorting(int step) {
    // A second re-sort would save positions of cards in mid-move and take them for resting places,
    // so input is ignored until the first ends.
    if (_IsSortingAnimationRunnning) {
        return;
    }
    // Adding the count keeps the remainder from going negative: from SortByLevel, 0, a step of -1
    // gives 2 % 3 = 2, SortByIsland. From there +1 gives 6 % 3 = 0 again.
    _Sorting = static_cast<ESortingOption>((ToInt(_Sorting) + step + SortingOptionCount) % SortingOptionCount);
    ShowSortedLists(false);
}

void GachaCardOverview::SortCardsPrevious() {
    ChangeSorting(1);
}

void GachaCardOverview::SortCardsNext() {
    ChangeSorting(-1);
}

// Also called by OnShowing to set the fade without a scroll.
void GachaCardOverview::OnScrollBarValueChanged() {
    const bool isAtTop = IsAtTop();
    ShowObject(_ScrollViewFadeOut, !isAtTop);
    DefaultTooltip::CloseMenu();
    // The first move away from the top hides the banner, and the flag then blocks this branch
    // until the next showing. Scrolling back up doesn't bring the banner back.
    if (!isAtTop && !_didShowUpgradesAvalableBanner) {
        ShowObject(_MoreUpgradesAvailableBanner, false);
        _didShowUpgradesAvalableBanner = true;
    }
}

} // namespace Vantreel
