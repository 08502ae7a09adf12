#pragma once

#include "metagame/items/GameItemIdentifier.h"

namespace Vantreel {

class BaseGameItem;
class PlayerProfileInterface;

namespace PlayerProfileInterfaceExtensions {

/// The inventory item of that id, else the camp item.
Shared<BaseGameItem> GetItem(const PlayerProfileInterface& profile, const GameItemIdentifier& itemId);

} // namespace PlayerProfileInterfaceExtensions

} // namespace Vantreel
