#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class BaseGameItemConfig;

/// A handle to an item configuration that can also be given as an id. Server answers are read on a worker thread, which
/// must not touch the items library, so the id is looked up on first use instead.
class ItemConfigLink {
public:
    ItemConfigLink() = default;
    explicit ItemConfigLink(GameItemConfigIdentifier id) : _Id(std::move(id)) {}

    template <class T>
    ItemConfigLink(const Ref<T>& config) : _Config(config) {}

    /// Empty when the library does not know the id. Main thread only, as is everything below.
    Ref<BaseGameItemConfig> Get() const;
    /// Invalid when there is no configuration.
    GameItemConfigIdentifier ConfigId() const;

    operator Ref<BaseGameItemConfig>() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }
    Ref<BaseGameItemConfig> operator->() const { return Get(); }

    bool ReadContent(const Json& json, ContentReader& reader);

private:
    GameItemConfigIdentifier _Id;
    mutable Ref<BaseGameItemConfig> _Config;
};

} // namespace Vantreel
