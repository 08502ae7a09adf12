#pragma once

#include "metagame/items/GameItemIdentifier.h"

namespace Vantreel {

class BaseGameItem;

/// Holds an item of the shown camp's profile, and finds it again by its id when the held object has been dropped.
class ItemReference {
public:
    ItemReference() = default;
    explicit ItemReference(Shared<BaseGameItem> item) { SetItem(std::move(item)); }

    /// Empty once the profile has no such item. An item that had no id is simply kept.
    Shared<BaseGameItem> Item() const;
    void SetItem(Shared<BaseGameItem> item);

    const GameItemIdentifier& ItemId() const { return _ItemId; }
    bool IsValid() const { return _ItemId.IsValid() && Item(); }

private:
    mutable Shared<BaseGameItem> _Item;
    GameItemIdentifier _ItemId;
};

} // namespace Vantreel
