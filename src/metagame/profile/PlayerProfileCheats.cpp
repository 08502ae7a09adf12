/*
 * Passes cheat commands on to the remote profile, which Cheats() casts to the cheat interface for
 * nearly all of them. The forwarding methods do not check price, range or state first.
 * RequestReset and CheatConfirmAllItemLevels also touch local records: the first empties the
 * records that InitItemDiscovery fills, the second confirms every inventory item and saves the
 * result. Opening all gacha boxes is the one job that needs several requests in order, so it runs
 * as a coroutine that tops up the gems before it opens the boxes in turn.
 */
#include "metagame/profile/PlayerProfile.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/CoroutineManager.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/profile/IPlayerCheats.h"
#include "metagame/profile/IPlayerConnection.h"
#include "network/rest/RestResponse.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

IPlayerCheats& PlayerProfile::Cheats() const {
    // The remote profile must be set and must implement IPlayerCheats before a cheat is called,
    // since the result of the cast is dereferenced directly.
    return *_RemotePlayerProfile.Cast<IPlayerCheats>();
}

Shared<RestResponse<>> PlayerProfile::RequestReset(bool skipTutorial, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) {
    // All local state is cleared before the request goes out, so it is gone whatever the server
    // answers.
    ServerSavegame::DeleteAll();
    ServerSavegame::Save();
    TutorialTracker::Initialize();
    TutorialTracker::UnsetAll();
    AchievementState::Instance().Achievements.clear();
    // Restore reads the savegame only for an empty optional. A record left filled here would
    // survive the reset and keep InitItemDiscovery from seeding it anew.
    ConfirmedInventoryItemLevels.reset();
    ConfirmedInventoryItems.reset();
    DiscoveredZombieTypes.reset();
    KnownBoxItems.reset();
    return _RemotePlayerProfile->Reset(skipTutorial, onSuccess, onError);
}

void PlayerProfile::CheatInceraseItemLevel(const GameItemConfigIdentifier& configId, ResultCallback<> onFinish,
                                           int offset) {
    Cheats().CheatInceraseItemLevel(configId, onFinish, offset);
}

void PlayerProfile::RequestCheatItemAmount(Ref<GameItemConfig> itemConfig, int amount) {
    RequestCheatItemAmount(itemConfig->ConfigId, amount);
}

void PlayerProfile::RequestCheatItemAmount(const GameItemConfigIdentifier& configId, int amount) {
    Cheats().CheatItemAmount(configId, amount);
}

// Takes no currency id, unlike the other two overloads, and is the only one with callbacks.
// Callers of the others have to follow the returned response.
Shared<RestResponse<>> PlayerProfile::RequestCheatCurrency(int amount, ResultCallback<> onSuccess,
                                                           ErrorResponseCallback onError) {
    return Cheats().CheatCurrency(amount, onSuccess, onError);
}

Shared<RestResponse<>> PlayerProfile::RequestCheatCurrency(Ref<BaseGameItemConfig> config, int amount) {
    return RequestCheatCurrency(config->ConfigId, amount);
}

Shared<RestResponse<>> PlayerProfile::RequestCheatCurrency(const GameItemConfigIdentifier& configId, int amount) {
    return Cheats().CheatCurrency(configId, amount);
}

void PlayerProfile::RequestCheatReduceGachaBoxOpeningTimes() {
    Cheats().CheatReduceGachaBoxOpeningTimes(GachaBoxItems());
}

void PlayerProfile::RequestCheatObtainGachaBox() {
    Cheats().CheatObtainGachaBox();
}

void PlayerProfile::RequestCheatResetEarnedRewardsCounter() {
    Cheats().CheatResetEarnedRewardsCounter();
}

void PlayerProfile::RequestCheatDecreaseShopCardSellingDayOffset() {
    Cheats().CheatDecreaseShopCardSellingDayOffset();
}

void PlayerProfile::RequestCheatIncreaseShopCardSellingDayOffset() {
    Cheats().CheatIncreaseShopCardSellingDayOffset();
}

void PlayerProfile::RequestCheatUnlockAllIslands() {
    Cheats().CheatUnlockAllIslands();
}

void PlayerProfile::RequestCheatResetLeaveCooldown() {
    Cheats().CheatResetLeaveCooldown(nullptr);
}

void PlayerProfile::RequestCheatResetBonusBox() {
    Cheats().CheatResetBonusBox(nullptr);
}

void PlayerProfile::RequestCheatResetBonusBoxes() {
    Cheats().CheatResetBonusBoxes(nullptr);
}

void PlayerProfile::RequestCheatUnlockItems(int unlockLevel, EItemType specificType, ResultCallback<> onSuccess) {
    Cheats().CheatUnlockItems(unlockLevel, specificType, onSuccess);
}

void PlayerProfile::RequestCheatSetCounter(int counterIndex, int value) {
    Cheats().CheatSetCounter(counterIndex, value);
}

void PlayerProfile::CheatSetPlayerLastLoginDateReq(const std::string& playerId, int inactiveStage,
                                                   ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    Cheats().CheatSetPlayerLastLoginDate(playerId, inactiveStage, onSuccess, onError);
}

void PlayerProfile::CheatConfirmAllItemLevels() {
    // The loop walks its own copy of the list. Saving waits until after it, so this method writes
    // each record once and not per item.
    for (const auto items = InventoryItems(); const auto& item : items) {
        item->ConfirmUpgrade(false);
        item->ConfirmItem(false);
    }
    SaveConfirmedInventoryItemLevels();
    SaveConfirmedInventoryItems();
}

void PlayerProfile::CheatOpenAllGachaBoxes() {
    // Nothing is returned, so a caller cannot tell from here when the last box has been opened.
    CoroutineManager::StartSafeCoroutine(OpenAllGachaBoxes(this));
}

Routine PlayerProfile::OpenAllGachaBoxes(Ref<PlayerProfile> profile) {
    const GameItemConfigIdentifier gems = MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId;
    const auto priceOf = [&](const BoxItem& box) {
        // A box without costs counts as free.
        const auto costs = profile->CheckIfCanReqInstantFinishOpenGachaBox(box.ItemId(), profile->Gems()).Costs;
        return costs ? costs->Amounts.at(gems) : 0;
    };

    const std::vector<Shared<BoxItem>> boxes = profile->GachaBoxItems();
    // Starts at minus the balance, so the sum ends as the shortfall. With 30 gems and boxes at 20
    // and 25 it goes from -30 to 15, and 15 gems are requested; with 50 gems it ends at -5 and the
    // request is skipped.
    int missingGems = -profile->Gems();
    for (const Shared<BoxItem>& box : boxes) {
        missingGems += priceOf(*box);
    }
    if (missingGems > 0) {
        // The top-up is yielded on before the first box is opened, because the openings below
        // spend these gems.
        co_yield profile->RequestCheatCurrency(gems, missingGems);
    }
    for (const Shared<BoxItem>& box : boxes) {
        // The price is worked out again for each box just before its request, not kept from the
        // sum above.
        co_yield profile->_RemotePlayerProfile->InstantFinishOpenGachaBox(box->ItemId(), priceOf(*box), nullptr,
                                                                          nullptr);
    }
}

} // namespace Vantreel
