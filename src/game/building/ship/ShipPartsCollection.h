/*
 * Holds one asset reference per ship part and lets callers test whether a config belongs to a
 * given part. Callers pass one of the public fields as the key, as `IsHull` does with `Hull`.
 */
#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BaseGameItemConfig;
class GameItemConfig;

/// Says which item configuration is which part of the ship.
class ShipPartsCollection final : public SceneBehaviour {
    REFLECTED(ShipPartsCollection, SceneBehaviour);

public:
    // A new part needs a field here, an entry in the reflection block and one in the list in
    // `WhenCreated`; without the last, `GetConfig` does not find it.
    WeakAssetReference Bridge;
    WeakAssetReference DefenseSystem;
    WeakAssetReference Foundry;
    WeakAssetReference Kitchen;
    WeakAssetReference Workbench;
    WeakAssetReference Storage;
    WeakAssetReference Laboratory;
    WeakAssetReference Cabin;
    WeakAssetReference Hull;

    static Ref<ShipPartsCollection> Instance();

    /// Empty for a reference that is none of the fields above.
    Ref<GameItemConfig> GetConfig(const WeakAssetReference& reference) const;
    bool IsEqualToShipPart(Ref<BaseGameItemConfig> compareConf, const WeakAssetReference& referenceConfig) const;
    // Compares the references alone and needs no loaded config.
    static bool IsEqualToShipPart(const WeakAssetReference& compareConf, const WeakAssetReference& referenceConfig) {
        return compareConf == referenceConfig;
    }
    bool IsHull(Ref<BaseGameItemConfig> config) const { return IsEqualToShipPart(config, Hull); }

private:
    void WhenCreated() override;

    std::map<WeakAssetReference, Ref<GameItemConfig>> _ShipItemConfigsDict;
};

} // namespace Vantreel
