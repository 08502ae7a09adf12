#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BaseGameItemConfig;
class GameItemConfig;
class GameItemConfigIdentifier;
class LocalizeTextAsset;

/// Tells the menus which of the playable heroes an item is.
class HeroesCollection final : public SceneBehaviour {
    REFLECTED(HeroesCollection, SceneBehaviour);

public:
    WeakAssetReference Tarvo;
    WeakAssetReference Belisk;
    WeakAssetReference Quorin;
    WeakAssetReference Feyloth;
    WeakAssetReference Jortan;
    WeakAssetReference Pellix;
    WeakAssetReference Mirvane;
    WeakAssetReference Dravik;
    WeakAssetReference Sulwen;
    WeakAssetReference Premium1;
    WeakAssetReference Premium2;
    WeakAssetReference Premium3;

    static Ref<HeroesCollection> Instance();
    /// The owner's name to show for a companion that belongs to no real player.
    static Ref<LocalizeTextAsset> GetFakePlayerName(Ref<const BaseGameItemConfig> heroItem);

    /// `hero` is one of the fields above.
    bool IsEqualToPlayer(Ref<const BaseGameItemConfig> itemConfig, const WeakAssetReference& hero) const;
    bool IsEqualToPlayer(const GameItemConfigIdentifier& itemId, const WeakAssetReference& hero) const;
    bool IsEqualToPlayer(const WeakAssetReference& item, const WeakAssetReference& hero) const { return item == hero; }
    Ref<GameItemConfig> GetConfig(const WeakAssetReference& hero) const;

private:
    void WhenCreated() override;

    std::map<WeakAssetReference, Ref<GameItemConfig>> _HeroesConfigsDict;
};

} // namespace Vantreel
