/*
 * Turns the raid protection table from rows by level, as designers edit it, into one list per
 * resource for the server. The JSON binding calls RaidProtectionByResource whenever it writes, so
 * the rows stay the only stored form.
 */
#include "metagame/items/economy/StorageConfig.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(StorageConfig::Header, type) {
    type.FIELD(MaterialItemConfig).FIELD(CoinItemConfig);
}

REFLECT(StorageConfig::RaidElement, type) {
    type.FIELD(Materials).FIELD(Coins);
}

JSON_MEMBERS(StorageConfig::RaidElement, json) {
    json.MEMBER(Materials, "materials");
    json.MEMBER(Coins, "coins");
}

JSON_MEMBERS(StorageConfig::BackendConvertElement, json) {
    json.MEMBER(amounts, "amounts");
}

REFLECT(StorageConfig, type) {
    type.FIELD(Id).FIELD(ReferenceItemConfig).FIELD(Resources).FIELD(RaidProtection);
}

JSON_MEMBERS(StorageConfig, json) {
    json.MEMBER(Id, "id");
    json.WriteOnly("referenceItemConfigId",
                   [](const StorageConfig& config) { return BaseGameItemConfig::IdOf(config.ReferenceItemConfig); });
    json.WriteOnly("raidProtection", &StorageConfig::RaidProtectionByResource);
}

OrderedMap<std::string, StorageConfig::BackendConvertElement> StorageConfig::RaidProtectionByResource() const {
    OrderedMap<std::string, BackendConvertElement> table;
    const auto addColumn = [&](Ref<GameItemConfig> resource, int RaidElement::* column) {
        const GameItemConfigIdentifier id = BaseGameItemConfig::IdOf(resource);
        for (const RaidElement& row : RaidProtection) {
            // Rows (5, 10), (-1, 20) and (8, -1) give 5, 8 for materials and 10, 20 for coins. The
            // entry is created by its first amount, so a resource that is not linked, or has only
            // negative amounts, does not appear in the result.
            if (id.IsValid() && row.*column >= 0) {
                table[id.Id()].amounts.push_back(row.*column);
            }
        }
    };
    addColumn(Resources.MaterialItemConfig, &RaidElement::Materials);
    addColumn(Resources.CoinItemConfig, &RaidElement::Coins);
    return table;
}

} // namespace Vantreel
