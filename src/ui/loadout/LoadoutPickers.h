#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class UIList;

/// What the weapon and consumable pickers share.
namespace LoadoutPickers {

using Items = std::vector<Ref<BaseGameItemConfig>>;

/// Sorts the candidates for the carousel, and appends copies of a short list until it holds whole copies and more
/// than four entries: 1 becomes 5, 2 and 3 become 6, 4 become 8.
void SortAndFillUp(Items& items);

/// The pros and cons of an item's config.
void ShowProsAndCons(Ref<UIList> list, const BaseGameItem& item);

} // namespace LoadoutPickers

} // namespace Vantreel
