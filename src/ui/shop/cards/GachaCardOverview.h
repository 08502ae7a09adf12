#pragma once

#include "engine/tween/Tween.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/ItemTypes.h"
#include "ui/menus/UIMenu.h"
#include "ui/shop/cards/GachaItemCardElement.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButtonBase;
class UIList;
struct PlayerStateChangedEvent;

/// The collection of the player's gacha cards in four lists, in one of three orders; a re-sort moves the cards to
/// their new places before the lists are drawn again.
class GachaCardOverview final : public UIMenu<GachaCardOverview> {
    REFLECTED(GachaCardOverview, UIMenu<GachaCardOverview>);

public:
    ENUM(ESortingOption, SortByLevel, SortByRarity, SortByIsland);
    ENUM(ECardListType, Traps, Heroes, Weapons, Consumables);

    static constexpr float sortingChangedAnimationDuration = 0.3f;
    static constexpr int CardListCount = 4;

    /// A card's place before and after a re-sort.
    struct CardIndex {
        int CI_Current = 0;
        int CI_Future = 0;
        GameItemConfigIdentifier CurrentConfigId;
    };

    /// One of the four lists.
    struct CardListData {
        std::vector<GachaItemCardModel> ItemsFound;
        std::vector<CardIndex> CardIndices;
        /// Of the shown elements, taken before a re-sort.
        std::vector<Vector3> CardPositions;
    };

    Ref<UIList> TrapsFoundList;
    Ref<UIList> HeroesFoundList;
    Ref<UIList> WeaponsFoundList;
    Ref<UIList> ConsumablesFoundList;
    /// Takes the cards owned and the cards listed.
    Ref<LocalizeTextAssigner> ItemsFoundText;
    Ref<LocalizeTextAssigner> SortingOptionText;
    /// By `ESortingOption`.
    std::vector<Ref<LocalizeTextAsset>> _SortingOptionsLabels;
    /// By `ECardListType`.
    std::vector<Ref<LocalizeTextAssigner>> _ItemTypesFoundText;
    Ref<ScrollView> _ScrollRect;
    Ref<SceneObject> _ScrollViewFadeOut;
    Ref<SceneObject> _ItemsToFindHeader;
    Ref<UIButtonBase> _SortButtonLeft;
    Ref<UIButtonBase> _SortButtonRight;
    Ref<SceneObject> _MoreUpgradesAvailableBanner;

    /// Destroys the lists' elements, if the menu exists.
    static void Clean();

    static int GetItemListIndexByType(EItemType type);
    Ref<UIList> GetCardUIListByType(ECardListType type) const;
    /// In the traps, heroes, weapons and consumables lists, in this order.
    Ref<GachaItemCardElement> FindFirstGachaItemListElement(const GameItemConfigIdentifier& itemConfigId) const;
    /// Also disables the sort buttons.
    void LockAllCardsExcept(const GameItemConfigIdentifier& unlockedCardId);
    void UnlockAllCards();
    bool DoUpgradableCardsExistOutsideScreen() const;
    /// Scrolls the lists as little as it takes to show the whole of `target`, a rectangle among them; one taller than
    /// the view shows its top.
    void ScrollIntoView(const RectTransform& target) const;

    void SortCardsPrevious();
    void SortCardsNext();
    void OnScrollBarValueChanged();

    ESortingOption Sorting() const { return _Sorting; }
    bool IsSortingAnimationRunning() const { return _IsSortingAnimationRunnning; }
    int SortingMovesRunning() const { return _IsSortingAnimationRunnningCount; }
    const std::vector<CardListData>& CardLists() const { return _CardLists; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnShowing() override;
    using Super::OnShowing;

    void OnFirstPlayerState(const PlayerStateChangedEvent& event);
    std::vector<Ref<GachaItemCardElement>> ShownCardElements(ECardListType type) const;
    /// Of all four lists, in their order.
    std::vector<Ref<GachaItemCardElement>> ShownCardElements() const;
    void SetSortButtonsInteractable(bool interactable) const;
    bool HasListElementToUpgrade(ECardListType type) const;
    bool IsAtTop() const;
    void BuildOrUpdateScreen();
    void CalculateCardCounts();
    void SortCardsOfList(CardListData& data) const;
    /// The first display shows the sorted lists at once; a re-sort first moves the cards to their new places.
    void ShowSortedLists(bool isInitialDisplay);
    static void InitCardIndices(CardListData& data);
    static void SaveFutureCardIndices(CardListData& data);
    void ShowLists();
    void SaveCurrentCardPositions(ECardListType type);
    void AnimateMovementOfCardsToNewSortingPositionForList(ECardListType type);
    void OnSortingMoveEnded();
    void CheckAnimationEnd();
    void ResetCardPositions();
    void KillSortingMoves();
    /// Stops the moves of a re-sort, puts the cards back and lets the view scroll.
    void CancelSortingMoves();
    /// +1 steps up through the orders, -1 down, both wrapping.
    void ChangeSorting(int step);

    ESortingOption _Sorting = ESortingOption::SortByLevel;
    std::vector<CardListData> _CardLists{CardListCount};
    bool _IsInitialized = false;
    bool _IsSortingAnimationRunnning = false;
    int _IsSortingAnimationRunnningCount = 0;
    bool _didShowUpgradesAvalableBanner = false;
    std::vector<Tween> _SortingMoves;
};

} // namespace Vantreel
