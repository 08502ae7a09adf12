#include "ui/loadout/LoadoutPickers.h"

#include "metagame/items/BaseGameItem.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

namespace {

/// A carousel of fewer entries repeats its list.
constexpr std::size_t MostEntriesFilledUp = 4;
constexpr int MostAppends = 10;

} // namespace

void LoadoutPickers::SortAndFillUp(Items& items) {
    std::ranges::stable_sort(items, [](const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b) {
        return GameItems3DCarouselView::BasicCarouselSorter(a, b) < 0;
    });
    const std::size_t original = items.size();
    if (original == 0 || original > MostEntriesFilledUp) {
        return;
    }
    for (int append = 0; append < MostAppends; ++append) {
        items.push_back(items[append]);
        if (items.size() > MostEntriesFilledUp && items.size() % original == 0) {
            return;
        }
    }
}

void LoadoutPickers::ShowProsAndCons(Ref<UIList> list, const BaseGameItem& item) {
    if (list && item.Config()) {
        list->Show(item.Config()->ProsAndCons);
    }
}

} // namespace Vantreel
