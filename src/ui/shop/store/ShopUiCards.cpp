// The shop's daily cards and the boxes that open at once, which other screens also use while the shop is hidden.

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/storage/Preferences.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/types/GarbageReducedString.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {
namespace {

/// Seconds of game time before an instant box is asked for again after an error.
constexpr float InstantBoxRetrySeconds = 4;
// Size handed to the one string that UpdateNewCardsCountdown creates on first use and then clears
// and refills.
constexpr int TimeTextCapacity = 15;

bool AreShopCardsOn() {
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleShopCards;
}

} // namespace

// Raises the new-cards flag once per day count. The last count seen is kept in the preferences, so
// with 3 stored and 4 now the flag is set and 4 is stored, and a second call on that day finds 4 <
// 4 false. With no stored count the flag is set at once. While the cards are switched off, neither
// key is touched.
void ShopUi::InitiateNewCardsNotification() {
    if (!AreShopCardsOn()) {
        return;
    }
    const int days = ShopCardsGlobalConfig::Instance()->GetDaysSinceActivation(0);
    if (!Preferences::HasKey(CHECK_NEW_CARD_NOTIFICATION_KEY) ||
        Preferences::GetInt(CHECK_NEW_CARD_NOTIFICATION_KEY) < days) {
        ShowNewCardsAvailableNotification(0);
    }
    Preferences::SetInt(CHECK_NEW_CARD_NOTIFICATION_KEY, days);
    Preferences::Save();
}

void ShopUi::ShowNewCardsAvailableNotification(int /*amount*/) {
    Preferences::SetInt(SHOW_NEW_CARD_NOTIFICATION_KEY, 1);
    Preferences::Save();
}

// Deletes the key instead of writing 0, because HasNewCardsToOffer tests only that the key exists.
void ShopUi::HideNewCardsAvailableNotification() {
    Preferences::DeleteKey(SHOW_NEW_CARD_NOTIFICATION_KEY);
    Preferences::Save();
}

// The result is the number of all cards on offer, not of the new ones; the flag only decides
// between that number and 0.
int ShopUi::HasNewCardsToOffer() const {
    if (!Preferences::HasKey(SHOW_NEW_CARD_NOTIFICATION_KEY)) {
        return 0;
    }
    return static_cast<int>(GetItemsForCategory(ShopCategory::Cards).size());
}

TimeSpan ShopUi::GetTimeToNewCards() const {
    const ShopCardsGlobalConfig& cards = *ShopCardsGlobalConfig::Instance();
    // The next cards come at the end of the running day: with 3 full days since activation, that
    // is activation plus 4 days. It is measured against server time, not the device clock.
    const DateTime next = cards.GetActivationDay() + TimeSpan::FromDays(cards.GetDaysSinceActivation(0) + 1);
    return next - Session::ServerTime();
}

void ShopUi::UpdateNewCardsCountdown() {
    if (!AreShopCardsOn()) {
        return;
    }
    const TimeSpan left = GetTimeToNewCards();
    const int minutes = static_cast<int>(left.TotalMinutes());
    // UpdateFirstScroll calls this again and again, so the text is rebuilt only when the whole
    // number of minutes changes. Both sets of labels share the one string.
    if (minutes == _LastTotalMinutes) {
        return;
    }
    _LastTotalMinutes = minutes;
    if (!_TimeTextString) {
        _TimeTextString = MakeShared<GarbageReducedString>(TimeTextCapacity);
    }
    _TimeTextString->Clear();
    UIGameUtils::ToStringDynamicDHHMMSS_Localized(left, _TimeTextString.get(), true);
    UIExtensions::SetStringBuilder(_NewCardsTimeText, _TimeTextString);
    UIExtensions::SetStringBuilder(_NewCardsTimeTextHome, _TimeTextString);
}

// Lets one request run at a time. The flag drops before the request is sent and comes back on
// success, after a delay on failure, or at once when the request is refused; a path that left it
// down would end the check for this shop object.
void ShopUi::CheckForAvailableInstantOpenGachaBoxes() {
    if (!_CheckAvailableBoxesToOpen) {
        return;
    }
    const std::vector<Shared<BoxItem>> boxes = PlayerProfile::Client().InstantOpeningGachaBoxItems();
    if (boxes.empty()) {
        return;
    }
    _CheckAvailableBoxesToOpen = false;
    // Taken out now because the success callback runs after the local box list may be gone; the
    // lambda keeps its own copy of the reference.
    const Ref<BaseGameItemConfig> config = boxes.front()->Config();
    const auto onOpened = [this, config](const std::vector<GameItemReward>& rewards) {
        if (!rewards.empty()) {
            OpenBoxScreen::Show(OpenBoxScreenModel(config, rewards));
            // Keeps only the section in view, with `None` standing for the home page; an item id
            // or mentor text in the old model is dropped.
            _Model = ShopUiModel(CurrentUiState() == UiStates::Home ? ShopCategory::None : CurrentCategory());
        }
        RearmInstantBoxCheck();
    };
    const auto onFailed = [this](const Shared<ErrorResponse>&) {
        // Re-arming at once would let the next check repeat a failing request without a pause.
        StartSafeCoroutine(this, RearmInstantBoxCheckLater());
    };
    const TryGachaRequestResult sent =
        PlayerProfile::Client().RequestFinishOpenGachaBox(boxes.front()->ItemId(), {this, onOpened}, {this, onFailed});
    if (!sent.IsAllowed()) {
        // Nothing was sent, so no answer will re-arm the check; waiting on game time would wait while the shop shows.
        RearmInstantBoxCheck();
    }
}

void ShopUi::RearmInstantBoxCheck() {
    _CheckAvailableBoxesToOpen = true;
}

Routine ShopUi::RearmInstantBoxCheckLater() {
    co_yield Seconds(InstantBoxRetrySeconds);
    RearmInstantBoxCheck();
}

} // namespace Vantreel
