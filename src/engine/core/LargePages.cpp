#include "engine/core/LargePages.h"

#include <algorithm>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine {

bool LargePages::Advise([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    return ::madvise(memory, bytes, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

namespace {

std::size_t WholePages(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + LargePages::PageBytes - 1) / LargePages::PageBytes *
           LargePages::PageBytes;
}

} // namespace

void* LargePages::AllocateRegion(std::size_t bytes) {
    // Memory that the heap hands out for the first time is still untouched, so the advice holds from its first use.
    void* const region = ::operator new(WholePages(bytes), std::align_val_t{PageBytes});
    static_cast<void>(Advise(region, WholePages(bytes)));
    return region;
}

void LargePages::FreeRegion(void* region, std::size_t bytes) noexcept {
    ::operator delete(region, WholePages(bytes), std::align_val_t{PageBytes});
}

} // namespace Engine
