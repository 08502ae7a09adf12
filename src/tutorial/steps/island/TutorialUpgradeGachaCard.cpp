/*
 * Leads the player from the island through the card overview to the info screen, with an arrow at
 * each stage, until one gacha card has the wanted level. Run starts and refreshes the guidance,
 * the player-state signal catches the upgrade between runs, and WhenUpdated keeps the other cards
 * locked in the meantime. EndGuidance undoes the arrows and locks, books the flag and saves, and
 * sets _ConditionIsDisabled so that this happens once.
 */
#include "tutorial/steps/island/TutorialUpgradeGachaCard.h"

#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/steps/island/TutorialIslandHint.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/cards/GachaItemCardElement.h"
#include "ui/shop/cards/GachaItemInfoScreen.h"

namespace Vantreel {

REFLECT(TutorialUpgradeGachaCard, type) {
    type.FIELD(Hint).FIELD(_SpecificGachaItemConfig).FIELD(_DestinationLevel).FIELD(_TutorialFinishedFlag);
}

namespace {

Ref<TutorialArrow> RegisterAndShow(const Component& owner, TutorialArrowId id) {
    // Inactive children are included because an arrow that isn't showing yet must still be found
    // to be registered.
    const Ref<TutorialArrow> arrow = owner.GetComponentInChildren<TutorialArrow>(EInactive::Include);
    if (arrow) {
        arrow->Register(id);
        TutorialArrow::ShowArrow(id);
    }
    return arrow;
}

/// The card may lie below the fold: the lists scroll to it, and to its arrow above it.
void BringIntoView(const GachaCardOverview& overview, const SceneObject& card, const TutorialArrow* arrow) {
    // The arrow comes second, so its scroll has the last word if both don't fit. A missing arrow
    // gives a null entry, which the loop skips.
    const std::array<const SceneObject*, 2> shownObjects{&card, arrow ? &arrow->GetSceneObject() : nullptr};
    for (const SceneObject* shown : shownObjects) {
        if (const Ref<RectTransform> rect = shown ? shown->GetComponent<RectTransform>() : nullptr) {
            overview.ScrollIntoView(*rect);
        }
    }
}

} // namespace

Shared<InventoryItem> TutorialUpgradeGachaCard::GetCardItem() const {
    if (_SpecificGachaItemConfig.IsNullOrEmpty()) {
        return nullptr;
    }
    const Shared<InventoryItem> item =
        PlayerProfile::Client().FindInventoryItem(GameItemConfigIdentifier(_SpecificGachaItemConfig.AssetGUID));
    return item && item->IsValid() && item->IsGachaCard() ? item : nullptr;
}

bool TutorialUpgradeGachaCard::IsReached() const {
    const Shared<InventoryItem> card = GetCardItem();
    // A missing card counts as reached, so callers test _IsActive as well; otherwise a player
    // without the card would finish the step at once.
    return !card || card->Level >= _DestinationLevel;
}

void TutorialUpgradeGachaCard::WhenStarted() {
    ForceUpdateOnIsland = true;
    Signal<PlayerStateChangedEvent>::Event += {this, &TutorialUpgradeGachaCard::OnPlayerStateChanged};
}

void TutorialUpgradeGachaCard::WhenDestroyed() {
    StopListening();
}

void TutorialUpgradeGachaCard::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    if (_IsActive && IsReached()) {
        EndGuidance();
    }
}

bool TutorialUpgradeGachaCard::Run() {
    if (_ConditionIsDisabled) {
        return false;
    }
    const Shared<InventoryItem> card = GetCardItem();
    // With a destination level of 2, a card at level 1 that can be upgraded starts the guidance. A
    // card at level 1 that can't be upgraded yet does nothing, and a later run looks again.
    if (card && card->isUpgradeable() && card->Level < _DestinationLevel) {
        Activate();
    }
    if (card && card->Level >= _DestinationLevel) {
        // A card that already has the level was never guided, so the step is made active here just
        // to let the test below end it and book the flag.
        _IsActive = true;
    }
    if (_IsActive && IsReached()) {
        EndGuidance();
    }
    return false;
}

void TutorialUpgradeGachaCard::Activate() {
    TutorialIslandHint::Apply(Hint, _IsHintVisible, _IsActive);
    ShowArrow();
}

void TutorialUpgradeGachaCard::ShowArrow() {
    const Shared<InventoryItem> card = GetCardItem();
    if (card && card->isUpgradeable()) {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_OpenGachaOverview);
    }
    const Ref<GachaCardOverview> overview = GachaCardOverview::Instance();
    // The overview instance can outlive its showing, so its visibility decides, not its existence.
    const bool isOverviewShown = overview && overview->Visibility() == EMenuVisibility::Shown;
    if (card && isOverviewShown) {
        const Ref<GachaItemCardElement> element = overview->FindFirstGachaItemListElement(card->ConfigId);
        if (!element) {
            return;
        }
        const Ref<TutorialArrow> arrow = RegisterAndShow(*element, TutorialArrowId::Arrow_SelectGachaCard);
        // Once per showing, so that the player may scroll away again.
        if (!std::exchange(_IsCardBroughtIntoView, true)) {
            BringIntoView(*overview, element->GetSceneObject(), arrow.Get());
        }
        // The step becomes active only when the card's element was found in the open overview.
        // Until then the signal handler ignores player-state changes and no cards are locked.
        _IsActive = true;
    } else if (!isOverviewShown) {
        // Closing the overview rearms the scroll, so the next showing brings the card into view
        // again.
        _IsCardBroughtIntoView = false;
    }
    // The info screen is handled apart from the overview, so its upgrade arrow is registered even
    // when the overview isn't shown.
    if (const Ref<GachaItemInfoScreen> info = GachaItemInfoScreen::Instance()) {
        RegisterAndShow(*info, TutorialArrowId::Arrow_UpgradeGachaCard);
    }
}

// The leave-collection arrow follows the card for as long as the step lives, ended or not.
void TutorialUpgradeGachaCard::WhenUpdated() {
    const Shared<InventoryItem> card = GetCardItem();
    if (card && card->Level < _DestinationLevel) {
        TutorialArrow::HideArrow(TutorialArrowId::Arrow_LeaveCollectionScreen);
    } else {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_LeaveCollectionScreen);
    }
    // The lock is renewed every frame while guiding, which also covers an overview that opens
    // later or rebuilds its cards.
    if (_IsActive && !_ConditionIsDisabled && card) {
        if (const Ref<GachaCardOverview> overview = GachaCardOverview::Instance()) {
            overview->LockAllCardsExcept(card->ConfigId);
        }
    }
}

void TutorialUpgradeGachaCard::EndGuidance() {
    // Cleared first, so a player-state change raised by the booking or the save below can't enter
    // EndGuidance a second time.
    _IsActive = false;
    TutorialIslandHint::Close(_IsHintVisible);
    for (const TutorialArrowId id :
         {TutorialArrowId::Arrow_OpenGachaOverview, TutorialArrowId::Arrow_SelectGachaCard,
          TutorialArrowId::Arrow_UpgradeGachaCard, TutorialArrowId::Arrow_LeaveCollectionScreen}) {
        TutorialArrow::HideArrow(id);
    }
    // Takes back the locks that WhenUpdated set; without this the other cards would stay locked
    // after the step.
    if (const Ref<GachaCardOverview> overview = GachaCardOverview::Instance()) {
        overview->UnlockAllCards();
    }
    // Booked without a further test, because both callers have already checked that the step is
    // active and the level reached.
    TutorialTracker::Set({_TutorialFinishedFlag});
    TutorialTracker::SendTutorialStepFinished(EnumName(_TutorialFinishedFlag));
    ServerSavegame::Save();
    Signal<>::Fire(IslandStateChangedSignal{});
    StopListening();
    _ConditionIsDisabled = true;
}

void TutorialUpgradeGachaCard::StopListening() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &TutorialUpgradeGachaCard::OnPlayerStateChanged};
}

} // namespace Vantreel
