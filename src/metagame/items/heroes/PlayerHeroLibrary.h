#pragma once

#include "metagame/items/heroes/PlayerHeroConfig.h"

namespace Vantreel {

/// Every hero of the game design package. It is built on first use, and again after an application restart.
class PlayerHeroLibrary {
public:
    static PlayerHeroLibrary& Instance();
    static Ref<PlayerHeroConfig> FindHeroConfig(const GameItemConfigIdentifier& heroItemConfigId);
    /// In load order.
    static const std::vector<Ref<PlayerHeroConfig>>& AllConfigs() { return Instance()._Entries; }

private:
    void Init();

    static inline Shared<PlayerHeroLibrary> _Instance;

    std::vector<Ref<PlayerHeroConfig>> _Entries;
};

} // namespace Vantreel
