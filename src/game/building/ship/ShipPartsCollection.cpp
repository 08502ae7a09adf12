/*
 * Loads the item configs of the ship parts once, on creation, and answers lookups from that map.
 * `IsEqualToShipPart` goes through `GetConfig`, so before `WhenCreated` has run it finds nothing
 * and returns false.
 */
#include "game/building/ship/ShipPartsCollection.h"

#include "framework/core/Globals.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(ShipPartsCollection, type) {
    type.FIELD(Bridge).FIELD(DefenseSystem).FIELD(Foundry).FIELD(Kitchen).FIELD(Workbench).FIELD(Storage);
    type.FIELD(Laboratory).FIELD(Cabin).FIELD(Hull);
}

GLOBAL(ShipPartsCollection, "Assets/Prefabs/Globals/ShipPartsCollection.prefab",
       GlobalAttribute::EOption::DestroyOnLoad);

Ref<ShipPartsCollection> ShipPartsCollection::Instance() {
    return Globals<ShipPartsCollection>::Instance();
}

void ShipPartsCollection::WhenCreated() {
    for (const WeakAssetReference* part :
         {&Bridge, &DefenseSystem, &Foundry, &Kitchen, &Workbench, &Storage, &Laboratory, &Cabin, &Hull}) {
        // Keyed by the reference itself; if two fields hold equal references, they share one
        // entry.
        _ShipItemConfigsDict.insert_or_assign(*part, part->Load<GameItemConfig>());
    }
}

Ref<GameItemConfig> ShipPartsCollection::GetConfig(const WeakAssetReference& reference) const {
    const auto found = _ShipItemConfigsDict.find(reference);
    return found != _ShipItemConfigsDict.end() ? found->second : nullptr;
}

bool ShipPartsCollection::IsEqualToShipPart(Ref<BaseGameItemConfig> compareConf,
                                            const WeakAssetReference& referenceConfig) const {
    const Ref<GameItemConfig> stored = GetConfig(referenceConfig);
    // Compares ids, so two config objects with the same id match. A missing config on either side
    // is never a match, not even with another missing one.
    return compareConf && stored && compareConf->ConfigId == stored->ConfigId;
}

} // namespace Vantreel
