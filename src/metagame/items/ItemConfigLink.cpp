/*
 * Turns an item id into its configuration on first use and keeps it for later calls.
 */
#include "metagame/items/ItemConfigLink.h"

#include "engine/content/ContentReader.h"
#include "metagame/items/GameItemsLibrary.h"

namespace Vantreel {

Ref<BaseGameItemConfig> ItemConfigLink::Get() const {
    // A failed lookup leaves the cache empty, so the next call asks the library again.
    if (!_Config && _Id.IsValid()) {
        _Config = GameItemsLibrary::Instance().GetItem(_Id);
    }
    return _Config;
}

GameItemConfigIdentifier ItemConfigLink::ConfigId() const {
    return BaseGameItemConfig::IdOf(Get());
}

bool ItemConfigLink::ReadContent(const Json& json, ContentReader& reader) {
    *this = reader.Read<Ref<BaseGameItemConfig>>(json);
    return true;
}

} // namespace Vantreel
