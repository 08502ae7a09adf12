#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class GameItemConfig;

/// How much of a player's resources a raid cannot take, by the level of a storage item. Only the server uses it.
class StorageConfig final : public DataAsset {
    REFLECTED(StorageConfig, DataAsset);
    JSON_RECORD(StorageConfig);

public:
    /// The two protected resources.
    struct Header {
        REFLECTED_VALUE(Header);

        Ref<GameItemConfig> MaterialItemConfig;
        Ref<GameItemConfig> CoinItemConfig;
    };

    /// What is safe at one level. A negative amount leaves that resource out.
    struct RaidElement {
        REFLECTED_VALUE(RaidElement);
        JSON_RECORD(RaidElement);

        int Materials = 0;
        int Coins = 0;
    };

    /// One resource's column of `RaidProtection`.
    struct BackendConvertElement {
        JSON_RECORD(BackendConvertElement);

        std::vector<int> amounts;
    };

    std::string Id;
    Ref<GameItemConfig> ReferenceItemConfig;
    Header Resources;
    std::vector<RaidElement> RaidProtection;

    /// The table as the server wants it, by the resource's GUID.
    OrderedMap<std::string, BackendConvertElement> RaidProtectionByResource() const;
};

} // namespace Vantreel
