#pragma once

#include "metagame/items/GameItemIdentifier.h"
#include "metagame/items/GameItemsLibrary.h"

namespace Vantreel {

/// What every item in a player's state has: a level, an amount and a configuration of class `T`. Items are `Shared` and
/// keep their identity across merges.
template <class T>
class AbstractBaseGameItem {
public:
    /// 0 while the player does not own it.
    int Level = 0;
    int BoostLevel = 0;
    GameItemConfigIdentifier ConfigId;

    virtual ~AbstractBaseGameItem() = default;

    /// From the library; empty when that has no `T` of the id.
    static Ref<T> GetConfig(const GameItemConfigIdentifier& configId) {
        return configId.IsValid() ? GameItemsLibrary::Instance().GetItem(configId).template As<T>() : nullptr;
    }

    static Ref<T> GetConfig(const Shared<AbstractBaseGameItem>& item) {
        return item ? GetConfig(item->ConfigId) : nullptr;
    }

    /// Empty until the item is linked.
    Ref<T> Config() const { return _Config; }

    virtual void SetConfig(Ref<T> config) {
        ConfigId = config->ConfigId;
        _Config = config;
    }

    ERarityType RarityType() const { return _Config ? _Config->RarityType : ERarityType::Common; }

    virtual GameItemIdentifier ItemId() const = 0;
    virtual void SetItemId(GameItemIdentifier itemId) = 0;
    virtual bool DoesUpgradeExist() const = 0;

    // Only inventory items come in numbers.
    virtual bool IsStackable() const { return false; }
    virtual int Amount() const { return 1; }
    virtual void SetAmount(int) {}
    virtual int MaxAmount() const { return 1; }
    virtual void SetMaxAmount(int) {}

    /// Runs after every merge. `profile` is the owner's, and may be null.
    virtual void LinkToConfig(const PlayerProfile* profile) = 0;

protected:
    /// False when the library has no `T` for the item.
    bool TryLinkConfig() {
        if (!_Config) {
            _Config = GetConfig(ConfigId);
        }
        return static_cast<bool>(_Config);
    }

    Ref<T> _Config;
};

} // namespace Vantreel
