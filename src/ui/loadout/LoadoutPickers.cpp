/*
 * Helpers that the loadout pickers share for a 3D carousel and the item on display in it. A
 * candidate list is first sorted and then padded with repeats, so the copies keep the sorted
 * order. A drag or a swipe turns the carousel, and the item now in the centre is then taken over
 * as the one on display. The functions keep no state of their own: the drag's positions live in a
 * struct, and the identifier on display belongs to the caller.
 */
#include "ui/loadout/LoadoutPickers.h"

#include "metagame/items/BaseGameItem.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

namespace {

/// A carousel of fewer entries repeats its list.
constexpr std::size_t MostEntriesFilledUp = 4;
constexpr int MostAppends = 10;

} // namespace

void LoadoutPickers::FillUp(Items& items) {
    const std::size_t original = items.size();
    if (original == 0 || original > MostEntriesFilledUp) {
        return;
    }
    // Once the index passes the original entries it reads copies appended earlier, which continues
    // the same cycle. With A and B the loop appends A, B, A, B and stops at six; at five entries
    // the list is long enough but ends mid-copy.
    for (int append = 0; append < MostAppends; ++append) {
        items.push_back(items[append]);
        if (items.size() > MostEntriesFilledUp && items.size() % original == 0) {
            return;
        }
    }
}

void LoadoutPickers::SortAndFillUp(Items& items) {
    std::ranges::stable_sort(items, [](const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b) {
        return GameItems3DCarouselView::BasicCarouselSorter(a, b) < 0;
    });
    FillUp(items);
}

void LoadoutPickers::ShowProsAndCons(Ref<UIList> list, const BaseGameItem& item) {
    if (list && item.Config()) {
        list->Show(item.Config()->ProsAndCons);
    }
}

void LoadoutPickers::CarouselDrag::Start(GameItems3DCarouselView* view, Vector2 position) {
    StartTouchPos = position;
    if (view) {
        view->StartDragMoving();
    }
}

void LoadoutPickers::CarouselDrag::Move(GameItems3DCarouselView* view, Vector2 position) {
    // Start minus current, so a finger going from x 100 to x 130 gives -30.
    CurrTouchDiff = StartTouchPos - position;
    if (view) {
        view->ProcessDragMoving(Vector3(CurrTouchDiff.x, CurrTouchDiff.y, 0.0f), nullptr, nullptr, nullptr);
    }
}

bool LoadoutPickers::CarouselDrag::End(GameItems3DCarouselView* view, Vector2 position) {
    CurrTouchDiff = StartTouchPos - position;
    return view && view->EndDragMoving(Vector3(CurrTouchDiff.x, CurrTouchDiff.y, 0.0f), nullptr, nullptr, nullptr);
}

void LoadoutPickers::ConfirmItem(const GameItemConfigIdentifier& id) {
    if (!id.IsValid()) {
        return;
    }
    if (const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(id)) {
        item->ConfirmItem(true);
    }
}

bool LoadoutPickers::Swipe(bool isShown, GameItems3DCarouselView* view, const GameItemConfigIdentifier& onDisplay,
                           bool toNext) {
    if (!isShown || !view) {
        return false;
    }
    // Confirmed before the turn, while the identifier still names the item being left.
    ConfirmItem(onDisplay);
    if (toNext) {
        view->ShowNext();
    } else {
        view->ShowPrev();
    }
    return true;
}

bool LoadoutPickers::TakeCentre(bool turned, const GameItems3DCarouselView& view, GameItemConfigIdentifier& onDisplay) {
    if (!turned || !view.CurrSelectedItem) {
        return false;
    }
    // On the false paths the caller's identifier keeps its old value.
    onDisplay = view.CurrSelectedItem->ConfigId;
    return true;
}

} // namespace Vantreel
