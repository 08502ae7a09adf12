/*
 * Loads the item config of each listed hero once, on creation, and answers from that dictionary
 * which hero an item is. Both config-based comparisons end in GetConfig, so they are of use only
 * after WhenCreated has run.
 */
#include "game/actors/hero/HeroesCollection.h"

#include "framework/core/Globals.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(HeroesCollection, type) {
    type.FIELD(Tarvo).FIELD(Belisk).FIELD(Quorin).FIELD(Feyloth).FIELD(Jortan).FIELD(Pellix).FIELD(Mirvane);
    type.FIELD(Dravik).FIELD(Sulwen).FIELD(Premium1).FIELD(Premium2).FIELD(Premium3);
}

GLOBAL(HeroesCollection, "Assets/Prefabs/Globals/HeroesCollection.prefab", GlobalAttribute::EOption::DestroyOnLoad);

Ref<HeroesCollection> HeroesCollection::Instance() {
    return Globals<HeroesCollection>::Instance();
}

Ref<LocalizeTextAsset> HeroesCollection::GetFakePlayerName(Ref<const BaseGameItemConfig> heroItem) {
    return heroItem->GetNameLocAsset();
}

void HeroesCollection::WhenCreated() {
    // A new hero field has to be added here as well as to the reflection list, or GetConfig
    // returns null for it and no item ever equals it.
    for (const WeakAssetReference* hero : {&Tarvo, &Belisk, &Quorin, &Feyloth, &Jortan, &Pellix, &Mirvane, &Dravik,
                                           &Sulwen, &Premium1, &Premium2, &Premium3}) {
        _HeroesConfigsDict[*hero] = hero->Load<GameItemConfig>();
    }
}

bool HeroesCollection::IsEqualToPlayer(Ref<const BaseGameItemConfig> itemConfig, const WeakAssetReference& hero) const {
    return IsEqualToPlayer(BaseGameItemConfig::IdOf(itemConfig), hero);
}

bool HeroesCollection::IsEqualToPlayer(const GameItemConfigIdentifier& itemId, const WeakAssetReference& hero) const {
    const Ref<GameItemConfig> config = GetConfig(hero);
    // An invalid id matches no hero, not even one whose config has an equal id.
    return config && itemId.IsValid() && config->ConfigId == itemId;
}

Ref<GameItemConfig> HeroesCollection::GetConfig(const WeakAssetReference& hero) const {
    const auto found = _HeroesConfigsDict.find(hero);
    return found != _HeroesConfigsDict.end() ? found->second : nullptr;
}

} // namespace Vantreel
