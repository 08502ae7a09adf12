/*
 * Looks up sample items by name and makes owned items from them. Give adds its item to the local
 * profile, while Trap deserializes a record and leaves the item outside the inventory.
 */
#include "support/ItemsTest.h"

#include "metagame/profile/PlayerProfile.h"
#include "network/json/GameJson.h"
#include "network/session/Session.h"

namespace Vantreel {

Ref<BaseGameItemConfig> ItemsTest::AnyConfigOf(std::string_view name) {
    return GameItemsLibrary::FindAll([&](const BaseGameItemConfig& config) { return config.Name() == name; }).at(0);
}

Shared<InventoryItem> ItemsTest::Give(std::string_view name, int amount, int level) {
    const Shared<InventoryItem> item = InventoryItem::Create(IdOf(name));
    item->Level = level;
    item->SetAmount(amount);
    item->SetIsValid(true);
    PlayerProfile::Client().ClientState.LocalServer_AddItem(item);
    return item;
}

Shared<CampItem> ItemsTest::Trap(std::string_view name, int boostLevel, bool isBoosting) {
    Json record = Json::Object();
    record.Set("itemId", "trap-1").Set("configId", IdOf(name).Id()).Set("level", 1).Set("boostLevel", boostLevel);
    if (isBoosting) {
        // A boost raises the level by one, so a trap at 2 gets a target of 3; without a boost the
        // record has no "runningJob" at all.
        record.Set(
            "runningJob",
            Json::Object().Set("startTime", Session::ServerTime().ToString("R")).Set("targetLevel", boostLevel + 1));
    }
    const auto trap = GameJson::Deserialize<Shared<CampItem>>(record.ToString());
    // The record names its config only by id, so the link is made after reading.
    trap->LinkToConfig(&PlayerProfile::Client());
    trap->SetIsValid(true);
    return trap;
}

} // namespace Vantreel
