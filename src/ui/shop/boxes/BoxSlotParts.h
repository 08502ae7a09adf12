#pragma once

#include "engine/time/TimeSpan.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIExtensions.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class BoxItem;
class BoxItemConfig;
struct BoxLevelConfig;

/// What the box slot and the unlocking pop-up show alike.
namespace BoxSlotParts {

/// With the zero lower unit hidden.
void ShowTime(const UIExtensions::Labels& labels, TimeSpan timeLeft);
/// The preview of the box's model in `image`, kept in `slot`; `animation` may be empty.
void SpawnPreview(Shared<MenuCharacter::LoadArgs>& slot, const BoxItem& box, Ref<RawImage> image,
                  HashString animation = {});
/// Of the box at its level; none for a level that the box has no configuration of.
const BoxLevelConfig* LevelOf(const BoxItem& box);
/// The gem price of finishing with that much time left.
int FinishPriceFor(TimeSpan timeLeft);

} // namespace BoxSlotParts

} // namespace Vantreel
