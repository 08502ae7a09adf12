/*
 * Implements the cheat half of PlayerProfileRemote: calls below one cheats path that change a
 * profile on the server. PostCheat and PutCheat build the request, and SendForState usually sends
 * it and merges the returned player state, so a cheat takes effect locally through the same merge
 * as normal play. The exceptions are the item cheats, which merge a transaction, and the login
 * date cheat, which refreshes cached data about a player instead of ClientProfile.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "metagame/api/CheatRequests.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/notifications/LocalPushNotifications.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// Ends in a slash, so cheat names are appended without a leading one.
const std::string CheatsPath = "/playerProfiles/{profileId}/cheats/";

Request PostCheat(const std::string& cheat) {
    return Request::Post(CheatsPath + cheat);
}

Request PutCheat(const std::string& cheat) {
    return Request::Put(CheatsPath + cheat);
}

} // namespace

void PlayerProfileRemote::CheatInceraseItemLevel(const GameItemConfigIdentifier& configId, ResultCallback<> onFinish,
                                                 int offset) {
    // The item has to be in the inventory already, as its level and amount are read from it.
    const auto item = ClientProfile.FindInventoryItem(configId);
    if (item->IsMaxLevel()) {
        onFinish();
        return;
    }
    // Caps the step at the levels that are left. At level 7 of 10, an offset of 5 becomes 3 and
    // gives level 10, while an offset of 2 gives level 9.
    const int level = item->Level + std::min(offset, item->MaxLevel() - item->Level);
    // The body states the resulting level, not the step, and carries the current amount along so
    // that it stays as it is. Both outcomes end in onFinish.
    SendForTransaction(PostCheat("cheatItem").SetBody(CheatItemRequest{configId.Id(), item->Amount(), level}),
                       WithoutPayload(onFinish), WithoutPayload(onFinish));
}

void PlayerProfileRemote::CheatItemAmount(const GameItemConfigIdentifier& configId, int amountToAdd) {
    const auto onAnswer = [this](const Shared<InventoryItem>& item) {
        // The answer states no version, and must not be taken for an outdated one.
        ItemTransactionResponse transaction(item);
        transaction.PlayerProfileVersion = ClientProfile.ClientState.Version;
        ClientProfile.UpdateFrom(transaction);
    };
    // The body takes a total. With 120 held and 30 to add, it states 150.
    const CheatItemRequest body{.ConfigId = configId.Id(), .Amount = ClientProfile.GetCurrency(configId) + amountToAdd};
    Fetch<Shared<InventoryItem>>(PostCheat("cheatItem").SetBody(body), {this, onAnswer}, nullptr, ShowErrors);
}

Shared<RestResponse<>> PlayerProfileRemote::CheatCurrency(int amount, ResultCallback<> onSuccess,
                                                          ErrorResponseCallback onError) {
    // The segment name must match the placeholder in the path; the same holds for the other cheats
    // that fill in values.
    return SendForState(PostCheat("giveCurrency/{amount}").AddSegment("amount", amount), onSuccess, onError,
                        ShowErrors);
}

Shared<RestResponse<>> PlayerProfileRemote::CheatCurrency(const GameItemConfigIdentifier& configId, int amount) {
    if (!configId.IsValid()) {
        return nullptr;
    }
    const Request request = PostCheat("giveCurrency/{itemConfigId}/{amount}")
                                .AddSegment("itemConfigId", configId.Id())
                                .AddSegment("amount", amount);
    return SendForState(request, nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatUnlockItems(int unlockLevel, EItemType specificType, ResultCallback<> onSuccess) {
    SendForState(PutCheat("unlockItems").SetBody(CheatUnlockItemBody{specificType, unlockLevel}), onSuccess, nullptr,
                 ShowErrors);
}

void PlayerProfileRemote::CheatObtainGachaBox() {
    SendForState(PostCheat("obtainGachaBox"), nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatReduceGachaBoxOpeningTimes(const std::vector<Shared<BoxItem>>& boxItems) {
    // Passed as the success callback of SendForState, so it runs after the merge. The capture
    // keeps the old boxes alive until then, since cancelling needs them.
    const auto reschedule = [this, boxItems] {
        for (const Shared<BoxItem>& box : boxItems) {
            LocalPushNotifications::CancelGachaBoxOpeningFinished(box);
            // Only the box that the merge has brought knows the new time.
            LocalPushNotifications::ScheduleGachaBoxOpeningFinished(ClientProfile.FindGachaBox(box->ItemId()));
        }
    };
    SendForState(PostCheat("reduceGachaBoxOpeningTimes"), reschedule, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatResetBonusBox(ErrorResponseCallback onError) {
    SendForState(PutCheat("resetBonusBoxCooldown"), nullptr, onError, ShowErrors);
}

void PlayerProfileRemote::CheatResetBonusBoxes(ErrorResponseCallback onError) {
    SendForState(PutCheat("resetBonusBoxes"), nullptr, onError, ShowErrors);
}

void PlayerProfileRemote::CheatResetEarnedRewardsCounter() {
    SendForState(PostCheat("resetEarnedRewardsCounter"), nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatResetLeaveCooldown(ErrorResponseCallback onError) {
    SendForState(PutCheat("resetLeaveCooldown"), nullptr, onError, ShowErrors);
}

void PlayerProfileRemote::CheatSetPlayerLastLoginDate(const std::string& playerId, int inactiveStage,
                                                      ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    // Takes the plain response and merges nothing, because the change belongs to the profile of
    // `playerId`. The public profile and the island state are requested instead, to pick up the
    // change.
    const auto onAnswer = [playerId, onSuccess](const Shared<RestResponse<>>&) {
        PublicPlayerProfilesCollection::GetCachedOrRequestProfile(playerId, nullptr, nullptr, true);
        onSuccess();
        Island::Client().RequestCurrentState();
    };
    // Names the profile explicitly, as the cheat is not bound to the player's own one.
    PutCheat("cheatInactive/{stage}")
        .AddSegment("profileId", playerId)
        .AddSegment("stage", inactiveStage)
        .Send(onAnswer, onError, ShowErrors);
}

void PlayerProfileRemote::CheatUnlockAllIslands() {
    SendForState(PutCheat("unlockIslands"), nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatSetCounter(int counterIndex, int value) {
    SendForState(
        PostCheat("setCounter/{counter}/{value}").AddSegment("counter", counterIndex).AddSegment("value", value),
        nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatDecreaseShopCardSellingDayOffset() {
    SendForState(PostCheat("decreaseShopCardSellingDayOffset"), nullptr, nullptr, ShowErrors);
}

void PlayerProfileRemote::CheatIncreaseShopCardSellingDayOffset() {
    SendForState(PostCheat("increaseShopCardSellingDayOffset"), nullptr, nullptr, ShowErrors);
}

} // namespace Vantreel
