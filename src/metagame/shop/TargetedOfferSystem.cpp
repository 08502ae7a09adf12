/*
 * Picks a special offer for a moment of play and shows it. Trigger collects the offers that
 * qualify, takes the one with the highest priority and hands it to a coroutine, which waits for a
 * free screen, opens the pop-up and updates the records. These records, a count per offer and
 * trigger type and one time per offer, live in the server savegame, where
 * IsTriggerCurrentlyAvailable reads them at the next moment.
 */
#include "metagame/shop/TargetedOfferSystem.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/SafeDelegate.h"
#include "game/session/MentorScreen.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/shop/offers/TargetedOfferPopUp.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/system/popups/CrossPromotionPopup.h"
#include "ui/system/popups/EnterPlayernamePopUp.h"

namespace Vantreel {
namespace {

constexpr std::string_view CrossPromotionPath = "Assets/GameDesign/CrossPromotion/CrossPromotion.asset";

// The key holds no trigger type, so a showing for one trigger starts the offer's cooldown for all
// of them.
std::string TimestampKey(const ShopItem& offer) {
    return "OfferLastTriggered_" + offer.ConfigId();
}

// Each trigger type has its own count. Changing the format would cut off the counts already saved.
std::string AmountKey(const ShopItem& offer, ETriggerType type) {
    return Format("TriggerType_{0}-{1}", offer.ConfigId(), type);
}

bool IsDueAtThisLogIn(const ShopItem& offer) {
    const int rhythm = offer.GetTriggerPerLogInFreq();
    const int logIns = PlayerProfile::Client().ClientState.GetCounterValue(CounterHolder::CounterType::LOG_INS);
    // With a rhythm of 3 and an offset of 2, log-ins 2, 5 and 8 are due, as (8 - 2) % 3 is 0.
    // Testing for a rhythm below 1 first also keeps 0 out of the division.
    return rhythm < 1 || (logIns - offer.GetTriggerPerLogInOffset()) % rhythm == 0;
}

/// A date that cannot be read keeps the offer back.
bool HasCooledDown(const ShopItem& offer) {
    const std::string stored = ServerSavegame::GetString(TimestampKey(offer));
    // Without a stored date no showing has been recorded, so there is no cooldown to wait for.
    if (stored.empty()) {
        return true;
    }
    const std::optional<DateTime> lastShown = DateTime::TryParse(stored);
    // The stored date is server time as well, so the device clock plays no part. With a cooldown
    // of 60 minutes, an offer shown at 12:00 is available again from 13:00 on.
    return lastShown &&
           Session::ServerTime() - *lastShown >= TimeSpan::FromMinutes(offer.GetTriggerCooldownInMinutes());
}

template <class Menu>
bool IsOnScreen() {
    const Ref<Menu> menu = Menu::Instance();
    return menu && menu->ShowingOrShown();
}

/// That pop-up takes no continuation.
Routine CallAfterCrossPromotion(Callback<void()> onDone) {
    // Without this first wait, a pop-up that has not opened yet would pass for a closed one, and
    // `onDone` would run too early. The wait also ends when the instance is gone.
    while (CrossPromotionPopup::Instance() && !IsOnScreen<CrossPromotionPopup>()) {
        co_yield EndOfFrame;
    }
    while (IsOnScreen<CrossPromotionPopup>()) {
        co_yield EndOfFrame;
    }
    SafeCall(onDone);
}

/// False when there is no pop-up to call `onDone`.
bool ShowPopUp(const Shared<ShopItem>& offer, ETriggerType type, const Callback<void()>& onDone) {
    if (offer->Category() != ShopCategory::CrossPromotion) {
        TargetedOfferPopUp::Show({offer, onDone, type});
        return static_cast<bool>(TargetedOfferPopUp::Instance());
    }
    if (!GlobalFeatureToggleConfig::Instance()->UseCrossPromo || !CrossPromotionPopup::Instance()) {
        return false;
    }
    CrossPromotionPopup::Show();
    CoroutineManager::StartSafeCoroutine(CallAfterCrossPromotion(onDone));
    return true;
}

} // namespace

bool TargetedOfferSystem::Trigger(ETriggerType type, Callback<void()> onDone) {
    if (!GlobalFeatureToggleConfig::Instance()->TargetedOffersEnabled || PlayerProfile::Client().HasPremiumMode()) {
        return false;
    }
    const std::vector<Shared<ShopItem>> candidates = FindCandidates(type);
    ServerSavegame::Save();
    if (candidates.empty()) {
        return false;
    }
    // Of equal priorities the first wins, so the cross promotion, which is added last, loses a
    // tie. The dereference needs the check for an empty list above.
    const Shared<ShopItem> best = *std::ranges::max_element(candidates, {}, &ShopItem::GetTriggrePriority);
    CoroutineManager::StartSafeCoroutine(ShowWhenScreenIsFree(best, type, std::move(onDone)));
    return true;
}

std::vector<Shared<ShopItem>> TargetedOfferSystem::FindCandidates(ETriggerType type) {
    const PlayerProfile& player = PlayerProfile::Client();
    std::vector<Shared<ShopItem>> candidates = IapController::Instance().GetFilteredItemsBy([&](const ShopItem& item) {
        const bool isTaken = item.IsFree() && player.HasPurchasedFreeItemWithId(item.ConfigId());
        return item.HasTrigger(type) && item.IsPurchasableFor(player) && !isTaken &&
               IsTriggerCurrentlyAvailable(item, type);
    });
    if (ContentManager::Exists(CrossPromotionPath)) {
        // The promotion comes from its own asset and not from IapController, so it bypasses the
        // filter above and has to pass only the trigger check.
        const auto promotion = MakeShared<ShopItem>(ContentManager::Load<ShopItemConfig>(CrossPromotionPath));
        if (IsTriggerCurrentlyAvailable(*promotion, type)) {
            candidates.push_back(promotion);
        }
    }
    return candidates;
}

// Offer and callback are taken by value, so that the coroutine owns them across its waits, after
// the caller has returned.
Routine TargetedOfferSystem::ShowWhenScreenIsFree(Shared<ShopItem> offer, ETriggerType type, Callback<void()> onDone) {
    // The check gives true for a free screen, hence the negation.
    while (!IsBlockedByOtherUi()) {
        co_yield EndOfFrame;
    }
    const bool isShown = ShowPopUp(offer, type, onDone);
    if (offer->GetTriggerFrequency(type) <= 0) {
        // Comes before the timestamp, because saving that also saves the savegame and so takes
        // this count along.
        SaveTriggerAmount(*offer, type);
    }
    SaveOfferTriggeredTimestamp(*offer);
    // No pop-up is there to run the continuation, so it runs here and its caller is not left
    // waiting.
    if (!isShown) {
        SafeCall(onDone);
    }
}

bool TargetedOfferSystem::IsTriggerCurrentlyAvailable(const ShopItem& shopItem, ETriggerType type) {
    if (!shopItem.IsTriggerableFor(type) || !IsDueAtThisLogIn(shopItem)) {
        return false;
    }
    const int frequency = shopItem.GetTriggerFrequency(type);
    const int showing = GetTriggerAmount(shopItem, type);
    // For a trigger that holds only once, a stored count of 0 gives showing 1, which passes; a
    // stored 1 gives 2, which does not.
    if (frequency <= 0 && showing > 1) {
        return false;
    }
    // The test for 0 must precede the remainder, which would otherwise divide by zero. A frequency
    // of 1 lets every showing pass.
    return HasCooledDown(shopItem) && (frequency == 0 || showing % frequency == 0);
}

bool TargetedOfferSystem::IsBlockedByOtherUi() {
    const bool isOnTitleScreen =
        MetaGameMain::IsActive<GS_IslandMenu>() && MetaGameMain::ActiveStateId() == MetaGameMain::EState::MainMenu;
    const bool asksForName = (FreeFlowEnterPlayername::ShouldEnterPlayername && FreeFlowEnterPlayername::IsActive) ||
                             IsOnScreen<EnterPlayernamePopUp>();
    const Ref<MentorScreen> mentor = MentorScreen::Instance();
    // A mentor that is only fake-closed still keeps the screen occupied.
    const bool mentorSpeaks = mentor && (mentor->IsVisible() || mentor->IsFakeClosed());
    return !isOnTitleScreen && !IsOnScreen<RewardsMenu>() && !asksForName && !mentorSpeaks;
}

int TargetedOfferSystem::GetTriggerAmount(const ShopItem& shopItem, ETriggerType type) {
    return ServerSavegame::GetInt(AmountKey(shopItem, type)) + 1;
}

void TargetedOfferSystem::SaveTriggerAmount(const ShopItem& shopItem, ETriggerType type) {
    ServerSavegame::SetInt(AmountKey(shopItem, type), GetTriggerAmount(shopItem, type));
}

void TargetedOfferSystem::SaveOfferTriggeredTimestamp(const ShopItem& shopItem) {
    ServerSavegame::SetString(TimestampKey(shopItem), Session::ServerTime().ToString("s"));
    ServerSavegame::Save();
}

} // namespace Vantreel
