/*
 * Hands out slots and threads the free ones into a list through the same array that holds the
 * magic numbers of the taken ones.
 */
#include "framework/types/ObjectList.h"

namespace Vantreel {
namespace {

constexpr int Largest = std::numeric_limits<std::int16_t>::max();

} // namespace

bool SlotTable::IsValid(ObjectHandleBase handle) const {
    return handle.IsValid() && handle.Index() >= 0 && handle.Index() < SlotCount() &&
           _Magic[handle.Index()] == handle.Magic();
}

ObjectHandleBase SlotTable::Take() {
    if (_FirstFreeElement == InvalidIndex) {
        if (SlotCount() > Largest) {
            throw InvalidOperationError("The object list is full");
        }
        _Magic.push_back(0);
        Free(SlotCount() - 1);
    }
    const ObjectHandleBase handle(-_FirstFreeElement, _CurrentMagic);
    _FirstFreeElement = std::exchange(_Magic[handle.Index()], handle.Magic());
    // Counts up to 32767 and starts again at 1, because 0 or a negative number would not mark a
    // slot as taken.
    _CurrentMagic = _CurrentMagic % Largest + 1;
    return handle;
}

// The slot must be taken: freeing it twice would link the free list to itself.
void SlotTable::Free(int slot) {
    _Magic[slot] = std::exchange(_FirstFreeElement, static_cast<std::int16_t>(-slot));
}

void SlotTable::Clear() {
    _Magic.resize(1);
    _FirstFreeElement = InvalidIndex;
}

} // namespace Vantreel
