#pragma once

#include "engine/math/Vector2.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class GameItems3DCarouselView;
class GameItemConfigIdentifier;
class UIList;

/// What the hero, weapon and consumable pickers share.
namespace LoadoutPickers {

using Items = std::vector<Ref<BaseGameItemConfig>>;

/// Appends copies of a short list for the carousel, which shows nothing of fewer than three entries, until it holds
/// whole copies and more than four entries: 1 becomes 5, 2 and 3 become 6, 4 become 8. An empty list stays empty.
void FillUp(Items& items);

/// Sorts the candidates of an item picker for the carousel, and fills them up.
void SortAndFillUp(Items& items);

/// The pros and cons of an item's config.
void ShowProsAndCons(Ref<UIList> list, const BaseGameItem& item);

/// A finger dragging a picker's carousel: where it went down and how far it has come since, in pixels. Without a
/// carousel nothing moves.
struct CarouselDrag {
    Vector2 StartTouchPos;
    Vector2 CurrTouchDiff;

    void Start(GameItems3DCarouselView* view, Vector2 position);
    void Move(GameItems3DCarouselView* view, Vector2 position);
    /// Whether the carousel turned to another item.
    bool End(GameItems3DCarouselView* view, Vector2 position);
};

/// Marks the item of this config as seen, when the player has it.
void ConfirmItem(const GameItemConfigIdentifier& id);

/// A swipe on a shown picker with a carousel: marks the item on display as seen and turns the carousel by one item,
/// towards the next or the previous. False when nothing turned.
bool Swipe(bool isShown, GameItems3DCarouselView* view, const GameItemConfigIdentifier& onDisplay, bool toNext);

/// After a turn, the carousel's centre item becomes the one on display; false when it did not turn or shows nothing.
bool TakeCentre(bool turned, const GameItems3DCarouselView& view, GameItemConfigIdentifier& onDisplay);

} // namespace LoadoutPickers

} // namespace Vantreel
