#include "engine/core/Trackable.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/LargePages.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

/// Models are also built on worker threads, so handing out slots takes a lock.
///
/// The lowest free slot goes first, so that the states of the objects in use stay close together, and those of
/// objects made one after the other, such as the parts of one zombie, share the lines of the cache that a frame reads.
struct SlotAllocator {
    std::mutex Mutex;
    /// A heap, the lowest slot on top.
    std::vector<std::uint32_t> Free;
    std::uint32_t Next = 1;
};

} // namespace

// Every handle's check reads the table of states, so it starts at a large page of the processor and is backed by large
// pages where the system has them: the states of all the objects in use then take one or a few entries of the address
// translation's cache instead of one for every 4 KB.
alignas(LargePages::PageBytes) std::uint32_t Lifeline::_States[SlotCount];

Lifeline Lifeline::Acquire() {
    // Before the first slot is written, so that the table's first page is already a large one.
    [[maybe_unused]] static const bool largePages = LargePages::Advise(static_cast<void*>(_States), sizeof(_States));
    auto& slots = Immortal<SlotAllocator>();
    const std::scoped_lock lock(slots.Mutex);

    Lifeline lifeline;
    if (!slots.Free.empty()) {
        std::ranges::pop_heap(slots.Free, std::greater());
        lifeline._Slot = slots.Free.back();
        lifeline._Generation = lifeline.State();
        slots.Free.pop_back();
    } else if (slots.Next < SlotCount) {
        lifeline._Slot = slots.Next++;
        __atomic_store_n(&_States[lifeline._Slot], lifeline._Generation, __ATOMIC_RELAXED);
    } else {
        throw InvalidOperationError("Too many objects are alive");
    }
    return lifeline;
}

void Lifeline::MarkDestroyed() const {
    __atomic_store_n(&_States[_Slot], _Generation | DestroyedBit, __ATOMIC_RELAXED);
}

void Lifeline::Release() const {
    auto& slots = Immortal<SlotAllocator>();
    const std::scoped_lock lock(slots.Mutex);
    __atomic_store_n(&_States[_Slot], _Generation + GenerationStep, __ATOMIC_RELAXED);
    slots.Free.push_back(_Slot);
    std::ranges::push_heap(slots.Free, std::greater());
}

} // namespace Engine
